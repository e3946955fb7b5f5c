#pragma once
// Shared set-up of the foundation tests: a world of their own (so the registry, the logs and the shared
// cursor lists start empty) with a wall clock that reads 14:05:09.087 local time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "foundation/Log.h"
#include "platform/WallClock.h"
#include "platform/World.h"

class FoundationTest : public ::testing::Test {
protected:
    FoundationTest() {
        world.SetWallClock(std::make_unique<Engine::FixedWallClock>(
            Engine::WallClock::FromCivil({2024, 3, 1, 14, 5, 9, 87})));
    }

    // The on-screen log holds `line` ("w: @ …" without colour tags) as one of its lines.
    static bool Logged(std::string_view line) {
        const std::string tagged = "<color=#ffffffff>" + std::string(line) + "</color>\n";
        return Tavrix::Core::Utility::Log::logDataOnScreen().find(tagged) != std::string::npos;
    }
    static bool LogMentions(std::string_view text) {
        return Tavrix::Core::Utility::Log::logDataOnScreen().find(text) != std::string::npos;
    }

    Engine::World world;
};
