#pragma once
// The little UTF-8 the UI needs: counting and trimming whole characters (code points).

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Utf8 {

inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Characters in `text` (continuation bytes are not counted).
inline size_t Length(std::string_view text) {
    size_t count = 0;
    for (unsigned char byte : text) count += IsContinuation(byte) ? 0 : 1;
    return count;
}

// Byte length of the first `characters` characters of `text` (all of it when shorter).
inline size_t PrefixBytes(std::string_view text, size_t characters) {
    size_t i = 0;
    for (size_t seen = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        if (seen++ == characters) break;
    }
    return i;
}

// Removes the last character; nothing happens to an empty string.
inline void PopBack(std::string& text) {
    while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace Engine::Utf8
