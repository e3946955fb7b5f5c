// The drawings behind the pictures, checked by the pixels they leave: colours the questions rely on,
// the burst frames' greys, the doll's halves, the tape's marks, and the glyph layout maths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/EnumUtil.h"
#include "platform/ui/PixelCanvas.h"
#include "questions/SpriteArt.h"
#include "questions/SpriteArtDrawings.h"
#include "questions/SpriteArtTable.h"

using Engine::Color;
using Engine::PixelCanvas;
using Engine::Rect;
using Engine::Rgba8;
using Engine::Vector2;
using Tavrix::Core::Extension::EnumUtil::GetValues;
using Tavrix::Core::Extension::EnumUtil::ToString;
namespace Art = Tavrix::Game::Utility::SpriteArt;

namespace {

// The sprite's paint pass run headless, as the renderer would run it over a picture with no emoji.
PixelCanvas PaintOf(const Engine::Sprite& sprite) {
    // The sprite's size is cut to whole pixels and becomes the canvas size, so coordinates in the
    // tests are the picture's own pixels.
    PixelCanvas canvas(static_cast<int>(sprite.size.x), static_cast<int>(sprite.size.y));
    // A plain emoji has no paint pass, and calling an empty function would throw; its canvas is
    // returned as it was created.
    if (sprite.paint) sprite.paint(canvas);
    return canvas;
}

PixelCanvas PictureOf(SpriteID id) { return PaintOf(Art::PictureOf(id, ToString(id))); }

// Scans the area row by row and stops at the first pixel that passes the test. The edges are cut
// to whole pixels and the right and bottom ones are left out, so an area from 0 to 100 covers
// pixels 0 to 99.
bool AnyPixel(const PixelCanvas& canvas, Rect area, bool (*test)(Rgba8)) {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (test(canvas.GetPixel(x, y))) return true;
    return false;
}
bool Drawn(Rgba8 p) { return p.a > 0; }
// High opacity is asked for as well as low channels, because a clear pixel with zero channels
// would otherwise count as black.
bool Dark(Rgba8 p) { return p.a > 200 && p.r < 80 && p.g < 80 && p.b < 80; }

// Solid blocks where the renderer puts a row of `count` glyph cells (136 × 128 each, fitted and centred).
PixelCanvas FakeGlyphRow(int width, int height, const std::vector<Color>& colours) {
    PixelCanvas canvas(width, height);
    const float rowWidth = 136.0f * static_cast<float>(colours.size());
    // The tighter side sets the scale. Three cells make a row 408 wide: on 256 × 256 the fit is
    // 256 / 408 = 0.63, giving cells about 85 × 80 with empty bands above and below. On 1024 × 128
    // the fit is 1 and 308 pixels stay free on either side.
    const float fit = std::min(width / rowWidth, height / 128.0f);
    const float cell = 136 * fit, top = (height - 128 * fit) / 2, left = (width - rowWidth * fit) / 2;
    for (size_t i = 0; i < colours.size(); ++i)
        canvas.FillRect({left + cell * static_cast<float>(i), top, cell, 128 * fit}, colours[i]);
    return canvas;
}

TEST(SpritePainting, EveryPaintPassRunsOnAClearPictureAndDrawnOnlyPicturesDrawSomething) {
    for (const SpriteID id : GetValues<SpriteID>()) {
        SCOPED_TRACE(ToString(id));
        const Engine::Sprite sprite = Art::PictureOf(id, ToString(id));
        const PixelCanvas canvas = PaintOf(sprite);
        // For a picture with an emoji the pass merely has to run, since the glyphs it would work
        // on are absent here. Without an emoji the paint pass is the sole source of pixels, so it
        // must leave at least one.
        if (sprite.emoji.empty()) {
            EXPECT_TRUE(AnyPixel(canvas, {0, 0, sprite.size.x, sprite.size.y}, Drawn));
        }
    }
}

// The colours are the ones the questions name: the middle of each balloon and ball shows it.
TEST(SpritePainting, BalloonsAndBallsShowTheirColour) {
    struct Case {
        SpriteID id;
        // Yellow is strong in both red and green; the other three colours have one strong channel.
        bool red, green, blue;  // which channels are strong
    };
    const Case cases[] = {
        {SpriteID::Balloon_Red, true, false, false},   {SpriteID::Balloon_Blue, false, false, true},
        {SpriteID::Balloon_Yellow, true, true, false}, {SpriteID::Balloon_Green, false, true, false},
        {SpriteID::Ball_Red, true, false, false},      {SpriteID::Ball_Blue, false, false, true},
        {SpriteID::Ball_Yellow, true, true, false},    {SpriteID::Ball_Green, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.id));
        const PixelCanvas canvas = PictureOf(c.id);
        // The sample lies on the vertical centre line, two fifths of the way down. It must be
        // fully opaque before its channels are compared, and 150 divides strong from weak, so a
        // shade change has to keep each channel on its side.
        const Rgba8 middle = canvas.GetPixel(canvas.width() / 2, canvas.height() * 2 / 5);
        ASSERT_EQ(middle.a, 255);
        EXPECT_EQ(middle.r > 150, c.red) << int(middle.r);
        EXPECT_EQ(middle.g > 150, c.green) << int(middle.g);
        EXPECT_EQ(middle.b > 150, c.blue) << int(middle.b);
    }
}

