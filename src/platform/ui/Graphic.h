#pragma once
// Base of everything the UI draws (images, texts, particles). A Graphic can be a raycast target: the
// topmost one under the pointer receives the tap.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/DrawList.h"

namespace Engine {

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // Appends this graphic's commands; `alpha` is the product of the enclosing canvas groups' alphas.
    virtual void PopulateDrawList(DrawList& list, float alpha) const = 0;
};

}  // namespace Engine
