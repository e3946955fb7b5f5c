// The renderer drawing hand-made draw lists into memory, checked by the pixels it leaves.

#include <gtest/gtest.h>

#include <optional>

#include "SoftwareTarget.h"
#include "platform/ui/PixelCanvas.h"

using namespace Engine;
using EngineTest::Near;
using EngineTest::Pixel;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};

DrawCommand Solid(Rect canvasRect, Color color, float cornerRadius = 0) {
    DrawCommand command;
    command.rect = canvasRect;
    command.color = color;
    command.cornerRadius = cornerRadius;
    return command;
}

// A command whose local rect is centred on its origin, placed at `center` by rotation and scale.
DrawCommand Placed(DrawCommand command, Vector2 center, Vector2 size, float degrees = 0, Vector2 scale = {1, 1}) {
    command.toCanvas = Affine2D::TRS(center, degrees, scale);
    command.rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    return command;
}

DrawList ListOf(std::initializer_list<DrawCommand> commands) {
    DrawList list;
    list.background = kBlack;
    list.commands = commands;
    return list;
}

SpritePtr PaintedSprite(Vector2 size, std::function<void(PixelCanvas&)> paint, std::string emoji = {}) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "test";
    sprite->size = size;
    sprite->emoji = std::move(emoji);
    sprite->paint = std::move(paint);
    return sprite;
}

DrawCommand SpriteCommand(SpritePtr sprite, Rect canvasRect, Color tint = Color::white()) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Sprite;
    command.sprite = std::move(sprite);
    command.rect = canvasRect;
    command.color = tint;
    return command;
}

DrawCommand TextCommand(std::string text, Rect canvasRect, float fontSize, TextAnchor anchor, Color color = Color::white()) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::Text;
    command.text = std::move(text);
    command.rect = canvasRect;
    command.fontSize = fontSize;
    command.alignment = anchor;
    command.color = color;
    return command;
}

using SdlRendering = EngineTest::SoftwareTarget;

