#pragma once
// The five men (pattern TouchFiveMen): the men the player memorised in the intro stand at five places in
// a fresh random arrangement and must be tapped in the memorised order (their steps go with them).

#include <cstdint>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_TouchFiveMen : public UI_Base {
public:
    Engine::Ref<Engine::GameObject> AnswerParent;                // its children are the men, at their places
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;
    std::vector<int32_t> order;
    std::vector<Engine::Vector2> positions;
    bool isUISet = false;

    // On the first call of a showing: the base part, the places shuffled once more, man i at place
    // order[i] with ButtonAnswer[i].
    void SetUI(const QuestionUIInfo& info) override;
    // Unset, the men hidden, places forgotten.
    void Reset() override;
};
