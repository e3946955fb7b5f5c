// The lives economy: spending and granting lives with their presentation, the animated counters, the
// get-more-lives flow and where it returns to, the life video, restarting the level, skipping a failed
// question, the welcome-back bonus, and what leaving and returning to the app does.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "foundation/Log.h"
#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/tween/TweenSystem.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/effects/MSOnPSManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

using Analytic::LifeReceiveType;
using Analytic::LifeSpentReason;
using Tavrix::Core::Utility::Log;

namespace {

// The pointer is dereferenced without a check, so the data manager has to exist before anything
// here that calls this runs.
GameDataManager& Data() { return *GameDataManager::Me(); }

// May be null. Callers test it, so without an analytics service the event is dropped and the lives
// logic runs on unchanged.
Analytic::UAnalytics* Analytics() { return Analytic::UAnalytics::Existing(); }

// The world position of a marker object; the origin when it is unset.
Engine::Vector3 MarkerPosition(const Engine::Ref<Engine::GameObject>& marker) {
    if (!marker) return {};
    const Engine::Vector2 p = marker->rectTransform().position();
    return {p.x, p.y, 0};
}

// Milliseconds since 1970 of a save stamp ("2024-Mar-07 18:05:09", UTC); the earliest representable
// time when it is not one.
int64_t StampMillis(const std::string& stamp) {
    static constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The %3s width fits the month into its four bytes with the terminator. The final %c matches
    // when anything follows the seconds, which makes the count 7, so demanding exactly 6 rejects a
    // stamp with trailing text. The day is checked against 31 whatever the month.
    Engine::CivilTime t;
    char month[4] = {};
    char rest = 0;
    const int read = std::sscanf(stamp.c_str(), "%d-%3s-%d %d:%d:%d%c", &t.year, month, &t.day, &t.hour, &t.minute,
                                 &t.second, &rest);
    const auto found = std::find_if(kMonths.begin(), kMonths.end(), [&](const char* m) { return std::strcmp(m, month) == 0; });
    const bool valid = read == 6 && found != kMonths.end() && t.day >= 1 && t.day <= 31 && t.hour >= 0 &&
                       t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 && t.second < 60;
    // Half of the minimum leaves room for arithmetic: subtracting it from a present-day time still
    // fits in 64 bits, where subtracting the full minimum would overflow.
    if (!valid) return std::numeric_limits<int64_t>::min() / 2;
    t.month = static_cast<int>(found - kMonths.begin()) + 1;
    return Engine::WallClock::FromCivil(t);
}

void PressButton(ButtonID button) {
    if (auto* buttons = ButtonScript::Existing()) buttons->OnButtonClick(button);
}

void ShowOkPopup(const std::string& text, const std::string& heading) {
    if (auto* ui = UIManager::Existing())
        ui->ShowPopUp(text, {}, TypeOfPopUpButtons::Ok, TypeOfPopUp::Buttoned, 0, {}, {}, heading);
}

}  // namespace

// ---- Spending and granting ---------------------------------------------------------------------------

bool GameManager::CheckForEnoughLifeToPlayGame() const { return Data().totalLives() > 0; }

int32_t GameManager::AddDeductValueOfCurrency(AddDeductAction action, int32_t amount) {
    return action == AddDeductAction::Add ? amount : -amount;
}

// Changes the stored total at once, without a counter. Currencies other than Life are ignored.
void GameManager::AddDeductCurrency(Currency type, AddDeductAction action, int32_t amount) {
    if (type != Currency::Life) return;
    GameDataManager& data = Data();
    data.totalLives(data.totalLives() + AddDeductValueOfCurrency(action, amount));
}

// A skip counts as an attempt and stops there. The question attempt, the life, the flying text and
// the analytics event belong to a wrong answer; SkippedQuestion charges its own life. Once the
// game is finished, the overall and per-question counters stand still, but the level's attempts
// and the lives still change.
void GameManager::PenaltyForWrongAnswer(bool fromSkip) {
    GameDataManager& data = Data();
    data.numberOfAttemptsInThisLevel(data.numberOfAttemptsInThisLevel() + 1);
    if (!data.isGameFinished()) data.overallAttemptsTaken(data.overallAttemptsTaken() + 1);
    if (fromSkip) return;
    if (!data.isGameFinished()) data.questionAttempt(data.questionAttempt() + 1);
    AddDeductCurrency(Currency::Life, AddDeductAction::Deduct, _lifeDuductPerQuestionSP);
    FlyLifeSpent();
    if (auto* analytics = Analytics()) analytics->LifeDeduct(LifeSpentReason::WrongAnswer);
}

