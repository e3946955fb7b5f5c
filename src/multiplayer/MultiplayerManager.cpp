#include "multiplayer/MultiplayerManager.h"

namespace Tavrix::Game::Multiplayer {

// Without a networking service there is nothing to connect to: the status records the attempt only.
void MultiplayerManager::Connect() {
    if (_status == ConnectionStatus::ConnectedToLobby || _status == ConnectionStatus::JoinedRoom) {
        status(ConnectionStatus::ConnectedToLobby);
        return;
    }
    cancelMatchFinding = false;
    status(ConnectionStatus::Connecting);
}

void MultiplayerManager::Disconnect() {
    LeaveRoom(true);
    status(ConnectionStatus::Disconnected);
}

void MultiplayerManager::LeaveRoom(bool) {}

void MultiplayerManager::RematchRequest() {}

}  // namespace Tavrix::Game::Multiplayer
