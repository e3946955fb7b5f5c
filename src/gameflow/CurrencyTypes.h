#pragma once
// The lives economy's small vocabulary, shared by the session, the button dispatch and the screens.

#include <array>
#include <cstdint>

#include "foundation/EnumUtil.h"

namespace Tavrix::Game {

enum class Currency : int32_t { Life = 0, Banana = 1 };

enum class AddDeductAction : int32_t { Add = 0, Deduct = 1 };

// Why the get-more-lives screen was opened, and so where play continues once lives are back.
enum class LowOnLifeFor : int32_t {
    None = 0,
    TakeATest = 1,
    Multiplayer = 2,
    MultiplayerRematchRequest = 3,
    MultiplayerRematchAccept = 4,
    FindNew = 5,
};

// What the player left the app for.
enum class ApplicationResumeFrom : int32_t { None = 0, ShareMultiplayer = 1, ShareRegular = 2, ReviewApp = 3, FBLike = 4 };

// How a paid option on a fail screen is paid for.
enum class VideoLifeBaseReward : int32_t { None = 0, Video = 1, Life = 2 };

}  // namespace Tavrix::Game

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Currency> {
    using E = Tavrix::Game::Currency;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Life, "Life"}, {E::Banana, "Banana"}});
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::AddDeductAction> {
    using E = Tavrix::Game::AddDeductAction;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::Add, "Add"}, {E::Deduct, "Deduct"}});
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::LowOnLifeFor> {
    using E = Tavrix::Game::LowOnLifeFor;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"}, {E::TakeATest, "TakeATest"}, {E::Multiplayer, "Multiplayer"},
        {E::MultiplayerRematchRequest, "MultiplayerRematchRequest"},
        {E::MultiplayerRematchAccept, "MultiplayerRematchAccept"}, {E::FindNew, "FindNew"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::ApplicationResumeFrom> {
    using E = Tavrix::Game::ApplicationResumeFrom;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::None, "None"}, {E::ShareMultiplayer, "ShareMultiplayer"}, {E::ShareRegular, "ShareRegular"},
        {E::ReviewApp, "ReviewApp"}, {E::FBLike, "FBLike"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::VideoLifeBaseReward> {
    using E = Tavrix::Game::VideoLifeBaseReward;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::None, "None"}, {E::Video, "Video"}, {E::Life, "Life"}});
};
