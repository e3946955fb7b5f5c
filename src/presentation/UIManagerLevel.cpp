// The question intro, the level-cleared sequence with its claims and the monkey-and-doors animation, and
// the passed certificate's fireworks.

#include <algorithm>
#include <string>

#include "foundation/EnumUtil.h"
#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "playerdata/GameDataManager.h"
#include "presentation/IntroPanel.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "questions/UI_Timer.h"
#include "presentation/ZUvur.h"
#include "presentation/effects/MSOnPSManager.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"

namespace Tavrix::Game {

namespace {

using Utility::Ad::RewardAdType;

// The references used here may be empty, so an unset scene object is skipped and callers need no
// check of their own.
void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* target = object.get()) target->SetActive(shown);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (auto* target = button.get()) target->interactable = interactable;
}

// An empty marker gives the zero vector, so an effect placed by it still plays, at the origin,
// instead of being dropped.
Engine::Vector3 MarkerPosition(const Engine::Ref<Engine::GameObject>& marker) {
    if (!marker) return {};
    const Engine::Vector2 at = marker->rectTransform().position();
    return {at.x, at.y, 0};
}

// The intro text sits lower when its page (or the second page alone, when there are two) has a timer.
// "1 extra life" / "3 extra lives": what a level pays, in the player's words.
std::string LivesText(int32_t lives) { return std::to_string(lives) + (lives == 1 ? " extra life" : " extra lives"); }

// With one page, either its timer or two-player mode lowers the text. With two or more, the second
// page's timer alone decides and overwrites the first result: a timed page 0 followed by an
// untimed page 1 ends at -35, even for two players. The position is held by reference, so each
// assignment moves the text itself.
void PlaceIntroText(Engine::Text& text, const BaseQuestion& question, bool twoPlayer) {
    if (!question.IntrosForQuestion || question.IntrosForQuestion->empty()) return;
    const auto& pages = *question.IntrosForQuestion;
    auto& position = text.rectTransform().anchoredPosition;
    position.y = pages[0].HasTimer || twoPlayer ? -85.0f : -35.0f;
    if (pages.size() >= 2) position.y = pages[1].HasTimer ? -85.0f : -35.0f;
}

}  // namespace

// ---- The question intro ------------------------------------------------------------------------------

void UIManager::ShowIntroScreen(const std::string& introText, int introTime, bool showOkButton, bool hasTimerValue) {
    ShowHideElementsOfGameplayAccordingToMode();
    // The intro counts down on its own timer; the header's belongs to the question that follows.
    if (auto* timer = _uiTimer.get()) timer->gameObject().SetActive(false);
    auto* intro = _questionIntro.get();
    if (intro) {
        intro->SetUpIntro(introText, introTime, showOkButton, hasTimerValue);
        intro->gameObject().SetActive(true);
    }
    auto* session = GameManager::Existing();
    if (auto* number = _questionNo.get(); number && session)
        number->text = "Q-" + std::to_string(HeaderQuestionNumber(*session));
    // Both fields are set to Intro directly, without SetANewScreen, so the screen shown before the
    // intro is not kept as the previous one.
    if (auto* screens = ScreenManager::Existing()) {
        screens->currentScreen = ScreensEnum::Intro;
        screens->previousScreen = ScreensEnum::Intro;
    }
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    auto* data = GameDataManager::Existing();
    const bool twoPlayer = data && data->data && data->currentGameMode() == GameMode::Multiplayer;
    // Placement needs the current question as well as the panel; if there is no session or
    // question, the text stays where it was.
    if (intro && intro->IntroText && question) PlaceIntroText(*intro->IntroText, *question, twoPlayer);
}

void UIManager::HideIntro() {
    if (auto* intro = _questionIntro.get()) intro->gameObject().SetActive(false);
}

// ---- The level-cleared screen ------------------------------------------------------------------------

