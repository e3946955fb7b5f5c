/*
 * Replays a frame's draw list as page calls and measures text with the browser's fonts. Render
 * first fits the letterbox, which every command then uses to turn its local space into pixels.
 * Sprites are rasterized once and afterwards drawn by number; text sizes go through one cache
 * shared by drawing and layout. Input is mapped with the letterbox that the last Render left
 * behind.
 */
#include "platform/web/WebCanvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <emscripten.h>

#include "platform/Diagnostics.h"
#include "platform/RectTransform.h"
#include "platform/sdl/Mesh.h"
#include "platform/ui/PixelCanvas.h"

namespace Engine {

namespace {

EM_JS(int, JsBeginFrame, (float r, float g, float b), { return Module.zonko.beginFrame(r, g, b); });
EM_JS(void, JsClipTo, (int x, int y, int width, int height), { Module.zonko.clipTo(x, y, width, height); });
EM_JS(void, JsEndFrame, (), { Module.zonko.endFrame(); });
EM_JS(void, JsSolid, (const float* map, float x, float y, float w, float h, float radius, float r, float g, float b,
                      float a, const float* fan, int fanCount),
      { Module.zonko.solid(map, x, y, w, h, radius, r, g, b, a, fan, fanCount); });
EM_JS(void, JsSprite, (int id, const float* map, float x, float y, float w, float h, float r, float g, float b, float a,
                       const float* fan, int fanCount),
      { Module.zonko.sprite(id, map, x, y, w, h, r, g, b, a, fan, fanCount); });
// The page writes into the caller's buffer, which must hold width * height * 4 bytes.
EM_JS(int, JsRasterizeEmoji, (const char* emoji, int width, int height, uint8_t* pixels),
      { return Module.zonko.rasterizeEmoji(UTF8ToString(emoji), width, height, pixels) ? 1 : 0; });
EM_JS(void, JsStoreSprite, (int id, const uint8_t* pixels, int width, int height),
      { Module.zonko.storeSprite(id, pixels, width, height); });
EM_JS(void, JsMeasureText, (const char* text, int length, int pixelSize, int bold, int wrap, float* out),
      { Module.zonko.measureText(text, length, pixelSize, bold, wrap, out); });
EM_JS(void, JsText, (const char* text, int length, int pixelSize, int bold, int wrap, int align, const float* map,
                     float x, float y, float w, float h, float r, float g, float b, float a),
      { Module.zonko.text(text, length, pixelSize, bold, wrap, align, map, x, y, w, h, r, g, b, a); });

constexpr int kLargestSpriteSide = 2048;

// Rounds to whole pixels and keeps the side usable: 99.6 becomes 100, 0 becomes 1 and 3000 becomes
// 2048.
int PixelSide(float canvasUnits) { return std::clamp(static_cast<int>(std::lround(canvasUnits)), 1, kLargestSpriteSide); }

// 0 left, 1 centre, 2 right: the column of the anchor.
int LineAlignOf(TextAnchor anchor) { return static_cast<int>(anchor) % 3; }

// The fill's fan mapped onto `rect`, as floats x, y; empty for an unfilled picture.
void FanOver(const Rect& rect, const DrawCommand& command, std::vector<float>& fan) {
    fan.clear();
    if (command.fillMethod == FillMethod::None) return;
    for (const Vector2& p : FillShape(command.fillMethod, command.fillAmount, command.fillOrigin, command.fillClockwise)) {
        // Fill points count in fractions of the rectangle: p.x = 0.5 on a rectangle with x = 10
        // and width = 100 lands at 60.
        fan.push_back(rect.x + p.x * rect.width);
        fan.push_back(rect.y + p.y * rect.height);
    }
}

// The sprite's picture at its natural size, as the window's sprite cache makes it: its emoji drawn by
// the browser, fitted and centred, then its paint pass.
PixelCanvas RasterizeSpriteInBrowser(const Sprite& sprite) {
    PixelCanvas canvas(PixelSide(sprite.size.x), PixelSide(sprite.size.y));
    if (!sprite.emoji.empty()) {
        std::vector<uint8_t> pixels(static_cast<size_t>(canvas.width()) * canvas.height() * 4);
        // A missing emoji only warns: the sprite still gets a picture, and its paint pass still
        // runs.
        if (!JsRasterizeEmoji(sprite.emoji.c_str(), canvas.width(), canvas.height(), pixels.data()))
            Warn("sprite \"{}\": the browser has no picture for its emoji", sprite.name);
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const uint8_t* p = &pixels[(static_cast<size_t>(y) * canvas.width() + x) * 4];
                canvas.SetPixel(x, y, {p[0], p[1], p[2], p[3]});
            }
    }
    // Paint runs last, so it works on top of the emoji's pixels, which SetPixel has already put in
    // place.
    if (sprite.paint) sprite.paint(canvas);
    return canvas;
}

}  // namespace

