// The countdown widget, the greyed-out button, the question header's operations on UIManager and the
// readable-identifier helper.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PanelFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/SoundController.h"
#include "presentation/ZUvur.h"
#include "questions/UI_Button_Deactivable.h"
#include "questions/UI_Timer.h"

namespace ZonkoTest {
namespace {

// Builds a world holding a sound controller, a tick source and a timer with its text and radial
// fill, then drives the timer directly or through the inherited ui and checks the shown number,
// the fill and the tick. SetTimer has to come before SetTime, because it sets the step from which
// the fill is worked out. The header tests also feed the question and session that ui reads. The
// button test builds a world of its own, and the identifier test needs none.
class Widgets : public PanelFixture {
protected:
    Widgets() {
        auto* sounds = world.CreateGameObject("SoundController")->AddComponent<Tavrix::Game::SoundController>();
        auto* tick = world.CreateGameObject("timer")->AddComponent<Engine::AudioSource>();
        tick->clip = std::make_shared<const Engine::AudioClip>(Engine::SoundRecipes::Tap());
        // Ticking() reaches the source through this pointer, so it has to be set before a test
        // asks whether the tick plays.
        sounds->timer = tick;

        timer = world.CreateGameObject("Timer")->AddComponent<UI_Timer>();
        timer->TimerText = world.CreateGameObject("Seconds", &timer->gameObject())->AddComponent<Engine::Text>();
        auto* fill = world.CreateGameObject("Fill", &timer->gameObject())->AddComponent<Engine::Image>();
        fill->fillMethod = Engine::FillMethod::Radial360;
        timer->TimerFill = fill;
        // SetTimerText, ResetTimer and the other header operations on ui reach the timer built
        // here through this pointer.
        ui->_uiTimer = timer;
    }

    bool Ticking() const { return Tavrix::Game::SoundController::Existing()->timer->isPlaying(); }
    const std::string& Shown() const { return timer->TimerText->text; }

    UI_Timer* timer = nullptr;
};

TEST_F(Widgets, TheTimerShowsTheSecondsAndTheFractionLeftWithATick) {
    timer->SetTimer(4);
    EXPECT_EQ(timer->maxTimer, 4);
    // The step is one second's share of the full circle, 1 / 4 = 0.25, so three seconds left fill
    // 3 * 0.25 = 0.75.
    EXPECT_FLOAT_EQ(timer->step, 0.25f);
    EXPECT_FALSE(Ticking());
    timer->SetTime(3);
    EXPECT_EQ(Shown(), "3");
    EXPECT_FLOAT_EQ(timer->TimerFill->fillAmount, 0.75f);
    EXPECT_TRUE(Ticking());
}

TEST_F(Widgets, AHiddenTimerKeepsCountingSilently) {
    timer->SetTimer(4);
    // Visibility decides the sound alone: text and fill still follow SetTime, here 2 * 0.25 = 0.5,
    // so they are right when the timer is shown again.
    timer->gameObject().SetActive(false);
    timer->SetTime(2);
    EXPECT_EQ(Shown(), "2");
    EXPECT_FLOAT_EQ(timer->TimerFill->fillAmount, 0.5f);
    EXPECT_FALSE(Ticking());
}

TEST_F(Widgets, AResetTimerShowsNoFillUntilTheNextSetTimer) {
    timer->SetTimer(4);
    timer->SetTime(3);
    timer->ResetTimer();
    EXPECT_FLOAT_EQ(timer->TimerFill->fillAmount, 0);
    // With the step back at zero the fill is 3 * 0 = 0, whatever time is passed.
    timer->SetTime(3);
    EXPECT_FLOAT_EQ(timer->TimerFill->fillAmount, 0) << "the step was forgotten";
}

TEST_F(Widgets, TheHeaderTimerCountsDownFromTheQuestionTimeAndUpForXYZSeconds) {
    question.Pattern = QPattern::TrueFalse;
    question.TimeForQuestion = 10.5f;  // rounds to 10 (ties to even)
    session->questionTimer = 10;
    timer->SetTimer(10);
    // The argument is the time elapsed, so the header shows 10 - 3 = 7.
    ui->SetTimerText(3);
    EXPECT_EQ(Shown(), "7");
    // Clearing the session's count shows that the 10 after the reset does not come from it.
    session->questionTimer = 0;
    ui->ResetTimer();
    EXPECT_EQ(Shown(), "10");

    // For this pattern the elapsed seconds are shown as they are, so a reset goes to 0 instead of
    // the full time.
    question.Pattern = QPattern::XYZSeconds;
    ui->SetTimerText(3);
    EXPECT_EQ(Shown(), "3");
    ui->ResetTimer();
    EXPECT_EQ(Shown(), "0");
}

TEST_F(Widgets, TheSecondaryQuestionReplacesTheTextOnlyWhenThereIsOne) {
    ui->questionText = world.CreateGameObject("Question")->AddComponent<Engine::Text>();
    ui->questionText->text = "What did you see?";
    ui->ShowSecondaryQuestion();
    EXPECT_FALSE(ui->isSecondaryQuestionShown);
    EXPECT_EQ(ui->questionText->text, "What did you see?");

    // The first entry becomes the text; neither the second entry nor the argument below may
    // appear.
    question.SecondaryQuestion = {"Which ball was red?", "unused"};
    ui->ShowSecondaryQuestion("ignored");
    EXPECT_TRUE(ui->isSecondaryQuestionShown);
    EXPECT_EQ(ui->questionText->text, "Which ball was red?");
}

TEST(DeactivableButton, GreysOutAndComesBack) {
    Engine::World world;
    auto* object = world.CreateGameObject("Skip");
    auto* control = object->AddComponent<UI_Button_Deactivable>();
    control->Button = object->AddComponent<Engine::Button>();
    control->ButtonGroup = object->AddComponent<Engine::CanvasGroup>();

    control->DeActivateButton();
    EXPECT_FALSE(control->Button->interactable);
    EXPECT_FLOAT_EQ(control->ButtonGroup->alpha, 0.5f);
    control->ActivateButton();
    EXPECT_TRUE(control->Button->interactable);
    EXPECT_FLOAT_EQ(control->ButtonGroup->alpha, 1);
}

TEST(ReadableIdentifiers, EveryCapitalButTheFirstStartsALowerCaseWord) {
    // A capital after the first character becomes a space and its lower-case form, whatever stands
    // before it. Runs of capitals therefore fall apart into letters, and an underscore stays in
    // front of the added space. Digits are copied unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"TakeATest", "Take a test"},
        {"PlayWithFriends", "Play with friends"},
        {"MainMenu", "Main menu"},
        {"Store", "Store"},
        {"", ""},
        {"HTTPServer", "H t t p server"},
        {"lowerStart", "lower start"},
        {"Ball_Blue", "Ball_ blue"},
        {"Level2Done", "Level2 done"},
    };
    for (const auto& [identifier, readable] : cases)
        EXPECT_EQ(KorvuLib::ZUvur::getCorrectString(identifier), readable) << identifier;
}

}  // namespace
}  // namespace ZonkoTest
