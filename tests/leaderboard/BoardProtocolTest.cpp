// The leaderboard's frames keep what they carry: 64-bit scores of either sign, a standing with and
// without the player's own line; and they are told apart from the rooms' frames.

#include <gtest/gtest.h>

#include <limits>

#include "leaderboard/BoardProtocol.h"

namespace {

using namespace Zonko::Leaderboard;

TEST(BoardProtocol, ScoresAndStandingsRoundTrip) {
    const BoardStanding withOwn{"zonko.highscore", {{1, "Mara", 1950, false}, {2, "Kim", 1210, true}}, BoardLine{2, "Kim", 1210, true}};
    const BoardStanding empty{"zonko.bananas", {}, std::nullopt};
    for (const auto& standing : {withOwn, empty}) {
        for (const int64_t score : {int64_t{0}, int64_t{-1}, std::numeric_limits<int64_t>::max(), int64_t{1} << 40}) {
            auto out = BoardWriter(BoardOp::StandingIs);
            WriteI64(out, score);
            WriteStanding(out, standing);
            const auto frame = out.take();
            auto in = BoardReader(frame);
            ASSERT_TRUE(in.ok());
            EXPECT_EQ(OpOf(in), BoardOp::StandingIs);
            EXPECT_EQ(ReadI64(in), score);
            EXPECT_EQ(ReadStanding(in), standing);
            EXPECT_TRUE(in.done());
        }
    }
}

TEST(BoardProtocol, ARoomFrameIsNoLeaderboardFrame) {
    const auto room = Zonko::Rooms::Writer(Zonko::Rooms::Op::Hello).take();
    EXPECT_FALSE(BoardReader(room).ok());
    const auto board = BoardWriter(BoardOp::SignIn).take();
    EXPECT_FALSE(Zonko::Rooms::Reader(board).ok());
}

}  // namespace