// Draws the loss and nothing more; both callers have already changed the stored total.
void GameManager::FlyLifeSpent() {
    if (auto* ui = UIManager::Existing())
        ui->LifeCountUpdateFly("-1", MarkerPosition(ui->lifeDecreasePositinarTR), {0, -1.25f, 0}, 0.5f);
}

// The lives do not reach the total at once: the counter adds them over its running time. Analytics
// is therefore given the current total plus the amount, read before the count starts. For 4 lives
// the count takes 0.5 s, and onDone follows 0.1 s later.
void GameManager::GrantLives(int32_t amount, LifeReceiveType reason, std::function<void()> onDone) {
    if (auto* analytics = Analytics()) analytics->LifeReceive(reason, amount, Data().totalLives() + amount);
    if (auto* ui = UIManager::Existing()) {
        std::string text(1, '+');
        text += std::to_string(amount);
        ui->LifeCountUpdateFly(text, MarkerPosition(ui->lifeDecreasePositinarTR) + Engine::Vector3{0, -1, 0}, {0, 1, 0},
                               0.5f);
    }
    AfterRealSeconds(0.5f, [this] { BurstLivesParticle(); });
    LivesAddDedcutCounterEffect(amount, CounterEffectTime(amount), std::move(onDone));
}

void GameManager::BurstLivesParticle() {
    auto* particles = MSOnPSManager::Existing();
    auto* ui = UIManager::Existing();
    if (particles && ui) particles->CreateParticle(PreCreatedParticle::StartBrust, MarkerPosition(ui->lifeParticlePositinarTR));
}

// An eighth of a second for each life, capped at 1.5 s: 4 lives take 0.5 s, and from 12 lives on
// the time no longer grows.
float GameManager::CounterEffectTime(int32_t amount) { return std::min(static_cast<float>(amount) * 0.125f, 1.5f); }

namespace {

// Counts a stored whole number from its value now by `change` over `time` real seconds, storing each
// whole number it passes; `onDone` runs 0.1 s after the end.
void CountStoredValue(int32_t from, int32_t change, float time, std::function<void(int32_t)> store,
                      std::function<void()> onDone, const Engine::Object& owner) {
    // Fractions are cut off, so counting from 3 by 2 stores 3, then 4, and reaches 5 at the very
    // end. The values are absolute, worked out from the total at the start, so nothing else should
    // write the same total until the count is over.
    Engine::Tweens::Float(static_cast<float>(from), static_cast<float>(from + change), time,
                          [store](float value) { store(static_cast<int32_t>(value)); })
        .SetEase(Engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(owner)
        .OnComplete([onDone = std::move(onDone), &owner] {
            // An empty onDone is allowed and simply ends the chain here.
            if (!onDone) return;
            Engine::Tweens::DelayedCall(0.1f, onDone, true).SetTarget(owner);
        });
}

}  // namespace

// A negative change counts down in the same way, but without the sound for earned lives.
void GameManager::LivesAddDedcutCounterEffect(int32_t addRemove, float time, std::function<void()> onDone) {
    const int32_t from = Data().totalLives();
    if (addRemove > 0)
        if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->lifeEarned.get());
    CountStoredValue(from, addRemove, time, [](int32_t value) { Data().totalLives(value); }, std::move(onDone), *this);
}

void GameManager::ScoreAddDedcutCounterEffect(int32_t addRemove, float time, std::function<void()> onDone) {
    CountStoredValue(Data().score(), addRemove, time, [](int32_t value) { Data().score(value); }, std::move(onDone),
                     *this);
}

void GameManager::AfterRealSeconds(float seconds, std::function<void()> step) {
    Engine::Tweens::DelayedCall(seconds, std::move(step), true).SetTarget(*this);
}

// ---- Get more lives ----------------------------------------------------------------------------------

void GameManager::OpenGetMoreLives(LowOnLifeFor forMultiPlayer) {
    // The reason is remembered because GamePlay reads it later to decide where the player goes on
    // after getting lives.
    lowOnLifeFor = forMultiPlayer;
    if (auto* ui = UIManager::Existing()) ui->SetGetMoreLiveButtons(forMultiPlayer);
    GetMoreLives();
}

