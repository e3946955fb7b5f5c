/*
 * Turns a JSON settings file into ServerSettings through two tables that tie a field name to a
 * struct member, one for whole numbers with their range, one for texts. LoadServerSettings reads
 * the file and passes its text to ParseServerSettings, which refuses unknown names first, then
 * checks the listed fields and copies them over the defaults. The first problem ends the parse
 * with a message and no settings. A new field needs a table row, or files that name it are
 * refused.
 */
#include "rooms/ServerSettings.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Zonko::Rooms {

namespace {

using nlohmann::json;

// Both min and max are themselves allowed.
struct NumberField {
    std::string_view name;
    int32_t ServerSettings::*member;
    int32_t min;
    int32_t max;
};
constexpr NumberField kNumberFields[] = {
    {"maxUsers", &ServerSettings::maxUsers, 1, 1'000'000},
    {"maxRooms", &ServerSettings::maxRooms, 1, 1'000'000},
    {"maxMessageBytes", &ServerSettings::maxMessageBytes, 64, 1 << 20},
    {"maxMessagesPerSecond", &ServerSettings::maxMessagesPerSecond, 1, 100'000},
    {"ioThreads", &ServerSettings::ioThreads, 0, 256},
    {"pollMicroseconds", &ServerSettings::pollMicroseconds, 0, 100'000},
    {"idleTimeoutMilliseconds", &ServerSettings::idleTimeoutMilliseconds, 200, 600'000},
};

struct TextField {
    std::string_view name;
    std::string ServerSettings::*member;
};
constexpr TextField kTextFields[] = {
    {"applicationId", &ServerSettings::applicationId},
    {"gameVersion", &ServerSettings::gameVersion},
};

// An empty field means the problem concerns the whole file: "node.json: is not a JSON object"
// against "node.json: field maxUsers: ...".
std::string Problem(std::string_view file, std::string_view field, std::string_view message) {
    return field.empty() ? fmt::format("{}: {}", file, message) : fmt::format("{}: field {}: {}", file, field, message);
}

bool IsKnown(std::string_view name) {
    for (const auto& field : kNumberFields)
        if (field.name == name) return true;
    for (const auto& field : kTextFields)
        if (field.name == name) return true;
    return false;
}

}  // namespace

LogSink StandardErrorLog() {
    return [](std::string_view line) { std::cerr << "zonko-rooms: " << line << '\n'; };
}

// Fields left out keep their defaults, so a node's file names only what it changes.
ServerSettingsResult ParseServerSettings(std::string_view file, std::string_view text) {
    // The false turns exceptions off; bad JSON comes back as a discarded value.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return {std::nullopt, Problem(file, {}, "is not a JSON object")};
    // A misspelt name is reported here, not silently left at its default.
    for (const auto& [name, value] : root.items())
        if (!IsKnown(name)) return {std::nullopt, Problem(file, name, "is not a known field")};
    ServerSettings settings;
    for (const auto& field : kNumberFields) {
        if (!root.contains(field.name)) continue;
        const json& value = root[std::string(field.name)];
        // Compared as 64 bits before narrowing: 4294967297 cut to 32 bits would become 1 and pass.
        // A value written as 4096.0 is refused, as it is not an integer in JSON terms.
        if (!value.is_number_integer() || value.get<int64_t>() < field.min || value.get<int64_t>() > field.max)
            return {std::nullopt,
                    Problem(file, field.name, fmt::format("must be a whole number from {} to {}", field.min, field.max))};
        settings.*field.member = value.get<int32_t>();
    }
    for (const auto& field : kTextFields) {
        if (!root.contains(field.name)) continue;
        const json& value = root[std::string(field.name)];
        if (!value.is_string() || value.get<std::string>().empty())
            return {std::nullopt, Problem(file, field.name, "must be a text that is not empty")};
        settings.*field.member = value.get<std::string>();
    }
    return {settings, {}};
}

// An empty file gives an empty text, which the parser refuses as not a JSON object.
ServerSettingsResult LoadServerSettings(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, Problem(path.string(), {}, "cannot be read (is it there?)")};
    std::ostringstream text;
    text << in.rdbuf();
    return ParseServerSettings(path.string(), text.str());
}

}  // namespace Zonko::Rooms
