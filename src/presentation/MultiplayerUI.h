#pragma once
// The two-player screen's own state: which of its faces is up (the friend panel, the search or the wait
// for a friend, the players' cards) is its `mode`, and setting the mode lays the screen out for it. The
// labels and pictures that the match writes (names, scores, avatars, the countdown) are UIManager's.
//
// Faces by mode:
//   None                        nothing of this screen (the mode menu lies beneath)
//   RandomPlay                  nothing yet: a random search starts, which switches to FindingPlayer
//   FindingPlayer               the search screen, "looking for" bottom line, the avatars shuffling
//   PlayWithFriends             the friend panel: nickname field, challenge, share, the last three friends
//   ChallengeWaitingForPlayer   the search screen, "waiting for your friend" bottom line
//   AcceptChallenge             unchanged

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "multiplayer/MatchMessages.h"
#include "multiplayer/MultiplayerManager.h"

class WordProgress;

namespace Tavrix::Game::Multiplayer {

class MultiplayerUI : public Engine::Component {
public:
    // Every title of the search screen, whoever is awaited.
    static constexpr std::string_view kSearchTitle = "Who is the bigger zonko?";
    static constexpr int kHistorySize = 3;

    MultiplayerMode mode() const { return _mode; }
    // Stores the mode and lays the screen out for it (every time, the same mode again included).
    virtual void mode(MultiplayerMode value);

    // Shows the friend history: the first min(3, stored) buttons with the names, most recent first; the
    // group hides when there is none.
    virtual void FeelHistory();
    // A history button: its name goes into the friend-nickname field and the tick moves onto it.
    virtual void OnHistoryClick(int32_t index);
    // The opponent is in the room: the players' cards replace the progress text; no cancelling now.
    virtual void AnotherUserConnected();
    // The opponent left before the match: the player may cancel again.
    virtual void AnotherUserLeave();

    // What the mode handler asks of the match; the two-player manager and the session listen.
    Engine::Event<MPGameSessionType> matchPhaseSet;  // the match phase becomes this
    Engine::Event<> matchScoresCleared;              // both match scores back to 0

    // ---- The screen's objects (scene-bound; unset ones are skipped) ------------------------------------

    Engine::Ref<Engine::GameObject> _panelPlayWithFriends;
    Engine::Ref<Engine::InputField> friendNickName;
    Engine::Ref<Engine::Button> _challengeBtn, _shareButton;
    Engine::Ref<Engine::Text> _noFriendHistory;
    Engine::Ref<Engine::GameObject> _grpHistory;
    std::array<Engine::Ref<Engine::Button>, kHistorySize> _historyFriendBtns;
    std::array<Engine::Ref<Engine::Text>, kHistorySize> _historyFriendNames;
    std::array<Engine::Ref<Engine::GameObject>, kHistorySize> _historyItemTickPosition;
    Engine::Ref<Engine::GameObject> _tickTransform;
    Engine::Ref<Engine::LayoutGroup> _myNicknameWithShare;
    Engine::Ref<Engine::GameObject> _randomFindWaitFriendScreen;
    std::vector<Engine::Ref<Engine::Text>> _randomFindFriendWatiTitle;
    std::string _randomFindBottom = "Looking for a zonko to race";
    std::string _randomWaitFriendBottom = "Waiting for your friend to turn up";
    Engine::Ref<WordProgress> _findWaitText;
    Engine::Ref<Engine::GameObject> _playerFindPanel;
    Engine::Ref<Engine::Button> _cancelFindMatchButton, _backButton;
    Engine::Ref<Engine::GameObject> _grpWinnerLoser;

protected:
    // The friend-nickname field starts empty each time the screen opens.
    void OnEnable() override;
    // The mode handler's random search: the same as the find-player button.
    virtual void StartRandomSearch();

private:
    void ShowSearch(MultiplayerMode waitingMode);
    void ShowFriendPanel();
    void HideFriendPanelAndSearch();
    // The cancel button shown and usable, or neither.
    void OfferCancel(bool offered);

    MultiplayerMode _mode = MultiplayerMode::None;
};

}  // namespace Tavrix::Game::Multiplayer
