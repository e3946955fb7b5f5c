// The frame's draw list: drawing order, canvas-group alpha and what each graphic emits.

#include "UiFixture.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace ZonkoTest {
namespace {

using Engine::DrawCommand;

// A graphic of someone else's kind (particles do this): two quads tinted by the alpha it is given.
class Sparks : public Engine::Graphic {
public:
    // Adds its two commands whatever the alpha is, so leaving out an invisible graphic has to
    // happen outside this method.
    void PopulateDrawList(Engine::DrawList& list, float alpha) const override {
        for (int i = 0; i < 2; ++i) {
            DrawCommand cmd;
            cmd.color = color.WithAlpha(alpha);
            list.commands.push_back(cmd);
        }
    }
};

// Builds small box hierarchies, runs a frame and reads the resulting commands back. Marked hides a
// number in a box's colour and Marks recovers it, so drawing order can be compared as a list of
// integers; Alphas does the same for opacity.
class DrawListTest : public UiFixture {
protected:
    // The list is built on request only, so this must be switched on before the first frame.
    DrawListTest() { ui.wantDrawList(true); }

    // A box whose Image colour encodes an index in its red channel.
    Engine::GameObject* Marked(const std::string& name, int mark, Engine::GameObject* parent = nullptr) {
        auto* go = Box(name, {100, 100}, {100, 100}, parent);
        // Mark 6 becomes a red of 0.6; Marks multiplies by ten and rounds, which removes the float
        // error.
        go->GetComponent<Engine::Image>()->color = {mark / 10.0f, 0, 0, 1};
        return go;
    }
    std::vector<int> Marks() {
        // The list belongs to a frame, so changes made by a test show up only after another one
        // has run.
        world.RunFrame(kFrame);
        std::vector<int> marks;
        for (const auto& cmd : ui.drawList().commands) marks.push_back(static_cast<int>(std::lround(cmd.color.r * 10)));
        return marks;
    }
    std::vector<float> Alphas() {
        world.RunFrame(kFrame);
        std::vector<float> alphas;
        for (const auto& cmd : ui.drawList().commands) alphas.push_back(cmd.color.a);
        return alphas;
    }
};

TEST_F(DrawListTest, FollowsHierarchyAndSortingOrder) {
    auto* popup = Marked("Popup", 6);
    // Popup is created first and would otherwise be drawn first; its sorting order moves it behind
    // the rest of the list, on top of the screen.
    popup->AddComponent<Engine::Canvas>()->sortingOrder = 5;
    auto* screen = Marked("Screen", 1);
    Marked("Back", 2, screen);
    auto* front = Marked("Front", 3, screen);
    Marked("Inside", 4, front);
    Marked("Other", 5);
    // Parents come before their children and siblings keep their creation order, so Front and all
    // it contains precede Other.
    EXPECT_EQ(Marks(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // Switching Front off removes 3 and also 4 beneath it. Disabling only the Image of Screen
    // removes 1 but leaves its child Back, number 2.
    front->SetActive(false);
    screen->GetComponent<Engine::Image>()->enabled(false);
    EXPECT_EQ(Marks(), (std::vector<int>{2, 5, 6})) << "inactive subtrees and disabled graphics draw nothing";
}

TEST_F(DrawListTest, CanvasGroupAlphasMultiplyDownTheTree) {
    auto* outer = Box("Outer", {100, 100}, {100, 100});
    outer->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
    auto* inner = Box("Inner", {50, 50}, {50, 50}, outer);
    inner->AddComponent<Engine::CanvasGroup>()->alpha = 0.5f;
    inner->GetComponent<Engine::Image>()->color.a = 0.8f;
    auto* sparks = world.CreateGameObject("Sparks", inner)->AddComponent<Sparks>();
    auto alphas = Alphas();
    // One command each for the boxes Outer and Inner, and two from Sparks.
    ASSERT_EQ(alphas.size(), 4u);
    EXPECT_FLOAT_EQ(alphas[0], 0.5f);
    EXPECT_FLOAT_EQ(alphas[1], 0.2f) << "group 0.5 × group 0.5 × colour 0.8";
    EXPECT_FLOAT_EQ(alphas[2], 0.25f) << "a custom graphic gets the groups' product";

    // The 0.5 of the outer group drops out, leaving the group's own 0.5 × 0.8.
    inner->GetComponent<Engine::CanvasGroup>()->ignoreParentGroups = true;
    alphas = Alphas();
    EXPECT_FLOAT_EQ(alphas[1], 0.4f) << "a group that ignores its parents starts afresh";

    // A group at zero removes both sparks and a zero colour alpha removes the inner box, so only
    // Outer remains.
    sparks->gameObject().AddComponent<Engine::CanvasGroup>()->alpha = 0;
    inner->GetComponent<Engine::Image>()->color.a = 0;
    EXPECT_EQ(Alphas().size(), 1u) << "fully transparent graphics are left out";
}

TEST_F(DrawListTest, ImagesAndTextsDescribeThemselves) {
    auto* panel = Box("Panel", {500, 500}, {400, 200});
    auto* image = panel->GetComponent<Engine::Image>();
    image->cornerRadius = 24;
    image->fillMethod = Engine::FillMethod::Horizontal;
    image->fillAmount = 0.25f;
    image->fillOrigin = 1;
    auto* label = world.CreateGameObject("Label", panel);
    // The label fills the panel, so its local origin maps to the panel's centre at {500, 500}.
    label->rectTransform().Stretch();
    auto* text = label->AddComponent<Engine::Text>();
    text->text = "Which is heavier?";
    text->fontSize = 64;
    text->alignment = Engine::TextAnchor::UpperLeft;
    world.CreateGameObject("Empty", panel)->AddComponent<Engine::Text>();
    world.RunFrame(kFrame);

    const auto& commands = ui.drawList().commands;
    ASSERT_EQ(commands.size(), 2u) << "an empty text draws nothing";
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Solid);
    EXPECT_EQ(commands[0].cornerRadius, 24);
    // The rect is relative to the panel's centre, where the full width runs from −200 to 200. A
    // quarter of 400 is 100, and filling from the right leaves 100 to 200.
    EXPECT_EQ(commands[0].rect, (Engine::Rect{100, -100, 100, 200})) << "a quarter, from the right";
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(commands[1].text, "Which is heavier?");
    EXPECT_EQ(commands[1].fontSize, 64);
    EXPECT_EQ(commands[1].alignment, Engine::TextAnchor::UpperLeft);
    EXPECT_EQ(commands[1].toCanvas.Apply({0, 0}), (Engine::Vector2{500, 500}));

    auto sprite = std::make_shared<const Engine::Sprite>(Engine::Sprite{"timer", {64, 64}, "⏱", {}});
    image->sprite = sprite;
    image->fillMethod = Engine::FillMethod::Radial360;
    image->fillAmount = 0.6f;
    image->preserveAspect = true;
    world.RunFrame(kFrame);
    // Refers into the current list, so it is read before the next frame builds a new one.
    const auto& timer = ui.drawList().commands[0];
    EXPECT_EQ(timer.kind, DrawCommand::Kind::Sprite);
    EXPECT_EQ(timer.sprite, sprite);
    EXPECT_EQ(timer.fillMethod, Engine::FillMethod::Radial360);
    EXPECT_FLOAT_EQ(timer.fillAmount, 0.6f);
    EXPECT_TRUE(timer.preserveAspect);
    EXPECT_EQ(timer.rect, (Engine::Rect{-200, -100, 400, 200})) << "sprites are cut by the backend, not here";

    // The image drops out and only the label's text command is left.
    image->fillAmount = 0;
    world.RunFrame(kFrame);
    EXPECT_EQ(ui.drawList().commands.size(), 1u) << "an empty fill draws nothing";
}

TEST_F(DrawListTest, NothingIsBuiltUntilABackendAsks) {
    // Takes back the request made in the constructor, so a visible box must still leave the list
    // empty.
    ui.wantDrawList(false);
    Box("Panel", {500, 500}, {400, 200});
    world.RunFrame(kFrame);
    EXPECT_TRUE(ui.drawList().commands.empty());
}

}  // namespace
}  // namespace ZonkoTest