void GameManager::GetMoreLives() {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(ScreensEnum::GetMoreLives);
}

// The way out of the get-more-lives screen. It hides the current screen, rebuilds the screen stack
// with a single entry, resumes whatever lowOnLifeFor says was interrupted, and then forgets the
// reason.
void GameManager::GamePlay() {
    auto* screens = ScreenManager::Existing();
    const bool backToPrevious =
        lowOnLifeFor == LowOnLifeFor::MultiplayerRematchRequest || lowOnLifeFor == LowOnLifeFor::MultiplayerRematchAccept;
    if (screens) {
        if (auto* current = screens->GetScreenByType(screens->currentScreen)) current->SetActive(false);
        // Both rematch cases go back to the screen the player came from, and the others fall back
        // to the main menu. This has to be read before previousScreen is overwritten below.
        const ScreensEnum target = backToPrevious ? screens->previousScreen : ScreensEnum::MainMenu;
        screens->screenStack.clear();
        screens->previousScreen = target;
        screens->screenStack.push_back(target);
    }
    // By the time this runs, previousScreen holds the target chosen above, which in the two
    // rematch cases is the screen the player came from.
    const auto openPrevious = [screens] {
        if (screens) screens->SetANewScreen(screens->previousScreen);
    };
    switch (lowOnLifeFor) {
        case LowOnLifeFor::TakeATest:
            Log::l("Low on life close opening test mode");
            OpenGameplay();
            PlayGame(true);
            break;
        case LowOnLifeFor::Multiplayer:
            Log::l("Low on life close Multiplayer Menu");
            PressButton(ButtonID::Multiplayer);
            break;
        case LowOnLifeFor::MultiplayerRematchRequest:
            Log::l("Low on life close asking for rematch");
            // The earlier screen is restored before the Rematch button is pressed on the player's
            // behalf. Accepting a rematch, below, restores the screen and presses nothing.
            openPrevious();
            PressButton(ButtonID::Rematch);
            break;
        case LowOnLifeFor::MultiplayerRematchAccept:
            openPrevious();
            break;
        case LowOnLifeFor::FindNew:
            PressButton(ButtonID::FindNewFromMultiplayer);
            break;
        case LowOnLifeFor::None:
            break;
    }
    // Cleared last, since the choices above depend on it. With None set, a later life video grants
    // its lives without resuming anything.
    lowOnLifeFor = LowOnLifeFor::None;
}

// ---- The life video, restarting, skipping ------------------------------------------------------------

void GameManager::WatchedVideoForLifeSuccess() {
    // The steps are chained: the lives are counted up, half a second passes, and then the
    // interrupted activity resumes. The reason is tested at the end of the delay, so a player who
    // has nothing to resume stays on the current screen.
    GrantLives(_rewardForVideoAdLife, LifeReceiveType::WatchVideo, [this] {
        AfterRealSeconds(0.5f, [this] {
            if (lowOnLifeFor != LowOnLifeFor::None) GamePlay();
        });
    });
}

void GameManager::WatchVideoForLifeCancelled() {
    ShowOkPopup("Mama said, don't give reward to video quitters!!", "So sorry!");
}

void GameManager::WatchVideoForLifeFailed() {
    ShowOkPopup("Reward Ad not available right now.\nPlease try later.", "Sorry!");
}

// Goes back to the first question of the current level and takes away 10 points for each question
// already passed in it. With 5 questions in a level and q at 17, q % n is 2, so 20 points go and
// the question becomes 17 / 5 * 5 = 15. A finished game keeps its score.
void GameManager::RestartLevelNGetLife() {
    GameDataManager& data = Data();
    const int32_t q = data.currentQuestion();
    const int32_t n = noOfQuestionInALevel;
    if (!data.isGameFinished()) data.score(data.score() - (q % n) * 10);
    data.currentQuestion(q / n * n);
    data.lastFallBackQuestion(q / n * n);
    lowOnLifeFor = LowOnLifeFor::TakeATest;
    // Play starts from the completion callback, so the granted lives are already in the total when
    // the level begins again.
    GrantLives(_rewardForRestartLevel, LifeReceiveType::LevelRestart, [this] {
        OpenGameplay();
        PlayGame(true);
    });
}