// The burst image is tinted with the balloon's colour, which only works on white and greys.
TEST(SpritePainting, BurstFramesAreGreyAndChange) {
    const std::vector<Engine::Sprite> frames = Art::BurstFrames();
    ASSERT_EQ(frames.size(), static_cast<size_t>(Art::kBurstFrames));
    std::vector<std::vector<uint8_t>> pictures;
    for (const Engine::Sprite& frame : frames) {
        SCOPED_TRACE(frame.name);
        const PixelCanvas canvas = PaintOf(frame);
        bool grey = true, drawn = false;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x) {
                const Rgba8 p = canvas.GetPixel(x, y);
                drawn |= p.a > 0;
                // Clear pixels are skipped because their channels are never seen. A difference of
                // one level between neighbouring channels is let through as rounding.
                if (p.a > 0) grey &= std::abs(p.r - p.g) <= 1 && std::abs(p.g - p.b) <= 1;
            }
        EXPECT_TRUE(drawn);
        EXPECT_TRUE(grey);
        pictures.push_back(canvas.bytes());
    }
    // Each frame is compared with the one before it, so a step of the animation that shows no
    // change is caught; frames further apart may be alike.
    for (size_t i = 1; i < pictures.size(); ++i) EXPECT_NE(pictures[i], pictures[i - 1]) << "frame " << i;
}

// Laid over each other in one rectangle, the halves give back the whole doll; the lid holds nothing
// below the waist and the base nothing above its rim.
TEST(SpritePainting, TheNestingDollHalvesMakeTheWholeDoll) {
    const PixelCanvas whole = PictureOf(SpriteID::Babushka), top = PictureOf(SpriteID::Babushka_Top);
    const PixelCanvas bottom = PictureOf(SpriteID::Babushka_Bottom);
    // The loops below read all three canvases at the same coordinates, so the halves must be as
    // large as the whole doll and not cropped to their own shape.
    ASSERT_EQ(top.width(), whole.width());
    ASSERT_EQ(bottom.height(), whole.height());
    // The base goes down first and the lid over it, so the lid covers the base's rim where the two
    // overlap.
    PixelCanvas closed = bottom;
    closed.Blit(top, {0, 0, static_cast<float>(top.width()), static_cast<float>(top.height())});
    const int seam = whole.height() / 2;
    int mismatched = 0, lidBelowSeam = 0, baseAboveRim = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            // Opacity alone is compared, with eight levels of slack for blended edges. Each
            // comparison adds 0 or 1 to its counter.
            mismatched += std::abs(closed.GetPixel(x, y).a - whole.GetPixel(x, y).a) > 8;
            // The lid may reach one row past the seam, while the base may rise above it by a tenth
            // of the height, which is the rim hidden under the closed lid.
            lidBelowSeam += y > seam + 1 && top.GetPixel(x, y).a > 0;
            baseAboveRim += y < seam - whole.height() / 10 && bottom.GetPixel(x, y).a > 0;
        }
    // Fewer than one pixel in 200 may differ; on a 256 × 256 picture that would be at most 327.
    EXPECT_LT(mismatched, whole.width() * whole.height() / 200);
    EXPECT_EQ(lidBelowSeam, 0);
    EXPECT_EQ(baseAboveRim, 0);
}

// The catch panel places its zone on the tape by the same margins: 30 of 915 units from the left end
// for 0, 15 from the right end for 9.
TEST(SpritePainting, TheTapeIsMarkedFromZeroToNineBetweenTheZoneMargins) {
    const PixelCanvas tape = PictureOf(SpriteID::Tape);
    const float w = static_cast<float>(tape.width()), h = static_cast<float>(tape.height());
    // The three positions are the marks for 0, 4 and 9. The digits share 900 - 30 = 870 units,
    // about 96.7 each, so 4 lies at 30 + 386.7 = 416.7.
    for (const float units : {30.0f, 30 + 870.0f / 9 * 4, 900.0f}) {
        const float x = w * units / 915;
        SCOPED_TRACE(units);
        // The window is four pixels wide around the expected place and spans 25 to 40 percent of
        // the height, so a mark that is slightly off by rounding is still found.
        EXPECT_TRUE(AnyPixel(tape, {x - 2, 0.25f * h, 4, 0.15f * h}, Dark)) << "a major mark";
    }
    // This strip runs from unit 40 to 120, between the marks for 0 at 30 and 1 at 126.7, so the
    // shorter marks are all it could meet.
    EXPECT_FALSE(AnyPixel(tape, {w * 40 / 915, 0.42f * h, w * 80 / 915, 0.06f * h}, Dark))
        << "only the major marks reach this far down";
}

