#pragma once
// The session controller: the question in play, the level size and the game clock.

#include <cstdint>
#include <string_view>

#include "foundation/Singleton.h"

namespace Tavrix::Game {

class GameManager : public Tavrix::Core::Singleton<GameManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.GameManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<GameManager>(Tavrix::Core::PersistentSingleton(true, true));

    // The list position of the question in play, copied from the record when it is chosen.
    int32_t currentQuestionIndex = 0;
    // Questions per level.
    int32_t noOfQuestionInALevel = 10;
};

}  // namespace Tavrix::Game
