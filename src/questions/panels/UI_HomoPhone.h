#pragma once
// The homophone quiz (pattern Homophone): two pictures whose names sound alike; the question names one.

#include <vector>

#include "platform/Ref.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_HomoPhone : public UI_Base {
public:
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolders;
    bool isUISet = false;

    // Base part; on the first call of a showing, button i takes ButtonAnswer[i].
    void SetUI(const QuestionUIInfo& info) override;
    // Forgets the set-up and clears the secondary-question flag.
    void Reset() override;
};
