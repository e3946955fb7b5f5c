/*
 * Draws a DrawList through an SDL_Renderer, either whole (Render) or only where it differs from
 * the list drawn before (RenderChanges). Both draw through DrawRegion, which clips to a pixel
 * rectangle, paints the background and draws the commands in list order. Each command becomes a
 * mesh in canvas units, which DrawMesh moves to output pixels through the command's transform and
 * `_letterbox`. With SDL's software renderer, textured meshes go out as plain texture copies where
 * possible and as small triangles otherwise. Render refreshes `_letterbox`, and the measuring and
 * drawing that follow use the stored value.
 */
#include "platform/sdl/SdlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

namespace Engine {

namespace {

// Corners smaller than this many pixels look square anyway.
constexpr float kSmallestRoundedCorner = 1.5f;
constexpr int kLargestDisc = 512;
// SDL's software triangle filler can overflow (and crash) on large textured triangles; textured
// triangles it must fill are cut to at most this many pixels each.
constexpr float kSoftwareTriangleArea = 64 * 64;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255)); }

SDL_Color ToSdl(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// The anchor's value modulo 3 is its column, so this relies on the numeric order of TextAnchor:
// value 5 gives 2, right-aligned.
LineAlign LineAlignOf(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
    case 0: return LineAlign::Left;
    case 1: return LineAlign::Center;
    default: return LineAlign::Right;
    }
}

float TriangleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) / 2;
}

float EdgeLength(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
}

// Takes the colour from `a` alone because DrawMesh gives every vertex of a mesh the same one; the
// averaged texture coordinates keep the picture in place.
SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            a.color,
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

using Triangle = std::array<SDL_Vertex, 3>;

// The triangles into `done`, each halved across its longest edge until it covers at most `maxArea`
// pixels; `pending` is scratch space. Both keep their storage for the next call.
void SplitTriangles(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, float maxArea,
                    std::vector<Triangle>& done, std::vector<Triangle>& pending) {
    done.clear();
    pending.clear();
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        pending.push_back({vertices[static_cast<size_t>(indices[i])], vertices[static_cast<size_t>(indices[i + 1])],
                           vertices[static_cast<size_t>(indices[i + 2])]});
    // Each cut halves the area, so the loop ends: with a limit of 4096, a right triangle with
    // 256-pixel legs covers 32768 pixels and comes out as 8 pieces.
    while (!pending.empty()) {
        auto [a, b, c] = pending.back();
        pending.pop_back();
        if (TriangleArea(a, b, c) <= maxArea) {
            done.push_back({a, b, c});
            continue;
        }
        // Turns the corners cyclically, which keeps the winding; std::tuple copies the vertices
        // before any of them is overwritten.
        if (EdgeLength(b, c) > EdgeLength(a, b) && EdgeLength(b, c) >= EdgeLength(c, a)) std::tie(a, b, c) = std::tuple(b, c, a);
        else if (EdgeLength(c, a) > EdgeLength(a, b)) std::tie(a, b, c) = std::tuple(c, a, b);
        const SDL_Vertex m = Midpoint(a, b);  // a–b is now the longest edge
        pending.push_back({a, m, c});
        pending.push_back({m, b, c});
    }
}

// A white disc with its shape in the alpha channel, so the vertex colour can tint it. Pixels
// outside the disc are white as well, which keeps linear filtering from darkening the edge.
SurfacePtr MakeDisc(int radius) {
    const int size = radius * 2;
    SurfacePtr disc(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!disc) return nullptr;
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<Uint8*>(disc->pixels) + static_cast<ptrdiff_t>(y) * disc->pitch;
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            Uint8* p = row + x * 4;
            p[0] = p[1] = p[2] = 255;
            // For radius 10, a pixel centre 9 away gets 255, one 10 away gets 128 and one 10.5
            // away gets 0.
            p[3] = ToByte(radius - d + 0.5f);  // coverage of the pixel by the disc, near enough
        }
    }
    return disc;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontSet& fonts)
    : _renderer(renderer), _texts(renderer, fonts), _sprites(renderer, fonts.Emoji()) {
    _letterbox = letterbox();
    SDL_RendererInfo info{};
    _software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Letterbox SdlRenderer::letterbox() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    return Letterbox::Fit(width, height);
}

