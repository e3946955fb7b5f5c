#pragma once
// What crosses between the two phones of a match: the event codes, their payloads, the profile string,
// the room properties and options, and the enumerations the two-player screens share. Both phones run
// this same code, so every rule holds for sender and receiver alike; nothing here touches the network.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/EnumUtil.h"
#include "rooms/Protocol.h"

namespace Tavrix::Game::Multiplayer {

// The event code; every event carries one and at most one payload.
enum class OPCode : uint8_t {
    ScoreUpdate = 0,             // int: the sender's whole match score
    OpponentFinalScore = 1,      // int: the sender's final match score
    GameStart = 2,               // none; sent by the master client only
    IndexSend = 3,               // int: the first question of the match's set; master client only
    OpponentReceivedIndex = 4,   // none; the other peer only
    RematchRequest = 5,          // none
    RematchAccepted = 6,         // none
    RematchRejected = 7,         // none
    CheckOppBananas = 8,         // never sent
    OpponentLowOnBanana = 9,     // never sent
    UpdateAvatarNMainScore = 10, // text: the profile string
};
inline constexpr uint8_t kHighestOPCode = 10;

// An event's payload, as the room service carries it: nothing, a 32-bit integer, or a text.
using MatchPayload = Zonko::Rooms::EventPayload;

enum class RoomType : int32_t { Random = 0, PlayWithFriends = 1 };
enum class MPGameSessionType : int32_t { Loby = 0, Searching = 1, WaitingForId = 2, InSession = 3, Result = 4, Disconncted = 5 };
enum class MultiplayerGameplayType : int32_t { Person = 0, AI = 1 };
enum class MultiplayerSecondPlayerJoinStatus : int32_t { Joined = 0, NotJoined = 1 };

// The game version both phones announce; only equal versions meet.
inline constexpr std::string_view kGameVersion = "2.0";

// ---- rooms ---------------------------------------------------------------------------------------------

inline constexpr std::string_view kRoomTypeKey = "type";
inline constexpr std::string_view kRandomRoomType = "random";
inline constexpr std::string_view kFriendRoomType = "friend";

// The room's "type" value for `type`.
std::string_view RoomTypeValue(RoomType type);
// The one custom property name the lobby lists for a room: its type value followed by "Play".
std::string LobbyPropertyName(RoomType type);

// The options of every room the game creates: two players, open and visible, a dropped player keeps
// its place for a second, an empty room goes at once.
inline constexpr Zonko::Rooms::RoomOptions kMatchRoomOptions{
    .maxPlayers = 2, .isOpen = true, .isVisible = true, .playerTtlMs = 1000, .emptyRoomTtlMs = 0};

// ---- the profile string ----------------------------------------------------------------------------------

// What the profile string carries: the avatar drawn for this showing, the persistent main score, the
// nickname.
struct PlayerProfile {
    int32_t avatar = 0;
    int32_t mainScore = 0;
    std::string nickname;

    bool operator==(const PlayerProfile&) const = default;
};

// "avatar&score&nickname".
std::string ProfileString(const PlayerProfile& profile);
// Splits at every '&': numbers that do not parse read as 0, the third field is taken as it is; fewer
// than three fields is a fault of the peer (nothing). A nickname holding '&' arrives cut there.
std::optional<PlayerProfile> ParseProfileString(std::string_view text);

// ---- receiving -------------------------------------------------------------------------------------------

// What the dispatch does with a received event.
enum class Verdict {
    Act,          // handle it
    Ignore,       // a code nothing answers, or a handshake code at the wrong peer
    WrongPayload  // the peer sent a payload of the wrong type: drop the event
};

// Whether the local peer (the room's master client or not) acts on `code` carrying `payload`.
Verdict Triage(uint8_t code, const MatchPayload& payload, bool isMasterClient);

}  // namespace Tavrix::Game::Multiplayer

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Multiplayer::OPCode> {
    using E = Tavrix::Game::Multiplayer::OPCode;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::ScoreUpdate, "ScoreUpdate"}, {E::OpponentFinalScore, "OpponentFinalScore"}, {E::GameStart, "GameStart"},
        {E::IndexSend, "IndexSend"}, {E::OpponentReceivedIndex, "OpponentReceivedIndex"},
        {E::RematchRequest, "RematchRequest"}, {E::RematchAccepted, "RematchAccepted"},
        {E::RematchRejected, "RematchRejected"}, {E::CheckOppBananas, "CheckOppBananas"},
        {E::OpponentLowOnBanana, "OpponentLowOnBanana"}, {E::UpdateAvatarNMainScore, "UpdateAvatarNMainScore"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Multiplayer::MPGameSessionType> {
    using E = Tavrix::Game::Multiplayer::MPGameSessionType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Loby, "Loby"}, {E::Searching, "Searching"}, {E::WaitingForId, "WaitingForId"},
        {E::InSession, "InSession"}, {E::Result, "Result"}, {E::Disconncted, "Disconncted"},
    });
};
