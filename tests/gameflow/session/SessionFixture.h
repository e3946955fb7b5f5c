#pragma once
// A single-player session over the 250-question run of tests/fixtures: the real session controller and
// player data, with recording doubles of the screens, the sounds, the button dispatch and analytics, so
// a test can play answers and check what the player would see and what the record holds.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "progression/AchievementManager.h"
#include "progression/LeaderboardManager.h"
#include "questions/CatalogueLoader.h"
#include "services/UAnalytics.h"
#include "doubles/Recorders.h"

namespace SessionTests {

using namespace Tavrix::Game;
// Everything the doubles were asked, in order, as short readable lines.
using TestDoubles::CallLog;
using TestDoubles::Calls;

class RecordingUI final : public UIManager {
public:
    CallLog* log = nullptr;
    void AnsweredWrong() override { log->Note("question failed"); }
    void ShowWarning() override { log->Note("warning"); }
    void ShowFailedCertificate() override {
        log->Note("certificate");
        UIManager::ShowFailedCertificate();  // it remembers the certificate for the level
    }
    void LevelCompleted() override { log->Note("level cleared"); }
    void ShowMotivationalMessage() override { log->Note("motivation"); }
    void ShowIntroScreen(const std::string& text, int, bool, bool) override { log->Note("intro " + text); }
    void SetGetMoreLiveButtons(LowOnLifeFor forWhat) override {
        log->Note("get-more-lives options " + Tavrix::Core::Extension::EnumUtil::ToString(forWhat));
    }
    void LifeCountUpdateFly(const std::string& text, Engine::Vector3, Engine::Vector3, float) override {
        log->Note("fly " + text);
    }
    void ShowPopUp(const std::string& text, const std::vector<std::string>&, TypeOfPopUpButtons, TypeOfPopUp, float,
                   std::function<void()> onYes, std::function<void()>, const std::string& heading) override {
        log->Note("popup " + heading + " " + text);
        popupYes = std::move(onYes);
    }
    std::function<void()> popupYes;  // the yes button of the last popup
};

// Navigation without screen objects: the current and previous screens move as the player would see.
class RecordingScreens final : public ScreenManager {
public:
    CallLog* log = nullptr;
    void SetANewScreen(ScreensEnum screen) override {
        if (screen == currentScreen) return;
        previousScreen = currentScreen;
        currentScreen = screen;
        log->Note("screen " + Tavrix::Core::Extension::EnumUtil::ToString(screen));
    }
};

class RecordingSound final : public SoundController {
public:
    CallLog* log = nullptr;
    void PlaySound(Engine::AudioSource* source) override {
        if (source) log->Note("sound " + source->gameObject().name());
    }
};

class RecordingButtons final : public ButtonScript {
public:
    CallLog* log = nullptr;
    using ButtonScript::OnButtonClick;
    void OnButtonClick(ButtonID button) override {
        log->Note("press " + Tavrix::Core::Extension::EnumUtil::ToString(button));
    }
};

class RecordingAnalytics final : public Analytic::UAnalytics {
public:
    CallLog* log = nullptr;
    void LevelStart(int level) override { log->Note("level_start " + std::to_string(level)); }
    void LevelComplete(int level) override { log->Note("level_complete " + std::to_string(level)); }
    void LifeDeduct(Analytic::LifeSpentReason reason) override {
        log->Note(reason == Analytic::LifeSpentReason::WrongAnswer ? "item_spent WrongAnswer" : "item_spent other");
    }
    void LifeReceive(Analytic::LifeReceiveType reason, int amount, int balanceAfter) override {
        log->Note("item_acquired " + std::to_string(static_cast<int>(reason)) + " " + std::to_string(amount) + " " +
                  std::to_string(balanceAfter));
    }
};

class Session : public ::testing::Test {
protected:
    Session() {
        world.SetWallClock(std::make_unique<Engine::FixedWallClock>(kNow));
        Engine::Services::Get().SetDataFolder(folder);
        auto* managers = world.CreateGameObject("Managers");
        ui = Attach<RecordingUI>(managers);
        screens = Attach<RecordingScreens>(managers);
        sounds = Attach<RecordingSound>(managers);
        Attach<RecordingButtons>(managers);
        Attach<RecordingAnalytics>(managers);
        world.CreateGameObject("Achievements", managers)->AddComponent<AchievementManager>();
        world.CreateGameObject("Leaderboard", managers)->AddComponent<LeaderboardManager>();
        sounds->buzzer = Source("buzzer");
        sounds->wrongAnswer = Source("wrongAnswer");
        sounds->lifeEarned = Source("lifeEarned");
        data = world.CreateGameObject("Data")->AddComponent<GameDataManager>();
        session = world.CreateGameObject("Session")->AddComponent<GameManager>();
        auto loaded = LoadCatalogueFile(ZONKO_FIXTURES_DIR "/catalogues/session_run.json");
        EXPECT_TRUE(loaded.catalogue.has_value());
        if (loaded.catalogue) session->Questions = std::move(*loaded.catalogue);
        session->noOfQuestionInALevel = 10;
        session->_failCertificateAfterAttempt = 5;
        session->_dontRediculeWarningAfterAttempt = 3;
        session->_motivitionlMesssageAfterQuestionNo = {3, 6, 8};
        session->_lifeDuductPerQuestionSP = 1;
        world.RunFrame(1 / 60.0f);  // the managers' Start
        data->firstTime(false);
        data->SaveData();  // on disk before a test counts saves
        log.calls.clear();
    }

    // Starts the question at the player's position `position`.
    void PlayAt(int position) {
        data->currentQuestion(position);
        session->PlayGame(true);
    }
    // A verdict, then the clock seconds until its result is judged.
    void AnswerRight() {
        session->AnsweredCorrectly();
        SecondsUntilResult();
    }
    void AnswerWrong() {
        session->AnsweredWrongly(false);
        SecondsUntilResult();
    }
    void SecondsUntilResult() {
        for (int i = 0; i < 5 && session->isAnswered; ++i) session->Tick();
    }
    // `seconds` of frames at 60 per second (real time and game time alike).
    void Run(double seconds) { world.Advance(seconds); }

    template <typename T>
    T* Attach(Engine::GameObject* parent) {
        T* manager = world.CreateGameObject("Manager", parent)->AddComponent<T>();
        manager->log = &log;
        return manager;
    }
    Engine::Ref<Engine::AudioSource> Source(const std::string& name) {
        return Engine::Ref<Engine::AudioSource>(world.CreateGameObject(name)->AddComponent<Engine::AudioSource>());
    }
    int saves() const { return folder->writeCount(); }

    static constexpr int64_t kNow = 1'710'000'000'000;  // 2024-Mar-09 16:00:00 UTC
    CallLog log;  // outlives the world, whose teardown still reaches the doubles
    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::World world;
    RecordingUI* ui = nullptr;
    RecordingScreens* screens = nullptr;
    RecordingSound* sounds = nullptr;
    GameDataManager* data = nullptr;
    GameManager* session = nullptr;
};

}  // namespace SessionTests
