// Taps: buttons, click handlers, press feedback and the scripted driver's queries.

#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace ZonkoTest {
namespace {

using Engine::Vector2;

// Records every pointer event it hears with the name of the object that was hit.
class Recorder : public Engine::Component,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler {
public:
    // Kept in the order of arrival, so tests can check the sequence as well as the content.
    std::vector<std::string> heard;

    void OnPointerClick(const Engine::PointerEventData& data) override { heard.push_back("click " + Name(data)); }
    void OnPointerDown(const Engine::PointerEventData& data) override { heard.push_back("down " + Name(data)); }
    void OnPointerUp(const Engine::PointerEventData& data) override { heard.push_back("up " + Name(data)); }

private:
    static std::string Name(const Engine::PointerEventData& data) {
        // The hit object is null when the pointer is over nothing. It need not be the object that
        // carries this recorder.
        return data.pointerCurrentRaycast ? data.pointerCurrentRaycast->name() : "<none>";
    }
};

// Adds buttons with a shared click counter to the UI fixture. With several buttons, clicks is the
// total and does not tell which one fired.
class Pointer : public UiFixture {
protected:
    // A button at (500, 500), 200 × 100, with a label; clicks are counted.
    Engine::Button* MakeButton(const std::string& name = "Ok", Vector2 at = {500, 500}) {
        auto* go = Box(name, at, {200, 100});
        auto* button = go->AddComponent<Engine::Button>();
        button->onClick.Subscribe([this] { ++clicks; });
        auto* label = world.CreateGameObject("Label", go);
        // The label covers the whole button, so taps on the button also pass through the text,
        // which is no raycast target by default.
        label->rectTransform().Stretch();
        label->AddComponent<Engine::Text>()->text = name + " label";
        return button;
    }

    int clicks = 0;
};

struct TapCase {
    const char* what;
    Vector2 press;
    Vector2 release;
    bool fires;
};

class ButtonTaps : public Pointer, public ::testing::WithParamInterface<TapCase> {};

// Splitting the tap into press and release lets each half land somewhere else, and the check
// between them shows that the press alone does nothing.
TEST_P(ButtonTaps, FiresOnReleaseOnlyWhenPressAndReleaseAreOnIt) {
    MakeButton();
    Press(GetParam().press);
    EXPECT_EQ(clicks, 0) << "nothing fires on the press";
    Release(GetParam().release);
    EXPECT_EQ(clicks, GetParam().fires ? 1 : 0) << GetParam().what;
}

// The button covers 400..600 × 450..550, so (520, 480) is still on it and (900, 500) is off it.
// Moving the pointer within the button does not cancel the tap.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonTaps,
                         ::testing::Values(TapCase{"press and release on it", {500, 500}, {520, 480}, true},
                                           TapCase{"slid off before release", {500, 500}, {900, 500}, false},
                                           TapCase{"pressed elsewhere, released on it", {900, 500}, {500, 500}, false},
                                           TapCase{"pressed on its label", {500, 530}, {500, 470}, true}));

TEST_F(Pointer, ButtonThatCannotInteractSwallowsTheTap) {
    auto* panel = Box("Panel", {500, 500}, {600, 600});
    auto* recorder = panel->AddComponent<Recorder>();
    auto* button = MakeButton("Ok", {500, 500});
    button->gameObject().SetParent(panel);
    // The position now counts from the panel's lower-left corner at (200, 200), so {300, 300} puts
    // the button back at (500, 500), under the taps.
    button->rectTransform().anchoredPosition = {300, 300};

    // Two ways to switch the button off are tried in turn: its own flag, then a group on its
    // parent. Each is undone before the next step, so the last tap shows that nothing else was
    // blocking it.
    button->interactable = false;
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(recorder->heard.empty()) << "the button, not the panel, is the click handler";

    button->interactable = true;
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    group->interactable = false;
    Tap({500, 500});
    EXPECT_EQ(clicks, 0) << "a non-interactable group switches the button off";
    EXPECT_FALSE(button->IsInteractable());

    group->interactable = true;
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ClickHandlerOnAParentHearsTapsOnItsChildrenWithTheHitObject) {
    // Hand covers 600..1000 × 400..800. The three taps hit Thumb, the bare middle of Hand, and
    // Finger, which is centred at (950, 750).
    auto* hand = Box("Hand", {800, 600}, {400, 400});
    auto* recorder = hand->AddComponent<Recorder>();
    Box("Thumb", {50, 50}, {100, 100}, hand);  // canvas 600..700 × 400..500
    auto* finger = Box("Finger", {350, 350}, {100, 100}, hand);
    auto* own = finger->AddComponent<Recorder>();

    Tap({650, 450});
    Tap({800, 600});
    Tap({950, 750});
    // Thumb has no handler, so its events go up to Hand, yet they still name Thumb as the object
    // that was hit. Nothing about Finger is here, because its own recorder took those events and
    // they do not climb further.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"down Thumb", "up Thumb", "click Thumb", "down Hand",
                                                         "up Hand", "click Hand"}));
    EXPECT_EQ(own->heard, (std::vector<std::string>{"down Finger", "up Finger", "click Finger"}))
        << "the nearest handler takes the tap";
}

TEST_F(Pointer, UpGoesToThePressedHandlerWhereverThePointerIs) {
    auto* a = Box("A", {300, 300}, {200, 200})->AddComponent<Recorder>();
    auto* b = Box("B", {900, 300}, {200, 200})->AddComponent<Recorder>();
    Press({300, 300});
    Release({900, 300});
    // The press fixes who hears the release, while the event names what is under the pointer at
    // that moment. So A's recorder gets "up B".
    EXPECT_EQ(a->heard, (std::vector<std::string>{"down A", "up B"}));
    EXPECT_TRUE(b->heard.empty()) << "no click: press and release found different handlers";
}

