/*
 * Runs a shell game: a lid lifts to show which box hides the monkey, the boxes change places, and
 * then the player may choose. The first SetUI of a showing lays out the row and calls Reveal,
 * whose delayed calls end in StartShuffle; AnimateAll makes the moves, asks the secondary question
 * and opens input. QuestionAnswered uses Reveal again, this time without a shuffle after it. A
 * pause stops the coroutine, and ResumeShuffle continues with the moves still to be made. Boxes
 * keep their index in mBabushka while they travel, so correctIndex stays valid throughout.
 */
#include "questions/panels/UI_TestYourSight.h"

#include "gameflow/GameManager.h"
#include "platform/Random.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "presentation/UIManager.h"
#include "presentation/ZUvur.h"

using Engine::Ref;
using Engine::Vector2;
using KorvuLib::ZUvur;

namespace {

// Real seconds of the reveal: the lid lifts after a moment, stays up, comes down; the shuffle follows.
constexpr float kLiftAfter = 0.5f;
// Counted from the start of Reveal, the lid rises from 0.5 to 1.0 s and stays up until 1.8 s. It
// is down at 2.3 s, and the shuffle starts at 3.3 s.
constexpr float kLidMove = 0.5f;
constexpr float kLowerAfter = 0.8f;
constexpr float kShuffleAfter = 1.0f;
// The row's side margin per 1500 units of width.
constexpr float kMarginPer1500 = 600;
// Boxes hidden between showings wait here (x in the row).
constexpr float kParkedX = 1218;

}  // namespace

float UI_TestYourSight::BoxX(float width, int32_t count, int32_t i) { return MovingPanels::RowX(width, count, i); }

void UI_TestYourSight::SetUI(const QuestionUIInfo& info) {
    UI_Base::SetUI(info);
    // A repeated call during a showing must not lay out the boxes again, which would undo the
    // shuffle; it only asks the secondary question.
    if (isUISet) {
        MovingPanels::AskSecondaryQuestion();
        return;
    }
    isUISet = true;
    BoxPositions.clear();
    babushkaNo = info.QuestionData_Int.empty() ? 0 : info.QuestionData_Int[0];
    duration = info.QuestionData_Float.empty() ? 1.0f : info.QuestionData_Float[0];
    // Limited to the boxes there are, because the count serves below as a bound for indexes into
    // mBabushka.
    babushkaNo = std::min<int32_t>(babushkaNo, static_cast<int32_t>(mBabushka.size()));
    const size_t inUse = MovingPanels::ButtonsInUse(mButtonHolder, info.ButtonAnswer.size());
    InstallButtons(std::span(mButtonHolder).first(inUse), info, false);
    MovingPanels::HideUnused(mButtonHolder, inUse);
    for (int32_t i = 0; i < babushkaNo; ++i) {
        const auto index = static_cast<size_t>(i);
        // Answer i belongs to box i, so the position of the correct answer in the list is also the
        // index of the box with the monkey.
        if (index < info.ButtonAnswer.size() && info.ButtonAnswer[index].ID == AnswerID::Correct) correctIndex = i;
    }
    auto* row = answers.get();
    const float width = row ? row->rectTransform().rect().width : 1500;
    offset = width * kMarginPer1500 / 1500;
    const float y = mBabushka.empty() || !mBabushka[0].Babushka_Parent
                        ? 0
                        : mBabushka[0].Babushka_Parent->rectTransform().anchoredPosition.y;
    // Goes over all boxes, not just those in play, so that surplus ones also have their lid closed
    // and monkey hidden; only the first babushkaNo get a place in the row.
    for (int32_t i = 0; i < static_cast<int32_t>(mBabushka.size()); ++i) {
        const BabushkaBox& box = mBabushka[static_cast<size_t>(i)];
        if (box.Monkey) box.Monkey->SetActive(false);
        if (box.Top) box.Top->rectTransform().anchoredPosition = kClosedLid;
        if (!box.Babushka_Parent || i >= babushkaNo) continue;
        box.Babushka_Parent->rectTransform().anchoredPosition = {BoxX(width, babushkaNo, i), y};
    }
    // Both steps need the finished layout: the shuffle takes its targets from BoxPositions, and
    // Reveal reads the closed height from the lid as it now stands.
    RefreshBoxPositions();
    Reveal();
}

