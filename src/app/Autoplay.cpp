/*
 * Plays the game by looking at the screen at short steps of play time and doing at most one thing
 * per look. Autoplay moves the backend on one step and calls PerfectPlayer::Look, which deals
 * first with what lies over the screen (an ad, a reward, an explanation, a popup) and then with
 * the screen itself. Questions go to a solver chosen by their pattern and kept until the question
 * changes. An action resets the idle time; too long without one ends the run with a reason.
 */
#include "app/Autoplay.h"

#include <memory>
#include <ostream>

#include <fmt/format.h>

#include "app/autoplay/PatternSolver.h"
#include "foundation/EnumUtil.h"
#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "playerdata/GameDataManager.h"
#include "presentation/IntroPanel.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"
#include "presentation/scene/ExplanationCard.h"
#include "progression/AchievementPopup.h"
#include "questions/CatalogueLoader.h"
#include "questions/BaseQuestion.h"
#include "questions/UI_Base.h"

namespace Zonko {

using namespace Tavrix::Game;
using Tavrix::Core::Extension::EnumUtil::ToString;
using Solvers::Pressable;
using Solvers::Shown;
using Solvers::TapCentre;

namespace {

// How often the player looks at the screen, and how long it may show nothing to do.
constexpr double kLookEverySeconds = 0.1;
// Counted in looks that found nothing, so about 600 looks of 0.1 s since the last action; looks
// spent on an ad are left out.
constexpr double kLongestIdleSeconds = 60;

// The button is found by its object's name, so renaming "Claim" would leave the reward unclaimed.
// Null also covers a hidden popup and a button that cannot be pressed.
Engine::Button* AchievementClaim(const UIManager& ui) {
    const AchievementPopup* popup = ui._achievementPopup.get();
    if (!popup || !Shown(&popup->gameObject())) return nullptr;
    for (auto* button : popup->gameObject().GetComponentsInChildren<Engine::Button>())
        if (button->gameObject().name() == "Claim" && Pressable(button)) return button;
    return nullptr;
}

// The explanation card, while it is up: a tap anywhere on it goes on.
Engine::GameObject* ExplanationOnScreen(const UIManager& ui) {
    const Scene::ExplanationCard* card = ui._explanationCard.get();
    return card && card->open() ? card->shade.get() : nullptr;
}

class PerfectPlayer {
public:
    PerfectPlayer(Engine::HeadlessBackend& backend, std::ostream& out, AutoplayList list)
        : _backend(backend), _out(out), _list(list) {
        // Changes the running session, so the scene must be loaded before the player is made;
        // without a GameManager the change is skipped.
        if (list == AutoplayList::Multiplayer) PlayTheSetsAsLevels();
    }

    // One look at the screen and at most one action; false once the play is over.
    bool Look() {
        auto* screens = ScreenManager::Existing();
        auto* ui = UIManager::Existing();
        auto* session = GameManager::Existing();
        if (!screens || !ui || !session) return Stop("the scene has no game in it");
        const ScreensEnum screen = screens->currentScreen;
        // Counts the change of screen, because a level clear can stay up for many looks. It comes
        // before the early returns below, so an ad or popup on top cannot hide the change.
        if (screen != _lastScreen && screen == ScreensEnum::LevelCleared) LevelCleared();
        _lastScreen = screen;

        if (Engine::Services::Get().adNetwork().showing()) return true;  // an ad plays out by itself
        if (auto* claim = AchievementClaim(*ui); claim && TapCentre(_backend, claim->gameObject())) return Act();
        if (auto* card = ExplanationOnScreen(*ui)) {
            if (TapCentre(_backend, *card)) return Act();
            return Stop(fmt::format("the explanation of question {} cannot be tapped away",
                                    session->currentQuestionIndex + 1));
        }
        if (ui->popUp().shown) {
            ui->YesPressed();
            return Act();
        }
        switch (screen) {
            case ScreensEnum::PassedCertificate:
                // The last set ends here and not on a level clear, so LevelCleared has not counted
                // it.
                if (_list == AutoplayList::Multiplayer) SetPlayed();
                _result.passed = true;
                return false;
            case ScreensEnum::MainMenu: return StartTheList();
            case ScreensEnum::Intro: return IntroStep(*ui);
            case ScreensEnum::LevelCleared: return LevelClearStep(*ui);
            case ScreensEnum::GamePlay: return AnswerStep(*ui, *session);
            // For a player that answers right, reaching one of these means a wrong verdict. The
            // index counts from 0, so index 4 is reported as question 5.
            case ScreensEnum::QuestionFailed:
            case ScreensEnum::RidiculeWarning:
            case ScreensEnum::FailedCertificate:
            case ScreensEnum::GetMoreLives:
                return Stop(fmt::format("the right answer to question {} was judged wrong ({} on screen)",
                                        session->currentQuestionIndex + 1, ToString(screen)));
            default: return Idle(screen);
        }
    }

    AutoplayResult result() const { return _result; }

private:
    // The session plays the two-player list in its single-player flow, a level for every set, so that
    // each set ends on its own level clear (the last on the passed certificate).
    void PlayTheSetsAsLevels() {
        auto* session = GameManager::Existing();
        if (!session) return;
        session->Questions = session->MultiplayerQuestions;
        session->noOfQuestionInALevel = static_cast<int32_t>(kQuestionsPerSet);
    }

