// Handing over to a sibling program that is not there: the process goes on and hears why, in one line.

#include <gtest/gtest.h>

#include "platform/ProgramHandOver.h"

TEST(ProgramHandOver, AMissingProgramLeavesTheProcessRunningWithTheReason) {
    const std::string reason = Engine::HandOverTo("zonko-no-such-program", {"zonko-no-such-program", "--help"});
    EXPECT_TRUE(reason.starts_with("cannot start /")) << reason;
    EXPECT_NE(reason.find("/zonko-no-such-program: No such file or directory"), std::string::npos) << reason;
}
