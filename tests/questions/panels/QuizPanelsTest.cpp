// The quiz panels as the scene builds them: the registry, what each panel shows of its input, and a tap
// that reaches the evaluator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuiltPanels.h"
#include "questions/QuestionPanel.h"
#include "questions/panels/UI_HomoPhone.h"
#include "questions/panels/UI_PictureAndFourAnswers.h"
#include "questions/panels/UI_QuestionAndFourAnswer.h"
#include "questions/panels/UI_TextAndFourAnswers.h"
#include "questions/panels/UI_TrueFalse.h"

namespace ZonkoTest {
namespace {

using QuizPanels = BuiltPanels;

TEST_F(QuizPanels, SetUIShowsOnlyThePanelOfThePatternAndHandsItTheInput) {
    Show(QPattern::QuestionAnd4Answers, {"A", "B", "C", "D"}, 0);
    auto* quiz = PanelOf<UI_QuestionAndFourAnswer>(QPattern::QuestionAnd4Answers);
    EXPECT_EQ(ui->_currentQuestionPanel.get(), quiz);
    // Entries are compared by panel and not by pattern, so the check also holds when several
    // patterns share one panel.
    for (const auto& entry : ui->QuestionUIPanels)
        EXPECT_EQ(entry.Panel->gameObject().activeSelf(), entry.Panel.get() == quiz) << entry.PatternString;
    EXPECT_TRUE(quiz->_isUISetCalled);

    // The cast gives a value that no registry entry carries. The panel of the previous question
    // has to disappear as well, which is why the loop below expects every entry to be hidden.
    Show(static_cast<QPattern>(-1), {"A"}, 0);
    EXPECT_FALSE(ui->_currentQuestionPanel) << "a pattern without a panel shows none";
    for (const auto& entry : ui->QuestionUIPanels) EXPECT_FALSE(entry.Panel->gameObject().activeSelf());
}

TEST_F(QuizPanels, TheRegistryNamesEachEntryAfterItsPattern) {
    for (const auto& entry : ui->QuestionUIPanels)
        EXPECT_EQ(entry.PatternString, Tavrix::Core::Extension::EnumUtil::ToString(entry.Pattern));
    // OnValidate derives the name from Pattern again, so whatever text stood there is overwritten.
    // The expected name relies on the homophone panel being the first entry of the registry.
    ui->QuestionUIPanels.front().PatternString = "stale";
    ui->OnValidate();
    EXPECT_EQ(ui->QuestionUIPanels.front().PatternString, "Homophone");
}

// Every quiz panel: button i shows ButtonAnswer[i], and a tap on the right one is judged correct.
TEST_F(QuizPanels, EachQuizPanelPutsOptionIOnButtonIAndATapReachesTheEvaluator) {
    struct Case {
        QPattern pattern;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {QPattern::QuestionAnd4Answers, {"A piano", "A door", "A map", "A jailer"}},
        {QPattern::TextAnd4Answers, {"Milk", "Water", "Silk", "Juice"}},
        {QPattern::PictureAnd4Answers, {"5", "4", "6", "3"}},
        {QPattern::Homophone, {"Desert", "Dessert"}},
        {QPattern::TrueFalse, {"True", "False"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Tavrix::Core::Extension::EnumUtil::ToString(c.pattern));
        // The cases share one session, so each starts from a fresh question; otherwise the verdict
        // of the case before would still be on record when this one is checked.
        NextQuestion();
        // The right option is the last one, index 3 of four or 1 of two, so a panel that marked or
        // wired button 0 whatever its input would fail.
        const size_t correct = c.texts.size() - 1;
        Show(c.pattern, c.texts, correct);

        std::vector<Engine::Ref<AnswerButtonHolder>> buttons;
        // PanelOf gives null when the pattern's panel is of another type, so only the matching
        // line fills the list. The lines are separate because the panels keep their buttons in
        // differently named members.
        if (auto* p = PanelOf<UI_QuestionAndFourAnswer>(c.pattern)) buttons = p->mButtonHolder;
        if (auto* p = PanelOf<UI_TextAndFourAnswers>(c.pattern)) buttons = p->mButtonHolder;
        if (auto* p = PanelOf<UI_PictureAndFourAnswers>(c.pattern)) buttons = p->ButtonAnswer;
        if (auto* p = PanelOf<UI_HomoPhone>(c.pattern)) buttons = p->mButtonHolders;
        if (auto* p = PanelOf<UI_TrueFalse>(c.pattern)) buttons = p->mButtonHolder;
        // This has to be an ASSERT: the list is indexed by option below, and it stays empty if no
        // panel type matched.
        ASSERT_EQ(buttons.size(), c.texts.size());
        EXPECT_EQ(Labels(buttons), c.texts);
        for (size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->correctSet(), i == correct);

        Tap(*buttons[correct]);
        EXPECT_TRUE(Answered(AnswerResult::Correct));
    }
}

TEST_F(QuizPanels, ATapOnAWrongOptionIsJudgedWrong) {
    Show(QPattern::QuestionAnd4Answers, {"A", "B", "C", "D"}, 3);
    // Option 3 is the right one and button 1 is tapped, so the verdict has to come from the option
    // on that button.
    Tap(*PanelOf<UI_QuestionAndFourAnswer>(QPattern::QuestionAnd4Answers)->mButtonHolder[1]);
    EXPECT_TRUE(Answered(AnswerResult::Wrong));
}

TEST_F(QuizPanels, TapsBeforeTheDelayAreIgnored) {
    question.DelayTimeAfterQuestionShow = 1;
    Show(QPattern::QuestionAnd4Answers, {"A", "B", "C", "D"}, 0);
    const auto& button = *PanelOf<UI_QuestionAndFourAnswer>(QPattern::QuestionAnd4Answers)->mButtonHolder[0];
    Tap(button);
    EXPECT_FALSE(session->isAnswered);
    // The early tap is not even counted by the button, so it cannot weigh on the tap that follows
    // once input is open.
    EXPECT_EQ(button.clickCounter(), 0);
    // The early tap has already run one frame of 1/60 s, so this second ends just past the delay
    // of 1 s.
    Wait(1);
    Tap(button);
    EXPECT_TRUE(Answered(AnswerResult::Correct));
}

TEST_F(QuizPanels, TheCaptionQuizShowsThePicturesCaptionAndPicture) {
    BaseSpriteHolder board;
    // The caption matches none of the four options, so finding it in textDisplay shows that it
    // came from the picture holder and not from a button's text.
    board.text = "SILK SILK SILK";
    board.Sprite = SpriteID::Board;
    Show(QPattern::TextAnd4Answers, {"Milk", "Water", "Silk", "Juice"}, 1, board);
    auto* panel = PanelOf<UI_TextAndFourAnswers>(QPattern::TextAnd4Answers);
    EXPECT_EQ(panel->textDisplay->text, "SILK SILK SILK");
    EXPECT_EQ(panel->QImage->sprite, pictures->GetSpriteFromID(SpriteID::Board));
}

TEST_F(QuizPanels, ThePictureQuizShowsThePictureOrTheDummyWhenItsSetterPassesNone) {
    BaseSpriteHolder elephant;
    elephant.Sprite = SpriteID::Elephant_Legs;
    Show(QPattern::PictureAnd4Answers, {"5", "4", "6", "3"}, 1, elephant);
    auto* panel = PanelOf<UI_PictureAndFourAnswers>(QPattern::PictureAnd4Answers);
    EXPECT_EQ(panel->Q_Image->sprite, pictures->GetSpriteFromID(SpriteID::Elephant_Legs));

    // Reset ends the first showing, so the next Show fills the panel afresh. With no picture
    // passed, the dummy has to replace the elephant that is still there from before.
    panel->Reset();
    Show(QPattern::PictureAnd4Answers, {"5", "4", "6", "3"}, 1);
    EXPECT_EQ(panel->Q_Image->sprite, pictures->GetSpriteFromID(SpriteID::DummySprite));
}

TEST_F(QuizPanels, ASecondSetUIInTheSameShowingOnlyRestartsTheBasePart) {
    auto* panel = PanelOf<UI_TextAndFourAnswers>(QPattern::TextAnd4Answers);
    BaseSpriteHolder first;
    first.text = "first";
    Show(QPattern::TextAnd4Answers, {"A", "B", "C", "D"}, 0, first);
    // Input is open after the first Show. Closing it here makes the later canProcessInput check
    // meaningful: only the base part of the second SetUI can have opened it again.
    session->ResetInput();
    BaseSpriteHolder second;
    second.text = "second";
    panel->SetUI(Info({Option("E", false), Option("F", false), Option("G", false), Option("H", true)}, second));
    EXPECT_EQ(panel->textDisplay->text, "first");
    EXPECT_EQ(Labels(panel->mButtonHolder), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(session->canProcessInput) << "the base part ran again";

    // Reset is what ends a showing. The same call with the same input, ignored a moment ago, now
    // replaces the caption and all four labels.
    panel->Reset();
    panel->SetUI(Info({Option("E", false), Option("F", false), Option("G", false), Option("H", true)}, second));
    EXPECT_EQ(panel->textDisplay->text, "second");
    EXPECT_EQ(Labels(panel->mButtonHolder), (std::vector<std::string>{"E", "F", "G", "H"}));
}

TEST_F(QuizPanels, ResetOfAPanelThatWasNotSetUpOnlyClearsTheSecondaryQuestionFlag) {
    auto* panel = PanelOf<UI_TextAndFourAnswers>(QPattern::TextAnd4Answers);
    // The panel has not been through SetUI, so this text stands for content that Reset must not
    // touch; a full clean-up would have emptied it.
    panel->textDisplay->text = "left alone";
    ui->isSecondaryQuestionShown = true;
    panel->Reset();
    EXPECT_FALSE(ui->isSecondaryQuestionShown);
    EXPECT_EQ(panel->textDisplay->text, "left alone");

    for (const auto& entry : ui->QuestionUIPanels) {
        // Raised anew for each panel, because the Reset of the panel before has just cleared it.
        ui->isSecondaryQuestionShown = true;
        entry.Panel->Reset();
        EXPECT_FALSE(ui->isSecondaryQuestionShown) << entry.PatternString;
    }
}

TEST_F(QuizPanels, AButtonWithoutAnOptionIsEmptiedAndHidden) {
    Show(QPattern::QuestionAnd4Answers, {"A", "B", "C"}, 0);
    // Taken by reference, so the same four buttons are looked at before and after the question
    // changes. Three texts leave button 3 without an option.
    const auto& buttons = PanelOf<UI_QuestionAndFourAnswer>(QPattern::QuestionAnd4Answers)->mButtonHolder;
    EXPECT_FALSE(buttons[3]->gameObject().activeSelf());
    EXPECT_EQ(buttons[3]->ID(), AnswerID::None);
    NextQuestion();
    Show(QPattern::QuestionAnd4Answers, {"A", "B", "C", "D"}, 0);
    EXPECT_TRUE(buttons[3]->gameObject().activeSelf()) << "shown again when the next question has the option";
}

TEST_F(QuizPanels, LeavingTheQuestionResetsEveryPanelAndHidesTheContainer) {
    Show(QPattern::QuestionAnd4Answers, {"A", "B", "C", "D"}, 0);
    ui->isSecondaryQuestionShown = true;
    ui->OnGameOutOfSession();
    EXPECT_FALSE(built.container->gameObject().activeSelf());
    EXPECT_FALSE(ui->isSecondaryQuestionShown);
    // With isUISet down, the next SetUI counts as the first of a new showing and fills the panel
    // again.
    EXPECT_FALSE(PanelOf<UI_QuestionAndFourAnswer>(QPattern::QuestionAnd4Answers)->isUISet);
}

// ---- the true/false panel ------------------------------------------------------------------------------

TEST_F(QuizPanels, TheTrueFalseMonkeyTurnsRoundEveryOneAndAHalfSecondsUntilReset) {
    Show(QPattern::TrueFalse, {"True", "False"}, 1);
    auto* panel = PanelOf<UI_TrueFalse>(QPattern::TrueFalse);
    auto* monkey = panel->monkey.get();
    // The monkey is dereferenced from here on, so a panel built without one has to end the test.
    ASSERT_NE(monkey, nullptr);
    EXPECT_TRUE(monkey->activeSelf());
    const float x = monkey->rectTransform().localScale.x;
    // The first turn falls between 0.45 and 0.55 s. The next is due 1.5 s after it, and the clock
    // then stands at 0.45 + 0.1 + 1.5 = 2.05 s, when the scale is back at its first sign.
    Wait(0.45);
    EXPECT_EQ(monkey->rectTransform().localScale.x, x);
    Wait(0.1);
    EXPECT_EQ(monkey->rectTransform().localScale.x, -x);
    Wait(1.5);
    EXPECT_EQ(monkey->rectTransform().localScale.x, x);
    panel->Reset();
    Wait(3);
    EXPECT_EQ(monkey->rectTransform().localScale.x, x);
}

TEST_F(QuizPanels, TheMonkeyIsHiddenForTheMemorisePatterns) {
    auto* panel = PanelOf<UI_TrueFalse>(QPattern::TrueFalse);
    // This binds a memorise pattern to the true/false panel. The entry goes to the front so that a
    // lookup taking the first match finds it before any other entry for the pattern.
    ui->QuestionUIPanels.insert(ui->QuestionUIPanels.begin(), Tavrix::Game::UIPanelHolder::For(QPattern::MemorizeOrder, panel));
    Show(QPattern::MemorizeOrder, {"1", "2"}, 0);
    EXPECT_TRUE(panel->isMemorizeOrder);
    EXPECT_FALSE(panel->monkey->activeSelf());
}

// Sets up the memorise balls on the true/false panel and keeps their starting row, against which
// the tests compare each ball after a tap.
class MemorisePanel : public QuizPanels {
protected:
    // The hard variant looks at the question on screen and takes it away, so UIManager needs a
    // text object here.
    MemorisePanel() { ui->questionText = world.CreateGameObject("Question")->AddComponent<Engine::Text>(); }

    void ShowBalls(QPattern pattern) {
        NextQuestion();
        question.Pattern = pattern;
        question.Question = "Remember the order!";
        ui->questionText->text = question.Question;
        // UIManager is called directly because these options are told apart by sprite and AnswerID
        // and carry no caption, unlike the texts the quiz tests pass to Show.
        ui->SetUI(pattern, Info({Option("", true, SpriteID::Ball_Red, AnswerID::Ball_Red),
                                 Option("", true, SpriteID::Ball_Blue, AnswerID::Ball_Blue),
                                 Option("", true, SpriteID::Ball_Yellow, AnswerID::Ball_Yellow)}));
        panel = PanelOf<UI_TrueFalse>(pattern);
        // A copy taken after set-up and before any tap, so swaps leave it unchanged. Its index is
        // the place in the row: red 0, blue 1, yellow 2.
        start = panel->BtnPositions;
    }
    Engine::Vector2 At(size_t ball) const { return panel->mButtonHolder[ball]->rectTransform().anchoredPosition; }

    UI_TrueFalse* panel = nullptr;
    std::vector<Engine::Vector2> start;
};

TEST_F(MemorisePanel, TheFirstTapOnTheBlueBallSwapsBallsOneAndTwoAndASecondTapDoesNothingMore) {
    question.AllowMultipleAnswers = true;
    ShowBalls(QPattern::MemorizeOrder);
    ASSERT_EQ(start.size(), 3u);
    Tap(*panel->mButtonHolder[1]);
    Wait(0.3);
    EXPECT_EQ(At(1), start[2]);
    EXPECT_EQ(At(2), start[1]);
    // The tap point is read from the button's present bounds, so it lands on the blue ball in its
    // new place. A second swap would put balls 1 and 2 back at the start and fail the checks
    // below.
    Tap(*panel->mButtonHolder[1]);
    Wait(0.3);
    EXPECT_EQ(At(1), start[2]);
    EXPECT_EQ(At(0), start[0]);
}

TEST_F(MemorisePanel, InTheHardVariantTheRedBallFirstTakesTheQuestionAway) {
    ShowBalls(QPattern::MemorizeOrderHard);
    Tap(*panel->mButtonHolder[0]);
    Wait(0.3);
    EXPECT_EQ(ui->questionText->text, "");
    EXPECT_EQ(At(0), start[0]) << "no swap while the question was still shown";

    ShowBalls(QPattern::MemorizeOrderHard);
    // ShowBalls writes the question text again, so it is emptied afterwards. With the text already
    // gone, the same tap on red now swaps balls 0 and 2.
    ui->questionText->text.clear();
    Tap(*panel->mButtonHolder[0]);
    Wait(0.3);
    EXPECT_EQ(At(0), start[2]);
    EXPECT_EQ(At(2), start[0]);
}

}  // namespace
}  // namespace ZonkoTest
