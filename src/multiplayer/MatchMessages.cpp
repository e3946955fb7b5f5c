/*
 * Writes and reads the small texts that describe rooms and players, and sorts incoming match
 * messages. ProfileString and ParseProfileString share one layout, avatar, main score and nickname
 * joined by '&', so they must change together. Triage keeps no state and leaves acting on its
 * verdict to the caller.
 */
#include "multiplayer/MatchMessages.h"

#include <charconv>
#include <vector>

#include <fmt/format.h>

namespace Tavrix::Game::Multiplayer {

namespace {

// The whole field must be a number that fits: an empty field, "12a" or an overflowing value gives
// 0.
int32_t NumberOrZero(std::string_view field) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc{} && end == field.data() + field.size() ? value : 0;
}

bool HoldsInt(const MatchPayload& payload) { return std::holds_alternative<int32_t>(payload); }

}  // namespace

std::string_view RoomTypeValue(RoomType type) {
    return type == RoomType::Random ? kRandomRoomType : kFriendRoomType;
}

std::string LobbyPropertyName(RoomType type) { return fmt::format("{}Play", RoomTypeValue(type)); }

std::string ProfileString(const PlayerProfile& profile) {
    return fmt::format("{}&{}&{}", profile.avatar, profile.mainScore, profile.nickname);
}

// "3&250&Ann" gives avatar 3, score 250 and nickname Ann; "3&250" gives nothing. Fields after the
// third are ignored.
std::optional<PlayerProfile> ParseProfileString(std::string_view text) {
    std::vector<std::string_view> fields;
    for (size_t start = 0;;) {
        const size_t cut = text.find('&', start);
        fields.push_back(text.substr(start, cut == std::string_view::npos ? std::string_view::npos : cut - start));
        if (cut == std::string_view::npos) break;
        start = cut + 1;
    }
    if (fields.size() < 3) return std::nullopt;
    return PlayerProfile{NumberOrZero(fields[0]), NumberOrZero(fields[1]), std::string(fields[2])};
}

Verdict Triage(uint8_t code, const MatchPayload& payload, bool isMasterClient) {
    if (code > kHighestOPCode) return Verdict::Ignore;
    switch (static_cast<OPCode>(code)) {
        case OPCode::ScoreUpdate:
        case OPCode::OpponentFinalScore: return HoldsInt(payload) ? Verdict::Act : Verdict::WrongPayload;
        // The role is checked before the payload, so the master client ignores this message
        // whatever it carries.
        case OPCode::IndexSend:
            if (isMasterClient) return Verdict::Ignore;
            return HoldsInt(payload) ? Verdict::Act : Verdict::WrongPayload;
        case OPCode::GameStart: return isMasterClient ? Verdict::Ignore : Verdict::Act;
        case OPCode::OpponentReceivedIndex: return isMasterClient ? Verdict::Act : Verdict::Ignore;
        case OPCode::CheckOppBananas:
        case OPCode::OpponentLowOnBanana: return Verdict::Ignore;
        case OPCode::UpdateAvatarNMainScore:
            return std::holds_alternative<std::string>(payload) ? Verdict::Act : Verdict::WrongPayload;
        case OPCode::RematchRequest:
        case OPCode::RematchAccepted:
        case OPCode::RematchRejected: return Verdict::Act;
    }
    // Reached by a code within the limit that matches no case above.
    return Verdict::Ignore;
}

}  // namespace Tavrix::Game::Multiplayer
