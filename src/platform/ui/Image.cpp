/*
 * Turns an image component into at most one draw command. Visibility is checked first, then the
 * fields shared by both kinds are set, then the sprite and solid cases part. A sprite's fill is
 * passed on for the backend to apply, while a solid panel's straight fill is cut from its quad
 * here.
 */
#include "platform/ui/Image.h"

#include "platform/GameObject.h"

namespace Engine {

namespace {

// A solid panel can show a straight fill by shrinking its quad; only radial fills need the backend.
Rect CropLinearFill(Rect r, FillMethod method, float amount, int origin) {
    if (method == FillMethod::Horizontal) {
        const float shown = r.width * amount;
        // Origin 1 keeps the far edge in place: a width of 200 at 0.25 shows 50, so x moves by
        // 150.
        if (origin == 1) r.x += r.width - shown;
        r.width = shown;
    } else if (method == FillMethod::Vertical) {
        const float shown = r.height * amount;
        if (origin == 1) r.y += r.height - shown;
        r.height = shown;
    }
    return r;
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) rectTransform().sizeDelta = sprite->size;
}

void Image::PopulateDrawList(DrawList& list, float alpha) const {
    const float a = color.a * alpha;
    // Without a fill method the stored fillAmount is ignored, so a leftover 0 cannot hide the
    // image.
    const float amount = fillMethod == FillMethod::None ? 1.0f : Mathf::Clamp01(fillAmount);
    if (a <= 0 || amount <= 0) return;
    const Rect local = rectTransform().rect();
    if (local.width <= 0 || local.height <= 0) return;

    DrawCommand cmd;
    cmd.toCanvas = rectTransform().LocalToCanvas();
    cmd.color = color.WithAlpha(a);
    cmd.fillAmount = amount;
    cmd.fillOrigin = fillOrigin;
    cmd.fillClockwise = fillClockwise;
    if (sprite) {
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.rect = local;
        cmd.sprite = sprite;
        cmd.preserveAspect = preserveAspect;
        cmd.fillMethod = fillMethod;
    } else {
        cmd.kind = DrawCommand::Kind::Solid;
        cmd.cornerRadius = cornerRadius;
        const bool radial = fillMethod == FillMethod::Radial360;
        cmd.rect = radial ? local : CropLinearFill(local, fillMethod, amount, fillOrigin);
        cmd.fillMethod = radial ? FillMethod::Radial360 : FillMethod::None;
        // The quad has already been cut, so the command carries a full amount.
        if (!radial) cmd.fillAmount = 1;
    }
    list.commands.push_back(std::move(cmd));
}

}  // namespace Engine
