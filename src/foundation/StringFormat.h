#pragma once
// Composite formatting, the message syntax of the game's log lines and texts:
//
//   Format("{0} of {1} lives", 3, 5)          → "3 of 5 lives"
//   Format("[{0,4}] [{0,-4}]", 7)             → "[   7] [7   ]"        (",N": pad to N, "-": left-aligned)
//   Format("{0:F2} s, #{1:D3}", 1.5, 7)       → "1.50 s, #007"       ("Fn" fixed decimals, "Dn" min digits)
//   Format("{{0}} is literal")                → "{0} is literal"
//
// Arguments are strings, characters, integers, floats, bools (shown as True / False) and enumerations
// (shown by name when they have an EnumTraits table, else by number). Floats print in their shortest exact
// form ("0.1", "2.5"). An item that cannot be resolved — an index beyond the arguments, an unclosed brace —
// is copied as it stands: a faulty diagnostic message must never take the game down with it.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "foundation/EnumUtil.h"

namespace Tavrix::Core::Utility {

// One argument of a composite format. Views of strings stay valid only for the formatting call.
class FormatArg {
public:
    template <std::same_as<bool> B>
    FormatArg(B value) : _value(static_cast<bool>(value)) {}
    FormatArg(char value) : _value(value) {}
    template <std::signed_integral I>
        requires(!std::same_as<I, char> && !std::same_as<I, bool>)
    FormatArg(I value) : _value(static_cast<int64_t>(value)) {}
    template <std::unsigned_integral U>
        requires(!std::same_as<U, char> && !std::same_as<U, bool>)
    FormatArg(U value) : _value(static_cast<uint64_t>(value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string_view(value ? value : "")) {}
    FormatArg(std::string_view value) : _value(value) {}
    FormatArg(const std::string& value) : _value(std::string_view(value)) {}
    template <typename E>
        requires std::is_enum_v<E>
    FormatArg(E value) : FormatArg(EnumText(value)) {}

    // Appends the argument to `out`, shaped by the item's format string ("F2", "D3" or empty).
    void AppendTo(std::string& out, std::string_view formatString) const;

private:
    template <typename E>
    static std::variant<int64_t, std::string> EnumText(E value) {
        if constexpr (Extension::NamedEnum<E>)
            return Extension::EnumUtil::ToString(value);
        else
            return static_cast<int64_t>(value);
    }
    FormatArg(std::variant<int64_t, std::string> value);

    std::variant<bool, char, int64_t, uint64_t, float, double, std::string_view, std::string> _value;
};

// Expands `format` over `args` (see the top of this header for the syntax).
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
    requires(std::constructible_from<FormatArg, const Args&> && ...)
std::string Format(std::string_view format, const Args&... args) {
    const FormatArg list[] = {FormatArg(args)..., FormatArg(false)};  // the sentinel keeps the array non-empty
    return FormatComposite(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace Tavrix::Core::Utility
