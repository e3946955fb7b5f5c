#pragma once
// Composes share texts from authored lines and hands them to the phone's share sheet.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/EnumUtil.h"
#include "foundation/Singleton.h"

namespace Tavrix::Game::Utility {

enum class ShareType : int32_t { FromGameWin = 0, FromGameLose = 1, FromMultiplayer = 2 };

class ShareManager : public Tavrix::Core::Singleton<ShareManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Utility.ShareManager";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<ShareManager>(Tavrix::Core::PersistentSingleton(true, true));

    // Shares the authored text of `type` with `msg` placed in it.
    virtual void NativeShare(ShareType type, const std::string& msg);
};

}  // namespace Tavrix::Game::Utility

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Utility::ShareType> {
    using E = Tavrix::Game::Utility::ShareType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::FromGameWin, "FromGameWin"}, {E::FromGameLose, "FromGameLose"}, {E::FromMultiplayer, "FromMultiplayer"},
    });
};
