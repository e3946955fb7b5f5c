#pragma once
// The quick man (pattern TouchOneManQuickly): five men pop up at once; the player touches the one the
// intro named, quickly.

#include <vector>

#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_TouchOneMan : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;
    bool isUIset = false;

    // Base part; every man takes his description, then all appear together.
    void SetUI(const QuestionUIInfo& info) override;
    // The men hidden, unset.
    void Reset() override;
};
