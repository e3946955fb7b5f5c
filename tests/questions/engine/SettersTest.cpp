// What each setter hands to the screen layer for its panel.

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "questions/Setters.h"

namespace QuestionEngineTests {
namespace {

// One row of the table that drives the first test. Each row is run against a fresh copy of the
// same question, so the rows differ just in which setter is made and in what that setter is
// expected to pass on.
struct SetterCase {
    const char* name;
    std::function<BaseSetter*(Engine::GameObject*)> make;
    // How many button descriptions the setter must produce. The question has three options, yet
    // the catch row expects 1: just the first option becomes a button there.
    size_t buttons;
    // False means the option's own green is dropped and the button text must come out black.
    bool optionTextColor;
    // False means the question's picture is left out and the panel gets DummySprite in its place.
    bool picture;
};

// Gives the options different texts, sprites and IDs, so a setter that mixes up two of them fails
// the comparison. Only the last option is correct and only the middle one has steps.
BaseQuestion ThreeOptionsUnderAPicture() {
    BaseQuestion q;
    q.Question = "Which one is heavier?";
    q.SecondaryQuestion = {"Look again."};
    q.Pattern = QPattern::PictureAnd4Answers;
    q.QuestionData_Float = {1, 2};
    q.QuestionData_Int = {3};
    q.QuestionSprite = {BaseSpriteHolder{"scale", SpriteID::Balance, {}, Engine::Color::white()}};
    const SpriteID pictures[] = {SpriteID::Meat, SpriteID::Feet, SpriteID::Weight};
    for (int i = 0; i < 3; ++i) {
        AnswerSpriteHolder option;
        option.text = "option " + std::to_string(i);
        option.Sprite = pictures[i];
        option.SecondarySprites = {SpriteID::Right};
        option.TextColor = Engine::Color{0, 1, 0, 1};
        option.IsCorrect = i == 2;
        // IDs run 3, 4, 5 while the indices run 0, 1, 2, so a setter that passed the index instead
        // of the ID would be caught.
        option.ID = static_cast<AnswerID>(i + 3);
        if (i == 1) option.SequenceInfo = std::vector<SequenceOfClick>{{1, 1, 0}};
        q.Options.push_back(option);
    }
    return q;
}

TEST_F(QuestionEngineTest, EachSetterDescribesItsOptionsAndHandsThemToThePanel) {
    const SetterCase cases[] = {
        {"catch monkey", [](Engine::GameObject* o) { return o->AddComponent<Setter_CatchMonkey>(); }, 1, false, true},
        {"if/else", [](Engine::GameObject* o) { return o->AddComponent<Setter_IfElse>(); }, 3, false, false},
        {"confusion", [](Engine::GameObject* o) { return o->AddComponent<Setter_ConfusionTouch>(); }, 3, true, false},
        {"question", [](Engine::GameObject* o) { return o->AddComponent<Setter_QuestionAndFourAnswers>(); }, 3, true,
         false},
        {"picture", [](Engine::GameObject* o) { return o->AddComponent<Setter_PictureAndFourAnswers>(); }, 3, true,
         true},
    };
    for (const SetterCase& c : cases) {
        // Built anew for each row and kept alive to the end of it, because the setter holds a
        // pointer to this object and the panel data points into its vectors.
        BaseQuestion q = ThreeOptionsUnderAPicture();
        int callbacks = 0;
        BaseSetter* setter = c.make(world.CreateGameObject(c.name));
        setter->SetQuestion(q, [&](int32_t, int32_t, bool, const std::vector<SequenceOfClick>&) { ++callbacks; });
        EXPECT_EQ(setter->info, &q) << c.name;
        ASSERT_TRUE(ui->shown) << c.name;
        EXPECT_EQ(ui->shownPattern, QPattern::PictureAnd4Answers);
        const QuestionUIInfo& info = *ui->shown;
        EXPECT_EQ(info.Question, q.Question);
        EXPECT_EQ(info.SecondaryQuestion, q.SecondaryQuestion);
        // Comparing the addresses is stricter than comparing the values: a copy with equal numbers
        // would fail here.
        EXPECT_EQ(info.QuestionData_Float.data(), q.QuestionData_Float.data()) << "shared, not copied";
        EXPECT_EQ(info.QuestionData_Int.data(), q.QuestionData_Int.data());
        EXPECT_EQ(info.Q_Image.Sprite, c.picture ? SpriteID::Balance : SpriteID::DummySprite) << c.name;
        // Stops the test on a wrong count, since the loop below indexes the buttons up to the
        // expected number.
        ASSERT_EQ(info.ButtonAnswer.size(), c.buttons) << c.name;
        for (size_t i = 0; i < c.buttons; ++i) {
            const ButtonProperties& button = info.ButtonAnswer[i];
            const AnswerSpriteHolder& option = q.Options[i];
            EXPECT_EQ(button.image, Picture(option.Sprite));
            EXPECT_EQ(button.secondaryImages, option.SecondarySprites);
            EXPECT_EQ(button.ButtonText, option.text);
            EXPECT_EQ(button.ButtonTextColor, c.optionTextColor ? option.TextColor : Engine::Color::black()) << c.name;
            EXPECT_EQ(button.ID, option.ID);
            EXPECT_EQ(button.isCorrect, option.IsCorrect);
            // Options 0 and 2 have no step list, and the button must then carry an empty one.
            EXPECT_EQ(button.SequenceInfo, option.SequenceInfo.value_or(std::vector<SequenceOfClick>{}));
            button.OnClickAction(0, 1, true, {});
        }
        EXPECT_EQ(callbacks, static_cast<int>(c.buttons)) << "every button reports to the callback handed in";
        // Clears what this row showed. Otherwise the next row's check that something was shown
        // would pass on the old data.
        ui->shown.reset();
    }
}

TEST_F(QuestionEngineTest, TheSessionFindsTheSetterOnTheRegisteredObject) {
    auto* holder = world.CreateGameObject("Quiz setter");
    auto* setter = holder->AddComponent<Setter_QuestionAndFourAnswers>();
    session->SettersAndEvaluators = {SetterHolder::For(QPattern::TextAnd4Answers, holder)};
    // Registering a holder selects nothing; the setter is found only by the lookup by pattern
    // below.
    EXPECT_EQ(session->CurrentSetter(), nullptr);
    session->GetCorrectSetterAndEvaluator(QPattern::TextAnd4Answers);
    EXPECT_EQ(session->CurrentSetter(), static_cast<ISetter*>(setter));
}

}  // namespace
}  // namespace QuestionEngineTests
