#pragma once
// The screen layer on its own: the real ScreenManager and UIManager over the real player record, with
// recording doubles of the session, the sounds, the button dispatch, the ad broker and analytics, and
// screens that are bare objects. Tests read what the player would see (which objects are shown) and
// what the doubles were asked, in order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EnumUtil.h"
#include "gameflow/ButtonScript.h"
#include "gameflow/GameManager.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ScreenManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "services/AdsZIR.h"
#include "services/UAnalytics.h"
#include "doubles/Recorders.h"

namespace ScreenTests {

using namespace Tavrix::Game;
using Tavrix::Core::Extension::EnumUtil::ToString;
using TestDoubles::CallLog;
using TestDoubles::Calls;
using TestDoubles::RecordingSound;

class RecordingSession final : public GameManager {
public:
    CallLog* log = nullptr;
    void PlayGame(bool freshGame) override { log->Note(freshGame ? "play fresh" : "play"); }
    void Pause() override { log->Note("pause"); }
    void Resume() override { log->Note("resume"); }
};

class RecordingButtons final : public ButtonScript {
public:
    CallLog* log = nullptr;
    using ButtonScript::OnButtonClick;
    void OnButtonClick(ButtonID button) override { log->Note("press " + ToString(button)); }
};

class RecordingAnalytics final : public Analytic::UAnalytics {
public:
    CallLog* log = nullptr;
    void ScreenVisit(std::string_view next, std::string_view previous) override {
        log->Note("visit " + std::string(next) + " from " + std::string(previous));
    }
    void AdAnalytic(Analytic::AdAnalyticActions, std::string_view provider, std::string_view placement) override {
        log->Note("ad offer " + std::string(provider) + " " + std::string(placement));
    }
};

// Rewarded videos are ready exactly while `videoReady` is set.
class SwitchableAds final : public Utility::Ad::AdsZIR {
public:
    bool videoReady = false;
    bool IsAdAvailable(std::string_view) override { return videoReady; }

protected:
    void Start() override {}
};

class ScreenLayer : public ::testing::Test {
protected:
    ScreenLayer() {
        Engine::Services::Get().SetDataFolder(std::make_shared<Engine::MemoryDataFolder>());
        auto* managers = world.CreateGameObject("Managers");
        sounds = Attach<RecordingSound>(managers);
        sounds->buttonclick = world.CreateGameObject("click")->AddComponent<Engine::AudioSource>();
        Attach<RecordingButtons>(managers);
        Attach<RecordingAnalytics>(managers);
        ads = Attach<SwitchableAds>(managers);
        screens = Attach<ScreenManager>(managers);
        ui = Attach<UIManager>(managers);
        data = world.CreateGameObject("Data", managers)->AddComponent<GameDataManager>();
        session = Attach<RecordingSession>(managers);
        session->_splashScreenDuration = 1e6f;  // the tests navigate themselves
        world.RunFrame(1 / 60.0f);  // the managers' Start
        log.calls.clear();
    }

    template <typename T>
    T* Attach(Engine::GameObject* parent) {
        T* manager = world.CreateGameObject(std::string(T::FullName), parent)->template AddComponent<T>();
        if constexpr (requires { manager->log; }) manager->log = &log;
        return manager;
    }

    // A screen record with a bare object of the screen's name, hidden.
    Engine::GameObject* AddScreen(ScreensEnum screen, bool stacked = false) {
        auto* object = world.CreateGameObject(ToString(screen));
        object->SetActive(false);
        Screens record;
        record.ScreenName = ToString(screen);
        record.Screen = screen;
        record.ScreenObj = object;
        record.CanGoBackFromScreen = stacked;
        screens->Screens.push_back(std::move(record));
        return object;
    }

    bool Shown(ScreensEnum screen) {
        auto* object = screens->GetScreenByType(screen);
        return object && object->activeSelf();
    }

    CallLog log;
    Engine::World world;
    GameDataManager* data = nullptr;
    RecordingSession* session = nullptr;
    RecordingSound* sounds = nullptr;
    SwitchableAds* ads = nullptr;
    ScreenManager* screens = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace ScreenTests