PixelMap LocalToPixels(const Affine2D& m, const Letterbox& box) {
    // The letterbox is x' = s x + offsetX, y' = offsetY + s (1440 - y): a scale with the y axis turned over.
    const float s = box.scale;
    // The terms that yield y change sign because canvas units count upwards and pixels downwards.
    // With an identity map, scale 0.5 and offsetY 10, d is -0.5 and f is 10 + 0.5 * 1440 = 730, so
    // y = 1440 lands on pixel 10 (the top) and y = 0 on 730.
    return {s * m.a, -s * m.b, s * m.c, -s * m.d, s * m.tx + box.offsetX,
            box.offsetY + s * (RectTransform::kCanvasHeight - m.ty)};
}

// Mixes in each field that equality compares, so equal looks hash alike. A field added to TextLook
// should join the list here, or looks that differ only in it would collide.
size_t WebCanvas::TextLookHash::operator()(const TextLook& look) const {
    size_t h = std::hash<std::string>{}(look.text);
    for (size_t part : {static_cast<size_t>(look.pixelSize), static_cast<size_t>(look.bold), static_cast<size_t>(look.wrapWidth)})
        h ^= part + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

void WebCanvas::Render(const DrawList& list) {
    const int size = JsBeginFrame(list.background.r, list.background.g, list.background.b);
    // The two sides of the canvas come packed in one int: 800 and 600 arrive as 800 * 65536 + 600
    // = 52429400, and the division and remainder take them apart again. The result is stored even
    // when nothing is drawn, since pointer input reads it.
    _letterbox = Letterbox::Fit(size / 65536, size % 65536);
    if (_letterbox.scale <= 0) return;
    const PixelRect view = _letterbox.viewport();
    JsClipTo(view.x, view.y, view.width, view.height);
    for (const DrawCommand& command : list.commands) {
        // Skipping here also spares an invisible sprite its rasterizing until it first shows.
        if (command.color.a <= 0) continue;
        switch (command.kind) {
        case DrawCommand::Kind::Solid: DrawSolid(command); break;
        case DrawCommand::Kind::Sprite: DrawSprite(command); break;
        case DrawCommand::Kind::Text: DrawText(command); break;
        }
    }
    JsEndFrame();
}

float WebCanvas::PixelsPerUnit(const DrawCommand& command) const {
    const Affine2D& m = command.toCanvas;
    // The determinant is the factor by which the map scales areas, so its root is the mean scale
    // of a length. Rotation leaves it alone and fabs takes care of mirroring. Stretching 4 by 1
    // gives 2, which a letterbox scale of 0.5 turns into 1 pixel per unit.
    return _letterbox.scale * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

void WebCanvas::DrawSolid(const DrawCommand& command) {
    const PixelMap map = LocalToPixels(command.toCanvas, _letterbox);
    const Rect& rect = command.rect;
    // Corners can take at most half the shorter side: on a 100 by 40 rectangle a radius of 30
    // becomes 20.
    const float radius = std::clamp(command.cornerRadius, 0.0f, std::min(rect.width, rect.height) / 2);
    FanOver(rect, command, _fan);
    const Color& c = command.color;
    // The map goes over as the address of its first float, so the order of PixelMap's fields is
    // part of this call. The fan holds two floats per point, hence half its size as the count.
    JsSolid(&map.a, rect.x, rect.y, rect.width, rect.height, radius, c.r, c.g, c.b, c.a, _fan.data(),
            static_cast<int>(_fan.size() / 2));
}

void WebCanvas::DrawSprite(const DrawCommand& command) {
    if (!command.sprite) return;
    const int id = SpriteId(command.sprite);
    const Vector2 natural = command.sprite->size;
    // The height check guards the division. The fan below is laid over this fitted rectangle, not
    // the command's, so a partial fill follows the visible picture.
    const Rect rect = command.preserveAspect && natural.y > 0 ? FitAspect(command.rect, natural.x / natural.y) : command.rect;
    const PixelMap map = LocalToPixels(command.toCanvas, _letterbox);
    FanOver(rect, command, _fan);
    const Color& c = command.color;
    JsSprite(id, &map.a, rect.x, rect.y, rect.width, rect.height, c.r, c.g, c.b, c.a, _fan.data(),
             static_cast<int>(_fan.size() / 2));
}

void WebCanvas::DrawText(const DrawCommand& command) {
    const float pixelsPerUnit = PixelsPerUnit(command);
    const int pixelSize = static_cast<int>(std::lround(command.fontSize * pixelsPerUnit));
    // Leaving at size 0 also protects the divisions below: a pixelsPerUnit of 0 always rounds to
    // size 0.
    if (pixelSize < 1 || command.text.empty()) return;
    // Text is laid out at its final pixel size: font size 40 at 0.5 pixels per unit is measured
    // and drawn at 20. A wrapped text gets a width of at least 1, because 0 stands for no
    // wrapping.
    const TextLook look{command.text, pixelSize, command.fontStyle == FontStyle::Bold,
                        command.wrap ? std::max(1, static_cast<int>(std::lround(command.rect.width * pixelsPerUnit))) : 0};
    const Vector2 pixels = Measure(look);
    // Measured pixels go back to local units, since the map scales them again: 120 pixels at 0.5
    // per unit make a block 240 units wide.
    const Rect block = AlignBlock(command.rect, {pixels.x / pixelsPerUnit, pixels.y / pixelsPerUnit}, command.alignment);
    const PixelMap map = LocalToPixels(command.toCanvas, _letterbox);
    const Color& c = command.color;
    JsText(look.text.data(), static_cast<int>(look.text.size()), look.pixelSize, look.bold, look.wrapWidth,
           LineAlignOf(command.alignment), &map.a, block.x, block.y, block.width, block.height, c.r, c.g, c.b, c.a);
}

int WebCanvas::SpriteId(const SpritePtr& sprite) {
    if (auto it = _spriteIds.find(sprite.get()); it != _spriteIds.end()) return it->second.second;
    // Entries are never removed, so the size plus one is always a fresh number, starting at 1.
    const int id = static_cast<int>(_spriteIds.size()) + 1;
    const PixelCanvas pixels = RasterizeSpriteInBrowser(*sprite);
    JsStoreSprite(id, pixels.bytes().data(), pixels.width(), pixels.height());
    // Holding the SpritePtr keeps the sprite alive, so its address cannot pass to another sprite
    // and bring up the wrong picture.
    _spriteIds.emplace(sprite.get(), std::pair{sprite, id});
    return id;
}

Vector2 WebCanvas::Measure(const TextLook& look) {
    // Returns a copy, so callers hold no pointer into the cache.
    if (const Vector2* hit = _measures.Find(look)) return *hit;
    float size[2] = {0, 0};
    JsMeasureText(look.text.data(), static_cast<int>(look.text.size()), look.pixelSize, look.bold, look.wrapWidth, size);
    return _measures.Insert(look, {size[0], size[1]}, 1);
}

Vector2 WebCanvas::MeasureText(const Text& text, float wrapWidth) {
    // Layout measures at one pixel per unit, whatever the letterbox scale, so its results do not
    // change with the window's size. A wrap width of 0.3 becomes 1 rather than 0, which would
    // switch wrapping off.
    const TextLook look{text.text, static_cast<int>(std::lround(text.fontSize)), text.fontStyle == FontStyle::Bold,
                        wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0};
    if (look.text.empty() || look.pixelSize <= 0) return {};
    return Measure(look);
}

}  // namespace Engine
