/*
 * Moves a monkey along ten spots in an endless routine and judges a tap by its moment. SetUI
 * prepares the answer button and calls InitMonkey, which lays out the spots, hooks up the tap area
 * and starts Jumps. Jumps switches isCorrect and the button's own flag together, and OnClicked
 * reads isCorrect for the verdict. _jumping stays set while the panel is hidden, so OnEnable knows
 * to start the routine again.
 */
#include "questions/panels/UI_BounceMonkey.h"

#include "gameflow/GameManager.h"
#include "platform/Random.h"
#include "presentation/ZUvur.h"
#include "questions/panels/MovingPanelParts.h"

using Engine::Ref;

namespace {
constexpr const char* kImageFalse = "ImageFalse";
constexpr float kFlyingAnimation = 0.7f;
}  // namespace

// Draws until the result differs from `current`, so a jump always changes the spot. The initial -1
// equals no draw, so the first jump may go to any of the spots drawn from.
int32_t UI_BounceMonkey::NextSpot(int32_t current) {
    int32_t p = current;
    // Range(0, 9) is half-open: the tenth spot is never drawn.
    while (p == current) p = Engine::Random::Range(0, kSpots - 1);
    return p;
}

void UI_BounceMonkey::OnEnable() {
    img = GetComponent<Engine::Image>();
    DefineInvokable(kImageFalse, [this] { ImageFalse(); });
    // Hidden behind the pause screen, the jumps stopped with the object: they go on when it comes back.
    if (_jumping) _jumps = StartCoroutine(Jumps());
}

void UI_BounceMonkey::SetUI(const QuestionUIInfo& info) {
    // The monkey's option is right only in the air, so its description goes on before the jumps start.
    if (monkey) mAnswerHolder = monkey->GetComponent<AnswerButtonHolder>();
    if (auto* button = mAnswerHolder.get()) {
        if (!info.ButtonAnswer.empty()) button->SetAnswerButtonProperties(info.ButtonAnswer[0]);
        // Wrong until Jumps switches it to right at take-off.
        button->correctSet(false);
        MovingPanels::ShowPictureOnFigure(*button);
    }
    InitMonkey();
    UI_Base::SetUI(info);
}

void UI_BounceMonkey::InitMonkey() {
    const float width = rectTransform().rect().width;
    const float y = monkey ? monkey->rectTransform().anchoredPosition.y : 0;
    randomPos.clear();
    // With a width of 2200 and shrink 400 the spots run from x = 200 to x = 2000, 200 apart.
    for (int32_t i = 0; i < kSpots; ++i)
        randomPos.push_back({(width - shrink) * static_cast<float>(i) / (kSpots - 1) + shrink / 2, y});
    if (monkey) {
        mAnswerHolder = monkey->GetComponent<AnswerButtonHolder>();
        if (monkey->childCount() > 0) MonkeyAnim = monkey->GetChild(0)->GetComponent<Engine::Animator>();
    }
    // Subscribed once for the panel's life: a second subscription would turn one tap into two
    // verdicts.
    if (auto* area = Clicked.get(); area && !_tapAreaAttached) {
        area->onClick.Subscribe([self = Ref<UI_BounceMonkey>(this)] {
            if (self) self->OnClicked();
        });
        _tapAreaAttached = true;
    }
    // Two routines at once would pull the same monkey to different spots.
    if (_jumps) StopCoroutine(_jumps);
    _jumps = StartCoroutine(Jumps());
    _jumping = true;
}

Engine::Routine UI_BounceMonkey::Jumps() {
    while (monkey) {
        pos = NextSpot(pos);
        const Engine::Vector2 spot = randomPos[static_cast<size_t>(pos)];
        const bool rightwards = spot.x - monkey->rectTransform().anchoredPosition.x > 0;
        if (auto* light = img.get()) light->enabled(true);
        // The light goes out 0.1 s after the landing, 0.4 s before a tap stops counting.
        Invoke(kImageFalse, kLight);
        KorvuLib::ZUvur::INSTANCE().MoveInSpline(monkey->rectTransform(), spot, rightwards, kFlight, kArcHeight);
        if (auto* animation = MonkeyAnim.get()) {
            animation->Play("Jump");
            animation->speed = kFlyingAnimation;
        }
        MovingPanels::PlayEat();
        if (auto* button = mAnswerHolder.get()) button->correctSet(true);
        isCorrect = true;
        co_await Engine::WaitForSeconds(kCatchable);
        if (auto* button = mAnswerHolder.get()) button->correctSet(false);
        isCorrect = false;
        if (auto* animation = MonkeyAnim.get()) {
            animation->Play("Rest");
            animation->speed = 0;
        }
        // Half-open and in whole seconds, so with the 1.5 s before it a full round takes 3.5 to
        // 9.5 s.
        co_await Engine::WaitForSeconds(static_cast<float>(Engine::Random::Range(2, 9)));
    }
}

void UI_BounceMonkey::OnClicked() {
    auto* session = MovingPanels::Session();
    if (!session || !session->canProcessInput) return;
    if (isCorrect)
        session->AnsweredCorrectly();
    else
        session->AnsweredWrongly(false);
}

void UI_BounceMonkey::ImageFalse() {
    if (auto* light = img.get()) light->enabled(false);
}

void UI_BounceMonkey::OnDisable() {}

void UI_BounceMonkey::Reset() {
    _jumping = false;
    ClearSecondaryQuestionFlag();
}
