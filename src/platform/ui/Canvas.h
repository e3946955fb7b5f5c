#pragma once
// Put on a root object to order it against the other roots: roots draw (and take taps) in ascending
// sortingOrder, ties in hierarchy order. A popup layer uses a high order to sit above every screen.
// On an object that is not a root it has no effect.

#include "platform/Component.h"

namespace Engine {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace Engine
