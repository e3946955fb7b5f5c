/*
 * Converts colours to and from hex text, going through one byte per channel in both directions.
 */
#include "platform/Math.h"

#include <fmt/format.h>

namespace Engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
// Clamping comes first so the cast cannot wrap; rounding turns 0.5 into 127.5 and then 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }
}  // namespace

bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    // Each pass reads two digits after the '#': "#FF8000" fills 255, 128, 0 and leaves the preset
    // alpha of 255.
    for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string Color::ToHtml() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(r), Byte(g), Byte(b), Byte(a));
}

}  // namespace Engine