// Having no lives sends the player to the get-more-lives flow even when deductLife is false, with
// TakeATest as the activity to come back to.
void GameManager::SkippedQuestion(bool deductLife) {
    GameDataManager& data = Data();
    if (!CheckForEnoughLifeToPlayGame()) {
        OpenGetMoreLives(LowOnLifeFor::TakeATest);
        return;
    }
    // With no questions left there is nothing to skip to: the position returns to the first
    // question, the remaining count is refilled from the list, and the game counts as passed. No
    // life is taken on this path.
    if (data.questionsLeft() <= 0) {
        currentQuestionIndex = currentQuestion = 0;
        data.currentQuestion(0);
        data.questionsLeft(static_cast<int32_t>(Questions.Questions.size()));
        GamePassed();
        return;
    }
    OpenGameplay();
    if (deductLife) {
        AddDeductCurrency(Currency::Life, AddDeductAction::Deduct, 1);
        if (auto* analytics = Analytics()) analytics->LifeDeduct(LifeSpentReason::QuestionSkiped);
        FlyLifeSpent();
    }
    // A skipped question goes through the normal answer path as a correct one, so the result must
    // be set before ShowAnswerResult is called.
    result = AnswerResult::Correct;
    ShowAnswerResult(true);
}

// ---- Welcome back, leaving and returning -------------------------------------------------------------

void GameManager::CheckForWelcomBackBonus() {
    // Decides but does not pay: the flag is set here, and GiveRewardForCameBack hands out the
    // lives. A player who still has lives does not qualify.
    _willGetWelcomeBackBonus = false;
    GameDataManager& data = Data();
    if (data.totalLives() > 0) return;
    const int64_t went = StampMillis(data.lastGoBackTime());
    const int64_t came = Engine::World::Current().wallClock().UnixMillis();
    // Fractions of an hour count: 5,400,000 ms is 1.5 hours. An unreadable stamp became the
    // earliest time, so the absence comes out enormous and the bonus is due. A device clock set
    // back behind the stamp gives negative hours and no bonus.
    const double hours = static_cast<double>(came - went) / 3'600'000.0;
    Log::l("GoTime: {0} cameTime: {1} Diff:{2}, totalHours: {3}", data.lastGoBackTime(),
           Engine::World::Current().wallClock().UnixMillis(), came - went, hours);
    if (hours >= _wecomeBackRewardAfterHour) _willGetWelcomeBackBonus = true;
}

void GameManager::GiveRewardForCameBack() {
    // The flag is cleared before paying, so one successful check leads to one bonus.
    _willGetWelcomeBackBonus = false;
    GameDataManager& data = Data();
    data.livesEarned(data.livesEarned() + _rewardWelcameBack);
    GrantLives(_rewardWelcameBack, LifeReceiveType::BackAfterOneHour);
    data.SaveData();
}

void GameManager::PayOnce(bool alreadyPaid, std::function<void()> markPaid, int32_t amount, LifeReceiveType reason) {
    if (alreadyPaid) return;
    // Marked as paid before the lives are granted, so the next return to the app finds the reward
    // already taken.
    markPaid();
    GameDataManager& data = Data();
    data.livesEarned(data.livesEarned() + amount);
    GrantLives(amount, reason);
}

// Going to the background saves. Coming back restarts the music, pays for the errand the player
// left on, if there was one, and then checks for the welcome-back bonus. Before the game has
// launched both are ignored.
void GameManager::OnApplicationPause(bool paused) {
    if (!isGameLaunched) return;
    GameDataManager& data = Data();
    if (paused) {
        data.SaveData();
        return;
    }
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->bgRegular.get());
    switch (resumeFrom) {
        case ApplicationResumeFrom::ReviewApp:
            PayOnce(data.isRewardFromReviewReceived(), [&data] { data.isRewardFromReviewReceived(true); },
                    _rewardForReview, LifeReceiveType::FromReview);
            break;
        case ApplicationResumeFrom::FBLike:
            PayOnce(data.isFBLifeRewardReceived(), [&data] { data.isFBLifeRewardReceived(true); }, _rewardFacebookLike,
                    LifeReceiveType::FBLike);
            break;
        default:
            break;
    }
    // Cleared so that the next return, for whatever reason, is not taken for the same errand.
    resumeFrom = ApplicationResumeFrom::None;
    CheckForWelcomBackBonus();
}

}  // namespace Tavrix::Game