void SdlRenderer::Render(const DrawList& list) {
    _letterbox = letterbox();
    const SDL_Color background = ToSdl(list.background.WithAlpha(1));
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderClear(_renderer);
    if (_letterbox.scale <= 0) return;
    DrawRegion(list, _letterbox.viewport());
}

// Relies on the target still holding the picture of `previous`. A changed letterbox, background or
// number of commands falls back to Render; otherwise commands are compared by index.
void SdlRenderer::RenderChanges(const DrawList& previous, const DrawList& list) {
    if (!(letterbox() == _letterbox) || previous.commands.size() != list.commands.size() ||
        !(previous.background == list.background)) {
        Render(list);
        return;
    }
    PixelRect changed;
    for (size_t i = 0; i < list.commands.size(); ++i) {
        if (previous.commands[i] == list.commands[i]) continue;
        // The old bounds are included so that the old picture is erased: a sprite moving from x
        // 100–150 to 400–450 repaints x 98–452, with 2 pixels of bleed on each side.
        changed = changed.Union(PixelBounds(previous.commands[i])).Union(PixelBounds(list.commands[i]));
    }
    changed = changed.Intersection(_letterbox.viewport());
    if (!changed.empty()) DrawRegion(list, changed);
}

// Draws every command that is not fully transparent, not just the changed ones, because unchanged
// ones may lie above or below them; the clip keeps pixels outside the region as they were.
void SdlRenderer::DrawRegion(const DrawList& list, const PixelRect& region) {
    const SDL_Rect clip{region.x, region.y, region.width, region.height};
    SDL_RenderSetClipRect(_renderer, &clip);
    const SDL_Color background = ToSdl(list.background.WithAlpha(1));
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, 255);
    SDL_RenderFillRect(_renderer, &clip);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);  // plain meshes blend by this, not by a texture
    for (const DrawCommand& command : list.commands) {
        if (command.color.a <= 0) continue;
        switch (command.kind) {
        case DrawCommand::Kind::Solid: DrawSolid(command); break;
        case DrawCommand::Kind::Sprite: DrawSprite(command); break;
        case DrawCommand::Kind::Text: DrawText(command); break;
        }
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
}

// The upright pixel rectangle around a command after its transform, which may rotate it, so all
// four corners are tried. Text is measured by PlaceText, as in DrawText, because its block can
// differ from the command's rect.
PixelRect SdlRenderer::PixelBounds(const DrawCommand& command) {
    Rect local = command.rect;
    if (command.kind == DrawCommand::Kind::Text) {
        const TextTexture* text = nullptr;
        if (!PlaceText(command, text, local)) return {};
    }
    constexpr float kFar = std::numeric_limits<float>::infinity();
    float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    const Vector2 low = local.min(), high = local.max();
    for (const Vector2 corner : {low, high, Vector2{low.x, high.y}, Vector2{high.x, low.y}}) {
        const Vector2 pixel = _letterbox.CanvasToPixel(command.toCanvas.Apply(corner));
        left = std::min(left, pixel.x), right = std::max(right, pixel.x);
        top = std::min(top, pixel.y), bottom = std::max(bottom, pixel.y);
    }
    // Filtering and soft corners reach a little past the exact edge.
    constexpr float kBleed = 2;
    // Rounds outwards: edges at 10.3 and 20.2 become 8.3 and 22.2 with the bleed, then x = 8 and a
    // width of 15.
    const int x = static_cast<int>(std::floor(left - kBleed)), y = static_cast<int>(std::floor(top - kBleed));
    return {x, y, static_cast<int>(std::ceil(right + kBleed)) - x, static_cast<int>(std::ceil(bottom + kBleed)) - y};
}

