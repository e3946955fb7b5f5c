#pragma once
// A picture or a plain coloured panel. Without a sprite it draws a solid rectangle, rounded by
// `cornerRadius`; with a fill method it shows only part of itself (the question timer's ring).

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Engine {

class Image : public Graphic {
public:
    SpritePtr sprite;              // empty: a solid panel of `color`
    bool preserveAspect = false;   // fit the sprite inside the rectangle without stretching it
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;          // 0..1 of the image shown when a fill method is set
    int fillOrigin = 0;            // see DrawCommand::fillOrigin
    bool fillClockwise = true;     // radial fills only
    float cornerRadius = 0;        // canvas units; solid panels only

    // Resizes the rectangle to the sprite's natural size (nothing without a sprite).
    void SetNativeSize();

    void PopulateDrawList(DrawList& list, float alpha) const override;
};

}  // namespace Engine
