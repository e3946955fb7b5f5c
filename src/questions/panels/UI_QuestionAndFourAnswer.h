#pragma once
// The plain quiz (pattern QuestionAnd4Answers): the question text above four answers.

#include <vector>

#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_QuestionAndFourAnswer : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;
    bool isUISet = false;

    // Base part; on the first call of a showing, button i takes ButtonAnswer[i], re-initialised.
    void SetUI(const QuestionUIInfo& info) override;
    // Forgets the set-up and clears the secondary-question flag.
    void Reset() override;
};
