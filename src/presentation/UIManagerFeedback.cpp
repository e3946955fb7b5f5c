// Answer feedback and the fail views: the tapped answer's picture step, the balloon burst, the input
// block, the motivational messages, the fail screen with its monkey animation and mocking line, the
// ridicule warning, the failed certificate and the get-more-lives buttons.

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/animation/Animator.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/ZUvur.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/GetCorrectSpriteByID.h"
#include "questions/UI_Timer.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"
#include "gameflow/GameManager.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/scene/ExplanationCard.h"
#include "presentation/scene/FailScreens.h"

namespace Tavrix::Game {

namespace {

void GoTo(ScreensEnum screen) {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(screen);
}

void Show(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* target = object.get()) target->SetActive(shown);
}

// Takes a pointer to the member instead of the source itself, so callers need not check for a
// sound controller: without one nothing is read and nothing plays.
void PlaySound(Engine::Ref<Engine::AudioSource> SoundController::* source) {
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound((sounds->*source).get());
}

bool IsBalloon(AnswerID id) {
    return id == AnswerID::Balloon_Blue || id == AnswerID::Balloon_Green || id == AnswerID::Balloon_Yellow ||
           id == AnswerID::Balloon_Red;
}

// Balloons on these patterns stay in play after they burst (they are tapped again and again).
bool BalloonComesBack() {
    // Without a session or a current question the answer is false, and the burst balloon stays
    // hidden.
    auto* session = GameManager::Existing();
    const BaseQuestion* question = session ? session->GetCurrentQuestion(false) : nullptr;
    return question && (question->Pattern == QPattern::SpeedTouch || question->Pattern == QPattern::ConfusionTouch);
}

// The balloon sound stands in for the correct-answer chime while it plays.
void PlayBalloonSound() {
    auto* sounds = SoundController::Existing();
    if (!sounds) return;
    sounds->ChangeCorrectAnswerVolume(0);
    Engine::AudioSource* balloons[] = {sounds->balloon1.get(), sounds->balloon2.get(), sounds->balloon3.get()};
    // The upper bound is exclusive: 0, 1 or 2 comes out, matching the three places of the array.
    sounds->PlaySound(balloons[Engine::Random::Range(0, 3)]);
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsAndCall(0.3f, [] {
        // Looked up again instead of captured, as the controller may be gone by the time the 0.3
        // seconds are over.
        if (auto* restored = SoundController::Existing()) restored->ChangeCorrectAnswerVolume(1);
    });
}

void HideSinglePlayerElements(UIManager& ui, bool hidden) {
    for (const auto& element : ui._singlePlayerElements) Show(element, !hidden);
}

// The card that holds the question text, with the shadow laid beside it: the motivational message
// stands alone, not under the header of the question just answered.
void ShowQuestionHeader(UIManager& ui, bool shown) {
    auto* label = ui.questionText.get();
    // The header is found by its place in the scene, as the parent of the question label, and its
    // shadow by name among the children of the header's parent: a header called Card needs a
    // CardShadow there. Renaming one without the other leaves the shadow on screen; a missing
    // shadow is otherwise harmless.
    auto* header = label ? label->gameObject().parent() : nullptr;
    if (!header) return;
    header->SetActive(shown);
    if (auto* around = header->parent())
        if (auto* shadow = around->FindChild(header->name() + "Shadow")) shadow->SetActive(shown);
}

}  // namespace

// ---- The tapped answer and the balloon burst ---------------------------------------------------------

void UIManager::AnswerButtonClicked() {
    if (auto* button = lastClickedButton.get()) button->ChangeButtonImageToClickedImage();
}

void UIManager::AnswerButtonAnimation() { CheckForEffectsOnButtonClick(); }

void UIManager::CheckForEffectsOnButtonClick() {
    auto* button = lastClickedButton.get();
    // Tells balloons by their answer id; for other answers, or with no button remembered, nothing
    // happens.
    if (button && IsBalloon(button->ID())) BurstBalloon();
}

