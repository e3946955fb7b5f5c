#include "foundation/NumericalExtension.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

namespace Tavrix::Core::Extension::NumericalExtension {

namespace {

enum class Direction { Down, Up };

// ±digits × 10^exponent, exactly.
struct Decimal {
    bool negative = false;
    uint64_t digits = 0;
    int64_t exponent = 0;
};

constexpr int kMaxDroppedDigits = 19;  // 10^19 still fits in 64 bits

uint64_t PowerOfTen(int64_t n) {
    uint64_t power = 1;
    for (int64_t i = 0; i < n; ++i) power *= 10;
    return power;
}

// `value` rounded at `places` decimals in `direction`; nothing when it has no digits beyond them.
std::optional<Decimal> RoundAt(const Decimal& value, int32_t places, Direction direction) {
    const int64_t lastKept = value.exponent + places;  // power of ten of value's last digit, once scaled
    if (lastKept >= 0) return std::nullopt;
    const int64_t dropped = -lastKept;
    uint64_t kept = 0;
    bool remainder = value.digits != 0;
    if (dropped <= kMaxDroppedDigits) {
        const uint64_t divisor = PowerOfTen(dropped);
        kept = value.digits / divisor;
        remainder = value.digits % divisor != 0;
    }
    const bool awayFromZero = direction == Direction::Down ? value.negative : !value.negative;
    if (remainder && awayFromZero) ++kept;
    return Decimal{kept != 0 && value.negative, kept, -static_cast<int64_t>(places)};
}

// The decimal a binary float stands for, read at `significantDigits` (what the author typed, give or take
// the representation error, which those digits round away).
template <typename Float>
Decimal ToDecimal(Float number, int significantDigits) {
    // fmt rather than to_chars, which not every standard library the game is built with has for floats.
    const std::string text = fmt::format("{:.{}e}", number, significantDigits - 1);
    Decimal decimal;
    size_t pos = 0;
    if (text[pos] == '-') {
        decimal.negative = true;
        ++pos;
    }
    for (; text[pos] != 'e'; ++pos)
        if (text[pos] != '.') decimal.digits = decimal.digits * 10 + static_cast<uint64_t>(text[pos] - '0');
    ++pos;  // 'e'
    if (text[pos] == '+') ++pos;
    int exponent = 0;
    std::from_chars(text.data() + pos, text.data() + text.size(), exponent);
    decimal.exponent = exponent - (significantDigits - 1);
    return decimal;
}

// Digits and exponent in "123e-2" form: no decimal point, so the reading ignores the locale.
std::string ToText(const Decimal& decimal) {
    return (decimal.negative ? "-" : "") + std::to_string(decimal.digits) + "e" + std::to_string(decimal.exponent);
}

template <typename Float>
Float RoundFloat(Float number, int32_t places, Direction direction, int significantDigits) {
    if (!std::isfinite(number)) return number;
    const auto rounded = RoundAt(ToDecimal(number, significantDigits), places, direction);
    if (!rounded) return number;
    const std::string text = ToText(*rounded);
    if constexpr (std::is_same_v<Float, float>)
        return std::strtof(text.c_str(), nullptr);
    else
        return std::strtod(text.c_str(), nullptr);
}

template <typename Integer>
Integer RoundInteger(Integer number, int32_t places, Direction direction) {
    using Limits = std::numeric_limits<Integer>;
    const bool negative = number < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    const auto rounded = RoundAt(Decimal{negative, magnitude, 0}, places, direction);
    if (!rounded) return number;
    // The result is kept × 10^exponent with exponent > 0; anything beyond the type's range saturates.
    const uint64_t limit = negative ? 0 - static_cast<uint64_t>(Limits::min()) : static_cast<uint64_t>(Limits::max());
    uint64_t result = rounded->digits;
    for (int64_t i = 0; i < rounded->exponent && result != 0; ++i) {
        if (result > limit / 10) return negative ? Limits::min() : Limits::max();
        result *= 10;
    }
    if (result > limit) return negative ? Limits::min() : Limits::max();
    return negative ? static_cast<Integer>(0 - result) : static_cast<Integer>(result);
}

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

}  // namespace

bool Between(int32_t value, int32_t min, int32_t max) { return min <= value && value <= max; }
bool Between(int16_t value, int16_t min, int16_t max) { return min <= value && value <= max; }
bool Between(float value, float min, float max) { return min <= value && value <= max; }
bool Between(double value, double min, double max) { return min <= value && value <= max; }

int32_t RoundDown(int32_t number, int32_t places) { return RoundInteger(number, places, Direction::Down); }
int64_t RoundDown(int64_t number, int32_t places) { return RoundInteger(number, places, Direction::Down); }
float RoundDown(float number, int32_t places) { return RoundFloat(number, places, Direction::Down, kFloatDigits); }
double RoundDown(double number, int32_t places) { return RoundFloat(number, places, Direction::Down, kDoubleDigits); }

int32_t RoundUp(int32_t number, int32_t places) { return RoundInteger(number, places, Direction::Up); }
int64_t RoundUp(int64_t number, int32_t places) { return RoundInteger(number, places, Direction::Up); }
float RoundUp(float number, int32_t places) { return RoundFloat(number, places, Direction::Up, kFloatDigits); }
double RoundUp(double number, int32_t places) { return RoundFloat(number, places, Direction::Up, kDoubleDigits); }

}  // namespace Tavrix::Core::Extension::NumericalExtension
