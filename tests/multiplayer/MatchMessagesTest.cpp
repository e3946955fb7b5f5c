// What crosses between the two phones: the profile string both ways and which events a peer acts on.

#include <gtest/gtest.h>

#include "multiplayer/MatchMessages.h"

namespace {

using namespace Tavrix::Game::Multiplayer;

// The fields are joined by '&' in a fixed order. The second profile shows that a zero and a
// nickname with a space in it survive the round trip.
TEST(ProfileString, TravelsBothWays) {
    const PlayerProfile kim{3, 120, "Kim"};
    EXPECT_EQ(ProfileString(kim), "3&120&Kim");
    EXPECT_EQ(ParseProfileString("3&120&Kim"), kim);
    const PlayerProfile thirteen{7, 0, "Thirteen char"};
    EXPECT_EQ(ParseProfileString(ProfileString(thirteen)), thirteen);
}

// Parsing forgives bad numbers but not missing fields. "3&120&" still has a third field, an empty
// one, so it is read, while "3&120" is dropped.
TEST(ProfileString, ReadsWhatAPeerGetsWrong) {
    struct Case {
        const char* text;
        std::optional<PlayerProfile> read;
    };
    const Case cases[] = {
        {"x&120&Kim", PlayerProfile{0, 120, "Kim"}},   // a number that does not parse reads as 0
        {"3&12a&Kim", PlayerProfile{3, 0, "Kim"}},
        {"3&120&", PlayerProfile{3, 120, ""}},
        {"3&120&Tom&Jerry", PlayerProfile{3, 120, "Tom"}},  // a nickname with '&' arrives cut
        {"3&120", std::nullopt},                             // too few fields: dropped
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseProfileString(c.text), c.read) << c.text;
}

// The verdict depends on the code, the kind of payload and whether the receiver is the master.
// Codes 2 and 3 are for the other peer and 4 is for the master. Codes 0, 1 and 3 need a number and
// 10 needs text. Codes that are not acted on, such as 8 or 255, are ignored.
TEST(MatchEvents, APeerActsOnlyOnWhatIsMeantForIt) {
    const MatchPayload none, score = int32_t{40}, text = std::string("1&2&Kim");
    struct Case {
        uint8_t code;
        MatchPayload payload;
        bool master;
        Verdict verdict;
    };
    const Case cases[] = {
        {0, score, false, Verdict::Act},         {0, text, false, Verdict::WrongPayload},
        {1, score, true, Verdict::Act},          {1, none, true, Verdict::WrongPayload},
        {2, none, false, Verdict::Act},          {2, none, true, Verdict::Ignore},
        {3, score, false, Verdict::Act},         {3, score, true, Verdict::Ignore},
        {3, text, false, Verdict::WrongPayload}, {4, none, true, Verdict::Act},
        {4, none, false, Verdict::Ignore},       {5, none, false, Verdict::Act},
        {8, none, false, Verdict::Ignore},       {9, none, true, Verdict::Ignore},
        {10, text, false, Verdict::Act},         {10, score, false, Verdict::WrongPayload},
        {11, none, false, Verdict::Ignore},      {255, score, true, Verdict::Ignore},
    };
    // The code is cast to int because a uint8_t would be printed as a character.
    for (const auto& c : cases)
        EXPECT_EQ(Triage(c.code, c.payload, c.master), c.verdict) << "code " << int(c.code) << " master " << c.master;
}

// The prefix for friend rooms is "friend", not the enumerator's name, so renaming the enumerator
// must not change the listed text.
TEST(MatchRooms, TheLobbyListsTheTypeFollowedByPlay) {
    EXPECT_EQ(LobbyPropertyName(RoomType::Random), "randomPlay");
    EXPECT_EQ(LobbyPropertyName(RoomType::PlayWithFriends), "friendPlay");
}

}  // namespace
