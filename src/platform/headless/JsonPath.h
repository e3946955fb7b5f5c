#pragma once
// How `expect` addresses into the dumped JSON.
//
//   path    := step ( '.' key | '[' index ']' | '[' "quoted key" ']' )*
//   key     := any characters but '.', '[', ']' and spaces    (so "Demo/Buttons/Play" is one key)
//   index   := a decimal array index, 0-based
//
//   player.totalLives      tappables[0].label      objects.Demo/Counter.text
//   objects["Demo/Odd.Name"].active     (a quoted key for names with dots, brackets or spaces)

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

struct JsonPathResult {
    const nlohmann::json* value = nullptr;  // what the path names inside the document; null on error
    std::string error;                      // why it names nothing ("no member \"x\" in player", …)
};

// VALUE as a script writes it: JSON (within the game's JSON limits), else the bare text as a string.
struct ScriptValueResult {
    nlohmann::json value;  // discarded on error
    std::string error;     // why the text is neither: nested too deep, a number too large, not UTF-8 text
};
ScriptValueResult ParseScriptValue(std::string_view text);

// Finds `path` in `document`; the result points into `document`.
JsonPathResult ResolveJsonPath(const nlohmann::json& document, std::string_view path);

// `expected` written in a script: JSON (strings quoted), else the bare text as a string. A string in the
// state also matches the bare text ("expect counter.text 3" with the text "3"); numbers match within a
// millionth.
bool MatchesExpected(const nlohmann::json& actual, std::string_view expectedText);

}  // namespace Engine
