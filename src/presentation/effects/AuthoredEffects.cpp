/*
 * Builds the effects manager and what it can play from tables and code. BuildParticleManager
 * creates the manager object and registers a builder function for each row of kLooks under an
 * "Effects/" name, which it also files with the effect's type in the manager's items. The
 * backgrounds and the sprite animation are created at once instead, as objects below the manager,
 * with the backgrounds switched off. Two text templates are registered by name in the same way as
 * the effects.
 */
#include "presentation/effects/AuthoredEffects.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprites.h"
#include "platform/ui/Text.h"
#include "presentation/effects/MSOnPSManager.h"
#include "presentation/effects/SelfDestruct.h"
#include "presentation/effects/SpriteTextureSwapAnimation.h"
#include "presentation/effects/UnscaledTimeParticle.h"

namespace Tavrix::Game::Scene {

namespace {

using Engine::Color;
using Engine::ParticleRange;
using Engine::ParticleShape;
using Shape = ParticleShape::Kind;

// How one kind of effect looks: a one-shot burst (or a short stream when `rate` > 0).
struct EffectLook {
    // Its name becomes the object's name and, after "Effects/", the template's name, so no two
    // rows may share a type.
    PreCreatedParticle type;
    Color color;
    int burst;            // particles at once
    float rate;           // particles per second besides the burst
    ParticleRange speed;  // canvas units per second
    ParticleRange life;   // seconds
    ParticleRange size;   // canvas units
    Shape shape;
    // Spread of the Circle and Cone rows; the Point rows leave it at 0.
    float radius;
    // BuildEffect negates it, so a negative value such as Dust's -80 makes the particles drift
    // upwards.
    float gravity;        // canvas units per second², downwards
    float spin;           // degrees per second either way
};

constexpr Color kGold = Color::FromBytes(255, 214, 64);
constexpr Color kWhite = Color::FromBytes(255, 255, 255);

// The values are matched to EffectLook by position, so a change in the order of its fields has to
// be repeated in each row. StarBlinkBrust, for example, has a burst of 12 and a rate of 10: over
// the 0.6 s that BuildEffect gives a stream, that adds about 6 particles to the 12. A range with
// equal ends, like {120, 120}, leaves no variation.
constexpr EffectLook kLooks[] = {
    {PreCreatedParticle::StartBrust, kGold, 36, 0, {300, 700}, {0.5f, 0.9f}, {20, 44}, Shape::Point, 0, 600, 180},
    {PreCreatedParticle::SmallStar, kWhite, 8, 0, {60, 160}, {0.4f, 0.7f}, {12, 22}, Shape::Circle, 40, 0, 90},
    {PreCreatedParticle::GlowDotCircleParticle, Color::FromBytes(120, 220, 255), 24, 0, {120, 120}, {0.6f, 0.6f},
     {14, 18}, Shape::Circle, 60, 0, 0},
    {PreCreatedParticle::SmallStarBrust, kGold, 16, 0, {200, 420}, {0.3f, 0.6f}, {10, 20}, Shape::Point, 0, 300, 240},
    {PreCreatedParticle::StarBlinkBrust, kWhite, 12, 10, {20, 80}, {0.2f, 0.5f}, {18, 36}, Shape::Circle, 120, 0, 0},
    {PreCreatedParticle::Dust, Color::FromBytes(190, 160, 120), 10, 0, {40, 120}, {0.5f, 0.9f}, {20, 40}, Shape::Cone,
     60, -80, 30},
    {PreCreatedParticle::DustExplosion, Color::FromBytes(170, 140, 110), 40, 0, {200, 500}, {0.5f, 1.0f}, {24, 56},
     Shape::Point, 0, 200, 60},
    {PreCreatedParticle::Ribbins, Color::FromBytes(255, 90, 140), 30, 0, {400, 800}, {1.0f, 1.6f}, {14, 30},
     Shape::Cone, 80, 900, 360},
    {PreCreatedParticle::BestScoreSparkels, kGold, 28, 20, {100, 300}, {0.6f, 1.1f}, {12, 30}, Shape::Circle, 90, 100, 120},
    {PreCreatedParticle::Touch_1, kWhite, 10, 0, {150, 260}, {0.2f, 0.35f}, {8, 14}, Shape::Point, 0, 0, 0},
    {PreCreatedParticle::LinerBrust, Color::FromBytes(255, 240, 160), 20, 0, {500, 900}, {0.25f, 0.45f}, {8, 16},
     Shape::Point, 0, 0, 0},
    {PreCreatedParticle::Spark, Color::FromBytes(255, 170, 60), 14, 0, {300, 600}, {0.15f, 0.35f}, {6, 12}, Shape::Point,
     0, 500, 0},
    {PreCreatedParticle::GlowOkAverageRed, Color::FromBytes(239, 83, 80), 18, 0, {60, 160}, {0.5f, 0.8f}, {30, 60},
     Shape::Circle, 50, 0, 0},
    {PreCreatedParticle::GlowGood, Color::FromBytes(102, 187, 106), 18, 0, {60, 160}, {0.5f, 0.8f}, {30, 60},
     Shape::Circle, 50, 0, 0},
    {PreCreatedParticle::GlowCool, Color::FromBytes(66, 165, 245), 18, 0, {60, 160}, {0.5f, 0.8f}, {30, 60},
     Shape::Circle, 50, 0, 0},
    {PreCreatedParticle::GlowPerfect, Color::FromBytes(171, 71, 188), 24, 0, {80, 200}, {0.6f, 1.0f}, {30, 70},
     Shape::Circle, 50, 0, 0},
    {PreCreatedParticle::ProgressStar, kGold, 12, 0, {80, 200}, {0.4f, 0.7f}, {16, 28}, Shape::Point, 0, 200, 200},
};

// A gentle fade and shrink over each particle's life, shared by every effect.
void FadeOut(Engine::ParticleSystem& effect) {
    effect.overLifetime.enabled = true;
    effect.overLifetime.sizeTo = 0.3f;
}

// Turns one table row into a new object under `parent`. It runs from the registered template, so
// each use gets its own particle system.
Engine::GameObject* BuildEffect(Engine::World& world, Engine::GameObject* parent, const EffectLook& look) {
    auto* object = world.CreateGameObject(std::string(ToString(look.type)), parent);
    object->rectTransform().sizeDelta = {0, 0};
    auto* effect = object->AddComponent<Engine::ParticleSystem>();
    effect->loop = false;
    // A stream needs time to emit, while a pure burst happens at time 0 and gets by with a short
    // run.
    effect->duration = look.rate > 0 ? 0.6f : 0.1f;
    effect->rateOverTime = look.rate;
    effect->bursts = {{.time = 0, .count = look.burst}};
    effect->startColor = look.color;
    effect->startSpeed = look.speed;
    effect->startLifetime = look.life;
    effect->startSize = look.size;
    // One number becomes a symmetric range: a spin of 180 lets particles turn at anything from
    // -180 to 180 degrees per second.
    effect->rotationSpeed = {-look.spin, look.spin};
    effect->gravity = {0, -look.gravity};
    effect->drag = 1.5f;
    effect->shape = {.kind = look.shape, .radius = look.radius};
    FadeOut(*effect);
    object->AddComponent<EffectAutoDestruct>();
    return object;
}

// The background effects loop where they stand and keep moving while the game's time is stopped.
struct BackgroundLook {
    BGParticleSystems type;
    Color color;
    float rate;
    ParticleRange speed;
    float direction;  // degrees
    // Downwards when positive, as in EffectLook, and negated in the same way when the effect is
    // built.
    float gravity;
};

// Particles live 3 to 5 seconds here, so about four times the rate are on screen once an effect
// has settled: around 80 for SnowflaksFall at 20 per second, 48 for LightSparkles and 24 for
// TwniklingStar.
constexpr BackgroundLook kBackgrounds[] = {
    {BGParticleSystems::LightSparkles, Color::FromBytes(255, 250, 200, 200), 12, {10, 40}, 90, 0},
    {BGParticleSystems::SnowflaksFall, Color::FromBytes(255, 255, 255, 220), 20, {60, 140}, 270, 20},
    {BGParticleSystems::TwniklingStar, Color::FromBytes(255, 240, 150, 230), 6, {0, 10}, 90, 0},
};

// Creates the three backgrounds below a holder stretched over the manager's area. Unlike
// BuildEffect it leaves `loop` untouched and adds no EffectAutoDestruct, because these objects are
// kept and reused.
void BuildBackgrounds(Engine::World& world, MSOnPSManager& manager) {
    auto* holder = world.CreateGameObject("Background", &manager.gameObject());
    holder->rectTransform().Stretch();
    for (const auto& look : kBackgrounds) {
        auto* object = world.CreateGameObject(std::string(ToString(look.type)), holder);
        object->rectTransform().Stretch();
        auto* effect = object->AddComponent<Engine::ParticleSystem>();
        effect->duration = 4;
        effect->rateOverTime = look.rate;
        effect->startColor = look.color;
        effect->startSpeed = look.speed;
        effect->startLifetime = {3, 5};
        effect->startSize = {8, 20};
        effect->gravity = {0, -look.gravity};
        effect->shape = {.kind = Shape::RectangleEdge, .direction = look.direction, .size = {2560, 1440}};
        FadeOut(*effect);
        object->AddComponent<UnscaleTimeParticle>();
        // Built but left inactive, so nothing plays until the entry filed below is looked up and
        // its object switched on.
        object->SetActive(false);
        manager.bgParticleItem.push_back({.particleSystem = effect, .type = look.type});
    }
}

// Registers a bold one-line label of the given size. `fontSize` is captured by value because the
// builder can run long after this call has returned.
void RegisterTextTemplate(Engine::World& world, const char* name, float fontSize) {
    world.RegisterTemplate(name, [fontSize](Engine::World& w, Engine::GameObject* parent) {
        auto* object = w.CreateGameObject("Text", parent);
        object->rectTransform().sizeDelta = {400, 120};
        auto* label = object->AddComponent<Engine::Text>();
        label->fontSize = fontSize;
        label->fontStyle = Engine::FontStyle::Bold;
        // Text wider than the 400 units of the rect stays on one line instead of breaking.
        label->wrap = false;
        return object;
    });
}

// Four pictures of a sparkle growing and fading, played once at a target.
void BuildSpriteAnimation(Engine::World& world, MSOnPSManager& manager) {
    auto* home = world.CreateGameObject("Home", &manager.gameObject());
    auto* object = world.CreateGameObject("SpriteAnimations", home);
    object->rectTransform().sizeDelta = {220, 220};
    // The picture takes no taps, so whatever lies under it stays usable while it plays.
    object->AddComponent<Engine::Image>()->raycastTarget = false;
    auto* animator = object->AddComponent<SpriteTextureSwapAnimation>();
    // Four pictures at 12 per second make the sparkle last a third of a second.
    MAnimation sparkle{.AnimationName = "Sparkle", .FPS = 12, .AType = AnimationType::Once};
    auto& sprites = world.System<Engine::Sprites>();
    for (const char* emoji : {"✨", "⭐", "🌟", "💫"}) {
        Engine::Sprite frame;
        // The emoji is part of the name, which gives each of the four frames a distinct one in the
        // sprite registry.
        frame.name = std::string("effects.sparkle.") + emoji;
        frame.emoji = emoji;
        frame.size = {220, 220};
        sparkle.Sprites.push_back(sprites.Register(std::move(frame)));
    }
    // Moved only after the loop has added every frame; `sparkle` must not be used past this point.
    animator->characters.push_back(std::move(sparkle));
    // The manager is handed the parent, the object and the animator separately, and all three must
    // come from this same build.
    manager.ObjParent = home;
    manager.SpriteAnimations = object;
    manager.spriteAni = animator;
}

}  // namespace

// Returns the manager component, which sits on an object created in `world`. A second call would
// create a second manager and register the same template names again.
MSOnPSManager* BuildParticleManager(Engine::World& world) {
    auto* manager = world.CreateGameObject(std::string(MSOnPSManager::FullName))->AddComponent<MSOnPSManager>();
    for (const auto& look : kLooks) {
        const std::string templateName = "Effects/" + std::string(ToString(look.type));
        // `look` is copied into the builder, so the template does not depend on the loop variable,
        // which is gone by the time an effect is built.
        world.RegisterTemplate(templateName, [look](Engine::World& w, Engine::GameObject* parent) {
            return BuildEffect(w, parent, look);
        });
        // The item holds the template's name rather than an object, so it has to be the very
        // string registered above.
        manager->items.push_back({.particleSystem = templateName, .type = look.type});
    }
    BuildBackgrounds(world, *manager);
    RegisterTextTemplate(world, "Effects/PopTheScore", 72);
    RegisterTextTemplate(world, "Effects/MoveText", 60);
    // These names repeat the ones registered just above; changing one side alone would leave the
    // manager with a name that has no template here.
    manager->PopTheScoreGo = "Effects/PopTheScore";
    manager->TextObj4Move = "Effects/MoveText";
    BuildSpriteAnimation(world, *manager);
    return manager;
}

}  // namespace Tavrix::Game::Scene
