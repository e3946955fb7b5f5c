#pragma once
// The picture quiz (pattern PictureAnd4Answers): one picture and four answers about it.

#include <vector>

#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/UI_Base.h"

class UI_PictureAndFourAnswers : public UI_Base {
public:
    Engine::Ref<Engine::Image> Q_Image;  // shows the picture of Q_Image.Sprite
    std::vector<Engine::Ref<AnswerButtonHolder>> ButtonAnswer;
    bool isUISet = false;

    // Base part; on the first call of a showing: the picture, then button i takes ButtonAnswer[i],
    // re-initialised.
    void SetUI(const QuestionUIInfo& info) override;
    // Forgets the set-up and clears the secondary-question flag.
    void Reset() override;
};
