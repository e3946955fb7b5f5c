/*
 * Looks up one value in a JSON document by a textual path and compares values with text written in
 * a script. A path is first split completely into steps, so a malformed one fails before the
 * document is touched; the steps are then followed one by one from the root. Failures come back as
 * messages that quote the part of the path that led there. Comparison reads the expected text as
 * JSON first and falls back to plain text.
 */
#include "platform/headless/JsonPath.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/services/JsonText.h"

namespace Engine {

using nlohmann::json;

namespace {

// Either an index or a key, as `isIndex` says; the other member keeps its default.
struct Step {
    bool isIndex = false;
    std::string key;
    size_t index = 0;
    size_t start = 0;  // where the step begins in the path: the part before it is what it looks into
};

bool IsKeyChar(char c) { return c != '.' && c != '[' && c != ']' && !std::isspace(static_cast<unsigned char>(c)); }
bool IsDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The ']' that closes the '[' at `open`, skipping over a quoted name.
size_t FindClose(std::string_view path, size_t open) {
    // Inside quotes a ']' is part of the name, as in ["a]b"], and a backslash skips the next
    // character so that \" does not end the name.
    bool quoted = false;
    for (size_t i = open + 1; i < path.size(); ++i) {
        if (quoted && path[i] == '\\') ++i;
        else if (path[i] == '"') quoted = !quoted;
        else if (!quoted && path[i] == ']') return i;
    }
    return std::string_view::npos;
}

// Splits the path into steps; nothing and an `error` when it is not well formed.
std::optional<std::vector<Step>> Parse(std::string_view path, std::string& error) {
    const auto fail = [&error](std::string message) -> std::optional<std::vector<Step>> {
        error = std::move(message);
        return std::nullopt;
    };
    std::vector<Step> steps;
    size_t pos = 0;
    // The second condition lets an empty path enter the loop once, where it fails as a missing
    // name instead of yielding no steps.
    while (pos < path.size() || steps.empty()) {
        // Taken before the dot is skipped, so in list[2].name the last step starts at 7 and its
        // owner reads list[2].
        const size_t start = pos;
        if (pos < path.size() && path[pos] == '[') {
            const size_t close = FindClose(path, pos);
            if (close == std::string_view::npos) return fail("an unclosed '[' in " + std::string(path));
            const std::string_view inside = path.substr(pos + 1, close - pos - 1);
            if (IsDigits(inside)) {
                size_t index = 0;
                const auto [end, failed] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
                // The text is all digits here, so the conversion can fail only by overflowing
                // size_t.
                if (failed != std::errc() || end != inside.data() + inside.size())
                    return fail("[" + std::string(inside) + "] is too large an index");
                steps.push_back({true, {}, index, start});
            } else {
                // Parsing the quoted name as JSON decodes its escapes; with exceptions off, bad
                // text gives a discarded value, which is not a string.
                const json key = json::parse(inside, nullptr, false);
                if (!key.is_string()) return fail("[" + std::string(inside) + "] is neither an index nor a quoted name");
                steps.push_back({false, key.get<std::string>(), 0, start});
            }
            pos = close + 1;
            continue;
        }
        // Every name but the first needs a dot before it: a[0]b is refused at the b, and a
        // trailing dot ends as a missing name.
        if (!steps.empty()) {
            if (path[pos] != '.') return fail("unexpected '" + std::string(1, path[pos]) + "' in " + std::string(path));
            ++pos;
        }
        const size_t keyStart = pos;
        while (pos < path.size() && IsKeyChar(path[pos])) ++pos;
        if (pos == keyStart) return fail("a missing name in " + std::string(path.empty() ? "an empty path" : path));
        steps.push_back({false, std::string(path.substr(keyStart, pos - keyStart)), 0, start});
    }
    return steps;
}

std::string Owner(std::string_view path, const Step& step) {
    return step.start == 0 ? "the dump" : std::string(path.substr(0, step.start));
}

// The tolerance grows with the larger magnitude but never drops below 1e-6, so 1000 accepts a
// difference of 0.001.
bool NumbersClose(double a, double b) { return std::fabs(a - b) <= 1e-6 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

}  // namespace

JsonPathResult ResolveJsonPath(const json& document, std::string_view path) {
    std::string error;
    const auto steps = Parse(path, error);
    if (!steps) return {nullptr, error};
    const json* current = &document;
    for (const Step& step : *steps) {
        if (step.isIndex) {
            if (!current->is_array()) return {nullptr, Owner(path, step) + " is not a list"};
            if (step.index >= current->size())
                return {nullptr, "index " + std::to_string(step.index) + " is past the end of " + Owner(path, step) +
                                     " (" + std::to_string(current->size()) + " entries)"};
            current = &(*current)[step.index];
        } else {
            auto it = current->is_object() ? current->find(step.key) : current->end();
            if (!current->is_object() || it == current->end())
                return {nullptr, "no member \"" + step.key + "\" in " + Owner(path, step)};
            current = &*it;
        }
    }
    // Points into `document`, which must outlive the result. A member holding JSON null still
    // gives a non-null pointer, unlike a failed lookup.
    return {current, {}};
}

ScriptValueResult ParseScriptValue(std::string_view text) {
    if (!IsUtf8(text)) return {json(json::value_t::discarded), "the value is not UTF-8 text"};
    auto parsed = ParseJsonText<json>(text);
    if (!parsed.problem) return {std::move(parsed.value), {}};
    // A value that is not JSON is the text itself (a screen's name, say); one past the limits is refused.
    if (parsed.problem->kind == JsonTextProblem::Kind::Syntax) return {json(std::string(text)), {}};
    return {json(json::value_t::discarded), "the value: " + parsed.problem->Text()};
}

// The text 5 matches the number 5 as JSON and the string "5" through the raw comparison at the
// end. Two numbers are settled by tolerance alone, and text that was refused as a value can still
// equal a string.
bool MatchesExpected(const json& actual, std::string_view expectedText) {
    const json expected = ParseScriptValue(expectedText).value;
    if (!expected.is_discarded()) {
        if (actual.is_number() && expected.is_number()) return NumbersClose(actual.get<double>(), expected.get<double>());
        if (actual == expected) return true;
    }
    return actual.is_string() && actual.get_ref<const std::string&>() == expectedText;
}

}  // namespace Engine
