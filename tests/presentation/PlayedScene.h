#pragma once
// The whole game scene, headless, as the player meets it: the screens built, the managers bound and the
// fixed clock ready to advance (past the splash, unless a fixture asks to see it). Tests reach the
// screens by their object paths.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/App.h"
#include "app/GameScene.h"
#include "app/TempFolder.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/ui/Text.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"

class PlayedScene : public ::testing::Test {
protected:
    void SetUp() override {
        std::ostringstream out, err;
        const auto parsed = Zonko::ParseCommandLine(
            {"zonko", "--headless", "--game", "--data-dir", data.path().string(), "--script", "-"}, out, err);
        ASSERT_TRUE(parsed.options) << err.str();
        std::string error;
        ASSERT_TRUE(Zonko::SetUpWorld(world, *parsed.options, error)) << error;
        backend = std::make_unique<Engine::HeadlessBackend>(world);
        world.LoadSceneNow(std::string(Zonko::kGameSceneName));
        if (startPastTheSplash) PastTheSplash();
    }

    void PastTheSplash() { backend->Wait(Tavrix::Game::GameManager::Me()->_splashScreenDuration + 0.5); }

    // Driver commands, as in a script file; a bad line fails the test.
    void Play(const std::string& commands) {
        std::ostringstream out, err;
        std::istringstream script(commands);
        Engine::ScriptRunner runner(*backend, out, err);
        ASSERT_EQ(runner.Run(script, "test"), 0) << err.str();
    }

    // Why the question just passed or skipped was a trick: waits for its card (3 s at most) and taps it.
    void ReadTheExplanation() {
        for (double waited = 0; waited < 3 && !ui().IsExplanationShown(); waited += 0.1) backend->Wait(0.1);
        ASSERT_TRUE(ui().IsExplanationShown()) << "no explanation card";
        Play("tap Base/Feedback/Explanation\n");
    }

    bool Shown(const char* path) const {
        const auto* object = world.Find(path);
        return object && object->activeInHierarchy();
    }
    std::string TextAt(const char* path) const {
        const auto* object = world.Find(path);
        const auto* label = object ? object->GetComponent<Engine::Text>() : nullptr;
        return label ? label->text : "<no label at " + std::string(path) + ">";
    }
    Tavrix::Game::ScreensEnum screen() const { return Tavrix::Game::ScreenManager::Me()->currentScreen; }
    Tavrix::Game::UIManager& ui() const { return *Tavrix::Game::UIManager::Me(); }

    bool startPastTheSplash = true;
    TempFolder data;
    Engine::World world;
    std::unique_ptr<Engine::HeadlessBackend> backend;
};
