#pragma once
// What one frame draws, in drawing order (later commands cover earlier ones). The UI builds it from the
// scene; a backend turns it into pixels. Every command is a quad given by a rectangle in its own local
// space and the map from that space to the canvas.

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace Engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold };

struct DrawCommand {
    enum class Kind { Solid, Sprite, Text };
    Kind kind = Kind::Solid;
    Affine2D toCanvas;  // local → canvas
    Rect rect;          // the quad in local space
    Color color;        // tint; alpha already multiplied by enclosing canvas groups

    // Solid: rounded corners, in canvas units (0: square). Sprite: unused.
    float cornerRadius = 0;

    // Sprite. The fill fields also apply to a Solid quad with a radial fill (a timer ring without a sprite).
    SpritePtr sprite;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;   // 0..1 of the picture shown
    int fillOrigin = 0;     // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial360: 0 bottom, 1 right, 2 top, 3 left
    bool fillClockwise = true;

    // Text.
    std::string text;  // UTF-8
    float fontSize = 48;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color background = Color::FromBytes(20, 24, 38);  // behind everything, letterbox bars included

    // The same commands in the same order: the two lists draw the same picture.
    bool operator==(const DrawList&) const = default;
};

}  // namespace Engine