void UIManager::LevelCompleted() {
    HideVerdict();
    HideQuestionPanel();
    if (auto* label = questionText.get()) label->text.clear();
    // LevelClearEffect sets this flag and refuses to pay while it is set, so each cleared level
    // has to start with it reset or its claim would give nothing.
    _levelClearPaid = false;
    // LevelClearEffect leaves both claim buttons disabled, so the single claim is enabled again
    // for the new level.
    SetInteractable(_levelClearClaimReward, true);
    const auto placement = Tavrix::Core::Extension::EnumUtil::ToString(RewardAdType::RewardLevelClearClaim2x);
    auto* ads = Utility::Ad::AdsZIR::Existing();
    const bool videoReady = ads && ads->IsAdAvailable(placement);
    // The double claim can be pressed only if a video was ready when the screen was being set up,
    // and the offer is logged under that same condition.
    SetInteractable(_levelClearEarn2xReward, videoReady);
    if (auto* analytics = Analytic::UAnalytics::Existing(); analytics && videoReady)
        analytics->AdAnalytic(Analytic::AdAnalyticActions::Offer, "AdMob", placement);
    // The claims and the main buttons take turns: the claims show first, and LevelClearEffect
    // swaps the two groups once the lives have been counted.
    Show(_grpLevelClaim, true);
    Show(_grpLevelClearMainButtons, false);
    if (auto* label = _levelClearRewardText.get(); label && GameManager::Existing())
        label->text = LivesText(GameManager::Existing()->livesEarnedPerLevel) + " for you!";
    LevelClearParticle();
    ShowLevelClearScreen();
}

// Both loops are endless, so the previous ones are killed before new ones start; otherwise each
// cleared level would add another tween to the same picture. SetTarget ties each tween to the
// object that Kill is later given.
void UIManager::LevelClearParticle() {
    if (auto* rays = _levelClearRays.get()) {
        Engine::Tweens::Kill(*rays);
        // A relative half turn of -180 degrees in 3 seconds, with linear easing and incremental
        // loops, carries on from where the last one ended, giving a steady full turn every 6
        // seconds.
        Engine::DORotate(rays->rectTransform(), -180, 3)
            .SetRelative()
            .SetEase(Engine::Ease::Linear)
            .SetLoops(-1, Engine::LoopType::Incremental)
            .SetUpdate(true)
            .SetTarget(*rays);
    }
    if (auto* circle = _levelClearCircle.get()) {
        Engine::Tweens::Kill(*circle);
        // A killed pulse leaves the circle at whatever scale it had reached. Starting from 1 keeps
        // the yoyo swinging between 1 and 2, one second each way.
        circle->rectTransform().localScale = {1, 1, 1};
        Engine::DOScale(circle->rectTransform(), 2, 1)
            .SetEase(Engine::Ease::InOutQuad)
            .SetLoops(-1, Engine::LoopType::Yoyo)
            .SetUpdate(true)
            .SetTarget(*circle);
    }
}

void UIManager::ShowLevelClearScreen() {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(ScreensEnum::LevelCleared);
    if (auto* session = GameManager::Existing()) session->status(GameStatus::OutOfSession);
    // The manager can exist before its data does, so both are checked before the flag is cleared
    // and the high score posted.
    if (auto* data = GameDataManager::Existing(); data && data->data) {
        data->isFailedCertificateShownInLevel(false);
        data->PostHighScore();
    }
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->bgLevelClear.get());
    // The manager is looked up again when the delay ends, so nothing happens if it has gone within
    // those 0.75 seconds.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(0.75f, [] {
        if (auto* ui = UIManager::Existing()) ui->ShowNextUnloackedAchievementPopup();
    });
}

void UIManager::LevelClearClaim() {
    auto* session = GameManager::Existing();
    LevelClearEffect(session ? session->livesEarnedPerLevel : 0);
}

// Pays twice the level's lives through the same path as the single claim: a level worth 3 pays 6
// and the label reads "6 extra lives won!".
void UIManager::LevelClearClaim2x() {
    auto* session = GameManager::Existing();
    LevelClearEffect(session ? 2 * session->livesEarnedPerLevel : 0);
}

