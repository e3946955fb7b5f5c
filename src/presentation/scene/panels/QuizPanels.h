#pragma once
// The quiz family: the panels whose answers are fixed cards (two picture cards, four answers with a
// text, a picture or nothing above them, true or false with the turning monkey, the memorise balls).
//
// Object names (below the container "QuestionPanels"):
//   UI_HomoPhone/Card{0,1}/Answer            two picture cards
//   UI_TextAndFourAnswers/Picture/{QImage,Caption}, UI_TextAndFourAnswers/Answer{0..3}
//   UI_PictureAndFourAnswers/Picture/Q_Image, UI_PictureAndFourAnswers/Answer{0..3}
//   UI_QuestionAndFourAnswer/Answer{0..3}
//   UI_TrueFalse/Monkey, UI_TrueFalse/Answer{0,1}
//   UI_TrueFalse_Memorize/Ball{0,1,2}

#include "presentation/scene/panels/PanelParts.h"

namespace Tavrix::Game::Scene::Panels {

// Builds the quiz panels and registers Homophone, TextAnd4Answers, PictureAnd4Answers,
// QuestionAnd4Answers, TrueFalse, MemorizeOrder and MemorizeOrderHard.
void BuildQuizPanels(const PanelShelf& shelf);

}  // namespace Tavrix::Game::Scene::Panels
