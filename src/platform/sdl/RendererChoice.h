#pragma once
// Which SDL renderer draws the window. A GPU renderer is preferred; where there is none, or where the
// OpenGL driver rasterises on the CPU (Mesa's llvmpipe on a virtual display, say), SDL's software
// renderer drawing straight into the window's framebuffer does the same work in a third of the time.

#include <string_view>

#include <SDL.h>

#include "platform/sdl/SdlHandles.h"

namespace Engine {

// A renderer for `window`, nullptr when none can be made (SDL_GetError says why). `software` skips the
// GPU; `vsync` asks a GPU renderer to wait for the display when it presents.
RendererPtr CreateWindowRenderer(SDL_Window* window, bool vsync, bool software);

// Whether the OpenGL renderer string `glRenderer` (GL_RENDERER) names a driver that draws on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace Engine
