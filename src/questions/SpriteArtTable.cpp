/*
 * Maps a SpriteID to the Engine::Sprite that pictures it, and builds the balloon-burst frames.
 * PictureOf is one switch whose cases go through a few builders: Emoji for a single glyph, Scene
 * for glyphs laid out in boxes with optional painters beneath and above them, and Painted for a
 * picture drawn wholly by code. The painters work in fractions of the canvas, so a picture keeps
 * its layout at other sizes. Painters are stored for later use, so they capture what they need by
 * value. Some painters laid over a scene erase or sample the glyphs' pixels and need them on the
 * canvas first.
 */
#include "questions/SpriteArtTable.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "questions/SpriteArt.h"
#include "questions/SpriteArtDrawings.h"

namespace Tavrix::Game::Utility::SpriteArt {

using Engine::Color;
using Engine::PixelCanvas;
using Engine::Rect;
using Engine::Rgba8;
using Engine::Sprite;
using Engine::Vector2;

namespace {

// The balloons and balls take the burst's tints, so a popping balloon keeps its colour.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kYellow{1, 0.922f, 0.016f, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Sizes for the pictures that do not use Painted's default. The tape is 8 to 1 because PaintTape
// is laid out for a wide canvas.
constexpr Vector2 kTapeSize{1024, 128};
constexpr Vector2 kCardSize{512, 192};
constexpr Vector2 kBackdropSize{1280, 720};

// ---- layout shorthands (boxes are fractions of the picture) -------------------------------------------

Place Box(int glyph, float x, float y, float width, float height) { return {.glyph = glyph, .to = {x, y, width, height}}; }
// The box is square in fractions, so it is square in pixels only on a square picture. The glyph
// number is an index into the list given to Scene, and x and y are the top left corner. A box may
// run past the picture: Queue starts one at -0.06.
Place Put(int glyph, float x, float y, float size) { return Box(glyph, x, y, size, size); }
// Works on a copy, so one glyph can be placed plain and mirrored in the same scene.
Place Mirrored(Place place) {
    place.mirror = true;
    return place;
}
Place Faded(Place place, float opacity) {
    place.opacity = opacity;
    return place;
}
// The part `from` of a glyph's cell, stretched over the box `to`.
Place Piece(int glyph, Rect from, Rect to) { return {.glyph = glyph, .to = to, .from = from, .stretch = true}; }

Sprite Emoji(std::string name, std::string glyph) { return Compose(std::move(name), {.glyphs = {std::move(glyph)}}); }
// An empty Painter means there is nothing to add, which is why a scene with just an over painter
// passes {} for under.
Sprite Scene(std::string name, std::vector<std::string> glyphs, std::vector<Place> places, Painter under = {},
             Painter over = {}) {
    return Compose(std::move(name), {.glyphs = std::move(glyphs),
                                     .places = std::move(places),
                                     .under = std::move(under),
                                     .over = std::move(over)});
}

// The beer itself, amber to pale gold; the glass around it is grey.
bool IsBeer(Rgba8 pixel) {
    // The hue bounds are degrees. Amber such as (255, 193, 7) has hue 45 and saturation 0.97 and
    // passes; grey has next to no saturation and fails whatever its hue.
    const Hsv hsv = ToHsv(pixel);
    return pixel.a > 0 && hsv.s > 0.15f && hsv.h > 20 && hsv.h < 60;
}

// The colour emoji's flames: warm, saturated hues.
bool IsFlame(Rgba8 pixel) {
    const Hsv hsv = ToHsv(pixel);
    return pixel.a > 0 && hsv.s > 0.3f && hsv.h > 10 && hsv.h < 65;
}

// ---- pictures that need more than one line ----------------------------------------------------------

// The fanned playing cards: where each card's middle sits and how far it turns (degrees).
struct CardPose {
    // A fraction of the picture. PaintCardFan and CardSuits both read it, so a card and its suit
    // move together.
    Vector2 centre;
    float degrees;
};
// The outer cards sit 0.06 lower and turn 24 degrees against 8 for the inner pair, which makes the
// arc of a hand. This is also the painting order: a later card overlaps the one to its left.
constexpr std::array<CardPose, 4> kCards = {{{{0.3f, 0.56f}, -24}, {{0.43f, 0.5f}, -8}, {{0.57f, 0.5f}, 8},
                                             {{0.7f, 0.56f}, 24}}};

void PaintCardFan(PixelCanvas& canvas) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    for (const CardPose& card : kCards) {
        const float t = card.degrees * Engine::Mathf::Deg2Rad;
        // The card's own axes after the turn. At 24 degrees across is (0.91, 0.41) and down is
        // (-0.41, 0.91); y grows downwards, so the card turns clockwise and its top leans right.
        const Vector2 across{std::cos(t), std::sin(t)}, down{-std::sin(t), std::cos(t)};
        const Vector2 centre{card.centre.x * w, card.centre.y * h};
        auto corners = [&](float halfWidth, float halfHeight) {
            return std::array<Vector2, 4>{centre - across * halfWidth - down * halfHeight,
                                          centre + across * halfWidth - down * halfHeight,
                                          centre + across * halfWidth + down * halfHeight,
                                          centre - across * halfWidth + down * halfHeight};
        };
        // The grey shape reaches 0.01 further than the white one laid over it, which leaves a thin
        // rim. Painting both before the next card keeps the rim visible where cards overlap.
        canvas.FillPolygon(corners(0.2f * w, 0.3f * h), Color::FromBytes(120, 130, 140));
        canvas.FillPolygon(corners(0.19f * w, 0.29f * h), Color::white());
    }
}

// Suit i goes on card i, so the scene's glyph list needs one suit for each entry of kCards. The
// box's middle lies 0.03 above the card's: card 0 at (0.3, 0.56) gives a box from (0.21, 0.44) to
// (0.39, 0.62). The suits stay upright while the cards tilt.
std::vector<Place> CardSuits() {
    std::vector<Place> suits;
    for (int i = 0; i < static_cast<int>(kCards.size()); ++i)
        suits.push_back(Put(i, kCards[i].centre.x - 0.09f, kCards[i].centre.y - 0.12f, 0.18f));
    return suits;
}

// A jagged rip down the shirt's front, showing its dark inside.
void PaintTear(PixelCanvas& canvas) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    // The outline runs down the right edge to the tip at (0.58, 0.8) and back up the left, so the
    // points must keep this order to form one shape.
    const std::array<Vector2, 10> rip = {Vector2{0.46f * w, 0.38f * h}, {0.56f * w, 0.45f * h}, {0.5f * w, 0.52f * h},
                                         {0.6f * w, 0.62f * h},         {0.53f * w, 0.7f * h},  {0.58f * w, 0.8f * h},
                                         {0.47f * w, 0.7f * h},         {0.51f * w, 0.62f * h}, {0.42f * w, 0.52f * h},
                                         {0.49f * w, 0.45f * h}};
    canvas.FillPolygon(rip, Color::FromBytes(55, 90, 110));
    for (size_t i = 0; i < rip.size(); ++i)
        canvas.Line(rip[i], rip[(i + 1) % rip.size()], 0.012f * w, Color::FromBytes(240, 248, 255));
}

