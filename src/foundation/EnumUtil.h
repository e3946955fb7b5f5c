#pragma once
// Enumerations by name. Every enum the game shows, logs, sends or stores lists its members once, in a
// specialisation of EnumTraits right after the enum, and gets GetValues / ToString / TryParse from it:
//
//   namespace Tavrix::Game { enum class Mood : int32_t { Calm = 0, Cross = 1 }; }
//   template <>
//   struct Tavrix::Core::Extension::EnumTraits<Tavrix::Game::Mood> {
//       static constexpr auto entries = std::to_array<EnumEntry<Tavrix::Game::Mood>>({
//           {Tavrix::Game::Mood::Calm, "Calm"},
//           {Tavrix::Game::Mood::Cross, "Cross"},
//       });
//   };
//
// The specialisation is written at global scope (or inside namespace Tavrix::Core::Extension), so an enum
// declared inside another namespace closes it first, as above.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Tavrix::Core::Extension {

// One member of an enumeration with the name it is shown, logged and stored under.
template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// No table by default; specialise with `static constexpr ... entries` (any order, unique names).
template <typename E>
struct EnumTraits {};

// An enumeration that has a name table.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::entries; };

namespace EnumUtil {

// A new list of every member of E, in ascending order of value.
template <NamedEnum E>
std::vector<E> GetValues();

// The member's name; a value without a name gives its number ("7"), so nothing is ever lost in a log.
template <NamedEnum E>
std::string ToString(E value);

// The member named exactly `name` (case-sensitive, names only: files store names, never numbers).
// False, leaving `value` unchanged, when no member has that name.
template <NamedEnum E>
bool TryParse(std::string_view name, E& value);

}  // namespace EnumUtil

// ---- implementation --------------------------------------------------------------------------------

template <NamedEnum E>
std::vector<E> EnumUtil::GetValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTraits<E>::entries) values.push_back(entry.value);
    std::stable_sort(values.begin(), values.end(), [](E a, E b) {
        return static_cast<std::underlying_type_t<E>>(a) < static_cast<std::underlying_type_t<E>>(b);
    });
    return values;
}

template <NamedEnum E>
std::string EnumUtil::ToString(E value) {
    for (const auto& entry : EnumTraits<E>::entries)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E>
bool EnumUtil::TryParse(std::string_view name, E& value) {
    for (const auto& entry : EnumTraits<E>::entries) {
        if (entry.name == name) {
            value = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace Tavrix::Core::Extension
