#pragma once
// The umbrella panel (patterns Umbrellas, Different_Umbrellas, SpotMistake, and Default's plain cards;
// one panel object per layout): plain options, with an extra object placed per pattern — the ball the
// right umbrella keeps dry, the ring round the mistake — at its single-player or two-player place.

#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_Umbrellas : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;
    Engine::Ref<Engine::GameObject> ball;     // may be empty
    Engine::Ref<Engine::GameObject> mistake;  // may be empty

    // Places of the extra objects in their parent, alone and in a two-player match.
    static constexpr Engine::Vector2 kMistakeAlone{-73, 50};
    static constexpr Engine::Vector2 kMistakeInMatch{-20, 0};
    static constexpr Engine::Vector2 kBallAlone{145, -60};
    static constexpr Engine::Vector2 kBallInMatch{207, -110};

    // Base part; the pattern's placement; button i takes ButtonAnswer[i].
    void SetUI(const QuestionUIInfo& info) override;
    // Clears the secondary-question flag.
    void Reset() override;
    // Places the extra objects (and, for Different_Umbrellas, shows every button).
    void SetPerPattern(QPattern pattern);
};
