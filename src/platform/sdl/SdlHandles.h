/*
 * Wraps raw SDL pointers in unique_ptrs that share one deleter, whose overloads pick the matching
 * destroy call from the pointer's type. SDL destroys a renderer's textures along with it, so
 * texture handles must go before their renderer's handle.
 */
#pragma once
// Owning handles for the SDL objects the backend creates.

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine {

struct SdlDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;

}  // namespace Engine
