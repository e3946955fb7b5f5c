// Text entry: focus by tap, typing from Input, limits, ending the edit.

#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ZonkoTest {
namespace {

// Drives a text field the way a player would: a tap gives it focus, then text, backspaces and
// submit go into the world's input and take effect when a frame runs. The constructor builds the
// field with its label and placeholder and subscribes to both events. Their texts collect in
// changes and ended, so a test can check how often and in what order the field reported, not just
// its final text.
class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        // The field covers 200..800 × 450..550. Taps at (500, 500) are on it, those at (1500,
        // 1000) are off it.
        auto* go = Box("Nickname", {500, 500}, {600, 100});
        field = go->AddComponent<Engine::InputField>();
        auto* shown = world.CreateGameObject("Text", go);
        shown->rectTransform().Stretch();
        field->textComponent = shown->AddComponent<Engine::Text>();
        auto* hint = world.CreateGameObject("Placeholder", go);
        hint->rectTransform().Stretch();
        field->placeholder = hint->AddComponent<Engine::Text>();
        field->placeholder->text = "Your name";
        field->onValueChanged.Subscribe([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.Subscribe([this](const std::string& text) { ended.push_back(text); });
        world.RunFrame(kFrame);
    }

    // Queues the keys first and then runs one frame, so everything passed in a single call reaches
    // the field together.
    void Type(const std::string& text, int backspaces = 0, bool submit = false) {
        auto& input = world.input();
        input.PushText(text);
        for (int i = 0; i < backspaces; ++i) input.PressBackspace();
        if (submit) input.PressSubmit();
        world.RunFrame(kFrame);
    }

    Engine::InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TapFocusesThenTypingFillsTheFieldAndItsLabel) {
    // These keys are lost, not kept for later: changes below starts with "Zo", after the focus.
    Type("ignored");
    EXPECT_EQ(field->text(), "") << "an unfocused field takes no keys";
    EXPECT_TRUE(field->placeholder->enabled());

    Tap({500, 500});
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(ui.focusedInputField(), field);
    Type("Zo");
    Type("nko\n");
    EXPECT_EQ(field->text(), "Zonko") << "line breaks are dropped";
    EXPECT_EQ(field->textComponent->text, "Zonko");
    EXPECT_FALSE(field->placeholder->enabled());
    // One report per frame that changed the text, carrying the whole text and not just the new
    // characters.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zo", "Zonko"}));
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, LimitAndBackspaceCountCharactersNotBytes) {
    field->characterLimit = 4;
    Tap({500, 500});
    Type("Zoé");
    // é, ë and ü take two bytes each in UTF-8. Three characters are in the field, so only ë still
    // fits under the limit of 4.
    Type("ëüx");
    EXPECT_EQ(field->text(), "Zoéë");
    Type("", 1);
    EXPECT_EQ(field->text(), "Zoé");
    Type("", 2);
    EXPECT_EQ(field->text(), "Z");
    // One character is left, and the four surplus backspaces do nothing.
    Type("", 5);
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(field->placeholder->enabled());

    field->text("Overlong");
    EXPECT_EQ(field->text(), "Over") << "setting the text respects the limit too";
}

TEST_F(InputFieldTest, SubmitOrATapElsewhereEndsTheEdit) {
    Tap({500, 500});
    // Text and submit arrive in the same frame, and the edit ends with the text already in it.
    Type("Ann", 0, true);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));

    Tap({500, 500});
    // Focusing again keeps the old text and typing appends, which gives "Anna".
    Type("a");
    Tap({1500, 1000});
    EXPECT_EQ(ui.focusedInputField(), nullptr);
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann", "Anna"}));
    Tap({1500, 1000});
    EXPECT_EQ(ended.size(), 2u) << "a field that is not focused does not end again";
}

TEST_F(InputFieldTest, NonInteractableFieldIgnoresTapsAndHiddenFieldDropsFocusQuietly) {
    field->gameObject().AddComponent<Engine::CanvasGroup>()->interactable = false;
    Tap({500, 500});
    EXPECT_FALSE(field->isFocused());

    field->GetComponent<Engine::CanvasGroup>()->interactable = true;
    Tap({500, 500});
    ASSERT_TRUE(field->isFocused());
    // Focus is gone at once, without a frame, and onEndEdit stays silent, unlike with submit or a
    // tap elsewhere.
    field->gameObject().SetActive(false);
    EXPECT_EQ(ui.focusedInputField(), nullptr);
    EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, SettingTextNotifiesOnlyOnChange) {
    field->text("Bo");
    field->text("Bo");
    // Skips the event but still updates the label.
    field->SetTextWithoutNotify("Al");
    EXPECT_EQ(changes, (std::vector<std::string>{"Bo"}));
    EXPECT_EQ(field->textComponent->text, "Al");
}

}  // namespace
}  // namespace ZonkoTest