TEST(SpriteComposition, ASingleGlyphWithNoLayoutIsAPlainEmoji) {
    const Engine::Sprite plain = Art::Compose("key", {.glyphs = {"🔑"}});
    EXPECT_EQ(plain.emoji, "🔑");
    EXPECT_FALSE(plain.paint);
    // Naming a place turns the sprite into a composition: the emoji row supplies the raw glyphs
    // and the paint pass arranges them. The place picks glyph 1, the second, as glyphs are counted
    // from zero.
    const Engine::Sprite composed = Art::Compose("both", {.glyphs = {"🐒", "🧳"}, .places = {{.glyph = 1}}});
    EXPECT_EQ(composed.emoji, "🐒🧳") << "the glyphs in a row, for the renderer to draw";
    EXPECT_TRUE(composed.paint);
}

TEST(SpriteComposition, CutsTheRowAsTheRendererLaysItOut) {
    const std::vector<Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    const struct {
        int width, height;
    } sizes[] = {{256, 256}, {1024, 128}, {300, 100}};
    // The sizes cover a row bound by its width with wide bands above and below, one bound by its
    // height with free sides, and one that nearly fills the picture.
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const std::vector<PixelCanvas> cells = Art::CutGlyphRow(FakeGlyphRow(size.width, size.height, colours), 3);
        ASSERT_EQ(cells.size(), 3u);
        for (size_t i = 0; i < cells.size(); ++i) {
            const PixelCanvas& cell = cells[i];
            // Cells are cut at whole pixels, so the 136 to 128 ratio of 1.0625 can be met only
            // roughly.
            EXPECT_NEAR(static_cast<float>(cell.width()) / cell.height(), 136.0f / 128, 0.05f);
            // Two of the points lie a tenth in from opposite corners. A cut that is off by more
            // than that picks up the neighbour's colour or the empty margin there, which the
            // centre alone would not reveal.
            for (const Vector2 at : {Vector2{0.1f, 0.1f}, Vector2{0.9f, 0.9f}, Vector2{0.5f, 0.5f}}) {
                const Rgba8 p = cell.GetPixel(static_cast<int>(at.x * cell.width()), static_cast<int>(at.y * cell.height()));
                EXPECT_EQ(p, Rgba8::From(colours[i])) << "cell " << i << " at " << at.x << "," << at.y;
            }
        }
    }
}

// Where a point of a glyph lands decides where closed eyes, flames and smoke are painted.
TEST(SpriteComposition, PlacesFitTheGlyphInItsBoxAndFlipPoints) {
    const Vector2 picture{200, 100};
    const Art::Place place{.glyph = 0, .to = {0, 0, 1, 1}};
    // The height limits the scale: 100 / 128 = 0.78 against 200 / 136 = 1.47. The glyph becomes
    // 106.25 wide and starts at (200 - 106.25) / 2 = 46.875.
    const Rect fitted = Art::PlacedRect(place, picture);
    EXPECT_NEAR(fitted.height, 100, 0.01f) << "height-bound in a wide box";
    EXPECT_NEAR(fitted.width, 100 * 136.0f / 128, 0.01f);
    EXPECT_NEAR(fitted.x, (200 - fitted.width) / 2, 0.01f) << "centred";

    const struct {
        bool mirror, upsideDown;
        Vector2 expected;  // where the cell's top-left corner lands, as a fraction of the fitted rectangle
    } flips[] = {{false, false, {0, 0}}, {true, false, {1, 0}}, {false, true, {0, 1}}, {true, true, {1, 1}}};
    for (const auto& flip : flips) {
        Art::Place flipped = place;
        flipped.mirror = flip.mirror;
        flipped.upsideDown = flip.upsideDown;
        // Flipping happens inside the fitted rectangle and does not move it. Mirrored, the left
        // corner lands on the right edge at 46.875 + 106.25 = 153.125.
        const Vector2 corner = Art::PlacedPoint(flipped, {0, 0}, picture);
        EXPECT_NEAR(corner.x, fitted.x + flip.expected.x * fitted.width, 0.01f);
        EXPECT_NEAR(corner.y, fitted.y + flip.expected.y * fitted.height, 0.01f);
    }

    Art::Place piece = place;
    piece.from = {0.5f, 0.5f, 0.5f, 0.5f};
    piece.stretch = true;
    // The point is given in fractions of the whole cell, not of the piece. 0.75 is halfway through
    // a piece that runs from 0.5 to 1, so it lands halfway across the 200 × 100 picture.
    const Vector2 middle = Art::PlacedPoint(piece, {0.75f, 0.75f}, picture);
    EXPECT_NEAR(middle.x, 100, 0.01f) << "a stretched piece fills its box";
    EXPECT_NEAR(middle.y, 50, 0.01f);
}

