/*
 * Lays out the panels whose answer cards have fixed places and registers each under its pattern.
 * Every builder makes a hidden panel under the container, adds plates and pictures before what
 * lies on them, and stores the answer buttons in the panel's own list in index order. Texts and
 * answer pictures stay unset here; the turning monkey is the one picture given its sprite. Both
 * memorise patterns share a single panel object, while the others have one each.
 */
#include "presentation/scene/panels/QuizPanels.h"

#include <string>

#include "questions/GetCorrectSpriteByID.h"
#include "questions/panels/UI_HomoPhone.h"
#include "questions/panels/UI_PictureAndFourAnswers.h"
#include "questions/panels/UI_QuestionAndFourAnswer.h"
#include "questions/panels/UI_TextAndFourAnswers.h"
#include "questions/panels/UI_TrueFalse.h"

namespace Tavrix::Game::Scene::Panels {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::World;

namespace {

// The two plates are 780 wide with centres 1040 apart, which leaves 260 between them. Each answer
// sits 50 above its plate's centre to make room for the label: the picture ends at -260 and the
// label is centred near -352.
UI_HomoPhone* BuildHomoPhone(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_HomoPhone>(world, container, "UI_HomoPhone");
    for (int i = 0; i < 2; ++i) {
        auto* card = AddPlate(world, &panel->gameObject(), "Card" + std::to_string(i), {780, 840},
                              {i == 0 ? -520.0f : 520.0f, -10}, 80);
        const AnswerLook look{.fontSize = 84, .labelBelow = true};
        panel->mButtonHolders.emplace_back(AddAnswer(world, card, "Answer", {620, 620}, {0, 50}, look));
    }
    return panel;
}

// The picture plate ends at x -370 and the first column of cards starts at 70 - 360 = -290, so 80
// stays free between them. The places run row by row, which puts A and B above C and D.
UI_TextAndFourAnswers* BuildTextAndFourAnswers(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_TextAndFourAnswers>(world, container, "UI_TextAndFourAnswers");
    auto* frame = AddPlate(world, &panel->gameObject(), "Picture", {840, 860}, {-790, -10}, 70);
    panel->QImage = AddPicture(world, frame, "QImage", {760, 760}, {0, 0});
    // The question's text is written on the board's light writing surface, not under the picture.
    auto* caption = AddLabel(world, frame, "Caption", 72);
    caption->rectTransform().Place({0.5f, 0.5f}, {580, 340}, {0, 50});
    panel->textDisplay = caption;
    panel->mButtonHolder = AddFourAnswers(world, &panel->gameObject(), {720, 270},
                                          {Vector2{70, 170}, {840, 170}, {70, -190}, {840, -190}}, 60);
    return panel;
}

// The cards are 584 wide and 610 apart, so only 26 separates them; a wider card needs new places
// too. The plate ends at y -80 and the cards begin at about -250.
UI_PictureAndFourAnswers* BuildPictureAndFourAnswers(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_PictureAndFourAnswers>(world, container, "UI_PictureAndFourAnswers");
    auto* frame = AddPlate(world, &panel->gameObject(), "Picture", {1240, 600}, {0, 220}, 70);
    panel->Q_Image = AddPicture(world, frame, "Q_Image", {540, 540}, {0, 0});
    panel->ButtonAnswer = AddFourAnswers(world, &panel->gameObject(), {584, 219},
                                         {Vector2{-915, -360}, {-305, -360}, {305, -360}, {915, -360}}, 50);
    return panel;
}

// No field for a question text or picture is filled here, so the four cards take the whole area:
// 80 between the columns and 45 between the rows.
UI_QuestionAndFourAnswer* BuildQuestionAndFourAnswer(World& world, GameObject* container) {
    auto* panel = AddPanel<UI_QuestionAndFourAnswer>(world, container, "UI_QuestionAndFourAnswer");
    panel->mButtonHolder = AddFourAnswers(world, &panel->gameObject(), {1000, 375},
                                          {Vector2{-540, 210}, {540, 210}, {-540, -210}, {540, -210}}, 76);
    return panel;
}

UI_TrueFalse* BuildTrueFalse(World& world, GameObject* container, const Utility::GetCorrectSpriteByID& pictures) {
    auto* panel = AddPanel<UI_TrueFalse>(world, container, "UI_TrueFalse");
    auto* spot = Child(world, &panel->gameObject(), "Spotlight", {760, 760}, {-620, -10});
    // Radius 380 is half of 760, which makes the spotlight a disc. It is added before the monkey
    // in order to lie behind it.
    AddSolid(*spot, Color::white().WithAlpha(0.55f), 380);
    auto* monkey = AddPicture(world, &panel->gameObject(), "Monkey", {620, 620}, {-620, 0});
    monkey->sprite = pictures.GetSpriteFromID(SpriteID::Monkey_New_Side);
    panel->monkey = &monkey->gameObject();
    // Index 0 is the upper button and index 1 the lower one; 360 high and 430 apart, they leave a
    // gap of 70.
    for (int i = 0; i < 2; ++i) {
        const AnswerLook look{.fontSize = 96};
        panel->mButtonHolder.emplace_back(
            AddAnswer(world, &panel->gameObject(), "Answer" + std::to_string(i), {960, 360},
                      {480, i == 0 ? 215.0f : -215.0f}, look));
    }
    return panel;
}

// The memorise patterns' three balls in a row; the middle of the row is where balls trade places.
UI_TrueFalse* BuildMemorize(World& world, GameObject* container) {
    // Uses the true or false panel class with three buttons and leaves `monkey` unset, as this
    // layout has none. The balls stand at x -640, 0 and 640.
    auto* panel = AddPanel<UI_TrueFalse>(world, container, "UI_TrueFalse_Memorize");
    for (int i = 0; i < 3; ++i) {
        const float x = 640.0f * static_cast<float>(i - 1);
        const AnswerLook look{.fontSize = 64, .labelBelow = true};
        panel->mButtonHolder.emplace_back(
            AddAnswer(world, &panel->gameObject(), "Ball" + std::to_string(i), {400, 400}, {x, 0}, look));
    }
    return panel;
}

}  // namespace

void BuildQuizPanels(const PanelShelf& shelf) {
    shelf.Add(QPattern::Homophone, BuildHomoPhone(shelf.world, shelf.container));
    shelf.Add(QPattern::TextAnd4Answers, BuildTextAndFourAnswers(shelf.world, shelf.container));
    shelf.Add(QPattern::PictureAnd4Answers, BuildPictureAndFourAnswers(shelf.world, shelf.container));
    shelf.Add(QPattern::QuestionAnd4Answers, BuildQuestionAndFourAnswer(shelf.world, shelf.container));
    shelf.Add(QPattern::TrueFalse, BuildTrueFalse(shelf.world, shelf.container, shelf.pictures));
    // Built once and registered twice, so whatever state one memorise pattern leaves in the panel
    // is still there for the other.
    UI_TrueFalse* memorize = BuildMemorize(shelf.world, shelf.container);
    shelf.Add(QPattern::MemorizeOrder, memorize);
    shelf.Add(QPattern::MemorizeOrderHard, memorize);
}

}  // namespace Tavrix::Game::Scene::Panels