    // The test mode is the save's switch: with it on, the same start plays the test list.
    bool StartTheList() {
        // Written both ways, so a switch left on in a kept save does not turn a single-player run
        // into a test run; it must be set before the press that starts the list.
        if (auto* data = GameDataManager::Existing(); data && data->data)
            data->testMode(_list == AutoplayList::Test);
        return Press(ButtonID::Regular);
    }

    bool IntroStep(const UIManager& ui) {
        const IntroPanel* intro = ui._questionIntro.get();
        if (intro && Pressable(intro->OkButton.get()) && TapCentre(_backend, intro->OkButton->gameObject())) return Act();
        return Idle(ScreensEnum::Intro);  // a counting intro moves on by itself
    }

    bool LevelClearStep(const UIManager& ui) {
        // The way on comes first: the reward is pressed only while the main buttons are hidden.
        if (Shown(ui._grpLevelClearMainButtons.get())) return Press(ButtonID::ResumeFromLevelClear);
        if (Pressable(ui._levelClearClaimReward.get())) return Press(ButtonID::LevelClearClaim);
        return Idle(ScreensEnum::LevelCleared);
    }

    bool AnswerStep(const UIManager& ui, const GameManager& session) {
        const UI_Base* panel = ui._currentQuestionPanel.get();
        const BaseQuestion* question = session.CurrentQuestion;
        if (session.status() != GameStatus::InSession || !question || !panel || !Shown(&panel->gameObject()))
            return Idle(ScreensEnum::GamePlay);
        const int index = session.currentQuestionIndex;
        // Another question at the same index, or the same question at another index, gets a fresh
        // solver and a clock at 0. Otherwise the solver is kept, so it can spread an answer over
        // several looks.
        if (!_solver || index != _solvingIndex || question != _solving) {
            _solver = Solvers::SolverFor(question->Pattern);
            _solvingIndex = index;
            _solving = question;
            _secondsShown = 0;
        }
        const Solvers::QuestionOnScreen onScreen{_backend, ui, session, *panel, *question, _secondsShown};
        _secondsShown += kLookEverySeconds;
        if (!_solver->Look(onScreen)) return Idle(ScreensEnum::GamePlay);
        // A question may take several actions and is counted at the first: three taps at index 0
        // raise the tally once.
        if (index != _lastAnswered) ++_result.questionsAnswered;
        _lastAnswered = index;
        return Act();
    }

    void LevelCleared() {
        ++_result.levelsCleared;
        if (_list == AutoplayList::Multiplayer) {
            SetPlayed();
            return;
        }
        const auto* data = GameDataManager::Existing();
        _out << fmt::format("autoplay: level {} cleared ({} questions answered, {} lives)\n", _result.levelsCleared,
                            _result.questionsAnswered, data && data->data ? data->totalLives() : 0);
    }

    // The set number is taken before the tally rises: with two sets done, set is 2 and first is
    // 10, printed as set 3, questions 11 to 15.
    void SetPlayed() {
        const int set = _result.setsPlayed++;
        const int first = set * static_cast<int>(kQuestionsPerSet);
        _out << fmt::format("autoplay: set {} (questions {} to {}) played right\n", set + 1, first + 1,
                            first + static_cast<int>(kQuestionsPerSet));
    }

    // Something was done: the idle time starts again.
    bool Act() {
        _idleSeconds = 0;
        return true;
    }

    // Calls the button's handler directly instead of tapping, so visibility is not checked here;
    // the level clear step checks it before calling.
    bool Press(ButtonID button) {
        if (auto* dispatch = ButtonScript::Existing()) dispatch->OnButtonClick(button);
        return Act();
    }

    bool Idle(ScreensEnum screen) {
        _idleSeconds += kLookEverySeconds;
        if (_idleSeconds < kLongestIdleSeconds) return true;
        return Stop(fmt::format("nothing to do on {} for {} s", ToString(screen), kLongestIdleSeconds));
    }

    bool Stop(std::string reason) {
        _result.stoppedBecause = std::move(reason);
        return false;
    }

    Engine::HeadlessBackend& _backend;
    std::ostream& _out;
    AutoplayList _list;
    AutoplayResult _result;
    ScreensEnum _lastScreen = ScreensEnum::Splash;
    int _lastAnswered = -1;
    double _idleSeconds = 0;
    std::unique_ptr<Solvers::PatternSolver> _solver;  // for the question on screen
    int _solvingIndex = -1;
    // Only compared with the current question, never read through.
    const BaseQuestion* _solving = nullptr;
    double _secondsShown = 0;
};

}  // namespace

// Time is the backend's play time, so the default 7200 s allows about 72000 looks. The first false
// from Look returns the result at once, passed or stopped.
AutoplayResult Autoplay(Engine::HeadlessBackend& backend, std::ostream& out, AutoplayList list, double longestSeconds) {
    PerfectPlayer player(backend, out, list);
    for (double played = 0; played < longestSeconds && !backend.world().quitRequested(); played += kLookEverySeconds) {
        backend.Wait(kLookEverySeconds);
        if (!player.Look()) return player.result();
    }
    AutoplayResult result = player.result();
    result.stoppedBecause = fmt::format("the test was not passed in {} s of play", longestSeconds);
    return result;
}

}  // namespace Zonko