TEST(SpriteComposition, DrawsTheChosenPartOfAGlyphMirrored) {
    // The cell is red on the left and blue on the right, so a single pixel tells which half was
    // drawn there.
    PixelCanvas cell(136, 128);
    cell.FillRect({0, 0, 68, 128}, Color{1, 0, 0, 1});
    cell.FillRect({68, 0, 68, 128}, Color{0, 0, 1, 1});
    PixelCanvas canvas(100, 100);
    // Mirroring makes x 10 of the canvas read from about nine tenths across the cell, in the blue
    // half.
    Art::DrawGlyph(canvas, cell, {.glyph = 0, .to = {0, 0, 1, 1}, .mirror = true, .stretch = true});
    EXPECT_EQ(canvas.GetPixel(10, 50), Rgba8::From({0, 0, 1, 1})) << "the right half now on the left";
    EXPECT_EQ(canvas.GetPixel(90, 50), Rgba8::From({1, 0, 0, 1}));

    PixelCanvas part(100, 100);
    // The canvas now spans cell fractions 0.5 to 1, so x 10 reads near 0.55 and x 90 near 0.95,
    // both blue.
    Art::DrawGlyph(part, cell, {.glyph = 0, .to = {0, 0, 1, 1}, .from = {0.5f, 0, 0.5f, 1}, .stretch = true});
    EXPECT_EQ(part.GetPixel(10, 50), Rgba8::From({0, 0, 1, 1})) << "only the right half, stretched";
    EXPECT_EQ(part.GetPixel(90, 50), Rgba8::From({0, 0, 1, 1}));
}

TEST(SpritePixels, HueOfThePrimaries) {
    // Hue is in degrees around the colour circle, while saturation and value run from 0 to 1; full
    // primaries and their even mixtures have both at 1.
    const std::pair<Rgba8, float> cases[] = {{{255, 0, 0, 255}, 0},   {{255, 255, 0, 255}, 60}, {{0, 255, 0, 255}, 120},
                                             {{0, 0, 255, 255}, 240}, {{255, 0, 255, 255}, 300}};
    for (const auto& [pixel, hue] : cases) {
        const Art::Hsv hsv = Art::ToHsv(pixel);
        EXPECT_NEAR(hsv.h, hue, 0.01f);
        EXPECT_NEAR(hsv.s, 1, 0.01f);
        EXPECT_NEAR(hsv.v, 1, 0.01f);
    }
    // The hue of a grey carries no meaning, so it is not checked.
    EXPECT_NEAR(Art::ToHsv({128, 128, 128, 255}).s, 0, 0.001f) << "grey has no saturation";
}

TEST(SpritePixels, StrokeTextStaysInItsBoxAndSkipsUnknownCharacters) {
    // The canvas is larger than the box the text may fill, so strokes running out to the right or
    // below would leave pixels that the loop can see.
    PixelCanvas canvas(200, 60);
    const float height = 40, thickness = 4;
    Art::StrokeText(canvas, "10KG?", {10, 10}, height, thickness, Color::black());
    const float width = Art::StrokeTextWidth("10KG?", height);
    // Each character is 0.6 of the height wide, with gaps of 0.22 between them and none after the
    // last: (3 + 0.88) * 40 = 155.2. The question mark counts like the others.
    EXPECT_NEAR(width, (5 * 0.6f + 4 * 0.22f) * height, 0.01f);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.GetPixel(x, y).a > 0) {
                // The box bounds the path of the strokes; their thickness may spill over by up to
                // 4 pixels, so x may run from 6 to 169.2 and y from 6 to 54.
                EXPECT_GE(x, 10 - thickness);
                EXPECT_LE(x, 10 + width + thickness);
                EXPECT_GE(y, 10 - thickness);
                EXPECT_LE(y, 10 + height + thickness);
            }
    PixelCanvas blank(100, 60);
    // Lower-case letters and the space have no strokes, so they must pass without an error and
    // leave the canvas clear.
    Art::StrokeText(blank, "ab ", {0, 0}, height, thickness, Color::black());
    EXPECT_FALSE(AnyPixel(blank, {0, 0, 100, 60}, Drawn));
}

}  // namespace
