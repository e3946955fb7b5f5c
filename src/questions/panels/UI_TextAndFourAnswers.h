#pragma once
// The caption quiz (pattern TextAnd4Answers): a picture with a caption above four answers.

#include <vector>

#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_TextAndFourAnswers : public UI_Base {
public:
    Engine::Ref<Engine::Text> textDisplay;  // shows Q_Image.text
    Engine::Ref<Engine::Image> QImage;      // shows the picture of Q_Image.Sprite
    std::vector<Engine::Ref<AnswerButtonHolder>> mButtonHolder;
    bool isUISet = false;

    // Base part; on the first call of a showing: the caption and picture, then button i takes
    // ButtonAnswer[i], re-initialised.
    void SetUI(const QuestionUIInfo& info) override;
    // Forgets the set-up and clears the secondary-question flag.
    void Reset() override;
};
