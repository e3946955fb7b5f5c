// One save of a full player record: serialise it and atomically replace the save file on disk.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "foundation/Singleton.h"
#include "platform/World.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Services.h"
#include "playerdata/GameDataManager.h"
#include "playerdata/SaveFile.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"

using namespace Tavrix::Game;

namespace {

// Puts every Achievement value into both lists, so the record, and with it the measured cost,
// grows as the enum does.
void FillRecord(GameData& d) {
    d.playerName = "KikiTheQuick";
    d.currentQuestion = 123;
    d.Score = 4567;
    d.highScore = 5000;
    for (const char* name : {"Ana", "Bo", "Cy"}) d.AddFriendToHistory(name);
    for (auto a : Tavrix::Core::Extension::EnumUtil::GetValues<Achievement>()) {
        d.Achievements.push_back(a);
        d.claimedAchievements.push_back(a);
    }
    d.androidNotificationId = {1, 2, 3};
}

void BM_SerialiseFullRecord(benchmark::State& state) {
    // Made before the record because a new GameData is stamped with the time, which needs a world.
    Engine::World world;
    GameData record;
    FillRecord(record);
    // DoNotOptimize keeps the compiler from dropping the serialised text, which nothing else
    // reads.
    for (auto _ : state) benchmark::DoNotOptimize(SerializeGameData(record));
}
BENCHMARK(BM_SerialiseFullRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveDataToDisk(benchmark::State& state) {
    // The name is the same for each run, so whatever an earlier run left there is removed before
    // anything is measured.
    const auto folder = std::filesystem::temp_directory_path() / "zonko-save-bench";
    std::filesystem::remove_all(folder);
    Engine::World world;
    // Set before the manager is added, so its reads and writes go to this folder from the start.
    Engine::Services::Get().SetDataFolder(std::make_shared<Engine::FileDataFolder>(folder));
    world.CreateGameObject("UI")->AddComponent<UIManager>();
    world.CreateGameObject("Sound")->AddComponent<SoundController>();
    auto* manager = world.CreateGameObject("Data")->AddComponent<GameDataManager>();
    // Fills the manager's own record in place. The timed loop does not change it, so each
    // iteration saves the same content.
    FillRecord(*manager->data);
    for (auto _ : state) manager->SaveData();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveDataToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
