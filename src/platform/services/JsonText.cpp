#include "platform/services/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using Kind = JsonTextProblem::Kind;

// The length of the UTF-8 sequence that starts at `at`, or 0 when it is ill-formed there.
size_t Utf8SequenceLength(const char* at, const char* end) {
    const auto lead = static_cast<unsigned char>(*at);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || static_cast<size_t>(end - at) < length) return 0;
    uint32_t point = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(at[k]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and points past Unicode are not UTF-8.
    constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return 0;
    return length;
}

// A text shown in a message, cut short.
std::string Shown(std::string_view text) {
    constexpr size_t kLongest = 24;
    return text.size() <= kLongest ? std::string(text) : std::string(text.substr(0, kLongest)) + "...";
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendUtf8(std::string& out, uint32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The keys of one object being read, each with the place of its member: a glance along the few a
// record has, a hash once there are more, so a hostile object of many keys costs no more than its size.
class KeysSeen {
public:
    // The member that already has `key`, or none (and `key` is now the next member's).
    std::optional<size_t> Find(std::string_view key) {
        if (_many.empty()) {
            for (size_t i = 0; i < _few.size(); ++i)
                if (_few[i] == key) return i;
            if (_few.size() < kFew) {
                _few.push_back(key);
                return std::nullopt;
            }
            for (size_t i = 0; i < _few.size(); ++i) _many.emplace(_few[i], i);
        }
        const auto [it, added] = _many.emplace(key, _many.size());
        return added ? std::nullopt : std::optional(it->second);
    }

    void Clear() {
        _few.clear();
        _many.clear();
    }

private:
    static constexpr size_t kFew = 24;
    std::vector<std::string_view> _few;
    std::unordered_map<std::string_view, size_t> _many;
};

// The problem at byte `offset` of `text` (an offset past the end is the end).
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

// Thrown once the problem is noted; only the reader's own entry catches it.
struct Stopped {};

template <typename Json>
class Reader {
public:
    using Event = typename Json::parse_event_t;

    Reader(std::string_view text, const JsonTextRules& rules, const typename Json::parser_callback_t& callback)
        : _text(text), _at(text.data()), _end(text.data() + text.size()), _rules(rules), _callback(callback) {}

    JsonTextResult<Json> Run() {
        try {
            SkipByteOrderMark();
            Json value = Value(0, "value");
            SkipSpace();
            if (_at != _end) Fail(_at, Kind::Syntax, Unexpected("value", "end of input"));
            return {std::move(value), std::nullopt};
        } catch (const Stopped&) {
            return {Json(Json::value_t::discarded), std::move(_problem)};
        }
    }

private:
    using Members = std::vector<std::pair<std::string, Json>>;

    [[noreturn]] void Fail(const char* at, Kind kind, std::string message) {
        _problem = ProblemAt(_text, static_cast<size_t>(at - _text.data()), std::move(message));
        _problem->kind = kind;
        throw Stopped{};
    }

    // "syntax error while parsing object - unexpected ','; expected '}'"
    std::string Unexpected(std::string_view parsing, std::string_view expected) const {
        const std::string found = _at == _end                               ? "end of input"
                                  : *_at == '"'                               ? "string literal"
                                  : static_cast<unsigned char>(*_at) >= 0x80 ? "a character outside JSON"
                                                                              : fmt::format("'{}'", *_at);
        return fmt::format("syntax error while parsing {} - unexpected {}; expected {}", parsing, found, expected);
    }

    [[noreturn]] void FailSyntax(const char* at, std::string_view parsing, std::string_view what) {
        Fail(at, Kind::Syntax, fmt::format("syntax error while parsing {} - {}", parsing, what));
    }

    void SkipByteOrderMark() {
        if (_text.starts_with("\xEF\xBB\xBF")) _at += 3;
    }

    void SkipSpace() {
        while (_at != _end && (*_at == ' ' || *_at == '\n' || *_at == '\r' || *_at == '\t')) ++_at;
    }

    bool Next(char c) {
        SkipSpace();
        if (_at == _end || *_at != c) return false;
        ++_at;
        return true;
    }

    void Tell(int depth, Event event, Json& value) {
        if (_callback) _callback(depth, event, value);
    }

    // A value inside `open` containers.
    Json Value(int open, std::string_view parsing) {
        SkipSpace();
        if (_at == _end) Fail(_at, Kind::Syntax, Unexpected(parsing, "a value"));
        Json value;
        switch (*_at) {
            case '{':
                return Object(open);
            case '[':
                return Array(open);
            case '"':
                value = std::string(String(_scratch));
                break;
            case 't':
                value = Literal("true", true);
                break;
            case 'f':
                value = Literal("false", false);
                break;
            case 'n':
                value = Literal("null", nullptr);
                break;
            default:
                if (*_at != '-' && !IsDigit(*_at)) Fail(_at, Kind::Syntax, Unexpected(parsing, "a value"));
                value = Number();
        }
        Tell(open, Event::value, value);
        return value;
    }

    template <typename T>
    Json Literal(std::string_view word, T value) {
        if (static_cast<size_t>(_end - _at) < word.size() || std::string_view(_at, word.size()) != word)
            FailSyntax(_at, "value", "invalid literal");
        _at += word.size();
        return Json(value);
    }

    void Open(int open, Event event) {
        if (open >= _rules.deepest) Fail(_at, Kind::TooDeep, fmt::format("nested deeper than {} levels", _rules.deepest));
        ++_at;
        if (_callback) {
            Json start(Json::value_t::discarded);
            _callback(open, event, start);
        }
    }

    Json Object(int open) {
        Open(open, Event::object_start);
        auto& [members, keys] = ScratchObject(open);
        if (!Next('}')) {
            do {
                SkipSpace();
                if (_at == _end || *_at != '"') Fail(_at, Kind::Syntax, Unexpected("object key", "string literal"));
                Member(open + 1, members, keys);
            } while (Next(','));
            if (!Next('}')) Fail(_at, Kind::Syntax, Unexpected("object", "'}'"));
        }
        Json object(Json::value_t::object);
        Store(*object.template get_ptr<typename Json::object_t*>(), members);
        keys.Clear();
        Tell(open, Event::object_end, object);
        return object;
    }

    // The members, told apart already, into the library's object: at the end of a keyed list, whose
    // own insert would search it again.
    template <typename Object>
    static void Store(Object& object, Members& members) {
        if constexpr (requires { typename Object::Container; }) {
            auto& list = static_cast<typename Object::Container&>(object);
            list.reserve(members.size());
            for (auto& [key, value] : members) list.emplace_back(std::move(key), std::move(value));
        } else {
            for (auto& [key, value] : members) object.emplace_hint(object.end(), std::move(key), std::move(value));
        }
        members.clear();
    }

    // One "key": value of an object nested `open` deep (itself counted).
    void Member(int open, Members& members, KeysSeen& keys) {
        const char* keyAt = _at;
        const std::string_view key = String(_scratch);
        const std::optional<size_t> earlier = keys.Find(Lasting(key));
        if (earlier && _rules.refuseRepeatedKeys)
            Fail(keyAt, Kind::RepeatedKey,
                 fmt::format("the key \"{}\" is written twice in one object; only one may count", Shown(key)));
        if (earlier && _rules.repeatedKey) _rules.repeatedKey(open, key);
        if (_callback) {
            Json named(std::string{key});
            _callback(open, Event::key, named);
        }
        std::string name(key);
        if (!Next(':')) Fail(_at, Kind::Syntax, Unexpected("object separator", "':'"));
        Json value = Value(open, "object value");
        // As the library's parser does, the last value of a repeated key counts, at the first one's place.
        if (earlier)
            members[*earlier].second = std::move(value);
        else
            members.emplace_back(std::move(name), std::move(value));
    }

    Json Array(int open) {
        Open(open, Event::array_start);
        Json array(Json::value_t::array);
        auto& items = *array.template get_ptr<typename Json::array_t*>();
        if (!Next(']')) {
            do items.push_back(Value(open + 1, "array"));
            while (Next(','));
            if (!Next(']')) Fail(_at, Kind::Syntax, Unexpected("array", "']'"));
        }
        Tell(open, Event::array_end, array);
        return array;
    }

    // The members and keys of an object read `open` deep: one pair of lists per depth, kept for the
    // next object there, so a file of many small records does not allocate lists for each.
    struct OpenObject {
        Members members;
        KeysSeen keys;
    };
    OpenObject& ScratchObject(int open) {
        while (_objects.size() <= static_cast<size_t>(open)) _objects.emplace_back();
        return _objects[static_cast<size_t>(open)];
    }

    // `key` where it stays while the text is read: in the text itself, or a copy when it was unescaped.
    std::string_view Lasting(std::string_view key) {
        if (key.data() >= _text.data() && key.data() < _end) return key;
        return _unescapedKeys.emplace_back(key);
    }

    // The string at `_at`, its quotes gone and its escapes undone: a view into the text when it has no
    // escapes, else into `unescaped`.
    std::string_view String(std::string& unescaped) {
        const char* open = _at++;
        const char* run = _at;
        bool escaped = false;
        while (true) {
            if (_at == _end) FailSyntax(open, "value", "invalid string: missing closing quote");
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') break;
            if (c < 0x20) FailSyntax(_at, "value", "invalid string: control characters must be escaped");
            if (c == '\\') {
                if (!escaped) unescaped.clear();
                escaped = true;
                unescaped.append(run, _at);
                Escape(unescaped);
                run = _at;
            } else if (c < 0x80) {
                ++_at;
            } else {
                const size_t length = Utf8SequenceLength(_at, _end);
                if (length == 0) FailSyntax(_at, "value", "invalid string: ill-formed UTF-8 byte");
                _at += length;
            }
        }
        const char* close = _at++;
        if (!escaped) return {run, static_cast<size_t>(close - run)};
        unescaped.append(run, close);
        return unescaped;
    }

    // The escape at `_at` (its backslash), undone onto `out`.
    void Escape(std::string& out) {
        const char* backslash = _at++;
        if (_at == _end) FailSyntax(backslash, "value", "invalid string: missing closing quote");
        const char c = *_at++;
        switch (c) {
            case '"': out += '"'; return;
            case '\\': out += '\\'; return;
            case '/': out += '/'; return;
            case 'b': out += '\b'; return;
            case 'f': out += '\f'; return;
            case 'n': out += '\n'; return;
            case 'r': out += '\r'; return;
            case 't': out += '\t'; return;
            case 'u': break;
            default: FailSyntax(backslash, "value", "invalid string: forbidden character after backslash");
        }
        uint32_t point = CodeUnit(backslash);
        if (point >= 0xDC00 && point <= 0xDFFF)
            FailSyntax(backslash, "value", "invalid string: a low surrogate must follow a high one");
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (_end - _at < 2 || _at[0] != '\\' || _at[1] != 'u')
                FailSyntax(backslash, "value", "invalid string: a high surrogate must be followed by a low one");
            const char* second = _at;
            _at += 2;
            const uint32_t low = CodeUnit(second);
            if (low < 0xDC00 || low > 0xDFFF)
                FailSyntax(second, "value", "invalid string: a high surrogate must be followed by a low one");
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, point);
    }

    // The four hex digits after "\u".
    uint32_t CodeUnit(const char* escape) {
        uint32_t unit = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            const int digit = _at == _end ? -1 : HexDigit(*_at);
            if (digit < 0) FailSyntax(escape, "value", "invalid string: '\\u' must be followed by 4 hex digits");
            unit = unit * 16 + static_cast<uint32_t>(digit);
        }
        return unit;
    }

    void Digits(const char* start, std::string_view after) {
        if (_at == _end || !IsDigit(*_at)) FailSyntax(start, "value", fmt::format("invalid number; expected digit after {}", after));
        while (_at != _end && IsDigit(*_at)) ++_at;
    }

    // A number as the library types it: whole ones without a sign unsigned, with one signed, any other
    // (or a whole one past 64 bits) a double.
    Json Number() {
        const char* start = _at;
        const bool negative = *_at == '-';
        if (negative) ++_at;
        if (_at != _end && *_at == '0')
            ++_at;
        else
            Digits(start, "'-'");
        bool whole = true;
        if (_at != _end && *_at == '.') {
            whole = false;
            ++_at;
            Digits(start, "'.'");
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            whole = false;
            ++_at;
            if (_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            Digits(start, "exponent");
        }
        if (whole && negative) {
            int64_t value = 0;
            if (std::from_chars(start, _at, value).ec == std::errc()) return Json(value);
        } else if (whole) {
            uint64_t value = 0;
            if (std::from_chars(start, _at, value).ec == std::errc()) return Json(value);
        }
        // strtod, as the browser's library has no from_chars for doubles; the game keeps the C locale,
        // so its decimal point is JSON's. A number too small becomes 0 or a subnormal, as anywhere.
        const std::string token(start, _at);
        const double value = std::strtod(token.c_str(), nullptr);
        if (std::isinf(value)) Fail(start, Kind::TooLarge, fmt::format("the number {} is too large", Shown(token)));
        return Json(value);
    }

    std::string_view _text;
    const char* _at;
    const char* _end;
    const JsonTextRules& _rules;
    const typename Json::parser_callback_t& _callback;
    std::string _scratch;                   // the last string that had escapes, undone
    std::deque<std::string> _unescapedKeys;  // keys that had escapes: the views of KeysSeen point here
    std::deque<OpenObject> _objects;  // a deque: an outer object's lists stay where they are while inner ones are added
    std::optional<JsonTextProblem> _problem;
};

}  // namespace

std::string JsonTextProblem::Text() const { return fmt::format("line {}, column {}: {}", line, column, message); }


bool IsUtf8(std::string_view text) {
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        const size_t length = Utf8SequenceLength(at, end);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

template <typename Json>
JsonTextResult<Json> ParseJsonText(std::string_view text, const JsonTextRules& rules,
                                   const typename Json::parser_callback_t& callback) {
    return Reader<Json>(text, rules, callback).Run();
}

template JsonTextResult<nlohmann::json> ParseJsonText(std::string_view, const JsonTextRules&,
                                                      const nlohmann::json::parser_callback_t&);
template JsonTextResult<nlohmann::ordered_json> ParseJsonText(std::string_view, const JsonTextRules&,
                                                              const nlohmann::ordered_json::parser_callback_t&);

}  // namespace Engine