// Hides the balloon and forgets it as the last clicked button. A later step that asks for that
// button, such as ShowVerdict placing its mark, then finds none and passes over it.
void UIManager::BurstBalloon() {
    if (auto* button = lastClickedButton.get()) button->gameObject().SetActive(false);
    lastClickedButton.Reset();
}

// The names are compared exactly, in lower case: "red" gives opaque red, while "Red" or an unknown
// name gives the clear colour, with which the burst runs unseen.
Engine::Color UIManager::BalloonBurstTint(std::string_view colorName) {
    if (colorName == "red") return {1, 0, 0, 1};
    if (colorName == "blue") return {0, 0, 1, 1};
    if (colorName == "yellow") return {1, 0.922f, 0.016f, 1};
    if (colorName == "green") return {0, 1, 0, 1};
    return Engine::Color::clear();
}

void UIManager::BurstBallonEffect(std::string_view arg, Engine::RectTransform& rt) {
    // The colour name is copied into a string because the routine lives on over several frames,
    // longer than the view passed in may stay valid. For the same reason the balloon goes in as a
    // Ref that can be tested later.
    StartCoroutine(PlayBalloonBurst(std::string(arg), &rt.gameObject()));
    PlayBalloonSound();
}

Engine::Routine UIManager::PlayBalloonBurst(std::string colorName, Engine::Ref<Engine::GameObject> balloon) {
    auto* burst = _baloonBrustAnim.get();
    if (!burst || !balloon) co_return;
    Engine::RectTransform& from = balloon->rectTransform();
    Engine::RectTransform& to = burst->rectTransform();
    // The burst image is a single shared object: it is switched on here, laid over the balloon and
    // switched off again after its last frame.
    burst->gameObject().SetActive(true);
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.anchoredPosition = from.anchoredPosition;
    to.sizeDelta = from.sizeDelta;
    // The burst image sits under its own parent: put it over the balloon wherever that one lives.
    to.position(from.position());
    // Hidden only after its rectangle has been copied, so the burst takes its place within the
    // same step.
    balloon->SetActive(false);
    burst->color = BalloonBurstTint(colorName);
    const auto* pictures = Utility::GetCorrectSpriteByID::Existing();
    // A copy of the list, so the loop does not depend on the sprite holder staying alive across
    // frames. Without a holder the list is empty, and the burst is switched off again without a
    // frame being waited for.
    const std::vector<Engine::SpritePtr> frames = pictures ? pictures->balloon : std::vector<Engine::SpritePtr>{};
    for (const auto& frame : frames) {
        // The raw pointer taken at the start may have gone stale during the wait. Testing the Ref
        // before each use is what makes it usable again.
        if (!_baloonBrustAnim) co_return;
        burst->sprite = frame;
        co_await Engine::NextFrame();
    }
    if (!_baloonBrustAnim) co_return;
    burst->gameObject().SetActive(false);
    // The pattern is asked for now, at the end of the burst, so it is the question current at this
    // moment that decides whether the balloon returns.
    if (balloon && BalloonComesBack()) balloon->SetActive(true);
}

// ---- Input block and motivational messages -----------------------------------------------------------

namespace {

// How long a verdict's mark stays at most, in real seconds, should no next view take its place.
constexpr float kVerdictShownFor = 1.6f;

// The canvas point of `rt`'s corner at the fractions `at` of its rectangle (0, 0 lower left).
Engine::Vector2 CanvasPointOf(const Engine::RectTransform& rt, Engine::Vector2 at) {
    const Engine::Rect r = rt.rect();
    // With a rectangle from x -50 and 100 wide, a fraction of 1 gives the local x 50, its right
    // edge; the transform then turns the local point into a canvas point.
    return rt.LocalToCanvas().Apply({r.x + r.width * at.x, r.y + r.height * at.y});
}

}  // namespace