// The common end of both claims. The buttons are disabled before the paid check, so even a call
// that is turned away leaves them unpressable.
void UIManager::LevelClearEffect(int32_t lifeEarned) {
    SetInteractable(_levelClearClaimReward, false);
    SetInteractable(_levelClearEarn2xReward, false);
    // A video outcome that arrives after the single claim (or a second one) must not pay again.
    if (_levelClearPaid) return;
    // Set before anything is paid out, so a second call returns early even while the delayed
    // effects of the first are still running.
    _levelClearPaid = true;
    auto* data = GameDataManager::Existing();
    if (data && data->data) {
        // The counter effect that shows the lives being added starts only further down, so the
        // reported total is totalLives() plus lifeEarned.
        data->livesEarned(data->livesEarned() + lifeEarned);
        if (auto* analytics = Analytic::UAnalytics::Existing())
            analytics->LifeReceive(Analytic::LifeReceiveType::LevelCompleted, lifeEarned,
                                   data->totalLives() + lifeEarned);
    }
    LifeCountUpdateFly("+" + std::to_string(lifeEarned), MarkerPosition(lifeDecreasePositinarTR) + Engine::Vector3{0, -1, 0},
                       {0, 1, 0}, 0.5f);
    // The delayed callbacks hold this reference instead of a bare pointer and test it before use,
    // as the manager may be gone when they run.
    Engine::Ref<UIManager> self(this);
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(0.5f, [self] {
        auto* particles = MSOnPSManager::Existing();
        if (self && particles)
            particles->CreateParticle(PreCreatedParticle::StartBrust, MarkerPosition(self->lifeParticlePositinarTR));
    });
    auto* session = GameManager::Existing();
    if (!session) return;
    if (auto* label = _levelClearRewardText.get()) label->text = LivesText(lifeEarned) + " won!";
    // The steps are chained: the counter effect calls back, 1.5 seconds pass so the result can be
    // read, and only then do the main buttons replace the claims.
    session->LivesAddDedcutCounterEffect(lifeEarned, GameManager::CounterEffectTime(lifeEarned), [self] {
        KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(1.5f, [self] {
            if (!self) return;
            // The spent claims make way for the way on.
            Show(self->_grpLevelClaim, false);
            Show(self->_grpLevelClearMainButtons, true);
        });
    });
}

void UIManager::ShowMokyeLevelAnimation() { Show(_levelClearedAnimation, true); }

// Hiding the animation also sends a Resume click, so the game moves on through the same handler as
// the button. Calling this just to hide the object would therefore also resume.
void UIManager::HideMonkeyLevelAnimation() {
    Show(_levelClearedAnimation, false);
    if (auto* buttons = ButtonScript::Existing()) buttons->OnButtonClick(ButtonID::Resume);
}

// ---- The passed certificate's fireworks --------------------------------------------------------------

void UIManager::GamePassedParticles() {
    // The tint is a black layer at about half opacity (128/255) that catches touches meant for
    // what lies beneath it. Its colour is copied to temp because FadeImage starts from temp.a, so
    // this has to run before FadeImage.
    auto* tint = _levelClearFireworkTint.get();
    if (tint) {
        tint->gameObject().SetActive(true);
        tint->color = Engine::Color{0, 0, 0, 128.0f / 255.0f};
        tint->raycastTarget = true;
        temp = tint->color;
    }
    // The template is checked before instantiating; without one the tint set above still stays up,
    // just with no fireworks.
    if (_levelClearLauncherParticleGO.empty() || !world().HasTemplate(_levelClearLauncherParticleGO)) return;
    // Launched from the launcher's place in the scene, so the sparks are drawn where it lies (over the
    // certificate) while the tint stays beneath it.
    auto* at = _levelClearLauncherPosition.get();
    // The launcher joins the position marker's parent, or the tint if there is no marker. In the
    // second case it keeps the placement of its template, since the next check returns early.
    Engine::GameObject* parent = at ? at->parent() : tint ? &tint->gameObject() : nullptr;
    auto* launcher = world().Instantiate(_levelClearLauncherParticleGO, parent);
    if (!launcher || !at) return;
    launcher->rectTransform().position(at->rectTransform().position());
    // Copying the local rotation is enough because the launcher and the marker share a parent.
    launcher->rectTransform().localRotation = at->rectTransform().localRotation;
}

// Fades the tint to nothing over one second. Only the alpha is animated; the red, green and blue
// come from _levelClearTintColor.
void UIManager::FadeImage() {
    Engine::Ref<UIManager> self(this);
    Engine::Tweens::Float(temp.a, 0, 1, [self](float alpha) {
        if (!self) return;
        self->_levelClearTintColor.a = alpha;
        if (auto* tint = self->_levelClearFireworkTint.get()) tint->color = self->_levelClearTintColor;
        // PlaySound never restarts a playing sound, so every step may ask for it.
        if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->gameCompleted.get());
    })
        .SetUpdate(true)
        .OnComplete([self] {
            // Touches are let through only when the fade has finished, so nothing beneath can be
            // pressed while the tint is still visible. The object itself stays active.
            if (auto* tint = self ? self->_levelClearFireworkTint.get() : nullptr) tint->raycastTarget = false;
        });
}

}  // namespace Tavrix::Game