// Thin grey curls rising from `wicks` (pixels) where the flames were.
void PaintSmoke(PixelCanvas& canvas, std::span<const Vector2> wicks) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    for (const Vector2 wick : wicks) {
        Vector2 last = wick;
        for (int i = 1; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12;
            // One full sine wave over a rise of 0.2 of the height. At i = 3, t is 0.25: the curl
            // is 0.03 of the width to the right and 0.05 of the height up, with opacity 0.7 × 0.75
            // = 0.525. At i = 12 the opacity is 0, so the smoke ends softly.
            const Vector2 next{wick.x + 0.03f * w * std::sin(t * 2 * Engine::Mathf::PI), wick.y - 0.2f * h * t};
            canvas.Line(last, next, 0.012f * w, Color{0.55f, 0.55f, 0.6f, 0.7f * (1 - t)});
            last = next;
        }
    }
}

// Three candles of two heights; blown out, the flames and their glow are gone and smoke curls up.
Sprite Candles(std::string name, bool lit) {
    const std::vector<Place> places = {Put(0, 0.0f, 0.28f, 0.46f), Put(0, 0.54f, 0.28f, 0.46f), Put(0, 0.22f, 0.08f, 0.56f)};
    if (lit) return Scene(std::move(name), {"🕯️"}, places);
    // The painter outlives this call, so it holds its own copy of places.
    return Scene(std::move(name), {"🕯️"}, places, {}, [places](PixelCanvas& canvas) {
        const Vector2 size{static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
        std::vector<Vector2> wicks;
        for (const Place& candle : places) {
            // In the glyph's cell the flame and its glow fill the columns 0.28 to 0.72 above the wax, which
            // starts at 0.35; the wick's tip is at 0.3.
            const Vector2 glowTop = PlacedPoint(candle, {0.28f, 0}, size);
            const Vector2 waxTop = PlacedPoint(candle, {0.72f, 0.35f}, size);
            const float wickTip = PlacedPoint(candle, {0.5f, 0.3f}, size).y;
            // The box is confined to one candle's flame. On a square picture the left candle's box
            // spans columns 0.129 to 0.331 and the middle one's starts at 0.377, so neither cuts
            // into the other.
            EraseWhere(canvas, [&](Rgba8 pixel, int x, int y) {
                const float column = static_cast<float>(x), row = static_cast<float>(y);
                if (column < glowTop.x || column >= waxTop.x || row < glowTop.y || row >= waxTop.y) return false;
                // Above the wick's tip everything goes. Between the tip and the wax the dark wick
                // must stay, so there a pixel goes only if it has a flame's hue or is translucent
                // like the glow.
                return row < wickTip || IsFlame(pixel) || pixel.a < 230;
            });
            wicks.push_back(PlacedPoint(candle, {0.49f, 0.3f}, size));
        }
        // The smoke waits until the erasing is finished: its translucent pixels would pass the
        // test above if they lay in a later candle's box.
        PaintSmoke(canvas, wicks);
    });
}

// The beer drunk: the amber and the foam go, a faint glass and its rim stay.
void EmptyTheGlass(PixelCanvas& canvas) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const float rim = 0.255f * h, foamLine = 0.37f * h;
    // The test works in bands. Above rim the whole row goes; from there to foamLine, bright and
    // weakly coloured pixels count as foam; further down only the beer's hues go, so the pale
    // parts of the mug stay. In a picture 256 high rim is 65.28, so row 66 is the first where part
    // of the mug can survive.
    EraseWhere(canvas, [rim, foamLine](Rgba8 pixel, int, int y) {
        const Hsv hsv = ToHsv(pixel);
        const float row = static_cast<float>(y);
        const bool foam = row < rim || (row < foamLine && hsv.v > 0.75f && hsv.s < 0.4f);
        return foam || IsBeer(pixel);
    });
    // The faint body and the rim come after the erasing. The rim begins 0.015 of the height above
    // the cut and would otherwise lose its upper half.
    canvas.FillRect({0.25f * w, rim, 0.43f * w, 0.6f * h}, Color{0.8f, 0.9f, 0.97f, 0.18f});
    canvas.FillRoundedRect({0.23f * w, rim - 0.015f * h, 0.47f * w, 0.03f * h}, 0.015f * h, Color::FromBytes(189, 200, 206));
}