// Marks the tapped answer as right or wrong, or shows the time's-up sign when the time ran out.
// The mark needs a tapped button that is still visible, since it is placed by that button's
// corner.
void UIManager::ShowVerdict(bool isCorrect, bool dueToTimeExceed) {
    auto* tapped = lastClickedButton.get();
    if (auto* mark = _verdictMark.get(); mark && tapped && tapped->gameObject().activeInHierarchy() && !dueToTimeExceed) {
        mark->sprite = isCorrect ? _rightMarkSprite : _wrongMarkSprite;
        // Astride the option's top right corner, clear of its label.
        const Engine::Vector2 corner = CanvasPointOf(tapped->gameObject().rectTransform(), {1, 1});
        const Engine::Vector2 size = mark->rectTransform().sizeDelta;
        // Pulled in by a fifth of the mark's size on both axes: a mark 50 wide has its anchored
        // position 10 to the left of the corner.
        mark->rectTransform().anchoredPosition = {corner.x - size.x * 0.2f, corner.y - size.y * 0.2f};
        mark->gameObject().SetActive(true);
        // Starts small and grows to full size in 0.2 seconds; without this reset, a mark shown a
        // second time would already be at full size and not pop.
        mark->rectTransform().localScale = {0.4f, 0.4f, 1};
        Engine::DOScale(mark->rectTransform(), 1.0f, 0.2f).SetUpdate(true);
    }
    if (dueToTimeExceed) Show(_verdictTimesUp, true);
    Engine::Ref<UIManager> self(this);
    // The number drawn here tells the verdicts apart. If a second verdict comes 1 second after the
    // first, the first timer fires at 1.6, finds a newer number and does nothing; the second one
    // hides its own verdict at 2.6.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(kVerdictShownFor, [self, shown = ++_verdictsShown] {
        if (self && self->_verdictsShown == shown) self->HideVerdict();
    });
}

void UIManager::HideVerdict() {
    HideVerdictMark();
    Show(_verdictTimesUp, false);
}

// Kept apart from HideVerdict for the fail views, which remove the mark at once but leave the
// time's-up sign to its timer.
void UIManager::HideVerdictMark() {
    if (auto* mark = _verdictMark.get()) mark->gameObject().SetActive(false);
}

// Either way goOn is taken care of: with a card and a text it is handed to the card, otherwise it
// runs at once, so the game does not wait for a card that will not open. An empty goOn is allowed
// here.
void UIManager::ShowExplanation(const std::string& explanation, bool skipped, std::function<void()> goOn) {
    auto* card = _explanationCard.get();
    if (!card || explanation.empty()) {
        if (goOn) goOn();
        return;
    }
    // Clears the mark and the time's-up sign before the card comes up.
    HideVerdict();
    card->Show(skipped, explanation, std::move(goOn));
}

bool UIManager::IsExplanationShown() const {
    const auto* card = _explanationCard.get();
    return card && card->open();
}

void UIManager::ShowingAnswerResult() {
    if (auto* timer = _uiTimer.get()) timer->gameObject().SetActive(false);
}

void UIManager::DisableInputForTime(float t) {
    Show(_motivationalMessageLayer, true);
    Engine::Ref<UIManager> self(this);
    // Waits in real seconds, so a change of the game's time scale does not lengthen the wait. The
    // Ref is tested because the manager may be gone when it ends.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(t, [self] {
        if (self) Show(self->_motivationalMessageLayer, false);
    });
}

std::vector<std::string> UIManager::DefaultMotivationalMessages() {
    return {
        "Good going!!",  "Fantastic!!",    "Way to go!!",     "Too good!!",     "Wonderful!!",  "U da man!!",
        "Excellent!!",   "First class!!",  "Superb!!",        "Outstanding!!",  "Crafty!!",     "Guru!!",
        "Sensational!!", "Crazy!!",        "Incredible!!",    "Wizard!!",       "Implausible!!", "Unbelievable!!",
        "Unreal!!",      "Oh Yes!!",       "Extraordinary!!", "Genius!!",
    };
}