void UI_TestYourSight::Reveal() {
    const auto index = static_cast<size_t>(correctIndex);
    // A negative index turns into a huge size_t and fails this test too. With no lid to lift,
    // neither the reveal nor the shuffle after it is scheduled.
    if (index >= mBabushka.size() || !mBabushka[index].Top) return;
    Engine::GameObject& lid = *mBabushka[index].Top;
    const float closedY = lid.rectTransform().anchoredPosition.y;
    if (auto* overlay = img.get()) overlay->SetActive(true);
    if (auto* session = MovingPanels::Session()) session->ResetInput();

    Ref<UI_TestYourSight> self(this);
    Ref<Engine::GameObject> lidRef(&lid);
    // The monkey shows only while its lid is off the box.
    Ref<Engine::GameObject> monkey = mBabushka[index].Monkey;
    // The delayed calls have the lid as their target, so the Kill on the lid in Reset also cancels
    // those still waiting.
    Engine::Tweens::DelayedCall(
        kLiftAfter,
        [lidRef, monkey, closedY] {
            if (!lidRef) return;
            if (monkey) monkey->SetActive(true);
            Engine::DOAnchorPosY(lidRef->rectTransform(), closedY + kLidLift, kLidMove).SetUpdate(true);
        },
        true)
        .SetTarget(lid);
    Engine::Tweens::DelayedCall(
        kLiftAfter + kLidMove + kLowerAfter,
        [self, lidRef, monkey, closedY] {
            if (!self || !lidRef) return;
            Engine::DOAnchorPosY(lidRef->rectTransform(), closedY, kLidMove).SetUpdate(true).OnComplete([monkey] {
                if (monkey) monkey->SetActive(false);
            });
            // After an answer the reveal ends with the lid coming down; only the opening reveal
            // goes on to the shuffle.
            if (self->hasAnsweredQuestion) return;
            Engine::Tweens::DelayedCall(
                kLidMove + kShuffleAfter,
                [self] {
                    // Checked again because the question may have been answered, reset or left
                    // during the 1.5 s wait.
                    if (self && self->isUISet && !self->hasAnsweredQuestion && MovingPanels::InSession())
                        self->StartShuffle(0);
                },
                true)
                .SetTarget(*lidRef);
        },
        true)
        .SetTarget(lid);
}

void UI_TestYourSight::StartShuffle(int32_t minus) {
    // The old run is stopped first, so that two shuffles never move the boxes at once.
    if (_shuffle) StopCoroutine(_shuffle);
    _shuffle = StartCoroutine(AnimateAll(minus));
}

const swapCombinations& UI_TestYourSight::TableForBoxes() const {
    if (babushkaNo == 3) return for3Babushka;
    if (babushkaNo == 4) return for4Babushka;
    return for5Babushka;
}

// Makes iteration − minus moves, where minus is the number already done before a pause. Each move
// picks a random row of the table, starts all its boxes together and waits for them to land before
// the next. If no moves remain, the loop is skipped and the closing steps still hand the panel to
// the player.
Engine::Routine UI_TestYourSight::AnimateAll(int32_t minus) {
    _shuffling = true;
    for (const BabushkaBox& box : mBabushka)
        if (box.Top) box.Top->rectTransform().anchoredPosition = kClosedLid;
    ZUvur& arcs = ZUvur::INSTANCE();
    const swapCombinations& table = TableForBoxes();
    for (int32_t i = 0; i < iteration - minus && !table.combinations.empty(); ++i) {
        MovingPanels::PlayEat();
        const posSwap& c =
            table.combinations[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(table.combinations.size())))];
        // places[n] is where box n stands now, not a fixed slot. A row from 0, 1, 2 to 1, 2, 0
        // sends box 0 to where box 1 stood, box 1 to box 2's place and box 2 to box 0's.
        const std::vector<Vector2> places = BoxPositions;
        for (int32_t k = 0; k < babushkaNo && k < static_cast<int32_t>(c.fromIndex.size()); ++k) {
            const auto from = static_cast<size_t>(c.fromIndex[static_cast<size_t>(k)]);
            const auto to = static_cast<size_t>(c.ToIndex[static_cast<size_t>(k)]);
            if (from >= mBabushka.size() || to >= places.size() || !mBabushka[from].Babushka_Parent) continue;
            // A box going right, say from x 300 to 700, gives −400 and turns clockwise; the way
            // back gives 400 and turns the other way.
            const bool clockwise = !(places[from].x - places[to].x > 0);
            arcs.MoveInSpline(mBabushka[from].Babushka_Parent->rectTransform(), places[to], clockwise, duration,
                              kArcHeight);
        }
        while (!arcs.isSplineFinish) {
            // Repeated on each frame of the move, so that input stays reset until SetInput at the
            // end.
            if (auto* session = MovingPanels::Session()) session->ResetInput();
            co_await Engine::NextFrame();
        }
        ++iterationCompleted;
        // Needed before the next move, whose targets must be the places the boxes have just
        // reached.
        RefreshBoxPositions();
    }
    co_await Engine::EndOfFrame();
    _shuffling = false;
    if (auto* overlay = img.get()) overlay->SetActive(false);
    MovingPanels::AskSecondaryQuestion();
    if (auto* session = MovingPanels::Session()) session->SetInput();
}