// Rope barriers at the front of the line.
void PaintQueueRope(PixelCanvas& canvas) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    const Color brass = Color::FromBytes(191, 144, 0);
    std::vector<Vector2> rope;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;
        // The sine makes the rope sag, from 0.74 of the height at both ends to 0.82 in the middle.
        rope.push_back({(0.06f + 0.88f * t) * w, (0.74f + 0.08f * std::sin(t * Engine::Mathf::PI)) * h});
    }
    for (size_t i = 1; i < rope.size(); ++i) canvas.Line(rope[i - 1], rope[i], 0.025f * w, Color::FromBytes(183, 28, 28));
    // The posts stand where the rope starts and ends (0.06 + 0.88 = 0.94) and are drawn after it
    // to cover its ends.
    for (const float x : {0.06f, 0.94f}) {
        canvas.Line({x * w, 0.72f * h}, {x * w, 0.95f * h}, 0.035f * w, brass);
        canvas.FillCircle({x * w, 0.71f * h}, 0.03f * w, brass);
        canvas.FillEllipse({x * w, 0.96f * h}, {0.07f * w, 0.02f * h}, brass);
    }
}

// Cereal rings heaped in the bowl.
void PaintCerealRings(PixelCanvas& canvas) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    constexpr std::array<Vector2, 11> kRings = {Vector2{0.22f, 0.42f}, {0.32f, 0.38f}, {0.42f, 0.41f}, {0.52f, 0.37f},
                                                {0.62f, 0.41f},        {0.72f, 0.39f}, {0.78f, 0.44f}, {0.28f, 0.47f},
                                                {0.47f, 0.46f},        {0.37f, 0.34f}, {0.58f, 0.33f}};
    for (const Vector2 ring : kRings) {
        canvas.Ring({ring.x * w, ring.y * h}, 0.032f * w, 0.026f * w, Color::FromBytes(205, 133, 63));
        // A thinner, lighter ring moved up and left makes the shine. Both shifts use the width, so
        // it stays diagonal on a picture that is not square. Drawing it ring by ring lets a later
        // ring cover the shine of one beneath it.
        canvas.Ring({ring.x * w - 0.004f * w, ring.y * h - 0.004f * w}, 0.032f * w, 0.01f * w,
                    Color::FromBytes(240, 180, 90));
    }
}

// Shuts the eyes of the monkey face drawn by `face`: lids of the face's own colour, and a lash line.
void PaintClosedEyes(PixelCanvas& canvas, const Place& face) {
    const Vector2 size{static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
    // Sizes follow the face, not the picture: a face 0.76 wide on a canvas 256 pixels wide gives r
    // = 8.2.
    const float r = PlacedRect(face, size).width * 0.042f;
    for (const float x : {0.39f, 0.6f}) {
        const Vector2 eye = PlacedPoint(face, {x, 0.47f}, size);
        const Vector2 skin = PlacedPoint(face, {x, 0.4f}, size);
        // The face must already be on the canvas, and this point inside it, or there is no skin to
        // read. The point is 0.07 of the face above the eye, just beyond the lid's radius of 1.3 ×
        // 0.042 = 0.055, so the lid blends with the skin next to it.
        const Color lid = canvas.GetPixel(static_cast<int>(skin.x), static_cast<int>(skin.y)).ToColor();
        canvas.FillCircle(eye, r * 1.3f, lid);
        std::vector<Vector2> lash;
        for (int i = 0; i <= 8; ++i) {
            const float t = Engine::Mathf::PI * static_cast<float>(i) / 8;
            // Half a circle flattened to 0.6, from the left corner (i = 0) through the lowest
            // point (i = 4) to the right one, so the closed lid curves downwards.
            lash.push_back(eye + Vector2{-std::cos(t) * r, std::sin(t) * r * 0.6f});
        }
        for (size_t i = 1; i < lash.size(); ++i) canvas.Line(lash[i - 1], lash[i], r * 0.35f, Color::FromBytes(62, 39, 35));
    }
}

}  // namespace

