/*
 * Moves a monkey between two ends of a tape in one routine and tests its place against a zone in
 * another. SetUI lays out the zone and starts both; Run writes the monkey's position, and
 * CheckAnswer copies the outcome of the test into the current question. Pausing, hiding and
 * answering stop both routines through StopMotion, while tVal, start and end keep the place within
 * the leg, so a later StartMotion goes on from there. Reset returns to the first leg.
 */
#include "questions/panels/UI_CatchMonkey.h"

#include <algorithm>

#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/animation/Animator.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"

using Engine::Ref;

namespace {

constexpr float kRunAfter = 0.5f;
// The pencil comes down above the caught monkey and turns its point to it.
constexpr Engine::Vector2 kPencilAboveMonkey{0, 330};
constexpr float kPencilMove = 0.7f;
constexpr float kPencilTurn = 0.5f;

// Null without a monkey or without a child, so callers test the result.
Engine::Animator* RunAnimation(const Engine::GameObject* monkey) {
    if (!monkey || monkey->childCount() == 0) return nullptr;
    return monkey->GetChild(0)->GetComponent<Engine::Animator>();
}

}  // namespace

void UI_CatchMonkey::Awake() {
    if (auto* pencil = _pencil.get()) pencilPos = pencil->rectTransform().anchoredPosition;
}

void UI_CatchMonkey::OnEnable() {
    if (auto* monkey = QuestionImage.get()) Ypos = monkey->rectTransform().anchoredPosition.y;
    Ref<UI_CatchMonkey> self(this);
    _pauseListener.Attach([self] { if (self) self->OnGamePause(); }, [self] { if (self) self->OnGameResume(); });
    // Does nothing before SetUI, because isUISet is still false then.
    OnGameResume();
}

void UI_CatchMonkey::OnDisable() {
    // Hiding the panel (the pause screen does) stops the run as a pause would.
    OnGamePause();
    _pauseListener.Detach();
}

void UI_CatchMonkey::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    if (isUISet) return;
    const auto& f = info.QuestionData_Float;
    // Missing limits make the whole tape the zone. A leg time of zero or less becomes 1, since Run
    // divides by it.
    LowerLimit = f.size() > 0 ? f[0] : 0;
    UpperLimit = f.size() > 1 ? f[1] : 9;
    MonkeySpeed = f.size() > 2 && f[2] > 0 ? f[2] : 1;
    setDetector();
    if (auto* run = RunAnimation(QuestionImage.get())) {
        run->speed = 1;
        if (info.Q_Image.Sprite != SpriteID::DummySprite)
            if (auto* picture = run->GetComponent<Engine::Image>()) picture->sprite = QuestionPicture(info);
    }
    if (auto* tape = mAnswerButton.get()) {
        tape->gameObject().SetActive(true);
        if (!info.ButtonAnswer.empty()) tape->SetAnswerButtonProperties(info.ButtonAnswer[0]);
    }
    isUISet = true;
    StartMotion();
}

// A tape 2280 wide gives a run from 30 to 2265; limits 3 and 6 then put the zone from 755 to 1510.
// LowerLimit must not exceed UpperLimit: the width would be negative and no position would count
// as inside.
void UI_CatchMonkey::setDetector() {
    const float width = mAnswerButton ? mAnswerButton->rectTransform().rect().width : 0;
    InitStart = start = kRunStart;
    TapeWidth = InitEnd = end = width - kRightMargin;
    const float a = TapeWidth * std::clamp(LowerLimit / 9, 0.0f, 1.0f);
    const float b = TapeWidth * std::clamp(UpperLimit / 9, 0.0f, 1.0f);
    if (auto* zone = detector.get()) {
        auto& rect = zone->rectTransform();
        rect.anchoredPosition.x = a;
        rect.sizeDelta.x = b - a;
    }
}

void UI_CatchMonkey::StartMotion() {
    // Keeps a repeated start from leaving two pairs of routines on one monkey.
    StopMotion();
    _run = StartCoroutine(Run());
    _detect = StartCoroutine(Detect());
}

void UI_CatchMonkey::StopMotion() {
    if (_run) StopCoroutine(_run);
    if (_detect) StopCoroutine(_detect);
    _run = _detect = 0;
}

