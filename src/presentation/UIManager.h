#pragma once
// The screen layer's manager. This part holds what the player data manager tells it; the screens that
// draw these values are built on top of it.

#include <string_view>

#include "foundation/Singleton.h"

namespace Tavrix::Game {

class UIManager : public Tavrix::Core::Singleton<UIManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.UIManager";
    static constexpr auto Attributes = Tavrix::Core::DeclaredOn<UIManager>(Tavrix::Core::PersistentSingleton(true, true));

    // The main menu's "resume" caption, shown while the saved position is above 0.
    Engine::Ref<Engine::GameObject> _resumeTextMainMenu;

    // Listeners of the player record; each redraws what shows that value.
    virtual void ResetDataChanged(bool isResetDone);
    virtual void GameModeChanged();
    virtual void RemainingLevelsChanged();
    virtual void OverallAttemptsChanged();
    virtual void LivesChanged();
    virtual void ScoreChanged();
    virtual void MusicStateChanged();
    virtual void SFXStateChanged();
    virtual void TestModetateChanged();
    virtual void LocalPushStateChanged();
    // Refreshes every player-name label from the record.
    virtual void SetPlayerID();
};

}  // namespace Tavrix::Game
