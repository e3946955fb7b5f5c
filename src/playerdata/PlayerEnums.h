/*
 * Gives the player record's mode, status and achievement types fixed 32-bit numbers, adds a
 * selector for resets, and pairs every enumerator with its name through an EnumTraits
 * specialization. The save file holds the numbers, not the names, so an existing enumerator has to
 * keep its value: renumbering would change what older saves mean, while renaming leaves them
 * readable.
 */
#pragma once
// The enumerations the player record stores (as their numbers).

#include <array>
#include <cstdint>

#include "foundation/EnumUtil.h"

namespace Tavrix::Game {

enum class GameMode : int32_t { SinglePlayer = 0, Multiplayer = 1 };

enum class SinglePlayerStatus : int32_t { NewGame = 0, ResumeGame = 1 };

// The record keeps lists of these, saved as plain numbers: [2, 16] reads back as WayToGo and
// Awesome.
enum class Achievement : int32_t {
    GoodGoing = 0, KeepItUp = 1, WayToGo = 2, RiseAndShine = 3, OhYes = 4, Wow = 5, URock = 6, UDaMaan = 7,
    Crafty = 8, Egghead = 9, Expert = 10, Guru = 11, Pundit = 12, Wizard = 13, Master = 14, Genius = 15,
    Awesome = 16,
};

// The resets the player data manager offers.
enum class ResetType : int32_t { Full = 0, Progress = 1, GameFinishedOrStart = 2, LevelSpecific = 3 };

}  // namespace Tavrix::Game

// The specializations stand at global scope because Tavrix::Game does not enclose
// Tavrix::Core::Extension, where the template lives.
template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::GameMode> {
    using E = Tavrix::Game::GameMode;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::SinglePlayer, "SinglePlayer"}, {E::Multiplayer, "Multiplayer"}});
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::SinglePlayerStatus> {
    using E = Tavrix::Game::SinglePlayerStatus;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({{E::NewGame, "NewGame"}, {E::ResumeGame, "ResumeGame"}});
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Achievement> {
    using E = Tavrix::Game::Achievement;
    // Covers all 17 values, 0 to 16; a new enumerator needs its entry here as well.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::GoodGoing, "GoodGoing"}, {E::KeepItUp, "KeepItUp"}, {E::WayToGo, "WayToGo"},
        {E::RiseAndShine, "RiseAndShine"}, {E::OhYes, "OhYes"}, {E::Wow, "Wow"}, {E::URock, "URock"},
        {E::UDaMaan, "UDaMaan"}, {E::Crafty, "Crafty"}, {E::Egghead, "Egghead"}, {E::Expert, "Expert"},
        {E::Guru, "Guru"}, {E::Pundit, "Pundit"}, {E::Wizard, "Wizard"}, {E::Master, "Master"},
        {E::Genius, "Genius"}, {E::Awesome, "Awesome"},
    });
};

template <>
struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::ResetType> {
    using E = Tavrix::Game::ResetType;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::Full, "Full"}, {E::Progress, "Progress"}, {E::GameFinishedOrStart, "GameFinishedOrStart"},
        {E::LevelSpecific, "LevelSpecific"},
    });
};
