/*
 * Paints the overlay pictures of the moving monkey panels and builds the animator states their
 * monkeys play. RegisterMotionPictures hands the world's Engine::Sprites a name, a size and a
 * painter for the three pictures, and the painters take their measures from the canvas they
 * receive. The other public functions fill an animator with named clips. States are found by these
 * strings, so a renamed state must be renamed wherever it is played.
 */
#include "questions/SpriteArtMotion.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/ui/PixelCanvas.h"
#include "platform/ui/Sprites.h"

namespace Tavrix::Game::Utility::SpriteArt {

using Engine::AnimationClip;
using Engine::AnimationPose;
using Engine::Color;
using Engine::PixelCanvas;
using Engine::Rect;
using Engine::Vector2;
namespace Clips = Engine::AnimationClips;

namespace {

constexpr Color kZoneFill = Color::FromBytes(102, 187, 106, 110);
constexpr Color kZoneEdge = Color::FromBytes(46, 125, 50);
constexpr Color kBurstOuter = Color::FromBytes(255, 193, 7);
constexpr Color kBurstInner = Color::FromBytes(255, 112, 67);

// A translucent green band with solid edges and stripes, so the zone reads as marked on the tape.
void PaintCatchZone(PixelCanvas& c) {
    const auto w = static_cast<float>(c.width());
    const auto h = static_cast<float>(c.height());
    c.FillRoundedRect({0, 0, w, h}, 18, kZoneFill);
    // The stripes slant at 45 degrees, so the first starts a full height left of the picture to
    // cover its left end too. At 256 × 128, x runs from -128 to 208: eight stripes.
    for (float x = -h; x < w; x += 48) c.Line({x, h}, {x + h, 0}, 8, kZoneEdge.WithAlpha(0.25f));
    c.FillRect({0, 0, 10, h}, kZoneEdge);
    c.FillRect({w - 10, 0, 10, h}, kZoneEdge);
}

// A twelve-pointed star, the "now!" of a comic.
void PaintBurst(PixelCanvas& c) {
    const Vector2 centre{c.width() / 2.0f, c.height() / 2.0f};
    const float outer = c.width() / 2.0f - 4;
    std::vector<Vector2> star;
    for (int i = 0; i < 24; ++i) {
        // Even steps are tips, odd ones notches, 15 degrees apart. At 256 wide the tips reach 124
        // and the notches 89, so the inner disc of radius 77 stays inside the star.
        const float radius = i % 2 == 0 ? outer : outer * 0.72f;
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 12;
        star.push_back(centre + Vector2{std::cos(angle), std::sin(angle)} * radius);
    }
    c.FillPolygon(star, kBurstOuter);
    c.FillCircle(centre, outer * 0.62f, kBurstInner);
}

// A soft shadow ellipse where a monkey may land.
void PaintLandingSpot(PixelCanvas& c) {
    const Vector2 centre{c.width() / 2.0f, c.height() / 2.0f};
    c.FillEllipse(centre, {c.width() / 2.0f - 2, c.height() / 2.0f - 2}, Color::FromBytes(58, 44, 84, 40));
    c.FillEllipse(centre, {c.width() / 3.0f, c.height() / 3.0f}, Color::FromBytes(58, 44, 84, 40));
}

void Register(Engine::Sprites& sprites, const char* name, Vector2 size, std::function<void(PixelCanvas&)> paint) {
    // A name already present keeps its picture, so a second call of RegisterMotionPictures changes
    // nothing.
    if (sprites.Contains(name)) return;
    Engine::Sprite sprite;
    sprite.name = name;
    sprite.size = size;
    sprite.paint = std::move(paint);
    sprites.Register(std::move(sprite));
}

// One second in the air: a full forward roll with a stretch at take-off and a squash on landing.
AnimationClip Tumble() {
    return Clips::Custom(1.0f, false, [](float s) {
        AnimationPose pose;
        // The roll takes the middle 80 % of the flight: s = 0.5 gives -180, and from 0.9 on the
        // monkey is upright again.
        pose.rotation = -360 * std::clamp((s - 0.1f) / 0.8f, 0.0f, 1.0f);
        const float stretch = s < 0.1f ? 1 + s * 2 : (s > 0.9f ? 1 - (1 - s) * 2 : 1);
        // Width gives way to height and back: at s = 0.95 stretch is 0.9 and the scale 1.1 by 0.9.
        pose.scale = {2 - stretch, stretch};
        return pose;
    });
}

}  // namespace

void RegisterMotionPictures(Engine::World& world) {
    auto& sprites = world.System<Engine::Sprites>();
    Register(sprites, kCatchZoneSprite, {256, 128}, PaintCatchZone);
    Register(sprites, kGoNowSprite, {256, 256}, PaintBurst);
    Register(sprites, kLandingSpotSprite, {256, 64}, PaintLandingSpot);
}

void AddRunningStates(Engine::Animator& animator) {
    animator.AddState("Run", Clips::Run(20, 0.42f, 22));
    animator.AddState("Stand", Clips::Bob(6, 1.6f));
}

void AddJumpingStates(Engine::Animator& animator) {
    animator.AddState("Rest", Clips::Bob(10, 1.4f));
    animator.AddState("Jump", Tumble());
}

void AddSantaStates(Engine::Animator& animator) {
    animator.AddState("Idle", Clips::Bob(8, 1.8f));
    animator.AddState("Monkey Frunt Jump", Clips::Jump(90, 0.5f, true));
}

}  // namespace Tavrix::Game::Utility::SpriteArt
