// The games identity: made once and kept; a damaged file means a fresh identity, never a crash.

#include <gtest/gtest.h>

#include "platform/services/DataFolder.h"
#include "platform/services/GamesIdentity.h"

namespace {

using namespace Engine;

TEST(GamesIdentity, IsMadeOnceAndKept) {
    MemoryDataFolder folder;
    const auto first = LoadOrMakeGamesIdentity(folder);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->playerId.size(), 32u);
    EXPECT_EQ(first->secret.size(), 64u);
    // The second call on the same folder must read back what the first one stored, so equal values
    // show that the identity was written and not just made.
    const auto again = LoadOrMakeGamesIdentity(folder);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->playerId, first->playerId);
    EXPECT_EQ(again->secret, first->secret);
    // A separate, empty folder gives another player id, so the id is not a constant. The temporary
    // folder lives until the end of this full expression, long enough for the call.
    EXPECT_NE(LoadOrMakeGamesIdentity(*std::make_unique<MemoryDataFolder>())->playerId, first->playerId);

    MemoryDataFolder readOnly;
    readOnly.failWrites = true;
    EXPECT_FALSE(LoadOrMakeGamesIdentity(readOnly)) << "an identity the next start would forget is not used";
}

TEST(GamesIdentity, ADamagedFileGivesAFreshIdentity) {
    // The cases go from text that is no JSON, over a wrong root type, wrong member types and wrong
    // lengths, to a well-formed playerId whose secret is absent.
    const char* damaged[] = {
        "", "{", "[]", R"({"playerId": 5, "secret": "x"})", R"({"playerId": "ABC", "secret": "def"})",
        R"({"playerId": "0123456789abcdef0123456789abcdef"})",
    };
    for (const char* text : damaged) {
        MemoryDataFolder folder;
        folder.Write(kGamesIdentityFile, text);
        const auto identity = LoadOrMakeGamesIdentity(folder);
        ASSERT_TRUE(identity) << text;
        EXPECT_EQ(identity->secret.size(), 64u) << text;
        EXPECT_EQ(LoadOrMakeGamesIdentity(folder)->secret, identity->secret) << "the fresh one is kept: " << text;
    }
}

}  // namespace
