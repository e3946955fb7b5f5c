/*
 * Expands composite format strings such as "{0,4:F2}" over a list of arguments. FormatComposite
 * walks the text once from left to right, hands each opening brace to ParseItem, has
 * FormatArg::AppendTo render the chosen argument into a temporary string, and lets AppendPadded
 * widen that string into the result. The parsers report bad input through their return values, a
 * length or kind of 0, so a malformed item falls back to plain copying and a malformed number
 * format falls back to the default form.
 */
#include "foundation/StringFormat.h"

#include <charconv>
#include <cstdlib>
#include <iterator>

#include <fmt/format.h>

namespace Tavrix::Core::Utility {

namespace {

// "F2" → {'F', 2}; "F" → {'F', -1}; anything unknown → {0, -1}, which means "the default form".
struct NumberFormat {
    char kind = 0;
    int digits = -1;
};

NumberFormat ParseNumberFormat(std::string_view formatString) {
    NumberFormat format;
    if (formatString.empty()) return format;
    // Clearing bit 0x20 turns 'f' (0x66) into 'F' (0x46) and leaves a capital as it is, so "f2"
    // and "F2" mean the same.
    const char letter = static_cast<char>(formatString[0] & ~0x20);  // upper case
    if (letter != 'F' && letter != 'D') return format;
    int digits = -1;
    if (formatString.size() > 1) {
        const auto [end, error] = std::from_chars(formatString.data() + 1, formatString.data() + formatString.size(), digits);
        // The number must reach the end of the string: "F2x" stops at 'x' and is rejected whole,
        // as is "F100". The still untouched default is returned, never a half-filled format.
        if (error != std::errc() || end != formatString.data() + formatString.size() || digits > 99) return format;
    }
    format.kind = letter;
    format.digits = digits;
    return format;
}

// fmt rather than to_chars: not every standard library the game is built with formats floating point
// with to_chars. Both give the shortest form that reads back the same.
template <typename Number>
void AppendChars(std::string& out, Number value) {
    fmt::format_to(std::back_inserter(out), "{}", value);
}

template <typename Float>
void AppendFixed(std::string& out, Float value, int decimals) {
    fmt::format_to(std::back_inserter(out), "{:.{}f}", value, decimals);
}

template <typename Integer>
void AppendInteger(std::string& out, Integer value, NumberFormat format) {
    if (format.kind == 'F') {
        AppendFixed(out, static_cast<double>(value), format.digits < 0 ? 2 : format.digits);
        return;
    }
    // The sign is set aside so that padding zeros land between it and the digits: -7 with "D3"
    // becomes "-007", not "0-7".
    std::string digits;
    AppendChars(digits, value);
    const bool negative = !digits.empty() && digits[0] == '-';
    if (negative) {
        out += '-';
        digits.erase(0, 1);
    }
    if (format.kind == 'D' && format.digits > static_cast<int>(digits.size()))
        out.append(static_cast<size_t>(format.digits) - digits.size(), '0');
    out += digits;
}

template <typename Float>
void AppendFloat(std::string& out, Float value, NumberFormat format) {
    // Only 'F' changes a float. With "D3", 1.5 still prints as "1.5".
    if (format.kind == 'F')
        AppendFixed(out, value, format.digits < 0 ? 2 : format.digits);
    else
        AppendChars(out, value);
}

// A format item "{index[,width][:format]}" at the start of `item`: the characters it spans, with its
// parts; 0 characters when it is malformed.
struct FormatItem {
    size_t length = 0;
    size_t index = 0;
    int width = 0;  // negative: left-aligned
    std::string_view format;
};

bool ReadNumber(std::string_view text, size_t& pos, size_t& number) {
    const size_t start = pos;
    number = 0;
    // Six digits at most keep the number at 999999 or below, so the casts to int in ParseItem
    // cannot overflow. A seventh digit stays unread, and ParseItem then rejects the item because
    // it expects ',', ':' or '}' there.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 6)
        number = number * 10 + static_cast<size_t>(text[pos++] - '0');
    return pos > start;
}

FormatItem ParseItem(std::string_view item) {
    FormatItem parsed;
    size_t pos = 1;  // past '{'
    if (!ReadNumber(item, pos, parsed.index)) return {};
    if (pos < item.size() && item[pos] == ',') {
        ++pos;
        const bool left = pos < item.size() && item[pos] == '-';
        if (left) ++pos;
        size_t width = 0;
        if (!ReadNumber(item, pos, width)) return {};
        parsed.width = left ? -static_cast<int>(width) : static_cast<int>(width);
    }
    if (pos < item.size() && item[pos] == ':') {
        // The first '}' after the colon ends the item, so a format part cannot itself contain one.
        const size_t close = item.find('}', pos);
        if (close == std::string_view::npos) return {};
        parsed.format = item.substr(pos + 1, close - pos - 1);
        pos = close;
    }
    if (pos >= item.size() || item[pos] != '}') return {};
    parsed.length = pos + 1;
    return parsed;
}

void AppendPadded(std::string& out, const std::string& text, int width) {
    // Width counts bytes and is a minimum: a longer text is never cut, and width 0 adds nothing.
    const size_t wanted = static_cast<size_t>(std::abs(width));
    const size_t padding = wanted > text.size() ? wanted - text.size() : 0;
    if (width > 0) out.append(padding, ' ');
    out += text;
    if (width < 0) out.append(padding, ' ');
}

}  // namespace

// Reached from the enumeration constructor. A name is moved in and owned by the argument, unlike
// the string views held for ordinary text.
FormatArg::FormatArg(std::variant<int64_t, std::string> value) {
    if (auto* number = std::get_if<int64_t>(&value))
        _value = *number;
    else
        _value = std::move(std::get<std::string>(value));
}

void FormatArg::AppendTo(std::string& out, std::string_view formatString) const {
    const NumberFormat format = ParseNumberFormat(formatString);
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, bool>)
                out += value ? "True" : "False";
            else if constexpr (std::is_same_v<V, char>)
                out += value;
            else if constexpr (std::is_same_v<V, int64_t> || std::is_same_v<V, uint64_t>)
                AppendInteger(out, value, format);
            else if constexpr (std::is_floating_point_v<V>)
                AppendFloat(out, value, format);
            else
                out += value;
        },
        _value);
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        // Doubling is tested before items, so "{{{0}}}" with 7 gives "{7}": the first two braces
        // become one, "{0}" expands, and the last two close it.
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            const FormatItem item = ParseItem(format.substr(i));
            // On failure only the brace itself is copied and the scan resumes at the next
            // character, so the rest of the item comes out as ordinary text.
            if (item.length > 0 && item.index < args.size()) {
                std::string text;
                args[item.index].AppendTo(text, item.format);
                AppendPadded(out, text, item.width);
                i += item.length;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace Tavrix::Core::Utility