void UIManager::ShowMotivationalMessage() {
    HideVerdict();
    if (motivationalMessages.empty()) return;
    // The list can be replaced by a shorter one while the index stays, so an index outside it
    // starts over at 0.
    if (msgIndex < 0 || msgIndex >= static_cast<int32_t>(motivationalMessages.size())) msgIndex = 0;
    if (auto* label = _motivationalMessage.get()) label->text = motivationalMessages[static_cast<size_t>(msgIndex)];
    // Moves on for the next call and wraps: with 22 messages, index 21 shows the last one and
    // leaves 0 behind.
    msgIndex = (msgIndex + 1) % static_cast<int32_t>(motivationalMessages.size());

    HideSinglePlayerElements(*this, true);
    ShowQuestionHeader(*this, false);
    // The question's own views are cleared before the bubble appears. HideMotivationalMessage
    // brings back the single-player elements and the header, but not this panel.
    HideQuestionPanel();
    Show(_motiviaionMessgeGO, true);
    Engine::Ref<Engine::GameObject> bubble = _motiviaionMessgeGO;
    // Captures the Ref by value, because the tween goes on calling this after the method has
    // returned and the bubble may be destroyed meanwhile.
    auto scaleBubble = [bubble](float v) {
        if (bubble) bubble->rectTransform().localScale = {v, v, 1};
    };
    // Applied at once, so the bubble is not seen at its old size before the tween's first step.
    scaleBubble(0);
    Engine::Tweens::Float(0, 1, 0.5f, scaleBubble).SetEase(Engine::Ease::Linear).OnComplete([scaleBubble] {
        scaleBubble(1);
    });
    Engine::Ref<UIManager> self(this);
    // A tween with an empty setter, used as a 2 second timer. It starts together with the growth
    // of 0.5 seconds, so the message stands at full size for about 1.5 seconds before it is hidden
    // and the next question is asked for.
    Engine::Tweens::Float(0, 1, 2, [](float) {}).SetEase(Engine::Ease::Linear).OnComplete([self] {
        if (self) self->HideMotivationalMessage();
    });
}

void UIManager::BlankMotivationalMessage() {
    if (auto* label = _motivationalMessage.get()) label->text.clear();
}

// Ends the message and moves the game on. The single-player elements and the header return before
// NextQuestion, so the next question finds its views in place; calling this outside the message
// flow would skip a question.
void UIManager::HideMotivationalMessage() {
    BlankMotivationalMessage();
    Show(_motiviaionMessgeGO, false);
    if (auto* bubble = _motiviaionMessgeGO.get()) bubble->rectTransform().localScale = {0, 0, 1};
    HideSinglePlayerElements(*this, false);
    ShowQuestionHeader(*this, true);
    if (auto* session = GameManager::Existing()) session->NextQuestion();
}

// ---- The fail screen ---------------------------------------------------------------------------------

void UIManager::AnsweredWrong() {
    HideQuestionPanel();
    // Runs before the fail screen so that a tapped balloon is gone, and forgotten as the last
    // clicked button, when that screen opens.
    AnswerButtonAnimation();
    ShowQuestionFailed();
}

// Brings the fail screen back to its starting state, then opens it and starts an animation. The
// parts are reset while the screen is not yet switched on by this method, so leftovers of the
// previous failure are not put on view with it.
void UIManager::ShowQuestionFailed() {
    HideVerdictMark();
    if (auto* screens = ScreenManager::Existing()) {
        screens->HideAllScreens();
        // Written directly instead of through SetANewScreen, as this method switches the fail
        // screen's object on itself further down.
        screens->currentScreen = ScreensEnum::QuestionFailed;
    }
    HideSinglePlayerElements(*this, true);
    for (const auto& animation : _failAnimations)
        if (auto* animator = animation.failAnimation.get()) animator->gameObject().SetActive(false);
    Show(_funnyMessageGroup, false);
    Show(_failScreenMainGroup, false);
    ResetupFailScreeenSkipButton();
    // The hanging monkey starts with the transparent picture; its animator is played later, when
    // the main group appears.
    if (auto* monkey = _failQueHangingMonkeyImg.get()) monkey->sprite = _transparantImage;
    Show(_questionFailedScreen, true);
    ShowRandomFailAnimaton();
}