// The bounding box, in pixels, of everything that is not the black background; nullopt if none.
std::optional<PixelRect> InkBounds(const SDL_Surface& surface) {
    int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface.h; ++y)
        for (int x = 0; x < surface.w; ++x) {
            const auto* p = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4;
            if (p[0] + p[1] + p[2] < 60) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    if (maxX < 0) return std::nullopt;
    return PixelRect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

TEST_F(SdlRendering, BarsTakeTheBackgroundAndNothingIsDrawnOverThem) {
    Resize(1280, 1000);  // canvas rows 140..859
    DrawList list = ListOf({Solid({-500, -500, 3560, 2440}, kRed)});
    list.background = Color::FromBytes(20, 24, 38);
    Render(list);
    EXPECT_TRUE(Near(At(640, 50), 20, 24, 38, 1)) << At(640, 50);
    EXPECT_TRUE(Near(At(640, 139), 20, 24, 38, 1)) << At(640, 139);
    EXPECT_TRUE(Near(At(640, 140), 255, 0, 0, 1)) << At(640, 140);
    EXPECT_TRUE(Near(At(640, 859), 255, 0, 0, 1)) << At(640, 859);
    EXPECT_TRUE(Near(At(640, 950), 20, 24, 38, 1)) << At(640, 950);
}

TEST_F(SdlRendering, CanvasYGrowsUpAndLaterCommandsCoverEarlierOnes) {
    Render(ListOf({Solid({0, 0, 400, 200}, kGreen), Solid({200, 0, 400, 200}, Color{1, 0, 0, 0.5f})}));
    // Canvas (0..400, 0..200) is the window's lower-left corner: pixels x 0..200, rows 620..720.
    EXPECT_TRUE(Near(At(50, 700), 0, 255, 0)) << At(50, 700);
    EXPECT_TRUE(Near(At(50, 610), 0, 0, 0)) << At(50, 610);
    EXPECT_TRUE(Near(At(50, 50), 0, 0, 0)) << At(50, 50);
    // Half-transparent red over green, and over the background.
    EXPECT_TRUE(Near(At(150, 700), 128, 128, 0)) << At(150, 700);
    EXPECT_TRUE(Near(At(250, 700), 128, 0, 0)) << At(250, 700);
}

TEST_F(SdlRendering, RotationAndScaleComeFromTheCommandsMap) {
    const Vector2 c{1280, 720};
    // A 400 × 80 bar turned a quarter: it now runs up and down.
    Render(ListOf({Placed(Solid({}, kGreen), c, {400, 80}, 90)}));
    EXPECT_TRUE(Near(AtCanvas({c.x, c.y + 170}), 0, 255, 0)) << AtCanvas({c.x, c.y + 170});
    EXPECT_TRUE(Near(AtCanvas({c.x + 170, c.y}), 0, 0, 0)) << AtCanvas({c.x + 170, c.y});
    // A 100-unit square scaled by 2 covers 200 canvas units.
    Render(ListOf({Placed(Solid({}, kGreen), c, {100, 100}, 0, {2, 2})}));
    EXPECT_TRUE(Near(AtCanvas({c.x + 90, c.y + 90}), 0, 255, 0));
    EXPECT_TRUE(Near(AtCanvas({c.x + 110, c.y}), 0, 0, 0));
}

TEST_F(SdlRendering, RoundedCornersCutTheCornerWithASoftEdgeAndKeepTheStraightSides) {
    const Rect panel{1000, 400, 400, 400};  // pixels 500..700 × 320..520
    Render(ListOf({Solid(panel, kGreen, 100)}));
    EXPECT_TRUE(Near(At(502, 518), 0, 0, 0)) << "corner cut: " << At(502, 518);
    EXPECT_TRUE(Near(At(600, 420), 0, 255, 0)) << "middle: " << At(600, 420);
    EXPECT_TRUE(Near(At(500, 420), 0, 255, 0)) << "left edge: " << At(500, 420);
    EXPECT_TRUE(Near(At(600, 320), 0, 255, 0)) << "top edge: " << At(600, 320);
    // Along the diagonal from the corner some pixel is part-covered.
    bool soft = false;
    for (int i = 0; i < 50; ++i) soft |= At(500 + i, 519 - i).g > 30 && At(500 + i, 519 - i).g < 225;
    EXPECT_TRUE(soft);

    Render(ListOf({Solid(panel, kGreen, 0)}));
    EXPECT_TRUE(Near(At(502, 518), 0, 255, 0)) << "square corner: " << At(502, 518);
}

TEST_F(SdlRendering, RadialFillShowsOnlyTheSweptPartOfASolid) {
    DrawCommand half = Placed(Solid({}, kGreen), {1280, 720}, {400, 400});
    half.fillMethod = FillMethod::Radial360;
    half.fillAmount = 0.5f;  // from the bottom, clockwise: the left half
    Render(ListOf({half}));
    EXPECT_TRUE(Near(AtCanvas({1180, 720}), 0, 255, 0));
    EXPECT_TRUE(Near(AtCanvas({1380, 720}), 0, 0, 0));

    DrawCommand quarter = half;
    quarter.fillAmount = 0.25f;
    quarter.fillOrigin = 2;  // from the top, clockwise: the upper-right quadrant
    Render(ListOf({quarter}));
    EXPECT_TRUE(Near(AtCanvas({1380, 820}), 0, 255, 0));
    EXPECT_TRUE(Near(AtCanvas({1180, 820}), 0, 0, 0));
    EXPECT_TRUE(Near(AtCanvas({1380, 620}), 0, 0, 0));
}

TEST_F(SdlRendering, PaintedSpritesAreTintedFittedFilledAndRasterisedOnce) {
    int paints = 0;
    const SpritePtr square = PaintedSprite({64, 64}, [&](PixelCanvas& canvas) {
        ++paints;
        canvas.Clear(Color::white());
    });
    const DrawList list = ListOf({SpriteCommand(square, {0, 0, 400, 400}, kRed)});
    Render(list);
    Render(list);
    EXPECT_TRUE(Near(AtCanvas({200, 200}), 255, 0, 0)) << AtCanvas({200, 200});
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(drawer->sprites().rasterised(), 1u);

    // A 2:1 picture in a square keeps its shape, centred.
    const SpritePtr wide = PaintedSprite({100, 50}, [](PixelCanvas& canvas) { canvas.Clear(Color::white()); });
    DrawCommand fitted = Placed(SpriteCommand(wide, {}), {1280, 720}, {400, 400});
    fitted.preserveAspect = true;
    Render(ListOf({fitted}));
    EXPECT_TRUE(Near(AtCanvas({1280, 720}), 255, 255, 255));
    EXPECT_TRUE(Near(AtCanvas({1280, 720 + 150}), 0, 0, 0));
    EXPECT_TRUE(Near(AtCanvas({1280 - 190, 720}), 255, 255, 255));

    // A horizontal fill from the right shows only the right part.
    DrawCommand filled = Placed(SpriteCommand(wide, {}), {1280, 720}, {400, 200});
    filled.fillMethod = FillMethod::Horizontal;
    filled.fillAmount = 0.25f;
    filled.fillOrigin = 1;
    Render(ListOf({filled}));
    EXPECT_TRUE(Near(AtCanvas({1280 + 180, 720}), 255, 255, 255));
    EXPECT_TRUE(Near(AtCanvas({1280 + 50, 720}), 0, 0, 0));
}

// An opaque picture replaces what is beneath without blending; it still blends when tinted see-through,
// and a picture with clear pixels always blends.
TEST_F(SdlRendering, OpaquePicturesCoverAndSeeThroughOnesBlend) {
    const SpritePtr opaque = PaintedSprite({64, 64}, [](PixelCanvas& canvas) { canvas.Clear(Color::white()); });
    const SpritePtr halfClear = PaintedSprite({64, 64}, [](PixelCanvas& canvas) { canvas.Clear(Color{1, 1, 1, 0.5f}); });
    DrawCommand red = SpriteCommand(opaque, {0, 0, 400, 400}, kRed);
    const auto over = [&](const SpritePtr& sprite, Color tint) {
        Render(ListOf({red, SpriteCommand(sprite, {0, 0, 400, 400}, tint)}));
        return AtCanvas({200, 200});
    };
    EXPECT_TRUE(Near(over(opaque, kGreen), 0, 255, 0));
    EXPECT_TRUE(Near(over(opaque, kGreen.WithAlpha(0.5f)), 128, 128, 0)) << over(opaque, kGreen.WithAlpha(0.5f));
    EXPECT_TRUE(Near(over(halfClear, kGreen), 128, 128, 0)) << over(halfClear, kGreen);
}

TEST_F(SdlRendering, SpritesTurnWithTheirMapAndShowRadialFills) {
    const SpritePtr bar = PaintedSprite({400, 100}, [](PixelCanvas& canvas) {
        canvas.Clear(Color::white());
        canvas.FillRect({0, 0, 100, 100}, kRed);  // marks the picture's left end
    });
    // A quarter turn anticlockwise puts the picture's left end at the bottom.
    Render(ListOf({Placed(SpriteCommand(bar, {}), {1280, 720}, {400, 100}, 90)}));
    EXPECT_TRUE(Near(AtCanvas({1280, 720 - 170}), 255, 0, 0)) << AtCanvas({1280, 720 - 170});
    EXPECT_TRUE(Near(AtCanvas({1280, 720 + 170}), 255, 255, 255)) << AtCanvas({1280, 720 + 170});
    EXPECT_TRUE(Near(AtCanvas({1280 + 170, 720}), 0, 0, 0));

    const SpritePtr disc = PaintedSprite({256, 256}, [](PixelCanvas& canvas) { canvas.Clear(Color::white()); });
    DrawCommand timer = Placed(SpriteCommand(disc, {}, kGreen), {1280, 720}, {600, 600}, 30);
    timer.fillMethod = FillMethod::Radial360;
    timer.fillAmount = 0.5f;
    timer.fillOrigin = 2;  // from the top, clockwise: the right half, here turned by 30°
    Render(ListOf({timer}));
    const Vector2 right{std::cos(30 * Mathf::Deg2Rad), std::sin(30 * Mathf::Deg2Rad)};
    EXPECT_TRUE(Near(AtCanvas(Vector2{1280, 720} + right * 200), 0, 255, 0));
    EXPECT_TRUE(Near(AtCanvas(Vector2{1280, 720} - right * 200), 0, 0, 0));
}

TEST_F(SdlRendering, LargeTexturedQuadsDrawWholeOnTheSoftwareRenderer) {
    // SDL's own software triangle filler overflows (and crashes) on some large textured triangles;
    // these are shapes that did. The renderer cuts such triangles up.
    struct Case {
        Vector2 texture, quad;  // pixels (one pixel per canvas unit at this output size)
    };
    Resize(2560, 1440);
    for (const Case& c : {Case{{1000, 250}, {1500, 500}}, Case{{1000, 1000}, {900, 900}}, Case{{2560, 250}, {2560, 250}}}) {
        const SpritePtr picture = PaintedSprite(c.texture, [](PixelCanvas& canvas) { canvas.Clear(Color::white()); });
        Render(ListOf({Placed(SpriteCommand(picture, {}, kGreen), {1280, 720}, c.quad)}));
        for (Vector2 corner : {Vector2{-1, -1}, Vector2{1, 1}, Vector2{-1, 1}, Vector2{1, -1}}) {
            const Vector2 p{1280 + corner.x * (c.quad.x / 2 - 2), 720 + corner.y * (c.quad.y / 2 - 2)};
            EXPECT_TRUE(Near(AtCanvas(p), 0, 255, 0)) << c.quad.x << "x" << c.quad.y << " at " << p.x << "," << p.y;
        }
    }
}

TEST_F(SdlRendering, EmojiSpritesComeFromTheColourFontAndThePaintPassSeesThem) {
    bool paintSawTheEmoji = false;
    const SpritePtr frog = PaintedSprite(
        {128, 128}, [&](PixelCanvas& canvas) { paintSawTheEmoji = canvas.GetPixel(64, 64).a == 255; },
        "\xF0\x9F\x90\xB8");
    Render(ListOf({SpriteCommand(frog, {1000, 500, 256, 256})}));
    EXPECT_TRUE(paintSawTheEmoji);
    const Pixel middle = AtCanvas({1128, 628});
    EXPECT_GT(middle.g, middle.b) << "a green frog: " << middle;

    std::string error;
    const PixelCanvas pixels = RasterizeSprite(*frog, fonts.Emoji(), error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(pixels.width(), 128);
    EXPECT_EQ(pixels.GetPixel(0, 0).a, 0);  // the glyph is centred with clear margins above and below

    // A letter is no emoji: the sprite stays clear (no empty-box glyph) and says why.
    const SpritePtr notEmoji = PaintedSprite({64, 64}, nullptr, "Q");
    const PixelCanvas clear = RasterizeSprite(*notEmoji, fonts.Emoji(), error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(clear.GetPixel(32, 32).a, 0);
}

TEST_F(SdlRendering, TextIsPlacedInsideItsRectByAnchor) {
    struct Case {
        TextAnchor anchor;
        float column, row;  // where the ink's centre should lie in the rect, 0..1 from the left / top
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},     {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {TextAnchor::LowerRight, 1, 1},    {TextAnchor::UpperRight, 1, 0},
                          {TextAnchor::MiddleLeft, 0, 0.5f}, {TextAnchor::LowerCenter, 0.5f, 1}};
    const Rect rect{400, 300, 1600, 800};  // pixels 200..1000 × rows 170..570
    for (const Case& c : cases) {
        Render(ListOf({TextCommand("Hi", rect, 120, c.anchor)}));
        const auto ink = InkBounds(*surface);
        ASSERT_TRUE(ink) << static_cast<int>(c.anchor);
        const float inkX = ink->x + ink->width / 2.0f, inkY = ink->y + ink->height / 2.0f;
        // The ink sits within about one glyph of the expected spot.
        EXPECT_NEAR(inkX, 200 + 800 * c.column, 60) << static_cast<int>(c.anchor);
        EXPECT_NEAR(inkY, 170 + 400 * c.row, 60) << static_cast<int>(c.anchor);
        EXPECT_GE(ink->x, 200);
        EXPECT_LE(ink->x + ink->width, 1000);
        EXPECT_GE(ink->y, 170);
        EXPECT_LE(ink->y + ink->height, 570);
    }
}

TEST_F(SdlRendering, TextIsRasterisedAtItsOnScreenSizeTintedAndCached) {
    const DrawList list = ListOf({TextCommand("H", {0, 0, 2560, 1440}, 200, TextAnchor::MiddleCenter, kRed)});
    Render(list);
    const auto small = InkBounds(*surface);
    ASSERT_TRUE(small);
    // At 100 pixels to the em (200 canvas units at half scale), Quicksand's capitals are about 70 tall.
    EXPECT_NEAR(small->height, 70, 6);
    const Pixel ink = At(small->x + small->width / 2, small->y + small->height / 2);
    EXPECT_TRUE(Near(ink, 255, 0, 0, 40)) << ink;
    Render(list);
    EXPECT_EQ(drawer->texts().rasterised(), 1u);

    // A window twice as large draws the same text from a texture twice as tall, not a stretched one.
    Resize(2560, 1440);
    Render(list);
    const auto large = InkBounds(*surface);
    ASSERT_TRUE(large);
    EXPECT_NEAR(large->height, 2 * small->height, 3);
}

TEST_F(SdlRendering, WrappedTextStaysInsideItsWidthAndUnwrappedTextOverflows) {
    const std::string words = "one two three four five six seven eight nine ten";
    const Rect narrow{1000, 400, 600, 800};  // pixels 500..800
    Render(ListOf({TextCommand(words, narrow, 60, TextAnchor::MiddleCenter)}));
    const auto wrapped = InkBounds(*surface);
    ASSERT_TRUE(wrapped);
    EXPECT_GE(wrapped->x, 500);
    EXPECT_LE(wrapped->x + wrapped->width, 801);
    EXPECT_GT(wrapped->height, 3 * 30);  // several lines of 30-pixel type

    DrawCommand oneLine = TextCommand(words, narrow, 60, TextAnchor::MiddleCenter);
    oneLine.wrap = false;
    Render(ListOf({oneLine}));
    const auto overflow = InkBounds(*surface);
    ASSERT_TRUE(overflow);
    EXPECT_LT(overflow->x, 500);
    EXPECT_GT(overflow->x + overflow->width, 800);
    EXPECT_LT(overflow->height, 40);
}

TEST_F(SdlRendering, TheTextCacheDropsTheLeastRecentlyDrawnStringsOverItsBound) {
    const TextKey probe{"sample", 40, FontStyle::Normal, 0, LineAlign::Left};
    TextCache sizing(renderer.get(), fonts);
    const TextTexture* one = sizing.Get(probe);
    ASSERT_TRUE(one);
    const size_t bytesOfOne = static_cast<size_t>(one->width) * one->height * 4;

    TextCache cache(renderer.get(), fonts, bytesOfOne * 5 / 2);  // room for two such strings
    for (const char* text : {"sample", "simple", "sampla"}) cache.Get({text, 40, FontStyle::Normal, 0, LineAlign::Left});
    EXPECT_EQ(cache.size(), 2u);
    cache.Get({"sampla", 40, FontStyle::Normal, 0, LineAlign::Left});
    EXPECT_EQ(cache.rasterised(), 3u);  // still cached
    cache.Get(probe);
    EXPECT_EQ(cache.rasterised(), 4u);  // had been dropped
    EXPECT_LE(cache.bytes(), cache.capacity());
}

TEST_F(SdlRendering, MeasuringAgreesWithTheRasteriser) {
    TextCache& texts = drawer->texts();
    const TextKey line{"Measure me", 48, FontStyle::Bold, 0, LineAlign::Left};
    const Vector2 measured = texts.Measure(line);
    const TextTexture* drawn = texts.Get(line);
    ASSERT_TRUE(drawn);
    EXPECT_NEAR(measured.x, drawn->width, 1);
    EXPECT_NEAR(measured.y, drawn->height, 1);

    // Wrapping into a width that holds one word a line gives as many lines as words.
    const int wordWidth = static_cast<int>(texts.Measure({"bravo", 48, FontStyle::Bold, 0, LineAlign::Left}).x);
    const TextKey wrapped{"bravo bravo bravo", 48, FontStyle::Bold, wordWidth + 2, LineAlign::Left};
    const Vector2 three = texts.Measure(wrapped);
    const TextTexture* drawnWrapped = texts.Get(wrapped);
    ASSERT_TRUE(drawnWrapped);
    EXPECT_NEAR(three.y, drawnWrapped->height, 1);
    EXPECT_LE(three.x, wordWidth + 2);
    const Vector2 breaks = texts.Measure({"bravo\nbravo\nbravo", 48, FontStyle::Bold, 0, LineAlign::Left});
    EXPECT_FLOAT_EQ(three.y, breaks.y);
    EXPECT_GT(three.y, 2.5f * measured.y);
    // A word too long for the width is broken inside, as the rasteriser does.
    const TextKey overlong{"Unbreakable", 48, FontStyle::Bold, wordWidth / 2, LineAlign::Left};
    const TextTexture* drawnOverlong = texts.Get(overlong);
    ASSERT_TRUE(drawnOverlong);
    EXPECT_NEAR(texts.Measure(overlong).y, drawnOverlong->height, 1);
    EXPECT_GT(drawnOverlong->height, 2.5f * measured.y);
    EXPECT_EQ(texts.Measure({"", 48, FontStyle::Bold, 0, LineAlign::Left}), Vector2{});
}

// Meshes live in the command's local space: a picture that moves, turns or fades keeps its mesh.
TEST_F(SdlRendering, MeshesAreBuiltOnceWhileTheirShapeStaysTheSame) {
    const auto frame = [](Vector2 at, float turn, float alpha, float ring) {
        DrawCommand timer = Solid({1000, 1000, 200, 200}, kGreen);
        timer.fillMethod = FillMethod::Radial360;
        timer.fillAmount = ring;
        return ListOf({Placed(Solid({}, Color{1, 0, 0, alpha}, 40), at, {400, 200}, turn),
                       TextCommand("Score: 10", {100, 1200, 800, 150}, 72, TextAnchor::MiddleLeft), timer});
    };
    Render(frame({600, 500}, 0, 1, 0.5f));
    const size_t built = drawer->meshes().built();
    EXPECT_EQ(built, 3u) << "the rounded panel, the text's quad and the ring";
    Render(frame({900, 650}, 30, 0.5f, 0.5f));
    EXPECT_EQ(drawer->meshes().built(), built);
    Render(frame({900, 650}, 30, 0.5f, 0.25f));
    EXPECT_EQ(drawer->meshes().built(), built + 1) << "the ring's new fill is a new shape";
}

// Drawing only the changes over the last frame leaves the same pixels as drawing the new frame whole.
TEST_F(SdlRendering, RedrawingOnlyTheChangesGivesTheWholeFrame) {
    const SpritePtr ball = PaintedSprite({64, 64}, [](PixelCanvas& canvas) { canvas.FillCircle({32, 32}, 30, kGreen); });
    const auto frame = [&](Vector2 ballAt, const char* caption, float panelTurn) {
        return ListOf({Solid({100, 100, 2000, 1000}, Color{0.2f, 0.3f, 0.8f, 1}, 60),
                       Placed(Solid({}, Color{1, 1, 0, 0.7f}, 30), {1800, 900}, {500, 300}, panelTurn),
                       SpriteCommand(ball, {ballAt.x, ballAt.y, 256, 256}),
                       TextCommand(caption, {300, 1100, 1400, 200}, 96, TextAnchor::MiddleLeft)});
    };
    const auto pixels = [&] {
        const auto* bytes = static_cast<const Uint8*>(surface->pixels);
        return std::vector<Uint8>(bytes, bytes + static_cast<size_t>(surface->pitch) * surface->h);
    };
    const DrawList before = frame({400, 300}, "Tap the ball", 0);
    DrawList shorter = before;  // another length: drawn whole
    shorter.commands.pop_back();
    for (const DrawList& after : {frame({520, 340}, "Tap the ball", 0), frame({400, 300}, "Tap it!", 0),
                                  frame({400, 300}, "Tap the ball", 12), before, shorter}) {
        Render(after);
        const std::vector<Uint8> whole = pixels();
        Render(before);
        drawer->RenderChanges(before, after);
        SDL_RenderFlush(renderer.get());
        EXPECT_TRUE(pixels() == whole) << after.commands.size() << " commands";
    }
}

}  // namespace