Engine::Routine UI_CatchMonkey::Run() {
    co_await Engine::WaitForSeconds(kRunAfter);
    // Counted only after the wait, so a resume within the first half second starts the wait over,
    // while a later one finds the run going and leaves it alone.
    ++count;
    while (!tapeClicked) {
        // A run stopped at 0.4 of a leg goes on at 0.4.
        t = tVal;
        while (t < 1 && !tapeClicked) {
            co_await Engine::NextFrame();
            auto* session = MovingPanels::Session();
            const float scale = session ? session->personalTimeScale : 1;
            // With 2 seconds per leg, a frame of 0.02 s at scale 1 adds 0.01. The cap lands the
            // monkey exactly on the leg's end.
            t = std::min(1.0f, t + world().time().deltaTime() * scale / MonkeySpeed);
            tVal = t;
            if (auto* monkey = QuestionImage.get())
                monkey->rectTransform().anchoredPosition = {start + (end - start) * t, Ypos};
        }
        if (tapeClicked) break;
        // Swapped ends let the same formula run the way back; tVal must return to 0 with them, as
        // the next leg begins from it.
        std::swap(start, end);
        MonkeyReachedEnd();
        tVal = 0;
    }
}

void UI_CatchMonkey::MonkeyReachedEnd() {
    auto* session = MovingPanels::Session();
    if (session && session->isAnswered) return;
    xScale = -xScale;
    if (auto* monkey = QuestionImage.get()) {
        // Mirroring works about the pivot, so it is centred first to turn the monkey on the spot.
        monkey->rectTransform().pivot = {0.5f, 0.5f};
        monkey->rectTransform().localScale = {static_cast<float>(xScale), 1, 1};
    }
    MovingPanels::PlayEat();
}

Engine::Routine UI_CatchMonkey::Detect() {
    co_await Engine::EndOfFrame();
    co_await Engine::NextFrame();
    co_await Engine::EndOfFrame();
    // The zone is copied once per start, so moving the detector later has no effect on the test
    // until the next StartMotion.
    if (auto* zone = detector.get()) {
        const auto& rect = zone->rectTransform();
        dectRect = {rect.anchoredPosition.x, rect.anchoredPosition.y, rect.sizeDelta.x, rect.sizeDelta.y};
    }
    // Checks at the end of the frame, after Run has moved the monkey. The loop has no exit of its
    // own; StopMotion ends it.
    while (true) {
        CheckAnswer();
        co_await Engine::NextFrame();
        co_await Engine::EndOfFrame();
    }
}

void UI_CatchMonkey::CheckAnswer() {
    const auto* monkey = QuestionImage.get();
    if (!monkey) return;
    const float x = monkey->rectTransform().anchoredPosition.x;
    isCorrect = x >= dectRect.x && x <= dectRect.x + dectRect.width;
    if (auto* session = MovingPanels::Session())
        if (BaseQuestion* question = session->GetCurrentQuestion(false)) question->ReturnValue_Bool = isCorrect;
}

void UI_CatchMonkey::QuestionAnswered() {
    // Stays set until Reset, so neither a resume nor showing the panel again restarts the run
    // after the verdict.
    tapeClicked = true;
    StopMotion();
    auto* pencil = _pencil.get();
    auto* monkey = QuestionImage.get();
    if (pencil && monkey) {
        // The pencil lies on the tape, as the monkey does.
        Engine::DOAnchorPos(pencil->rectTransform(), monkey->rectTransform().anchoredPosition + kPencilAboveMonkey,
                            kPencilMove);
        Engine::DORotate(pencil->rectTransform(), -180, kPencilTurn);
    }
    if (auto* run = RunAnimation(monkey)) run->speed = 0;
}

void UI_CatchMonkey::Reset() {
    if (isUISet) {
        StopMotion();
        tapeClicked = false;
        if (auto* monkey = QuestionImage.get()) {
            auto& rect = monkey->rectTransform();
            rect.anchoredPosition = {InitStart, Ypos};
            rect.pivot = {0.5f, 0.5f};
            rect.localScale = {1, 1, 1};
        }
        xScale = 1;
        start = InitStart;
        end = InitEnd;
        tVal = t = 0;
        count = 0;
        if (auto* pencil = _pencil.get()) {
            // A tween still running would carry the pencil away from the place set next.
            Engine::Tweens::Kill(*pencil);
            pencil->rectTransform().anchoredPosition = pencilPos;
            pencil->rectTransform().localRotation = 0;
        }
        isUISet = false;
    }
    ClearSecondaryQuestionFlag();
}

void UI_CatchMonkey::OnGamePause() {
    // OnGameResume starts a run only at zero, so the count has to be cleared with the stop.
    count = 0;
    StopMotion();
}

void UI_CatchMonkey::OnGameResume() {
    if (isUISet && count <= 0 && !tapeClicked && gameObject().activeInHierarchy()) StartMotion();
}
