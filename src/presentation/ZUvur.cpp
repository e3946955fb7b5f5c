#include "presentation/ZUvur.h"

namespace KorvuLib {

namespace {

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string ZUvur::getCorrectString(std::string_view message) {
    std::string readable;
    readable.reserve(message.size() + message.size() / 2);
    for (size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        if (i == 0 || !IsCapital(c)) {
            readable += c;
            continue;
        }
        // Each capital after the first character starts a new word, which reads in lower case.
        readable += ' ';
        readable += static_cast<char>(c - 'A' + 'a');
    }
    return readable;
}

}  // namespace KorvuLib