void UIManager::ShowRandomFailAnimaton() {
    // Counted before anything is scheduled: timers and runners of an earlier opening compare their
    // own number with this one and stop, so they cannot disturb the new animation.
    ++_failScreenOpenings;
    if (_failAnimations.empty()) {
        ShowFailScreenMainGroup();
        return;
    }
    const auto count = static_cast<int32_t>(_failAnimations.size());
    // A fixed id past the end of the list would index nothing: the last animation stands in for it.
    const int32_t i = _fixFailQueScreenAnimationId >= 0 ? std::min(_fixFailQueScreenAnimationId, count - 1)
                                                        : Engine::Random::Range(0, count);
    _lastFailAnimation = i;
    const FailAnimationInfo& animation = _failAnimations[static_cast<size_t>(i)];

    Show(_failScreenMonkeyAnimationGrp, true);
    if (auto* animator = animation.failAnimation.get()) {
        auto& rect = animator->gameObject().rectTransform();
        // Only the horizontal start is set by the animation's data; the height stays as the scene
        // has it.
        rect.anchoredPosition = {static_cast<float>(animation.initPosition), rect.anchoredPosition.y};
        animator->gameObject().SetActive(true);
    }
    // Captures the index, not the animation, and checks it against the sound list when the delay
    // is over: a list with fewer sounds than animations leaves the extra ones silent.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(animation.soundDelay, [i] {
        auto* sounds = SoundController::Existing();
        if (sounds && i < static_cast<int32_t>(sounds->quesitonFailMonkey.size()))
            sounds->PlaySound(sounds->quesitonFailMonkey[static_cast<size_t>(i)].get());
    });
    // Nothing to play step by step, so the main group takes over at once instead of after a wait.
    if (animation.stateList.empty()) {
        ShowFailScreenMainGroup();
        return;
    }
    // One runner for each animator layer, all starting at step 0; the layers then advance
    // independently, each with its own waiting times.
    for (int32_t layer = 0; layer < animation.layerCount; ++layer) StartCoroutine(RunFailAnimationStep(i, 0, layer));
    Engine::Ref<UIManager> self(this);
    const uint64_t opening = _failScreenOpenings;
    // The main group follows half a second after the time the animation asks for: a
    // nextScreenAfter of 2 leads to 2.5 seconds. This timer, not the end of the runners, brings
    // the screen forward.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsAndCall(animation.nextScreenAfter + 0.5f, [self, opening] {
        // A fail screen opened again meanwhile has its own schedule.
        if (self && self->_failScreenOpenings == opening) self->ShowFailScreenMainGroup();
    });
}

Engine::Routine UIManager::RunFailAnimationStep(int32_t animation, int32_t step, int32_t layer) {
    // Each runner waits for its step, then goes on with the next one; a fail screen opened again
    // meanwhile has runners of its own.
    const uint64_t opening = _failScreenOpenings;
    while (opening == _failScreenOpenings && animation < static_cast<int32_t>(_failAnimations.size())) {
        // Looked up anew in each pass, since a reference held across the wait could dangle if the
        // list were changed; the loop condition has just checked the index.
        const FailAnimationInfo& info = _failAnimations[static_cast<size_t>(animation)];
        const AnimStateInfo* state = info.StepOf(layer, step);
        auto* animator = info.failAnimation.get();
        // No entry for the next step ends this layer's run.
        if (!state || !animator) co_return;
        animator->Play(state->stateName, layer);
        // A negative time marks the last state: it is started and then left playing.
        if (state->nextStateAfterSec < 0) co_return;
        co_await Engine::WaitForSecondsRealtime(state->nextStateAfterSec);
        ++step;
    }
}

