// The answer button: what it shows, which taps it lets through, what a tap reports, the tap effects
// chosen by a picture's name, and stepping through its clicked pictures.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/animation/Animator.h"
#include "platform/tween/TweenSystem.h"
#include "questions/AnswerButtonHolder.h"
#include "questions/Evaluator.h"

namespace QuestionEngineTests {
namespace {

// One reported tap, as the callback saw it.
struct Report {
    int32_t id;
    int32_t count;
    bool correct;
    std::vector<SequenceOfClick> steps;

    // Compares all four members, steps included, so a whole vector of reports can be checked in
    // one EXPECT_EQ.
    bool operator==(const Report&) const = default;
};

// A sprite made on the spot, outside the catalogue. Nothing but its name is set, which is all that
// the name-driven effects need.
Engine::SpritePtr NamedPicture(std::string name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

class AnswerButton : public QuestionEngineTest {
protected:
    // Puts the picture, the control and the child label in place before the holder is added. Input
    // is switched on here because taps are dropped while it is off, and most tests want theirs
    // accepted.
    AnswerButton() {
        object = world.CreateGameObject("Answer");
        image = object->AddComponent<Engine::Image>();
        control = object->AddComponent<Engine::Button>();
        label = world.CreateGameObject("Label", object)->AddComponent<Engine::Text>();
        button = object->AddComponent<AnswerButtonHolder>();
        session->canProcessInput = true;
    }

    // A description reporting to `reports`.
    ButtonProperties Description(AnswerID id = AnswerID::Eye_3, bool correct = true) {
        // The main picture and both clicked pictures differ from one another, so a test can tell
        // from the image which one is showing. The callback captures the fixture, and `reports`
        // grows by one entry for each tap let through.
        ButtonProperties p(
            SpriteID::Ball_Red, {SpriteID::Ball_Blue, SpriteID::Ball_Green}, "Tap me", id,
            [this](int32_t buttonID, int32_t count, bool isCorrect, const std::vector<SequenceOfClick>& steps) {
                reports.push_back({buttonID, count, isCorrect, steps});
            },
            correct, {{1, 2, 3}}, Engine::Color{1, 0, 0, 1});
        return p;
    }

    // A tap on the button control, one frame after the previous one.
    void Tap() {
        // The frame moves game time on, without which a second tap would fall within the debounce
        // time and be dropped. The control's handler is then called directly, with no pointer
        // input involved.
        world.RunFrame(1 / 60.0f);
        control->onClick();
    }

    Engine::GameObject* object = nullptr;
    Engine::Image* image = nullptr;
    Engine::Button* control = nullptr;
    Engine::Text* label = nullptr;
    AnswerButtonHolder* button = nullptr;
    std::vector<Report> reports;
};

TEST_F(AnswerButton, ADescriptionIsShownAndANewButtonIsEmpty) {
    EXPECT_EQ(button->ID(), AnswerID::None);
    EXPECT_EQ(image->sprite, Picture(SpriteID::DummySprite));
    EXPECT_EQ(label->text, "");

    button->SetAnswerButtonProperties(Description());
    EXPECT_EQ(button->ID(), AnswerID::Eye_3);
    EXPECT_TRUE(button->correctSet());
    EXPECT_EQ(image->sprite, Picture(SpriteID::Ball_Red));
    EXPECT_EQ(label->text, "Tap me");
    EXPECT_EQ(label->color, (Engine::Color{1, 0, 0, 1}));

    ButtonProperties blank = Description();
    // Clearing the picture after construction covers the null case in the button itself. The 999
    // below covers an ID the catalogue doesn't know, which the description's constructor already
    // turns into the dummy.
    blank.image = nullptr;
    button->SetAnswerButtonProperties(blank);
    EXPECT_EQ(image->sprite, Picture(SpriteID::DummySprite)) << "no picture shows the dummy";
    EXPECT_EQ(ButtonProperties(static_cast<SpriteID>(999), {}, "", AnswerID::None, nullptr, false, {}).image,
              Picture(SpriteID::DummySprite))
        << "an unknown picture does too";

    // Brings the counter to 1 first, so that the zero expected after the reset is a real change.
    Tap();
    button->ResetAllData();
    EXPECT_EQ(button->ID(), AnswerID::None);
    EXPECT_EQ(button->clickCounter(), 0);
    EXPECT_EQ(label->color, Engine::Color::black());
    EXPECT_FALSE(button->OnClickAction);
}

TEST_F(AnswerButton, AnAcceptedTapIsCountedAndReportedEverywhere) {
    std::vector<std::pair<int32_t, int32_t>> clicked;
    // The session's signal passes the count first and the ID second, the reverse of the button's
    // own callback.
    session->Clicked.Subscribe([&](int32_t count, int32_t id) { clicked.emplace_back(count, id); });
    // An incorrect answer on purpose: taps on it are counted and reported just the same, with
    // `correct` false.
    button->SetAnswerButtonProperties(Description(AnswerID::Eye_3, false));
    Tap();
    Tap();
    const int32_t eye3 = static_cast<int32_t>(AnswerID::Eye_3);
    EXPECT_EQ(reports, (std::vector<Report>{{eye3, 1, false, {{1, 2, 3}}}, {eye3, 2, false, {{1, 2, 3}}}}));
    EXPECT_EQ(clicked, (std::vector<std::pair<int32_t, int32_t>>{{1, eye3}, {2, eye3}}));
    EXPECT_EQ(ui->lastClickedButton.get(), button);

    // Only the count starts over. The description and its callback stay, so the next tap is still
    // reported, now with count 1.
    session->ResetAnswerButtons();
    EXPECT_EQ(button->clickCounter(), 0) << "a question shown fresh starts the count again";
    Tap();
    EXPECT_EQ(reports.back().count, 1);
}

TEST_F(AnswerButton, TapsAreDroppedWhileInputIsOffOrWithinTheDebounceTime) {
    button->SetAnswerButtonProperties(Description());
    session->canProcessInput = false;
    // A tap dropped here leaves no trace: it is neither reported nor counted, so the next accepted
    // one is number 1.
    Tap();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(button->clickCounter(), 0);

    session->canProcessInput = true;
    Tap();
    control->onClick();  // the same frame: no game time has passed
    EXPECT_EQ(button->clickCounter(), 1);
    // Tap still runs a frame, but at scale 0 that frame adds no game time. The debounce is
    // measured in game time and so doesn't run out.
    world.time().timeScale(0);
    Tap();
    EXPECT_EQ(button->clickCounter(), 1) << "game time stands still";
    world.time().timeScale(1);
    Tap();
    EXPECT_EQ(button->clickCounter(), 2);
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(AnswerButton, ThePictureNameTakesEffectAfterATenthOfASecondOfRealTime) {
    ButtonProperties p = Description();
    p.image = NamedPicture("RedBalloon");
    button->SetAnswerButtonProperties(p);
    // With game time stopped, the name can only arrive if the delay runs on real time. At 0.05
    // seconds it is still empty; at 0.15 the tenth of a second has passed.
    world.time().timeScale(0);
    world.Advance(0.05);
    EXPECT_EQ(button->spriteID(), "");
    world.Advance(0.1);
    EXPECT_EQ(button->spriteID(), "RedBalloon");
}

TEST_F(AnswerButton, BalloonPicturesBurstInTheirColour) {
    // A null colour means no burst. The last two names show that containing "Balloon" or a colour
    // is not enough.
    const std::pair<const char*, const char*> names[] = {{"BlueBalloon", "blue"},   {"RedBalloon", "red"},
                                                         {"GreenBalloon", "green"}, {"YellowBalloon", "yellow"},
                                                         {"Balloon_Red", nullptr},  {"Ball_Red", nullptr}};
    for (const auto& [name, colour] : names) {
        // The recorder keeps every burst, so without this each name would also be judged by the
        // bursts of those before it.
        ui->bursts.clear();
        ButtonProperties p = Description();
        p.image = NamedPicture(name);
        button->SetAnswerButtonProperties(p);
        // Long enough for the picture's name to take effect; a tap before that would find the name
        // still empty and choose no effect.
        world.Advance(0.2);
        Tap();
        EXPECT_EQ(ui->bursts, colour ? std::vector<std::string>{colour} : std::vector<std::string>{}) << name;
    }
}

TEST_F(AnswerButton, TheLuggageMonkeyFreezesWhereItWasTapped) {
    auto* animator = world.CreateGameObject("Monkey", object)->AddComponent<Engine::Animator>();
    // Moves the label behind the monkey among the button's children, so the object with the
    // animator comes first.
    label->gameObject().SetAsLastSibling();
    ButtonProperties p = Description();
    p.image = NamedPicture("MonkeyLuggage");
    button->SetAnswerButtonProperties(p);
    world.Advance(0.2);
    // Started after the wait and lasting 10 seconds, the tween is certain to be running at the
    // tap, so only the tap can have ended it.
    Engine::Tweens::Float(0, 1, 10, [](float) {}).SetTarget(*object);
    Tap();
    EXPECT_FALSE(Engine::Tweens::IsTweening(*object));
    EXPECT_EQ(animator->speed, 0);
    // Freezing is not hiding: the button stays on screen, unlike the answered balloon in the last
    // test.
    EXPECT_TRUE(object->activeSelf());
}

TEST_F(AnswerButton, ClickedPicturesStepOnOncePerReportAndStayOnTheLast) {
    button->SetAnswerButtonProperties(Description());
    // Two clicked pictures and three calls: the third finds no further picture and keeps the
    // second.
    const SpriteID expected[] = {SpriteID::Ball_Blue, SpriteID::Ball_Green, SpriteID::Ball_Green};
    for (SpriteID sprite : expected) {
        button->ChangeButtonImageToClickedImage();
        EXPECT_EQ(image->sprite, Picture(sprite));
    }
    button->SetAnswerButtonProperties(Description());
    button->ChangeButtonImageToClickedImage();
    EXPECT_EQ(image->sprite, Picture(SpriteID::Ball_Blue)) << "a new description starts again";

    ButtonProperties none = Description();
    // With no clicked pictures to step to, the call leaves the main picture as it is.
    none.secondaryImages.clear();
    button->SetAnswerButtonProperties(none);
    button->ChangeButtonImageToClickedImage();
    EXPECT_EQ(image->sprite, Picture(SpriteID::Ball_Red));
}

TEST_F(AnswerButton, ACompletedStepShowsTheNextPictureThroughTheWholeRoad) {
    auto* evaluator = world.CreateGameObject("Evaluator")->AddComponent<Evaluator>();
    session->_evaluator = evaluator;
    BaseQuestion question;
    question.HasSequenceAnswer = question.IgnoreClickTime = true;
    // One option holds both steps: step 1 is complete at its first tap and step 2 at its second,
    // as counts run on through the question.
    question.Options = {Option(true, std::vector<SequenceOfClick>{{1, 1, 0}, {2, 2, 0}})};
    Show(question);
    ButtonProperties p = Description();
    p.OnClickAction = session->EvaluatorCallback();
    // The button reports its own copy of the steps, so it needs the question's list in place of
    // the one from Description.
    p.SequenceInfo = *question.Options[0].SequenceInfo;
    button->SetAnswerButtonProperties(p);

    // Count 1 completes step 1, moving the cursor to 2 and the image to the first clicked picture.
    // Count 2 completes step 2, which gives the verdict and also steps the picture on.
    Tap();
    EXPECT_EQ(session->_nextAnswerSequence, 2);
    EXPECT_EQ(image->sprite, Picture(SpriteID::Ball_Blue));
    Tap();
    EXPECT_EQ(session->result, AnswerResult::Correct);
    EXPECT_EQ(image->sprite, Picture(SpriteID::Ball_Green));
}

TEST_F(AnswerButton, ABalloonAnsweredIsHiddenByTheBalloonCheck) {
    auto* evaluator = world.CreateGameObject("Evaluator")->AddComponent<Evaluator>();
    session->_evaluator = evaluator;
    BaseQuestion question;
    question.Options = {Option(true)};
    Show(question);
    // The picture is still the red ball, so the answer ID is what marks this button as a balloon.
    ButtonProperties p = Description(AnswerID::Balloon_Yellow);
    p.OnClickAction = session->EvaluatorCallback();
    button->SetAnswerButtonProperties(p);
    Tap();
    EXPECT_EQ(session->calls, std::vector<std::string>{"correct"});
    EXPECT_FALSE(object->activeSelf());
    // The reference to the tapped button is cleared along with hiding it, so nothing later acts on
    // a hidden button through it.
    EXPECT_FALSE(ui->lastClickedButton);
}

}  // namespace
}  // namespace QuestionEngineTests
