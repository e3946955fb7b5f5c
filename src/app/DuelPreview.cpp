/*
 * Puts a chosen two-player screen up by calling the same UIManager operations in the order a match
 * would. The faces build on one another: a match or a result first shows the found opponent, which
 * in turn first opens the search screen. ShowDuelFace picks the face and reports problems as text,
 * and the script command passes that text on.
 */
#include "app/DuelPreview.h"

#include <fmt/format.h>

#include "gameflow/GameManager.h"
#include "multiplayer/MultiplayerManager.h"
#include "platform/headless/ScriptRunner.h"
#include "playerdata/GameDataManager.h"
#include "presentation/MultiplayerUI.h"
#include "presentation/ScreenManager.h"
#include "presentation/UIManager.h"

namespace Zonko {

using namespace Tavrix::Game;
using Multiplayer::MultiplayerMode;

namespace {

// Avatar, main score and nickname, joined by '&' in that order.
constexpr std::string_view kOpponentProfile = "3&120&Kim";

// Adds a manager only when none exists, so showing several faces in a row never creates a second
// one.
void EnsureTwoPlayerManager() {
    if (Multiplayer::MultiplayerManager::Existing()) return;
    Engine::World::Current().CreateGameObject("MultiplayerManager")->AddComponent<Multiplayer::MultiplayerManager>();
}

void Open(ScreensEnum screen) {
    if (auto* screens = ScreenManager::Existing()) screens->SetANewScreen(screen);
}

void Search(UIManager& ui, MultiplayerMode mode) {
    ui.SetMultiplayerUI(mode);
    Open(ScreensEnum::MultiplayerGamePanel);
}

void Found(UIManager& ui) {
    Search(ui, MultiplayerMode::FindingPlayer);
    ui.GetNSendMyAvatar();
    if (auto* screen = ui.multiplayerUI.get()) screen->AnotherUserConnected();
    ui.OpponentAvatarNMainScoreReceived(std::string(kOpponentProfile));
}

void Match(UIManager& ui) {
    Found(ui);
    // The record is switched to multiplayer mode before the session starts play, so anything that
    // reads the mode during the start finds it already set.
    ui.StopAvatarAnimations();
    if (auto* record = GameDataManager::Existing(); record && record->data)
        record->currentGameMode(GameMode::Multiplayer);
    if (auto* session = GameManager::Existing()) {
        session->OpenGameplay();
        session->PlayGame(true);
    }
    ui.ChangeScoreVisibility(Screens::ScoreVisibility::Off);
    ui.ChangeLifeStoreButtonVisibility(Screens::StoreVisibility::Off);
    // Written after play has started, so these figures replace whatever the start put on the HUD.
    ui.MultiplayerScoreChanged(240);
    ui.MultiplayerOpponentScoreChanged(180);
    ui.SetMultiplayerTimerText(42);
}

void Result(UIManager& ui, std::string_view face) {
    Found(ui);
    ui.StopAvatarAnimations();
    ui.RoomOccupancyChanged(false);
    auto* session = GameManager::Existing();
    // Without a session the win card shows a reward of 10. Any word but "win" and "lose" ends as a
    // draw, which is sound because ShowDuelFace lets only the three results through.
    if (face == "win") ui.MultiplayerWin(session ? session->GetScoreReward() : 10);
    else if (face == "lose") ui.MultiplayerLose();
    else ui.MultiplayerDraw();
}

}  // namespace

std::string ShowDuelFace(std::string_view face) {
    auto* ui = UIManager::Existing();
    if (!ui) return "duel: this scene has no screens";
    // Runs before the face is looked at, so even an unknown face leaves a manager in the scene.
    EnsureTwoPlayerManager();
    if (face == "menu") Open(ScreensEnum::MultiplayerMode);
    else if (face == "friends") Search(*ui, MultiplayerMode::PlayWithFriends);
    else if (face == "search") Search(*ui, MultiplayerMode::FindingPlayer);
    else if (face == "wait") Search(*ui, MultiplayerMode::ChallengeWaitingForPlayer);
    else if (face == "found") Found(*ui);
    else if (face == "match") Match(*ui);
    else if (face == "win" || face == "lose" || face == "draw") Result(*ui, face);
    else return fmt::format("duel: no face is named \"{}\" (menu, friends, search, wait, found, match, win, lose, draw)", face);
    return {};
}

void RegisterDuelPreview(Engine::World& world) {
    world.System<Engine::ScriptCommands>().Register(
        "duel", [](std::string_view face, Engine::HeadlessBackend&) { return ShowDuelFace(face); });
}

}  // namespace Zonko