// Second half of the fail screen: the animation makes way for the mocking line, the buttons' group
// and the laughing monkey. It is reached by timer, or directly when there is no animation or it
// has no states.
void UIManager::ShowFailScreenMainGroup() {
    Show(_failScreenMonkeyAnimationGrp, false);
    for (const auto& animation : _failAnimations)
        if (auto* animator = animation.failAnimation.get()) animator->gameObject().SetActive(false);
    if (auto* line = _funnyLineText.get(); line && !_funnyLines.empty())
        line->text = _funnyLines[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(_funnyLines.size())))];
    Show(_failScreenMainGroup, true);
    // Played after its group is switched on, because an animator begins again from its first state
    // when its screen comes back, which would undo an earlier call.
    if (auto* monkey = _failQueScreenHangingMonkeyAnimator.get()) monkey->Play("Monkey Funny Message");
    PlaySound(&SoundController::monkeyPointNLaugh);
}

// Hides the outer screen and leaves the groups within as they are;
// ReShowQuestionFailOnSkipVideoCanclledOrFail depends on that to tell how far the screen had got.
void UIManager::HideQuestionFailed() { Show(_questionFailedScreen, false); }

void UIManager::ReShowQuestionFailOnSkipVideoCanclledOrFail() {
    Show(_questionFailedScreen, true);
    // An animator starts over from its first state when its screen comes back; the hanging monkey goes
    // on with the state it was left in.
    const bool mainGroupShown = _failScreenMainGroup && _failScreenMainGroup->activeSelf();
    if (auto* monkey = _failQueScreenHangingMonkeyAnimator.get(); monkey && mainGroupShown) monkey->Play("Monkey Funny Message");
}

// One decision serves both paid options of the fail screen. The second button is merely styled
// with the result, so the check, and with it the reported video offer, is made once.
void UIManager::ResetupFailScreeenSkipButton() {
    moveWithLifeOrVideo = CheckVideoLifeBased2xSkipReward(_failQueScreenSkipBtn.get(), _failQueScreenSkipImage.get(),
                                                          Utility::Ad::RewardAdType::RewardSkipQuestion);
    ShowHowOptionIsPaid(_failQueScreenDontRediculeBtn.get(), _failQueScreenDontRediculeImage.get(), moveWithLifeOrVideo);
}

std::vector<std::string> UIManager::DefaultFunnyLines() {
    return {
        "I know morons exist everywhere!",
        "I am not surprised you failed",
        "When are you going to pass?",
        "Happens \u2013 don\u2019t worry!",
        "You need a brain pill",
        "Everyone can answer this not you!",
        "Ask this question to your friend!",
        "You have been fooled!",
        "That was so easy!",
        "Really?.. I mean really?",
        "Ohh Myyy Goddddd...",
        "Need a coffee?",
        "I can\u2019t stop laughing at you",
        "Hint: Don't guess!",
        "Hint: Don't use your brain!",
        "Don't tell anyone you failed",
        "Tricked... eh?",
        "My grandma answered that",
        "Not again...!",
        "Seeing you fail is real fun",
        "Really? You chose that?",
        "Enough is enough",
        "I expected more from you",
        "People think you are smart?",
        "Arghhhhh...",
        "Noooooo...",
        "Let us do it again",
        "You failed my faith in you",
        "Ooops...",
        "Hint: Choose the right answer",
        "Hint: Go ask a 7-year-old...!",
        "Oh man...",
        "Can your best friend pass?",
        "Brains required to play!",
        "You are getting better at failing",
    };
}

// ---- The ridicule warning and its paid way out -------------------------------------------------------