TEST_F(Pointer, TwoFingersPressTwoButtonsIndependently) {
    MakeButton("One", {300, 300});
    MakeButton("Two", {900, 300});
    // The second argument tells the fingers apart. They are lifted in the opposite order, so a
    // single remembered press would lose one of the clicks.
    Press({300, 300}, 1);
    Press({900, 300}, 2);
    Release({900, 300}, 2);
    Release({300, 300}, 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Pointer, ButtonHiddenOrDestroyedWhileHeldDoesNotFire) {
    auto* hidden = MakeButton("Hidden", {300, 300});
    auto* destroyed = MakeButton("Destroyed", {900, 300});
    Press({300, 300}, 1);
    Press({900, 300}, 2);
    EXPECT_TRUE(hidden->isPressed());
    hidden->gameObject().SetActive(false);
    // The pointer named destroyed is not used after this. The releases below land where the two
    // buttons were, with both fingers still counted as down until then.
    world.Destroy(&destroyed->gameObject());
    world.RunFrame(kFrame);
    Release({300, 300}, 1);
    Release({900, 300}, 2);
    EXPECT_EQ(clicks, 0);
    // Shown again before the check, so the button is active and could still be pressed if hiding
    // had not reset it.
    hidden->gameObject().SetActive(true);
    EXPECT_FALSE(hidden->isPressed()) << "hiding a held button lets go of it";
}

TEST_F(Pointer, HeldButtonIsTintedAndShrunkInTheDrawList) {
    auto* button = MakeButton();
    // Must be switched on before the press, as the commands read below come from the list.
    ui.wantDrawList(true);
    Press({500, 500});
    // One command for the button's image and, drawn after it, one for its label. It is an ASSERT
    // because both are indexed next.
    ASSERT_EQ(ui.drawList().commands.size(), 2u);
    const auto& image = ui.drawList().commands[0];
    EXPECT_EQ(image.color, button->pressedTint);
    EXPECT_EQ(ui.drawList().commands[1].color, Engine::Color::white()) << "only the target graphic is tinted";
    // Takes the middle of the image's right edge through the command's transform. The button is
    // 200 wide, so that edge sits 100 · pressedScale from the centre.
    Engine::Vector2 right = image.toCanvas.Apply({image.rect.x + image.rect.width, 0});
    EXPECT_NEAR(right.x, 500 + 100 * button->pressedScale, 0.01f) << "the button shrinks around its centre";
    EXPECT_EQ(button->GetComponent<Engine::Image>()->color, Engine::Color::white()) << "the colour field is untouched";

    Release({500, 500});
    // Read afresh from the list, since image refers to a command from the time of the press.
    EXPECT_EQ(ui.drawList().commands[0].color, Engine::Color::white());
    // Unscaled, the right edge is back at 500 + 100 = 600.
    right = ui.drawList().commands[0].toCanvas.Apply({100, 0});
    EXPECT_NEAR(right.x, 600, 0.01f);

    button->interactable = false;
    // The flag alone does not touch the list. The new tint shows up once a frame has rebuilt it.
    world.RunFrame(kFrame);
    EXPECT_EQ(ui.drawList().commands[0].color, button->disabledTint);
}

TEST_F(Pointer, TapAtReachesInputInTheNextFrame) {
    MakeButton();
    // Only queues the tap: the input stays empty until the next frame, and that one frame then
    // handles both press and release.
    ui.TapAt({500, 500});
    EXPECT_TRUE(world.input().pointerEvents().empty());
    EXPECT_EQ(clicks, 0);
    world.RunFrame(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, TappablesListWhatReactsWithPathCentreLabelAndState) {
    // Fills the canvas from (0, 0) to (2560, 1440), so the button keeps its canvas position when
    // it moves under it. Screen and Cover react to nothing and are not listed themselves.
    auto* screen = Box("Screen", {1280, 720}, {2560, 1440});
    auto* ok = MakeButton("Ok", {500, 500});
    ok->gameObject().SetParent(screen);
    auto* off = MakeButton("Off", {1500, 500});
    off->interactable = false;
    MakeButton("Covered", {2000, 500});
    Box("Cover", {2000, 500}, {300, 300});
    auto* hidden = MakeButton("Hidden", {2000, 1000});
    // Alpha 0 still blocks taps, but a button that cannot be seen is not offered.
    hidden->gameObject().AddComponent<Engine::CanvasGroup>()->alpha = 0;
    auto* ghost = MakeButton("Ghost", {1000, 1000});
    ghost->gameObject().AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    MakeButton("Gone", {300, 1200})->gameObject().SetActive(false);

    const auto tappables = ui.Tappables();
    // Six buttons are made and three remain. Being switched off or covered does not remove a
    // button, it only clears a flag. It is an ASSERT because the entries are indexed below.
    ASSERT_EQ(tappables.size(), 3u) << "invisible, tap-through and inactive buttons are left out";
    // The path starts at the root object and joins the names with slashes, so a root such as Off
    // is just its own name.
    EXPECT_EQ(tappables[0].path, "Screen/Ok");
    EXPECT_EQ(tappables[0].label, "Ok label");
    EXPECT_EQ(tappables[0].center, (Vector2{500, 500}));
    EXPECT_EQ(tappables[0].kind, Engine::Tappable::Kind::Button);
    EXPECT_TRUE(tappables[0].interactable && tappables[0].reachable);
    EXPECT_EQ(tappables[1].path, "Off");
    EXPECT_FALSE(tappables[1].interactable);
    EXPECT_EQ(tappables[2].path, "Covered");
    EXPECT_FALSE(tappables[2].reachable) << "something is drawn over its centre";
}

}  // namespace
}  // namespace ZonkoTest
