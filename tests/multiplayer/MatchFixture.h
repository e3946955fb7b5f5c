#pragma once
// A two-player match over the ten two-player questions of tests/fixtures/content: the real session
// controller, player data, two-player manager and computer opponent, with recording screens, on the
// world's in-process room service (a second client of it plays the other phone when a test needs one).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "doubles/RecordingMatchUI.h"
#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "gameflow/GameSettings.h"
#include "multiplayer/AIManager.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/World.h"
#include "platform/net/Network.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/SaveFile.h"
#include "presentation/SoundController.h"
#include "progression/AchievementManager.h"
#include "progression/LeaderboardManager.h"
#include "questions/CatalogueLoader.h"

namespace MatchTests {

using namespace Tavrix::Game;
using namespace Tavrix::Game::Multiplayer;
using TestDoubles::CallLog;

class Match : public ::testing::Test {
protected:
    Match() {
        Engine::Services::Get().SetDataFolder(folder);
        auto& network = world.System<Engine::Network>();
        world.System<MatchServiceLink>().service = &network.service();
        auto* managers = world.CreateGameObject("Managers");
        ui = world.CreateGameObject("UI", managers)->AddComponent<TestDoubles::RecordingMatchUI>();
        ui->log = &log;
        auto* screens = world.CreateGameObject("Screens", managers)->AddComponent<TestDoubles::RecordingMatchScreens>();
        screens->log = &log;
        world.CreateGameObject("Sound", managers)->AddComponent<SoundController>();
        world.CreateGameObject("Achievements", managers)->AddComponent<AchievementManager>();
        buttons = world.CreateGameObject("Buttons", managers)->AddComponent<ButtonScript>();
        world.CreateGameObject("Leaderboard", managers)->AddComponent<LeaderboardManager>();
        data = world.CreateGameObject("Data")->AddComponent<GameDataManager>();
        session = world.CreateGameObject("Session")->AddComponent<GameManager>();
        session->ApplySettings(GameSettings{});
        auto loaded = LoadCatalogueFile(ZONKO_FIXTURES_DIR "/content/questions/multiplayer.json");
        EXPECT_TRUE(loaded.catalogue.has_value());
        if (loaded.catalogue) session->MultiplayerQuestions = std::move(*loaded.catalogue);
        connection = world.CreateGameObject("Connection")->AddComponent<MultiplayerManager>();
        bot = world.CreateGameObject("Bot")->AddComponent<AIManager>();
        world.RunFrame(1 / 60.0f);  // the managers' Start
        data->firstTime(false);
        data->playerNickname("Kim");
        data->currentGameMode(GameMode::Multiplayer);
        log.calls.clear();
    }

    // A match against a person (nobody connected: what it sends goes nowhere).
    void StartMatch() {
        session->currentMultiplayerGameplay = MultiplayerGameplayType::Person;
        session->SetMultiplayerIndex(0);
        session->PlayMultiplayerGame();
    }
    // The question in play is judged `secondsSinceMark` countdown seconds after the previous one was.
    void Finish(bool right, int secondsSinceMark) {
        if (right) session->AnsweredCorrectly();
        else session->AnsweredWrongly(false);
        const int finished = session->_multiplayerQuestionIndex;
        const auto judged = [&] { return session->_multiplayerQuestionIndex != finished || !session->isGameStarted; };
        for (int i = 0; i < 10 && !judged(); ++i) {
            session->timerMultiplayer = session->_timeSinceLastQuestionAnswered - secondsSinceMark;
            session->Tick();
        }
        ASSERT_TRUE(judged()) << "the answer was never judged";
        Run(1.6);  // the count-up and the bonus popup
    }
    void Run(double seconds) { world.Advance(seconds); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(log.calls.begin(), log.calls.end(), call)); }
    std::string Record() const { return SerializeGameData(*data->data); }

    CallLog log;  // outlives the world, whose teardown still reaches the doubles
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::World world;
    TestDoubles::RecordingMatchUI* ui = nullptr;
    GameDataManager* data = nullptr;
    GameManager* session = nullptr;
    MultiplayerManager* connection = nullptr;
    AIManager* bot = nullptr;
    ButtonScript* buttons = nullptr;
};

}  // namespace MatchTests