void UIManager::ShowWarning() {
    HideVerdictMark();
    HideQuestionPanel();
    // Shares its field with the fail screen's check, so moveWithLifeOrVideo holds the answer for
    // whichever of the two views was prepared last. It is settled before the screen changes, so
    // the button already has its look.
    moveWithLifeOrVideo = CheckVideoLifeBased2xSkipReward(_dontRediculeBtn.get(), _dontRediculeBtnImage.get(),
                                                          Utility::Ad::RewardAdType::RewardDontRediculeMe);
    GoTo(ScreensEnum::RidiculeWarning);
}

// Pays with one life, sends a "-1" flying from the option and lets the player out after a short
// pause. It does not check the number of lives itself; that was decided when the option was
// offered.
void UIManager::DontRediculeWithLife() {
    if (auto* session = GameManager::Existing()) session->AddDeductCurrency(Currency::Life, AddDeductAction::Deduct, 1);
    // From the option tapped: the warning's, or the fail screen's own when that is the one on screen.
    Engine::Image* image = _failQueScreenDontRediculeImage.get();
    // Asks for visibility in the whole hierarchy: the image's own flag can stay set while the fail
    // screen above it is hidden.
    if (!image || !image->gameObject().activeInHierarchy()) image = _dontRediculeBtnImage.get();
    if (image) {
        const Engine::Vector2 at = image->rectTransform().position();
        LifeCountUpdateFly("-1", {at.x, at.y, 0}, {0, -0.75f, 0}, 0.5f);
    }
    Engine::Ref<UIManager> self(this);
    // The pause gives the flying text time on screen before DontRediculeMe hides the screens. The
    // life has already been deducted by then.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsAndCall(0.75f, [self] {
        if (self) self->DontRediculeMe();
    });
}

// The way out itself, without payment: the screens are cleared, the attempt counts go back to zero
// and the game resumes. DontRediculeWithLife comes here after taking its life.
void UIManager::DontRediculeMe() {
    if (auto* screens = ScreenManager::Existing()) {
        screens->EnableTransitionEffect();
        screens->HideAllScreens();
    }
    if (auto* data = GameDataManager::Existing(); data && data->data) {
        // Cleared before the session resumes, so play goes on with no attempts counted against the
        // question or the level.
        data->questionAttempt(0);
        data->numberOfAttemptsInThisLevel(0);
    }
    if (auto* session = GameManager::Existing()) {
        session->ResumeAfterFailOrRidicule();
        session->personalTimeScale = 1;
    }
}

// ---- The failed certificate and the get-more-lives screen --------------------------------------------

void UIManager::ShowFailedCertificate() {
    HideVerdictMark();
    auto* data = GameDataManager::Existing();
    // The flag is kept with the player's data, so it is set only when that data is loaded; the
    // certificate itself is shown either way.
    if (data && data->data) data->isFailedCertificateShownInLevel(true);
    PlaySound(&SoundController::zonkoCertificate);
    HideQuestionPanel();
    GoTo(ScreensEnum::FailedCertificate);
    // Reporting the failed level needs both the analytics service and loaded data, as the level
    // number comes from the latter.
    if (auto* analytics = Analytic::UAnalytics::Existing(); analytics && data && data->data)
        analytics->LevelFail(data->currentLevel());
}

// The restart button belongs to TakeATest alone. The row's spacing is chosen by the same test, so
// changing one without the other would leave the buttons spread for the wrong number.
void UIManager::SetGetMoreLiveButtons(LowOnLifeFor forMultiplayer) {
    const bool offersRestart = forMultiplayer == LowOnLifeFor::TakeATest;
    Show(_restartLevelButton, offersRestart);
    if (auto* row = _getMoreLivesButtons.get())
        Scene::SpreadRow(*row, offersRestart ? _threeButtonSpacing : _twoButtonSpcing);
}

}  // namespace Tavrix::Game