void UI_TestYourSight::RefreshBoxPositions() {
    BoxPositions.clear();
    // A box without a parent still adds an entry, which keeps the list in step with the indexes of
    // mBabushka.
    for (const BabushkaBox& box : mBabushka)
        BoxPositions.push_back(box.Babushka_Parent ? box.Babushka_Parent->rectTransform().anchoredPosition : Vector2{});
}

void UI_TestYourSight::QuestionAnswered() {
    // Set before Reveal, whose delayed calls read it to decide whether a shuffle follows.
    hasAnsweredQuestion = true;
    Reveal();
}

void UI_TestYourSight::Reset() {
    if (!isUISet) {
        ClearSecondaryQuestionFlag();
        return;
    }
    isUISet = false;
    if (_shuffle) StopCoroutine(_shuffle);
    _shuffle = 0;
    _shuffling = false;
    isPaused = false;
    const auto index = static_cast<size_t>(correctIndex);
    if (index < mBabushka.size()) {
        // Killed before the lids are closed below, or a tween still running could lift one again.
        for (const auto& part : {mBabushka[index].Top, mBabushka[index].Monkey})
            if (auto* object = part.get()) Engine::Tweens::Kill(*object);
    }
    hasAnsweredQuestion = false;
    iterationCompleted = 0;
    for (const BabushkaBox& box : mBabushka) {
        if (box.Top) box.Top->rectTransform().anchoredPosition = kClosedLid;
        if (box.Monkey) box.Monkey->SetActive(false);
    }
    for (const auto& button : mButtonHolder) {
        if (!button) continue;
        button->rectTransform().anchoredPosition.x = kParkedX;
        button->gameObject().SetActive(false);
    }
    if (auto* overlay = img.get()) overlay->SetActive(false);
    ClearSecondaryQuestionFlag();
}

void UI_TestYourSight::OnGamePause() {
    // The pause screen may already have hidden the panel, which stopped the shuffle with it.
    if (!_shuffling) return;
    isPaused = true;
    // Only the coroutine stops here. Moves already handed to ZUvur are not cancelled, which is why
    // ResumeShuffle waits for them.
    if (_shuffle) StopCoroutine(_shuffle);
    _shuffle = 0;
}

void UI_TestYourSight::OnGameResume() {
    if (!isPaused) return;
    isPaused = false;
    gameObject().SetActive(true);
    // Read now, before the delay, so that a question already on show at the resume is asked again
    // afterwards.
    const bool secondaryShown = [] {
        auto* ui = Tavrix::Game::UIManager::Existing();
        return ui && ui->isSecondaryQuestionShown;
    }();
    Ref<UI_TestYourSight> self(this);
    ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(0.05f, [self, secondaryShown] {
        // The panel may have been reset during the short delay; the shuffle must not come back
        // then.
        if (!self || !self->isUISet) return;
        self->_shuffle = self->StartCoroutine(self->ResumeShuffle());
        if (secondaryShown) MovingPanels::AskSecondaryQuestion();
    });
}

Engine::Routine UI_TestYourSight::ResumeShuffle() {
    _shuffling = true;
    co_await Engine::WaitUntil([] { return ZUvur::INSTANCE().isSplineFinish; });
    // The stopped coroutine never reached its own refresh after that move, so BoxPositions still
    // holds the places from before it.
    RefreshBoxPositions();
    // The move the pause interrupted has landed by now: it counts as done.
    _shuffle = StartCoroutine(AnimateAll(iterationCompleted + 1));
}

void UI_TestYourSight::OnEnable() {
    Ref<UI_TestYourSight> self(this);
    _pauseListener.Attach([self] { if (self) self->OnGamePause(); }, [self] { if (self) self->OnGameResume(); });
}

void UI_TestYourSight::OnDisable() {
    // A shuffle stopped by hiding the panel goes on when the game resumes.
    if (_shuffling) isPaused = true;
    UI_Base::OnDisable();
    _pauseListener.Detach();
}
