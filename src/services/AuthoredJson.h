#pragma once
// Reading a validated authored JSON file (ads, achievements): every check throws a Problem naming the
// entry and the field, and Line turns it into the one line that stops the game (the settings file's
// reader words its problems with the same Line). The text itself is read under the game's JSON limits
// (Parse): a syntax error, a repeated key, a number too large or nesting too deep is named by line and
// column.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/EnumUtil.h"
#include "platform/services/JsonText.h"

namespace Tavrix::Game::Authored {

using nlohmann::json;

struct Problem {
    std::string entry;
    std::string field;
    std::string message;
};

// "<file>: entry <entry>: field <field>: <message>", leaving out what is empty.
inline std::string Line(std::string_view file, const Problem& problem) {
    std::string line(file);
    if (!problem.entry.empty()) line += ": entry " + problem.entry;
    if (!problem.field.empty()) line += ": field " + problem.field;
    return line + ": " + problem.message;
}

// An object with only the `known` fields (a misspelt name would silently keep a default).
inline void Object(const json& value, const std::string& entry, std::initializer_list<std::string_view> known) {
    if (!value.is_object()) throw Problem{entry, "", "must be an object"};
    for (const auto& [name, item] : value.items())
        if (std::find(known.begin(), known.end(), name) == known.end()) throw Problem{entry, name, "is not a known field"};
}

inline const json& Member(const json& object, const std::string& entry, std::string_view name) {
    const auto found = object.find(std::string(name));
    if (found == object.end()) throw Problem{entry, std::string(name), "is missing"};
    return *found;
}

// A whole number from `min` to `max`, checked before any conversion (a huge unsigned number would wrap).
inline bool IsWholeIn(const json& value, int64_t min, int64_t max) {
    if (value.is_number_unsigned()) {
        const uint64_t number = value.get<uint64_t>();
        return max >= 0 && number <= static_cast<uint64_t>(max) && (min <= 0 || number >= static_cast<uint64_t>(min));
    }
    return value.is_number_integer() && value.get<int64_t>() >= min && value.get<int64_t>() <= max;
}

inline double Number(const json& object, const std::string& entry, std::string_view name, double min, double max) {
    const json& value = Member(object, entry, name);
    if (!value.is_number() || !(value.get<double>() >= min && value.get<double>() <= max))
        throw Problem{entry, std::string(name), fmt::format("must be a number from {} to {}", min, max)};
    return value.get<double>();
}

inline int32_t Whole(const json& object, const std::string& entry, std::string_view name, int32_t min, int32_t max) {
    const json& value = Member(object, entry, name);
    if (!IsWholeIn(value, min, max))
        throw Problem{entry, std::string(name), fmt::format("must be a whole number from {} to {}", min, max)};
    return value.get<int32_t>();
}

inline bool Bool(const json& object, const std::string& entry, std::string_view name) {
    const json& value = Member(object, entry, name);
    if (!value.is_boolean()) throw Problem{entry, std::string(name), "must be true or false"};
    return value.get<bool>();
}

inline std::string Text(const json& object, const std::string& entry, std::string_view name, bool mayBeEmpty = false) {
    const json& value = Member(object, entry, name);
    if (!value.is_string() || (!mayBeEmpty && value.get<std::string>().empty()))
        throw Problem{entry, std::string(name), mayBeEmpty ? "must be a text" : "must be a non-empty text"};
    return value.get<std::string>();
}

// A text that may be left out (empty then).
inline std::string OptionalText(const json& object, const std::string& entry, std::string_view name) {
    return object.contains(std::string(name)) ? Text(object, entry, name) : std::string();
}

// An enumeration member by name.
template <typename E>
E Enum(const json& object, const std::string& entry, std::string_view name) {
    namespace EnumUtil = Tavrix::Core::Extension::EnumUtil;
    const json& value = Member(object, entry, name);
    E parsed{};
    if (!value.is_string() || !EnumUtil::TryParse(value.get<std::string>(), parsed)) {
        const auto options = EnumUtil::GetValues<E>();
        // A long list (the pictures, say) would bury the line; the name is looked up where it is defined.
        if (options.size() > 12) throw Problem{entry, std::string(name), "is not a known name: " + value.dump()};
        std::string names;
        for (const E option : options) names += (names.empty() ? "" : ", ") + EnumUtil::ToString(option);
        throw Problem{entry, std::string(name), "must be one of " + names};
    }
    return parsed;
}

// The file's text as a JSON object, or the problem: "<file>: line L, column C: …" for the text itself.
struct Parsed {
    json root;
    std::string problem;
};
inline Parsed Parse(std::string_view file, std::string_view text) {
    auto parsed = Engine::ParseJsonText<json>(text);
    if (parsed.problem) return {json(), std::string(file) + ": " + parsed.problem->Text()};
    if (!parsed.value.is_object()) return {json(), std::string(file) + ": is not a JSON object"};
    return {std::move(parsed.value), {}};
}

// Parses `text` and runs `read` on it; the problem's line when anything is wrong.
template <typename Read>
std::string ReadAuthored(std::string_view file, std::string_view text, Read&& read) {
    const Parsed parsed = Parse(file, text);
    if (!parsed.problem.empty()) return parsed.problem;
    try {
        read(parsed.root);
    } catch (const Problem& problem) {
        return Line(file, problem);
    }
    return {};
}

}  // namespace Tavrix::Game::Authored
