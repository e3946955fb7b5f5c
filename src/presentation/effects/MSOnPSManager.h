#pragma once
// The particle manager: spawns the game's authored particle effects by kind over the UI, starts and stops
// the background effects, and runs the small text and scale effects of the reward screens (a floating
// "+N", a counting number, a scale punch, a sprite animation at a target).
//
// Effects are authored as registered templates (Engine::World::RegisterTemplate): each spawn is a fresh
// copy that removes itself once it has played (EffectAutoDestruct). The manager's object sits above the
// screens, so effects spawned without a parent are drawn over everything.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/tween/Ease.h"
#include "presentation/effects/SpriteTextureSwapAnimation.h"

namespace Engine {
class GameObject;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Tavrix::Game {

// Kinds of spawnable effects.
enum class PreCreatedParticle : int32_t {
    StartBrust = 0,
    SmallStar = 1,
    GlowDotCircleParticle = 2,
    SmallStarBrust = 3,
    StarBlinkBrust = 4,
    Dust = 5,
    DustExplosion = 6,
    Ribbins = 7,
    BestScoreSparkels = 8,
    Touch_1 = 9,
    LinerBrust = 10,
    Spark = 11,
    GlowOkAverageRed = 12,
    GlowGood = 13,
    GlowCool = 14,
    GlowPerfect = 15,
    ProgressStar = 16,
};
std::string_view ToString(PreCreatedParticle type);

// Kinds of background effects.
enum class BGParticleSystems : int32_t { LightSparkles = 0, SnowflaksFall = 1, TwniklingStar = 2 };
std::string_view ToString(BGParticleSystems type);

// A spawnable effect: the template every copy is made from.
struct PreCreatedParticleItem {
    std::string particleSystem{};  // name of the registered template
    PreCreatedParticle type = PreCreatedParticle::StartBrust;
};

// A background effect: an effect in the scene that is switched on and off where it stands.
struct BGParticleItem {
    Engine::Ref<Engine::ParticleSystem> particleSystem{};
    BGParticleSystems type = BGParticleSystems::LightSparkles;
};

// A number counting from `start` to `end` on up to three labels.
struct VFXCounterParameters {
    int start = 0;
    int end = 0;
    float time = 1;       // seconds
    int minOffset = 0;    // a change of at most this much shows `end` at once
    Engine::Ref<Engine::Text> richTextLabel{};
    Engine::Ref<Engine::Text> meshTextLabel{};
    Engine::Ref<Engine::Text> plainTextLabel{};
    PreCreatedParticle playOnEnd = PreCreatedParticle::BestScoreSparkels;  // spawned on `parent` at the end
    Engine::Ref<Engine::GameObject> parent{};
    std::function<void()> callback{};
};

// A scale punch: the object's scale goes from `fromSize` to `toSize` in `time` seconds.
struct VFXPunchParameters {
    Engine::Ref<Engine::GameObject> objectToPop{};
    int fromSize = 2;
    int toSize = 1;
    float time = 1;
    Engine::Ease easeType = Engine::Ease::OutElastic;  // springs past the end size and settles
    std::function<void()> callback{};
};

class MSOnPSManager : public Tavrix::Core::Singleton<MSOnPSManager> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.MSOnPSManager";
    // Lives with the game scene (the only manager that does not outlive it).
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<MSOnPSManager>(Tavrix::Core::PersistentSingleton(false, false));
    // Drawing order of the manager's object among the root objects: above the screens, below the popup.
    static constexpr int kSortingOrder = 900;

    // Scene-authored.
    Engine::Ref<Engine::GameObject> ObjParent;        // home of the sprite-animation object
    std::vector<PreCreatedParticleItem> items;
    std::vector<BGParticleItem> bgParticleItem;
    std::string PopTheScoreGo;                        // template of the floating score text
    Engine::Ref<Engine::GameObject> SpriteAnimations; // the object carrying the sprite animator
    std::string TextObj4Move;                         // template of a text callers move about
    Engine::Ref<SpriteTextureSwapAnimation> spriteAni;

    // A new copy of the effect of `type` at `createPos` (canvas units; depth is ignored on the flat
    // canvas) under the manager, playing; tinted `particleColor` unless its alpha is 0. nullptr (and a
    // log line) when no effect of that kind is authored.
    Engine::GameObject* CreateParticle(PreCreatedParticle type, Engine::Vector3 createPos = {},
                                       Engine::Color particleColor = Engine::Color::white().WithAlpha(0));
    // The same, made a child of `targetTrans` and placed on it (at the canvas origin without a target).
    Engine::GameObject* CreateParticleAsChild(PreCreatedParticle type, Engine::GameObject* targetTrans = nullptr,
                                              Engine::Color particleColor = Engine::Color::white().WithAlpha(0));
    // The first authored item of that kind, or nullptr.
    const PreCreatedParticleItem* GetTypedParticle(PreCreatedParticle type) const;
    // Activates and plays / stops and deactivates the first background effect of that kind.
    void StartBGParticle(BGParticleSystems type);
    void StopBGParticle(BGParticleSystems type);

    // A new active copy of TextObj4Move at `pos`, or nullptr when none is authored.
    Engine::GameObject* GetMoveTextObject(Engine::Vector3 pos);
    // A "+N" text at `pos` that drifts by `popVal` in `popTime` seconds and then goes.
    void PopTheScore(int scoreToPop, Engine::Vector3 pos, Engine::Vector3 popVal, Engine::Color color, float popTime);
    // Counts the labels from `start` to `end` in real time, then sparkles on `parent` and calls back;
    // a change within `minOffset` just shows `end`.
    void VFXCounterStart(VFXCounterParameters option);
    // Shows the object and springs its scale from `fromSize` to `toSize` in real time, then calls back.
    void VFXPunch(VFXPunchParameters option);
    // Plays the named sprite animation on the SpriteAnimations object at `targetTrans`, tinted
    // `sparkColor`; the object goes home and hides when the animation ends.
    void PlaySpriteAnimation(Engine::GameObject* targetTrans, Engine::Color sparkColor, std::string_view animationToPaly,
                             bool isChild);
    void StopSpriteAnimation();

protected:
    void OnSingletonAwake() override;
    void Start() override;

private:
    Engine::GameObject* Spawn(PreCreatedParticle type, Engine::GameObject* parent, Engine::Vector2 at,
                              Engine::Color particleColor);
    BGParticleItem* FindBackground(BGParticleSystems type);
    // A new active copy of a template under the manager at `at`; nullptr when none is authored.
    Engine::GameObject* CopyTemplate(const std::string& templateName, Engine::Vector2 at);
    // Sends the sprite-animation object home when its animation ends.
    void ListenToSpriteAnimator();

    Engine::Ref<SpriteTextureSwapAnimation> _listenedAnimator;
};

}  // namespace Tavrix::Game
