#pragma once
// JSON text from outside the program (the save file, the authored data, a script's values), read under
// the game's limits: nesting no deeper than a record ever needs, numbers within the range of a double,
// optionally no key written twice in one object. Every problem names the line and column where it is.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Deeper than any file the game writes or ships (a catalogue nests six levels); a deeper text is
// refused before it is parsed, so no reader, copy or dump of it can run out of stack.
inline constexpr int kDeepestJson = 64;

struct JsonTextRules {
    int deepest = kDeepestJson;
    bool refuseRepeatedKeys = true;  // the parser would keep the last one silently
};

struct JsonTextProblem {
    size_t line = 1;    // from 1
    size_t column = 1;  // from 1, in characters
    std::string message;
    bool repeatedKey = false;  // the problem is a key written twice in one object

    // "line 3, column 14: <message>"
    std::string Text() const;
};

// The problem at byte `offset` of `text` (an offset past the end is the end).
JsonTextProblem ProblemAt(std::string_view text, size_t offset, std::string message);

// What the JSON library would take but the game must not: nesting past `rules.deepest`, a number too
// large for a double, a repeated key. Nothing when none is found; syntax is left to the parser.
std::optional<JsonTextProblem> CheckJsonText(std::string_view text, const JsonTextRules& rules = {});

// True when `text` is well-formed UTF-8 (what a JSON text, and so the save file, must hold).
bool IsUtf8(std::string_view text);

// The library's parse error as a problem at its place (its own position prefix dropped).
JsonTextProblem ParseProblem(std::string_view text, const nlohmann::detail::exception& error, size_t byte);

template <typename Json>
struct JsonTextResult {
    Json value;                              // discarded when there is a problem
    std::optional<JsonTextProblem> problem;
};

// Parses `text` under `rules`; `callback` as the library's parser callback (it may observe, not filter).
template <typename Json>
JsonTextResult<Json> ParseJsonText(std::string_view text, const JsonTextRules& rules = {},
                                   typename Json::parser_callback_t callback = nullptr) {
    if (auto problem = CheckJsonText(text, rules)) return {Json(Json::value_t::discarded), std::move(problem)};
    try {
        return {Json::parse(text, std::move(callback)), std::nullopt};
    } catch (const typename Json::parse_error& error) {
        return {Json(Json::value_t::discarded), ParseProblem(text, error, error.byte)};
    } catch (const typename Json::exception& error) {
        return {Json(Json::value_t::discarded), ParseProblem(text, error, 0)};
    }
}

}  // namespace Engine
