#include "platform/services/JsonText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include <fmt/format.h>

namespace Engine {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// A text shown in a message, cut short.
std::string Shown(std::string_view text) {
    constexpr size_t kLongest = 24;
    return text.size() <= kLongest ? std::string(text) : std::string(text.substr(0, kLongest)) + "...";
}

// One open object or list while the text is scanned.
struct Open {
    bool object = false;
    bool expectsKey = false;
    std::set<std::string, std::less<>> keys;
};

class Scanner {
public:
    Scanner(std::string_view text, const JsonTextRules& rules) : _text(text), _rules(rules) {}

    std::optional<JsonTextProblem> Run() {
        for (size_t i = 0; i < _text.size(); ++i) {
            const char c = _text[i];
            if (c == '"') {
                const size_t end = StringEnd(i);
                if (end == std::string_view::npos) return std::nullopt;  // unclosed: the parser says so
                if (auto problem = OnString(i, end)) return problem;
                i = end;
            } else if (c == '{' || c == '[') {
                if (static_cast<int>(_open.size()) >= _rules.deepest)
                    return ProblemAt(_text, i, fmt::format("nested deeper than {} levels", _rules.deepest));
                _open.push_back({c == '{', c == '{', {}});
            } else if (c == '}' || c == ']') {
                if (_open.empty()) return std::nullopt;
                _open.pop_back();
            } else if (c == ',') {
                if (!_open.empty() && _open.back().object) _open.back().expectsKey = true;
            } else if (c == '-' || (c >= '0' && c <= '9')) {
                size_t end = i;
                while (end < _text.size() && IsNumberChar(_text[end])) ++end;
                if (auto problem = OnNumber(i, end)) return problem;
                i = end - 1;
            }
        }
        return std::nullopt;
    }

private:
    // The closing quote of the string opened at `open`.
    size_t StringEnd(size_t open) const {
        for (size_t i = open + 1; i < _text.size(); ++i) {
            if (_text[i] == '\\') ++i;
            else if (_text[i] == '"') return i;
        }
        return std::string_view::npos;
    }

    std::optional<JsonTextProblem> OnString(size_t open, size_t close) {
        if (_open.empty() || !_open.back().expectsKey) return std::nullopt;
        _open.back().expectsKey = false;
        if (!_rules.refuseRepeatedKeys) return std::nullopt;
        const std::string_view quoted = _text.substr(open, close - open + 1);
        std::string key(quoted.substr(1, quoted.size() - 2));
        if (key.find('\\') != std::string::npos) {
            const auto decoded = nlohmann::json::parse(quoted, nullptr, false);
            if (!decoded.is_string()) return std::nullopt;  // a bad escape: the parser says so
            key = decoded.get<std::string>();
        }
        if (_open.back().keys.insert(key).second) return std::nullopt;
        auto problem = ProblemAt(_text, open,
                                 fmt::format("the key \"{}\" is written twice in one object; only one may count", Shown(key)));
        problem.repeatedKey = true;
        return problem;
    }

    std::optional<JsonTextProblem> OnNumber(size_t start, size_t end) const {
        const std::string token(_text.substr(start, end - start));
        const double value = std::strtod(token.c_str(), nullptr);
        if (!std::isinf(value)) return std::nullopt;
        return ProblemAt(_text, start, fmt::format("the number {} is too large", Shown(token)));
    }

    std::string_view _text;
    const JsonTextRules& _rules;
    std::vector<Open> _open;
};

}  // namespace

std::string JsonTextProblem::Text() const { return fmt::format("line {}, column {}: {}", line, column, message); }

JsonTextProblem ProblemAt(std::string_view text, size_t offset, std::string message) {
    offset = std::min(offset, text.size());
    JsonTextProblem problem{1, 1, std::move(message)};
    for (size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++problem.line;
            problem.column = 1;
        } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++problem.column;
        }
    }
    return problem;
}

std::optional<JsonTextProblem> CheckJsonText(std::string_view text, const JsonTextRules& rules) {
    return Scanner(text, rules).Run();
}

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and points past Unicode are not UTF-8.
        constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < kLeast[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return false;
        i += length;
    }
    return true;
}

JsonTextProblem ParseProblem(std::string_view text, const nlohmann::detail::exception& error, size_t byte) {
    std::string message = error.what();
    // "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error …": the id and the
    // library's own position go, ours comes first.
    if (const size_t column = message.find("column "); column != std::string::npos) {
        if (const size_t colon = message.find(": ", column); colon != std::string::npos) message.erase(0, colon + 2);
    } else if (const size_t id = message.find("] "); id != std::string::npos) {
        message.erase(0, id + 2);
    }
    // The library counts the characters it read: the one it stopped at is the last of them.
    return ProblemAt(text, byte > 0 ? byte - 1 : 0, std::move(message));
}

}  // namespace Engine
