#pragma once
// A renderer that draws into memory (SDL's software renderer on a surface): the backend's drawing can
// be checked pixel by pixel without a display.

#include <gtest/gtest.h>

#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

namespace EngineTest {

struct Pixel {
    int r, g, b;
};

class SoftwareTarget : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        Engine::FontFiles files;
        std::string error;
        ASSERT_TRUE(Engine::LocateFonts(files, error, nullptr)) << error;
        ASSERT_TRUE(fonts.Open(files, error)) << error;
        Resize(1280, 720);
    }
    void TearDown() override {
        drawer.reset();
        renderer.reset();
        surface.reset();
        fonts = {};
        TTF_Quit();
    }

    // A fresh target of `width` × `height` pixels (the caches start empty).
    void Resize(int width, int height) {
        drawer.reset();
        renderer.reset();
        // Like a window: no alpha channel of its own (bytes R, G, B, unused on little-endian machines).
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XBGR8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        drawer = std::make_unique<Engine::SdlRenderer>(renderer.get(), fonts);
    }

    void Render(const Engine::DrawList& list) {
        drawer->Render(list);
        SDL_RenderFlush(renderer.get());
    }
    void Save(const char* path) const { SDL_SaveBMP(surface.get(), path); }

    Pixel At(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    // The pixel under a canvas point.
    Pixel AtCanvas(Engine::Vector2 canvas) const {
        const Engine::Vector2 p = drawer->letterbox().CanvasToPixel(canvas);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    Engine::FontSet fonts;
    Engine::SurfacePtr surface;
    Engine::RendererPtr renderer;
    std::unique_ptr<Engine::SdlRenderer> drawer;
};

inline bool Near(Pixel p, int r, int g, int b, int tolerance = 8) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& out, Pixel p) {
    return out << "(" << p.r << "," << p.g << "," << p.b << ")";
}

}  // namespace EngineTest