// The square root of the area scale, exact for even scaling and an average otherwise: scales of 2
// and 8 give 4, times the letterbox scale. fabs allows for mirrored transforms.
float SdlRenderer::PixelsPerUnit(const DrawCommand& command) const {
    const Affine2D& m = command.toCanvas;
    return _letterbox.scale * std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

void SdlRenderer::DrawSolid(const DrawCommand& command) {
    const Rect& rect = command.rect;
    // A partial fill ignores the corner radius.
    if (command.fillMethod != FillMethod::None) {
        DrawMesh(_meshes.FilledQuad(rect, command.fillMethod, command.fillAmount, command.fillOrigin,
                                    command.fillClockwise),
                 command, nullptr);
        return;
    }
    // At most half the shorter side, so corners cannot overlap: a 100 × 40 rect limits a radius of
    // 30 to 20.
    const float radius = std::clamp(command.cornerRadius, 0.0f, std::min(rect.width, rect.height) / 2);
    const float pixelRadius = radius * PixelsPerUnit(command);
    if (pixelRadius < kSmallestRoundedCorner) {
        DrawMesh(_meshes.FilledQuad(rect, FillMethod::None, 1, 0, true), command, nullptr);
        return;
    }
    const RoundedRect& shape = _meshes.Rounded(rect, radius);
    DrawMesh(shape.body, command, nullptr);
    DrawMesh(shape.corners, command, CornerDisc(std::min(static_cast<int>(std::lround(pixelRadius)), kLargestDisc)));
}

void SdlRenderer::DrawSprite(const DrawCommand& command) {
    const SpriteTexture* picture = command.sprite ? _sprites.Get(command.sprite) : nullptr;
    if (!picture) return;
    const Rect rect = command.preserveAspect
                          ? FitAspect(command.rect, static_cast<float>(picture->width) / picture->height)
                          : command.rect;
    DrawMesh(_meshes.FilledQuad(rect, command.fillMethod, command.fillAmount, command.fillOrigin, command.fillClockwise),
             command, picture->texture.get(), picture->opaque);
}

// Gets the text at its final pixel size and converts the texture's size back to canvas units for
// alignment. At 0.5 pixels per unit, font size 40 gives 20 pixels, and a texture 200 pixels wide
// makes a block 400 units wide. On false there is nothing to draw and `block` is unchanged.
bool SdlRenderer::PlaceText(const DrawCommand& command, const TextTexture*& text, Rect& block) {
    const float pixelsPerUnit = PixelsPerUnit(command);
    const int pixelSize = static_cast<int>(std::lround(command.fontSize * pixelsPerUnit));
    if (pixelSize < 1 || command.text.empty()) return false;
    // The colour is not part of the key, since it is applied when drawing. A wrap width of 0
    // stands for no wrapping, so a wrapping rect is held to at least 1.
    TextKey key{command.text, pixelSize, command.fontStyle,
                command.wrap ? std::max(1, static_cast<int>(std::lround(command.rect.width * pixelsPerUnit))) : 0,
                LineAlignOf(command.alignment)};
    text = _texts.Get(key);
    if (!text) return false;
    block = AlignBlock(command.rect, {text->width / pixelsPerUnit, text->height / pixelsPerUnit}, command.alignment);
    return true;
}

void SdlRenderer::DrawText(const DrawCommand& command) {
    const TextTexture* text = nullptr;
    Rect block;
    if (PlaceText(command, text, block))
        DrawMesh(_meshes.FilledQuad(block, FillMethod::None, 1, 0, true), command, text->texture.get());
}

void SdlRenderer::DrawMesh(const Mesh& mesh, const DrawCommand& command, SDL_Texture* texture, bool opaque) {
    if (mesh.empty()) return;
    if (_software && texture && CopyQuad(mesh, command, texture, opaque)) return;
    const SDL_Color color = ToSdl(command.color);
    _vertices.clear();
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vector2 pixel = _letterbox.CanvasToPixel(command.toCanvas.Apply(mesh.positions[i]));
        _vertices.push_back({{pixel.x, pixel.y}, color, {mesh.uvs[i].x, mesh.uvs[i].y}});
    }
    if (_software && texture) {
        // One call per small triangle: within one call the software renderer merges triangle pairs it
        // takes for rectangles, and cut-up triangles can fool it.
        SplitTriangles(_vertices, mesh.indices, kSoftwareTriangleArea, _triangles, _pendingTriangles);
        for (const auto& triangle : _triangles) SDL_RenderGeometry(_renderer, texture, triangle.data(), 3, nullptr, 0);
        return;
    }
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

bool SdlRenderer::CopyQuad(const Mesh& mesh, const DrawCommand& command, SDL_Texture* texture, bool opaque) {
    AxisAlignedQuad quad;
    const Affine2D& m = command.toCanvas;
    // The dot product of the two transformed axes must be near zero relative to their scale; a
    // sheared quad cannot be drawn as a rotated rectangle.
    if (!AsAxisAlignedQuad(mesh, quad) || std::fabs(m.a * m.c + m.b * m.d) > 1e-4f * (m.a * m.a + m.b * m.b)) return false;
    int textureWidth = 0, textureHeight = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth, &textureHeight) != 0) return false;

    // The map is a rotation with (possibly mirrored) scale: a rotated copy of the texture rectangle.
    const float scaleX = std::hypot(m.a, m.b), scaleY = std::hypot(m.c, m.d);
    const float width = quad.rect.width * scaleX * _letterbox.scale, height = quad.rect.height * scaleY * _letterbox.scale;
    const Vector2 center = _letterbox.CanvasToPixel(m.Apply(quad.rect.center()));
    // Built around the centre because SDL rotates the destination about its centre when given no
    // pivot.
    const SDL_FRect destination{center.x - width / 2, center.y - height / 2, width, height};
    const SDL_Rect source{static_cast<int>(std::lround(quad.uv.x * textureWidth)),
                          static_cast<int>(std::lround(quad.uv.y * textureHeight)),
                          static_cast<int>(std::lround(quad.uv.width * textureWidth)),
                          static_cast<int>(std::lround(quad.uv.height * textureHeight))};
    // SDL counts angles clockwise, hence the minus sign.
    const double degrees = -std::atan2(m.b, m.a) * Mathf::Rad2Deg;  // counter-clockwise on the canvas
    // A negative determinant means a mirror, drawn as a vertical flip plus the rotation of the x
    // axis: a = -1, d = 1 gives a half turn and a flip, which together mirror left to right.
    const bool mirrored = m.a * m.d - m.b * m.c < 0;
    const SDL_Color color = ToSdl(command.color);
    // Blending costs the software renderer most of a copy; an opaque picture drawn untinted and upright
    // (a rotated copy leaves its corners clear) needs none.
    const bool replaces = opaque && color.a == 255 && degrees == 0;
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (replaces) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(_renderer, texture, &source, &destination, degrees, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    // The texture can be drawn again by later commands, so blending, colour and alpha go back to
    // their usual values.
    if (replaces) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// Discs are cached by pixel radius, so corners of equal size can share one. The texture holds its
// own copy of the pixels, so the surface can go when the function returns.
SDL_Texture* SdlRenderer::CornerDisc(int radius) {
    radius = std::max(radius, 2);
    if (TexturePtr* cached = _discs.Find(radius)) return cached->get();
    SurfacePtr disc = MakeDisc(radius);
    TexturePtr texture(disc ? SDL_CreateTextureFromSurface(_renderer, disc.get()) : nullptr);
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    return _discs.Insert(radius, std::move(texture), 1).get();
}

}  // namespace Engine