// One return runs per call, so name is moved once. The switch has no default, which lets a
// compiler warn about an enumerator left out; such an id drops to the placeholder after the
// switch.
Sprite PictureOf(SpriteID id, std::string name) {
    switch (id) {
        case SpriteID::DummySprite:
            return Scene(std::move(name), {"❓"}, {Put(0, 0.2f, 0.2f, 0.6f)}, PaintPlaceholderCard);
        case SpriteID::AnswerBackGround: return Painted(std::move(name), PaintAnswerCard, kCardSize);
        case SpriteID::Babushka:
            return Painted(std::move(name), [](PixelCanvas& c) { PaintNestingDoll(c, DollPart::Whole); });
        case SpriteID::Babushka_Bottom:
            return Painted(std::move(name), [](PixelCanvas& c) { PaintNestingDoll(c, DollPart::Bottom); });
        case SpriteID::Babushka_Top:
            return Painted(std::move(name), [](PixelCanvas& c) { PaintNestingDoll(c, DollPart::Top); });
        case SpriteID::Ball_Blue: return Painted(std::move(name), [](PixelCanvas& c) { PaintBall(c, kBlue); });
        case SpriteID::Ball_Green: return Painted(std::move(name), [](PixelCanvas& c) { PaintBall(c, kGreen); });
        case SpriteID::Ball_Yellow: return Painted(std::move(name), [](PixelCanvas& c) { PaintBall(c, kYellow); });
        case SpriteID::Ball_Red: return Painted(std::move(name), [](PixelCanvas& c) { PaintBall(c, kRed); });
        case SpriteID::Balloon_Blue: return Painted(std::move(name), [](PixelCanvas& c) { PaintBalloon(c, kBlue); });
        case SpriteID::Balloon_Green: return Painted(std::move(name), [](PixelCanvas& c) { PaintBalloon(c, kGreen); });
        case SpriteID::Balloon_Yellow: return Painted(std::move(name), [](PixelCanvas& c) { PaintBalloon(c, kYellow); });
        case SpriteID::Balloon_Red: return Painted(std::move(name), [](PixelCanvas& c) { PaintBalloon(c, kRed); });
        case SpriteID::Board: return Painted(std::move(name), PaintChalkboard);
        case SpriteID::Cube: return Painted(std::move(name), PaintCube);

        // The monkeys of the old series: the whole sitting monkey, or its face, with a prop.
        case SpriteID::Monkey_Boxing:
            // One glyph can be placed more than once: the glove is used as it is on the right and
            // mirrored, a little smaller, on the left.
            return Scene(std::move(name), {"🐒", "🥊"},
                         {Put(0, 0.02f, 0.06f, 0.9f), Put(1, 0.52f, 0.48f, 0.44f), Mirrored(Put(1, 0.0f, 0.52f, 0.4f))});
        case SpriteID::Monkey_Goggles:
            // The goggles must cover the eyes, which PaintClosedEyes finds at row 0.47 of this
            // face: 0.06 + 0.47 × 0.92 = 0.49 of the picture, inside the goggles' 0.26 to 0.62.
            return Scene(std::move(name), {"🐵", "🥽"}, {Put(0, 0.04f, 0.06f, 0.92f), Box(1, 0.15f, 0.26f, 0.7f, 0.36f)});
        case SpriteID::Monkey_Hifi:
            return Scene(std::move(name), {"🐒", "✋"}, {Put(0, 0.0f, 0.16f, 0.82f), Put(1, 0.56f, 0.0f, 0.42f)});
        case SpriteID::Monkey_Hint:
            // The places need not follow the order of the glyphs: the bubble, glyph 2, is listed
            // before the finger, glyph 1.
            return Scene(std::move(name), {"🐵", "☝️", "💬"},
                         {Put(0, 0.0f, 0.22f, 0.74f), Put(2, 0.56f, 0.0f, 0.42f), Put(1, 0.62f, 0.46f, 0.36f)});
        case SpriteID::Monkey_Luggage:
            return Scene(std::move(name), {"🐒", "🧳"}, {Put(0, 0.14f, 0.0f, 0.84f), Put(1, 0.0f, 0.52f, 0.46f)});
        case SpriteID::Monkey_Orangutan: return Emoji(std::move(name), "🦧");
        case SpriteID::Monkey_Santa:
            // The upper part of the Santa glyph, with his hat, is cut out and set on the monkey.
            // It is scaled by 0.69 across (0.44 / 0.64) and 0.64 down (0.21 / 0.33), so it comes
            // out slightly wider.
            return Scene(std::move(name), {"🐒", "🎅", "🎁"},
                         {Put(0, 0.0f, 0.12f, 0.86f), Piece(1, {0.2f, 0.02f, 0.64f, 0.33f}, {0.05f, 0.075f, 0.44f, 0.21f}),
                          Put(2, 0.62f, 0.6f, 0.36f)});
        case SpriteID::Monkey_Thumbsup:
            return Scene(std::move(name), {"🐒", "👍"}, {Put(0, 0.0f, 0.1f, 0.86f), Put(1, 0.56f, 0.46f, 0.42f)});
        case SpriteID::Monkey_Whatever:
            return Scene(std::move(name), {"🤷", "🐵"}, {Put(0, 0.0f, 0.04f, 1.0f), Box(1, 0.12f, 0.05f, 0.76f, 0.72f)});
        case SpriteID::Monkey_Relax:
            return Scene(std::move(name), {"🏝️", "🐒", "🍹"},
                         {Faded(Put(0, 0.0f, 0.0f, 1.0f), 0.55f), Put(1, 0.06f, 0.22f, 0.64f), Put(2, 0.62f, 0.52f, 0.34f)});
        case SpriteID::Monkey_Thinking1:
            return Scene(std::move(name), {"🐵", "💭"}, {Put(0, 0.0f, 0.26f, 0.72f), Put(1, 0.5f, 0.0f, 0.5f)});
        case SpriteID::Monkey_Thinking2:
            // The mark sits in the bubble, which covers 0.5 to 1 across and 0 to 0.5 down. Its
            // middle is (0.75, 0.19), the same as the banana's in the next case.
            return Scene(std::move(name), {"🐵", "💭", "❓"},
                         {Put(0, 0.0f, 0.26f, 0.72f), Put(1, 0.5f, 0.0f, 0.5f), Put(2, 0.64f, 0.08f, 0.22f)});
        case SpriteID::Monkey_Thinking3:
            return Scene(std::move(name), {"🐵", "💭", "🍌"},
                         {Put(0, 0.0f, 0.26f, 0.72f), Put(1, 0.5f, 0.0f, 0.5f), Put(2, 0.63f, 0.07f, 0.24f)});
        case SpriteID::Monkey_Buy:
            return Scene(std::move(name), {"🐒", "🛍️", "💵"},
                         {Put(0, 0.0f, 0.12f, 0.8f), Put(2, 0.58f, 0.04f, 0.36f), Put(1, 0.54f, 0.46f, 0.46f)});

        case SpriteID::Door_Closed: return Emoji(std::move(name), "🚪");
        case SpriteID::Door_Opened:
            // The door's leaf is squeezed from 0.48 to 0.22 of the width and set at the left, so
            // it looks swung open. It ends at 0.28 and overlaps the doorway by 0.02, which leaves
            // no gap between them.
            return Scene(std::move(name), {"🚪"}, {Piece(0, {0.26f, 0.03f, 0.48f, 0.94f}, {0.06f, 0.01f, 0.22f, 0.98f})},
                         [](PixelCanvas& c) {
                             const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
                             // This is the same rectangle that was cut from the glyph, so the
                             // doorway lies where the closed door would be.
                             c.FillRect({0.26f * w, 0.03f * h, 0.48f * w, 0.94f * h}, Color::FromBytes(93, 64, 55));
                             // The light is inset by 0.03 at the sides and the top but reaches the
                             // frame's foot (0.06 + 0.91 = 0.97), so there is no sill.
                             c.FillLinearGradient({0.29f * w, 0.06f * h, 0.42f * w, 0.91f * h}, {0, 0.06f * h},
                                                  Color::FromBytes(255, 248, 200), {0, 0.97f * h},
                                                  Color::FromBytes(255, 213, 79));
                         });

        // The men: a person with the prop that says what kind of man he is.
        case SpriteID::Man_Confused:
            return Scene(std::move(name), {"🤷‍♂️", "❓", "❔"},
                         {Put(0, 0.0f, 0.1f, 0.9f), Put(1, 0.7f, 0.0f, 0.3f), Put(2, 0.0f, 0.0f, 0.24f)});
        case SpriteID::Man_Greedy:
            return Scene(std::move(name), {"🧍‍♂️", "🤑", "💰", "💰"},
                         {Put(0, 0.06f, 0.0f, 1.0f), Put(1, 0.425f, 0.0f, 0.2f), Put(2, 0.0f, 0.5f, 0.4f),
                          Put(3, 0.62f, 0.54f, 0.36f)});
        case SpriteID::Man_Handy:
            return Scene(std::move(name), {"👨‍🔧", "🔨"}, {Put(0, 0.0f, 0.08f, 0.9f), Put(1, 0.6f, 0.0f, 0.4f)});
        case SpriteID::Man_Happy:
            return Scene(std::move(name), {"🕺", "🎉"}, {Put(0, 0.0f, 0.04f, 0.94f), Mirrored(Put(1, 0.62f, 0.0f, 0.38f))});
        case SpriteID::Man_Loser:
            return Scene(std::move(name), {"🙍‍♂️", "👎"}, {Put(0, 0.0f, 0.06f, 0.9f), Put(1, 0.6f, 0.56f, 0.4f)});
        case SpriteID::Man_Rich:
            return Scene(std::move(name), {"🤵‍♂️", "💎", "💵"},
                         {Put(0, 0.06f, 0.1f, 0.88f), Put(1, 0.0f, 0.0f, 0.34f), Put(2, 0.64f, 0.6f, 0.36f)});
        case SpriteID::Man_SportsFan:
            return Scene(std::move(name), {"🙋‍♂️", "🚩", "⚽"},
                         {Put(0, 0.04f, 0.12f, 0.88f), Put(1, 0.02f, 0.0f, 0.34f), Put(2, 0.68f, 0.64f, 0.32f)});
        case SpriteID::Man_Sports:
            return Scene(std::move(name), {"⛹️‍♂️", "🏅"}, {Put(0, 0.0f, 0.04f, 0.94f), Put(1, 0.66f, 0.0f, 0.32f)});
        case SpriteID::Man_Strong:
            return Scene(std::move(name), {"🏋️‍♂️", "💪"}, {Put(0, 0.0f, 0.1f, 0.88f), Put(1, 0.64f, 0.6f, 0.36f)});
        case SpriteID::Man_Weak:
            return Scene(std::move(name), {"🧍‍♂️", "🪫"}, {Put(0, 0.0f, 0.0f, 1.0f), Box(1, 0.62f, 0.3f, 0.36f, 0.5f)});
        case SpriteID::Man_Winner:
            // The crown is centred on the man: 0.37 + 0.1 and 0.94 / 2 are both 0.47. Moving one
            // means moving the other.
            return Scene(std::move(name), {"🧍‍♂️", "🏆", "👑"},
                         {Put(0, 0.0f, 0.06f, 0.94f), Put(2, 0.37f, 0.0f, 0.2f), Put(1, 0.6f, 0.4f, 0.4f)});

        case SpriteID::Desert: return Emoji(std::move(name), "🏜️");
        case SpriteID::Dessert: return Emoji(std::move(name), "🍰");
        case SpriteID::Umbrella_Drink:
            return Scene(std::move(name), {"🍹", "⛱️"}, {Put(0, 0.08f, 0.12f, 0.86f), Put(1, 0.06f, 0.0f, 0.4f)});
        case SpriteID::Umbrella_Folded: return Emoji(std::move(name), "🌂");
        case SpriteID::Umbrella_Open: return Emoji(std::move(name), "☂️");
        case SpriteID::Umbrella_WithMan:
            return Scene(std::move(name), {"🧍‍♂️", "☂️"}, {Put(0, 0.14f, 0.28f, 0.72f), Put(1, 0.1f, 0.0f, 0.62f)});
        case SpriteID::Email: return Emoji(std::move(name), "📧");
        case SpriteID::Feet:
            // Two boxes set evenly about the middle, overlapping by 0.04, turn one foot into a
            // left and right pair.
            return Scene(std::move(name), {"🦶"}, {Mirrored(Box(0, 0.02f, 0.08f, 0.5f, 0.84f)), Box(0, 0.48f, 0.08f, 0.5f, 0.84f)});
        case SpriteID::Feat: return Emoji(std::move(name), "🏆");
        case SpriteID::Beer_Full: return Emoji(std::move(name), "🍺");
        // The mug has to fill the picture, because EmptyTheGlass measures the rim and the foam in
        // fractions of the canvas, not of a place.
        case SpriteID::Beer_Empty: return Scene(std::move(name), {"🍺"}, {Put(0, 0, 0, 1)}, {}, EmptyTheGlass);
        case SpriteID::Giraffe: return Emoji(std::move(name), "🦒");
        case SpriteID::Zebra: return Emoji(std::move(name), "🦓");
        case SpriteID::Globe: return Emoji(std::move(name), "🌍");
        // HandShake and the later Handshake are separate ids that differ in one capital, and they
        // have different pictures.
        case SpriteID::HandShake: return Emoji(std::move(name), "🤝");
        case SpriteID::Jeans: return Emoji(std::move(name), "👖");
        case SpriteID::Genes: return Emoji(std::move(name), "🧬");
        case SpriteID::Key: return Emoji(std::move(name), "🔑");
        case SpriteID::Lock: return Emoji(std::move(name), "🔒");
        case SpriteID::LadyHands: return Emoji(std::move(name), "💅");
        case SpriteID::Lungs: return Emoji(std::move(name), "🫁");
        case SpriteID::Mail: return Emoji(std::move(name), "✉️");
        case SpriteID::MatchSticks: return Painted(std::move(name), PaintMatchSticks);
        case SpriteID::Meat: return Emoji(std::move(name), "🥩");
        case SpriteID::MultiFingers:
            return Scene(std::move(name), {"☝️", "✌️", "🤟"},
                         {Put(0, 0.0f, 0.24f, 0.46f), Put(2, 0.54f, 0.24f, 0.46f), Put(1, 0.25f, 0.02f, 0.5f)});
        case SpriteID::NotSleepingCat:
            return Scene(std::move(name), {"🐈", "⏰"}, {Put(0, 0.0f, 0.12f, 0.88f), Put(1, 0.64f, 0.0f, 0.34f)});
        case SpriteID::Pencil: return Emoji(std::move(name), "✏️");
        case SpriteID::PlayButton: return Emoji(std::move(name), "▶️");
        // CardSuits numbers these glyphs by card, so their count and order matter. The cards are
        // the under painter, so no suit is hidden by a neighbouring card.
        case SpriteID::PokerCards: return Scene(std::move(name), {"♠️", "♥️", "♦️", "♣️"}, CardSuits(), PaintCardFan);
        case SpriteID::Queue:
            // Two glyphs taking turns make five people, 0.16 apart and listed from right to left.
            // The outer boxes overrun the picture (0.58 + 0.7 = 1.28, and -0.06), which puts the
            // last figure's middle at 0.93. The rope is the over painter and so stands in front.
            return Scene(std::move(name), {"🧍‍♂️", "🧍‍♀️"},
                         {Put(0, 0.58f, 0.08f, 0.7f), Put(1, 0.42f, 0.08f, 0.7f), Put(0, 0.26f, 0.08f, 0.7f),
                          Put(1, 0.1f, 0.08f, 0.7f), Put(0, -0.06f, 0.08f, 0.7f)},
                         {}, PaintQueueRope);
        case SpriteID::Right: return Emoji(std::move(name), "✅");
        case SpriteID::Wrong: return Emoji(std::move(name), "❌");
        case SpriteID::See: return Emoji(std::move(name), "👀");
        case SpriteID::Sea: return Emoji(std::move(name), "🌊");
        case SpriteID::Seats:
            return Scene(std::move(name), {"💺"}, {Put(0, 0.0f, 0.3f, 0.42f), Put(0, 0.29f, 0.3f, 0.42f), Put(0, 0.58f, 0.3f, 0.42f)});
        case SpriteID::Skull: return Emoji(std::move(name), "💀");
        case SpriteID::Staircase: return Painted(std::move(name), PaintStaircase);
        case SpriteID::SweetPotato: return Emoji(std::move(name), "🍠");
        case SpriteID::Tape: return Painted(std::move(name), PaintTape, kTapeSize);
        case SpriteID::ThreeColors: return Painted(std::move(name), PaintThreeColours);
        case SpriteID::DozurArur: return Painted(std::move(name), PaintDozurArur);
        case SpriteID::Waist: return Painted(std::move(name), PaintDressForm);
        case SpriteID::Waste: return Emoji(std::move(name), "🗑️");
        case SpriteID::Weight: return Painted(std::move(name), PaintWeight);
        case SpriteID::WhiteBoard: return Painted(std::move(name), PaintWhiteboard);
        case SpriteID::Witch: return Emoji(std::move(name), "🧙‍♀️");
        case SpriteID::Hen: return Emoji(std::move(name), "🐔");
        case SpriteID::Handshake: return Emoji(std::move(name), "🫱🏼‍🫲🏽");
        case SpriteID::Elephant_Legs: return Painted(std::move(name), PaintElephantLegs);
        case SpriteID::DialPad: return Painted(std::move(name), PaintDialPad);
        case SpriteID::Deer: return Emoji(std::move(name), "🦌");
        case SpriteID::Cereals: return Scene(std::move(name), {"🥣"}, {Put(0, 0, 0, 1)}, {}, PaintCerealRings);
        case SpriteID::CatOverBooks:
            return Scene(std::move(name), {"📚", "🐈"}, {Put(0, 0.1f, 0.42f, 0.8f), Put(1, 0.16f, 0.0f, 0.64f)});
        case SpriteID::Candles_On: return Candles(std::move(name), true);
        case SpriteID::Candles_Off: return Candles(std::move(name), false);
        case SpriteID::Calender: return Emoji(std::move(name), "📅");
        case SpriteID::Background: return Painted(std::move(name), PaintBackdrop, kBackdropSize);
        case SpriteID::Bear: return Emoji(std::move(name), "🐻");
        case SpriteID::Banana: return Emoji(std::move(name), "🍌");
        case SpriteID::Balance: return Emoji(std::move(name), "⚖️");
        // PaintTear's points are fractions of the canvas, so the shirt must fill it for the rip to
        // land on its front.
        case SpriteID::TornTShirt: return Scene(std::move(name), {"👕"}, {Put(0, 0, 0, 1)}, {}, PaintTear);
        case SpriteID::Triangles: return Painted(std::move(name), PaintTriangles);

        // The monkeys of the new series: the monkey's face in a mood or a pose.
        case SpriteID::Monkey_New_Front: return Emoji(std::move(name), "🐵");
        case SpriteID::Monkey_New_Tease:
            return Scene(std::move(name), {"🐵", "👅"}, {Put(0, 0.04f, 0.02f, 0.92f), Put(1, 0.38f, 0.56f, 0.24f)});
        case SpriteID::Monkey_New_Surprized:
            return Scene(std::move(name), {"🐵", "⁉️"}, {Put(0, 0.0f, 0.16f, 0.8f), Put(1, 0.64f, 0.0f, 0.36f)});
        // The braces give face a scope of its own; without them the later cases would jump past
        // its initialisation, which C++ forbids.
        case SpriteID::Monkey_New_Dream: {
            // One Place serves both the scene and the eyelids, so the lids follow when the face is
            // moved.
            const Place face = Put(0, 0.0f, 0.22f, 0.76f);
            return Scene(std::move(name), {"🐵", "💤", "⭐"}, {face, Put(1, 0.56f, 0.0f, 0.4f), Put(2, 0.8f, 0.4f, 0.18f)}, {},
                         [face](PixelCanvas& c) { PaintClosedEyes(c, face); });
        }
        case SpriteID::Monkey_New_EarClose: return Emoji(std::move(name), "🙉");
        case SpriteID::Monkey_New_Hand:
            return Scene(std::move(name), {"🐵", "👋"}, {Put(0, 0.0f, 0.14f, 0.82f), Put(1, 0.6f, 0.0f, 0.4f)});
        case SpriteID::Monkey_New_TwoHands:
            return Scene(std::move(name), {"🐵", "✋"},
                         {Put(0, 0.14f, 0.14f, 0.72f), Mirrored(Put(1, 0.0f, 0.0f, 0.36f)), Put(1, 0.64f, 0.0f, 0.36f)});
        case SpriteID::Monkey_New_Taunt:
            return Scene(std::move(name), {"🐵", "🫵"}, {Put(0, 0.0f, 0.0f, 0.8f), Put(1, 0.5f, 0.5f, 0.48f)});
        case SpriteID::Monkey_New_Yak:
            return Scene(std::move(name), {"🐵", "💬", "🗯️"},
                         {Put(0, 0.0f, 0.2f, 0.78f), Put(1, 0.58f, 0.0f, 0.4f), Mirrored(Put(2, 0.7f, 0.38f, 0.28f))});
        case SpriteID::Monkey_New_HandStand:
            return Scene(std::move(name), {"🐒"}, {{.glyph = 0, .to = {0, 0, 1, 1}, .upsideDown = true}});
        case SpriteID::Monkey_New_HeadScrach:
            return Scene(std::move(name), {"🐵", "🤚", "❔"},
                         {Put(0, 0.0f, 0.16f, 0.82f), Mirrored(Put(1, 0.54f, 0.0f, 0.38f)), Put(2, 0.02f, 0.0f, 0.26f)});
        case SpriteID::Monkey_New_Frustrated:
            return Scene(std::move(name), {"🐵", "💢", "💨"},
                         {Put(0, 0.0f, 0.16f, 0.82f), Put(1, 0.64f, 0.0f, 0.34f), Mirrored(Put(2, 0.66f, 0.56f, 0.32f))});
        case SpriteID::Monkey_New_Confused:
            return Scene(std::move(name), {"🐵", "❓", "💫"},
                         {Put(0, 0.0f, 0.16f, 0.82f), Put(1, 0.68f, 0.0f, 0.3f), Put(2, 0.0f, 0.0f, 0.3f)});
        case SpriteID::Monkey_New_Thinking:
            return Scene(std::move(name), {"🐵", "🤔"}, {Put(0, 0.0f, 0.2f, 0.78f), Put(1, 0.62f, 0.0f, 0.36f)});
        case SpriteID::Monkey_New_Idea:
            return Scene(std::move(name), {"🐵", "💡"}, {Put(0, 0.0f, 0.22f, 0.76f), Put(1, 0.6f, 0.0f, 0.4f)});
        case SpriteID::Monkey_New_ThumbsUp:
            return Scene(std::move(name), {"🐵", "👍"}, {Put(0, 0.0f, 0.0f, 0.82f), Put(1, 0.54f, 0.5f, 0.46f)});
        case SpriteID::Monkey_New_ThumbsUpSide:
            return Scene(std::move(name), {"🐒", "👍"},
                         {Mirrored(Put(0, 0.14f, 0.08f, 0.86f)), Mirrored(Put(1, 0.0f, 0.5f, 0.42f))});
        case SpriteID::Monkey_New_Side: return Scene(std::move(name), {"🐒"}, {Mirrored(Put(0, 0, 0, 1))});
    }
    // Reached by an id with no case above, or by a number cast to SpriteID that names none. The
    // caller still gets a card it can show.
    return Scene(std::move(name), {"❔"}, {Put(0, 0.2f, 0.2f, 0.6f)}, PaintPlaceholderCard);
}

// Entry i is named BalloonBurst_i, from 0 to 4, and paints frame i, so the vector is in play
// order. The lambda copies i because the loop's variable is gone by the time a stored painter
// runs.
std::vector<Sprite> BurstFrames() {
    std::vector<Sprite> frames;
    for (int i = 0; i < kBurstFrames; ++i)
        frames.push_back(Painted("BalloonBurst_" + std::to_string(i), [i](PixelCanvas& c) { PaintBurstFrame(c, i); }));
    return frames;
}

}  // namespace Tavrix::Game::Utility::SpriteArt
