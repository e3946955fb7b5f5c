#pragma once
// The box shuffle (pattern TestYourSight): a monkey hides under one of three to five nesting boxes; its
// lid lifts to show it, the boxes swap places along arcs, and the player taps the box with the monkey.
//
// Set-up → reveal → shuffle (`iteration` moves, input held back and the overlay catching taps) → taps →
// verdict (the reveal again) → reset. Shown it listens to the session's pause and resume instead of the
// clock: a pause stops the shuffle, the resume plays the moves that were left.

#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/ShuffleTables.h"
#include "questions/UI_Base.h"
#include "questions/panels/MovingPanelParts.h"

// One box: its rectangle (moved when shuffling, carrying answer button i), its lid and the monkey in it.
struct BabushkaBox {
    Engine::Ref<Engine::GameObject> Babushka_Parent;
    Engine::Ref<Engine::GameObject> Top;
    Engine::Ref<Engine::GameObject> Monkey;
};

class UI_TestYourSight : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;  // one per box
    std::vector<BabushkaBox> mBabushka;                          // box i is child i of `answers`
    Engine::Ref<Engine::GameObject> answers;                     // the row; its width sets the spacing
    int32_t iteration = 6;                                       // shuffle moves per showing
    Engine::Ref<Engine::GameObject> img;                         // overlay while revealing and shuffling
    swapCombinations for3Babushka;
    swapCombinations for4Babushka;
    swapCombinations for5Babushka;  // also any other count
    std::vector<Engine::Vector2> BoxPositions;
    int32_t correctIndex = 0;
    float duration = 1;  // seconds of one move
    float offset = 800;  // side margin of the row
    bool hasAnsweredQuestion = false;
    bool isPaused = false;
    bool isUISet = false;
    int32_t babushkaNo = 0;
    int32_t iterationCompleted = 0;

    // Where a closed lid sits on its box, how far the reveal lifts it, and the arcs' height.
    static constexpr Engine::Vector2 kClosedLid{0, 150.71f};
    static constexpr float kLidLift = 400;
    static constexpr float kArcHeight = 800;

    // Base part; on the first call of a showing: boxes, spacing, then the reveal that leads into the
    // shuffle. A later call only shows the secondary question.
    void SetUI(const QuestionUIInfo& info) override;
    // The reveal again (it stops once the lid is back down).
    void QuestionAnswered() override;
    // Lids closed, boxes hidden back in the middle, tweens on the monkey's box killed, unset.
    void Reset() override;
    // Stops the shuffle and remembers it was stopped mid-way (only while shuffling).
    void OnGamePause();
    // Plays the moves that were left once the interrupted move has landed.
    void OnGameResume();
    // Box i's x in a row `width` wide with `count` boxes: evenly from 20 % to 80 % of the width.
    static float BoxX(float width, int32_t count, int32_t i);

protected:
    // Listens to pause and resume (replacing the base panel's steps).
    void OnEnable() override;
    // The base panel's steps, and stops listening; a shuffle it stops counts as paused.
    void OnDisable() override;

private:
    // Shows where the monkey is: the lid of its box lifts and comes down; then the shuffle, unless the
    // question has been answered or the session is not playing.
    void Reveal();
    // The shuffle: iteration − minus moves, then the overlay goes and input opens.
    Engine::Routine AnimateAll(int32_t minus);
    // Once the interrupted move has landed: the moves that were left.
    Engine::Routine ResumeShuffle();
    const swapCombinations& TableForBoxes() const;
    void RefreshBoxPositions();
    void StartShuffle(int32_t minus);

    MovingPanels::PauseListener _pauseListener;
    Engine::RoutineId _shuffle = 0;
    bool _shuffling = false;
};
