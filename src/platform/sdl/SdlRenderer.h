#pragma once
// Draws a frame's DrawList with an SDL renderer: letterboxed onto the output, bars in the list's
// background colour, every command a textured or plain triangle mesh (so rotation, scale and tint
// come from the command's map and colour alone). On SDL's software renderer textured rectangles are
// copied instead, which it does faster and more reliably.

#include <array>
#include <cstddef>
#include <vector>

#include <SDL.h>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/LruCache.h"
#include "platform/sdl/Mesh.h"
#include "platform/sdl/MeshCache.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TextCache.h"
#include "platform/ui/DrawList.h"

namespace Engine {

class SdlRenderer {
public:
    // Draws through `renderer` with `fonts`; neither is owned, both outlive this.
    SdlRenderer(SDL_Renderer* renderer, FontSet& fonts);

    // Clears the whole output to the list's background and draws its commands in order, clipped to
    // the canvas. Does not present.
    void Render(const DrawList& list);
    // Draws over `previous`, which the output still shows, only where `list` differs from it: the
    // pixels under every changed command (where it was and where it is) are cleared and drawn again
    // from the whole list. Needs an output that keeps its pixels after a present, as SDL's software
    // renderer does. Lists of other lengths or backgrounds, or a resized output, are drawn whole.
    // Does not present.
    void RenderChanges(const DrawList& previous, const DrawList& list);
    // Whether the output keeps its pixels from one present to the next (RenderChanges can be used).
    bool keepsFrames() const { return _software; }

    // The canvas placement used by the last Render (or for the current output size before the first).
    Letterbox letterbox() const;

    TextCache& texts() { return _texts; }
    SpriteCache& sprites() { return _sprites; }
    MeshCache& meshes() { return _meshes; }

private:
    // Clears `region` (output pixels) to the list's background and draws the list clipped to it.
    void DrawRegion(const DrawList& list, const PixelRect& region);
    // The output pixels a command can touch.
    PixelRect PixelBounds(const DrawCommand& command);
    // Where a text command's string sits (local space) and its texture; false when nothing is drawn.
    bool PlaceText(const DrawCommand& command, const TextTexture*& text, Rect& block);
    void DrawSolid(const DrawCommand& command);
    void DrawSprite(const DrawCommand& command);
    void DrawText(const DrawCommand& command);
    // Sends `mesh` through the command's map and the letterbox to the renderer.
    // `opaque`: the texture covers every pixel, so drawn untinted it replaces what is beneath.
    void DrawMesh(const Mesh& mesh, const DrawCommand& command, SDL_Texture* texture, bool opaque = false);
    // The software renderer's sturdier path for a textured rectangle: a rotated, scaled copy. False
    // when the mesh is not one rectangle or the map shears it.
    bool CopyQuad(const Mesh& mesh, const DrawCommand& command, SDL_Texture* texture, bool opaque);
    // Output pixels per local unit of the command (the letterbox scale times the map's scale).
    float PixelsPerUnit(const DrawCommand& command) const;
    // A white disc of `radius` pixels with a soft edge, for rounded corners.
    SDL_Texture* CornerDisc(int radius);

    SDL_Renderer* _renderer;
    bool _software = false;  // SDL's software renderer: textured meshes take the paths it handles well
    Letterbox _letterbox;
    TextCache _texts;
    SpriteCache _sprites;
    LruCache<int, TexturePtr> _discs{64};
    MeshCache _meshes;
    // Reused from mesh to mesh: the vertices in pixels, and the software renderer's cut-up triangles.
    std::vector<SDL_Vertex> _vertices;
    std::vector<std::array<SDL_Vertex, 3>> _triangles, _pendingTriangles;
};

}  // namespace Engine
