#pragma once
// The shared utility object of the effects: delayed calls that outlive a hidden panel, arc movement and
// readable identifiers. This unit holds the text helper; the effects add their parts beside it.

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace KorvuLib {

class ZUvur : public Engine::Component {
public:
    // An identifier as words: a space before every capital letter (A–Z) but the first character, every
    // word after the first in lower case. "TakeATest" gives "Take a test"; "" gives "".
    static std::string getCorrectString(std::string_view message);
};

}  // namespace KorvuLib
