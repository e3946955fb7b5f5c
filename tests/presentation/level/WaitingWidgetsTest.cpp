// The small waiting widgets: a label that grows dots, and a panel that drops in from above.

#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/ui/Text.h"
#include "presentation/TopDownAnimation.h"
#include "presentation/WordProgress.h"

namespace {

// Steps a bare world frame by frame with a single object in it, so each widget runs without the
// game scene. The tests prepare the object while it is inactive and then switch it on, because
// both widgets take up their starting state at that moment. Time scale zero separates the two: the
// dots stop, the panel still moves.
class WaitingWidgets : public ::testing::Test {
protected:
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) world.RunFrame(seconds);
    }
    Engine::World world;
    // Must stay declared after world, whose CreateGameObject its initialiser calls.
    Engine::GameObject* object = world.CreateGameObject("Widget");
};

TEST_F(WaitingWidgets, ALabelWithoutItsOwnTextKeepsTheAuthoredOneAndGrowsDotsEachGameSecond) {
    object->SetActive(false);
    auto* label = object->AddComponent<Engine::Text>();
    label->text = "Searching";
    auto* progress = object->AddComponent<WordProgress>();
    object->SetActive(true);
    EXPECT_EQ(progress->text, "Searching");
    EXPECT_EQ(label->text, "Searching");
    const char* expected[] = {"Searching.", "Searching..", "Searching...", "Searching"};
    for (const char* text : expected) {
        // 61 frames make about 1.017 s, just past one dot step; four rounds drift by only 0.07 s.
        Frames(61);
        EXPECT_EQ(label->text, text);
    }
    // The dots are game time: they stand while the game does.
    world.time().timeScale(0);
    // Six seconds of frames; if they counted, six steps would leave two dots.
    Frames(120, 0.05f);
    EXPECT_EQ(label->text, "Searching");
    object->SetActive(false);
    EXPECT_FALSE(progress->isLoading);
}

TEST_F(WaitingWidgets, ALabelWithItsOwnTextShowsThatOne) {
    object->SetActive(false);
    auto* label = object->AddComponent<Engine::Text>();
    label->text = "authored";
    object->AddComponent<WordProgress>()->text = "Waiting for a friend";
    object->SetActive(true);
    EXPECT_EQ(label->text, "Waiting for a friend");
}

TEST_F(WaitingWidgets, ThePanelLandsExactlyOnItsPlaceAlsoWhileTheGameIsPaused) {
    object->SetActive(false);
    object->rectTransform().anchoredPosition = {37.3f, -411.7f};
    auto* drop = object->AddComponent<TopDownAnimation>();
    world.time().timeScale(0);
    // The second showing proves that the resting place is not taken from a displaced position.
    for (int shown = 0; shown < 2; ++shown) {
        object->SetActive(true);
        EXPECT_FLOAT_EQ(object->rectTransform().anchoredPosition.y, -411.7f + 2000);
        // Ten frames are 0.17 s, about half the drop.
        Frames(10);
        const float midway = object->rectTransform().anchoredPosition.y;
        EXPECT_LT(midway, -411.7f + 2000);
        EXPECT_GT(midway, -411.7f);
        Frames(11);  // a third of a second in all
        EXPECT_EQ(object->rectTransform().anchoredPosition, drop->initPos);
        EXPECT_EQ(drop->initPos, (Engine::Vector2{37.3f, -411.7f}));
        object->SetActive(false);
    }
}

}  // namespace
