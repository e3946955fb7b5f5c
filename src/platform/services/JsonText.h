#pragma once
// JSON text from outside the program (the save file, the authored data, a script's values), read under
// the game's limits: nesting no deeper than a record ever needs, numbers within the range of a double,
// optionally no key written twice in one object. Every problem names the line and column where it is.
// The reader is the game's own: the catalogues are most of what a start reads, and the library's parser,
// with a separate pass for the limits, took most of the start-up.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Deeper than any file the game writes or ships (a catalogue nests six levels); a deeper text is
// refused where it goes too deep, so neither the reader nor any copy or dump of its value can run out
// of stack.
inline constexpr int kDeepestJson = 64;

struct JsonTextRules {
    int deepest = kDeepestJson;
    // A key written twice in one object: refused, or else the last one counts, as in the library's parser.
    bool refuseRepeatedKeys = true;
    // Told of each key that is not refused although written twice, with its depth as the callback
    // below counts it, before the callback sees the key.
    std::function<void(int depth, std::string_view key)> repeatedKey;
};

struct JsonTextProblem {
    enum class Kind {
        Syntax,       // not JSON at all
        TooDeep,      // nested past the rules' depth
        TooLarge,     // a number past the range of a double
        RepeatedKey,  // a key written twice in one object
    };

    size_t line = 1;    // from 1
    size_t column = 1;  // from 1, in characters
    std::string message;
    Kind kind = Kind::Syntax;

    // "line 3, column 14: <message>"
    std::string Text() const;
};

// True when `text` is well-formed UTF-8 (what a JSON text, and so the save file, must hold).
bool IsUtf8(std::string_view text);

template <typename Json>
struct JsonTextResult {
    Json value;                              // discarded when there is a problem
    std::optional<JsonTextProblem> problem;  // the first one in the text
};

// Reads `text` under `rules` in one pass, syntax and limits alike, and stops at its first problem.
// `callback` sees what the library's parser callback would see (it may observe, not filter). Read for
// nlohmann::json and nlohmann::ordered_json.
template <typename Json>
JsonTextResult<Json> ParseJsonText(std::string_view text, const JsonTextRules& rules = {},
                                   const typename Json::parser_callback_t& callback = nullptr);

}  // namespace Engine
