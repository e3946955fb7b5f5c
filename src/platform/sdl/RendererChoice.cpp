#include "platform/sdl/RendererChoice.h"

#include <array>
#include <string>

#include "platform/Diagnostics.h"

namespace Engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// The GL_RENDERER string of an OpenGL renderer's context; empty for any other renderer.
std::string GlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    if (std::string_view(info.name).find("opengl") == std::string_view::npos) return {};
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

RendererPtr AcceleratedRenderer(SDL_Window* window, bool vsync) {
    RendererPtr renderer{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0))};
    if (!renderer) {
        Inform("no accelerated renderer ({}); drawing in software", SDL_GetError());
        return nullptr;
    }
    if (const std::string gl = GlRendererName(renderer.get()); IsSoftwareRasteriser(gl)) {
        Inform("the OpenGL driver draws on the CPU ({}); drawing in software instead", gl);
        return nullptr;
    }
    return renderer;
}

}  // namespace

RendererPtr CreateWindowRenderer(SDL_Window* window, bool vsync, bool software) {
    if (!software)
        if (RendererPtr accelerated = AcceleratedRenderer(window, vsync)) return accelerated;
    // Left alone, SDL shows a software renderer's frames through a GPU texture (on a machine without a
    // GPU, through one more software rasteriser); the window's own framebuffer is the direct way.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererPtr{SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)};
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    // Mesa's llvmpipe, softpipe and swrast ("Software Rasterizer"), Microsoft's "GDI Generic", Apple's
    // "Apple Software Renderer".
    static constexpr std::array<std::string_view, 5> kMarks = {"llvmpipe", "softpipe", "swrast", "Software", "GDI Generic"};
    for (std::string_view mark : kMarks)
        if (glRenderer.find(mark) != std::string_view::npos) return true;
    return false;
}

}  // namespace Engine
