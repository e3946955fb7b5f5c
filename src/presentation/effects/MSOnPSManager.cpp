/*
 * Copies registered particle templates into the scene by kind, switches background effects on and
 * off, and runs tweened texts, counters and scale punches. CreateParticle and
 * CreateParticleAsChild both go through Spawn, which looks the kind up in items and copies, tints
 * and plays its template. Tweens go on after the call that starts them, so their lambdas hold Refs
 * that are tested before use. Sprite animations instead share one SpriteAnimations object: it is
 * lent to a target, and the animator's End event brings it home through StopSpriteAnimation.
 */
#include "presentation/effects/MSOnPSManager.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/Log.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/World.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/RectTransformTweens.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/effects/SelfDestruct.h"

namespace Tavrix::Game {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Tavrix::Core::Utility::Log;

namespace {

// Indexed by the enum's value, so the order must match PreCreatedParticle: value 9 gives
// "Touch_1".
constexpr std::array<std::string_view, 17> kParticleNames = {
    "StartBrust", "SmallStar",  "GlowDotCircleParticle", "SmallStarBrust",   "StarBlinkBrust", "Dust",
    "DustExplosion", "Ribbins", "BestScoreSparkels",     "Touch_1",          "LinerBrust",     "Spark",
    "GlowOkAverageRed", "GlowGood", "GlowCool",          "GlowPerfect",      "ProgressStar",
};
constexpr std::array<std::string_view, 3> kBackgroundNames = {"LightSparkles", "SnowflaksFall", "TwniklingStar"};

template <size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, int32_t value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)] : std::string_view("?");
}

Vector2 Flat(Vector3 p) { return {p.x, p.y}; }

void LogMissing(std::string_view kindName) { Log::l("Particle System not defined for the type {0}", std::string(kindName)); }

void ShowNumber(const VFXCounterParameters& option, int value) {
    const std::string text = std::to_string(value);
    for (const auto* label : {&option.richTextLabel, &option.meshTextLabel, &option.plainTextLabel})
        if (*label) (*label)->text = text;
}

}  // namespace

std::string_view ToString(PreCreatedParticle type) { return NameIn(kParticleNames, static_cast<int32_t>(type)); }
std::string_view ToString(BGParticleSystems type) { return NameIn(kBackgroundNames, static_cast<int32_t>(type)); }

void MSOnPSManager::OnSingletonAwake() {
    if (gameObject().pendingDestroy()) return;
    // Effects spawned without a parent are children of the manager, which draws above every screen.
    if (!gameObject().parent() && !GetComponent<Engine::Canvas>())
        gameObject().AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
    rectTransform().Stretch();
}

void MSOnPSManager::Start() {
    if (SpriteAnimations) SpriteAnimations->SetActive(false);
    ListenToSpriteAnimator();
}

void MSOnPSManager::ListenToSpriteAnimator() {
    if (!spriteAni && SpriteAnimations)
        spriteAni = SpriteAnimations->GetComponentInChildren<SpriteTextureSwapAnimation>(true);
    // Start and PlaySpriteAnimation both come here, so an animator already listened to is skipped;
    // a second subscription would run StopSpriteAnimation twice per End.
    if (!spriteAni || _listenedAnimator.get() == spriteAni.get()) return;
    _listenedAnimator = spriteAni;
    // Reacts to End only: StopSpriteAnimation may itself call Stop, which sends Stop and so does
    // not lead back here. The Ref covers a manager destroyed before the animator.
    spriteAni->AnimationStateChange.Subscribe([self = Engine::Ref<MSOnPSManager>(this)](AnimationStateChnage change) {
        if (self && change == AnimationStateChnage::End) self->StopSpriteAnimation();
    });
}

// The result points into items, so it is good only until that vector changes.
const PreCreatedParticleItem* MSOnPSManager::GetTypedParticle(PreCreatedParticle type) const {
    const auto found = std::find_if(items.begin(), items.end(), [type](const auto& item) { return item.type == type; });
    return found == items.end() ? nullptr : &*found;
}

// Gives nullptr, with different log lines, when no item has the kind or when the item's template
// yields no copy.
GameObject* MSOnPSManager::Spawn(PreCreatedParticle type, GameObject* parent, Vector2 at, Color particleColor) {
    const auto* item = GetTypedParticle(type);
    if (!item) {
        LogMissing(ToString(type));
        return nullptr;
    }
    GameObject* copy = world().Instantiate(item->particleSystem, parent ? parent : &gameObject());
    if (!copy) {
        Log::w("MSOnPSManager::CreateParticle => no template \"{0}\" for the type {1}", item->particleSystem,
               std::string(ToString(type)));
        return nullptr;
    }
    copy->rectTransform().position(at);
    copy->SetActive(true);
    auto* effect = copy->GetComponentInChildren<Engine::ParticleSystem>(true);
    if (effect) {
        // Alpha 0 keeps the template's own colour and is the default of both public calls. The
        // tint is set before Play so the first particles have it.
        if (particleColor.a != 0) effect->startColor = particleColor;
        effect->Play();
    }
    // Every copy must go once it has played, also one whose template forgot to say so.
    if (!copy->GetComponent<EffectAutoDestruct>()) copy->AddComponent<EffectAutoDestruct>();
    return copy;
}

GameObject* MSOnPSManager::CreateParticle(PreCreatedParticle type, Vector3 createPos, Color particleColor) {
    return Spawn(type, nullptr, Flat(createPos), particleColor);
}

GameObject* MSOnPSManager::CreateParticleAsChild(PreCreatedParticle type, GameObject* targetTrans,
                                                 Color particleColor) {
    const Vector2 at = targetTrans ? targetTrans->rectTransform().position() : Vector2{};
    return Spawn(type, targetTrans, at, particleColor);
}

BGParticleItem* MSOnPSManager::FindBackground(BGParticleSystems type) {
    // An item whose system is unset or gone is passed over, so a later item of the same kind can
    // still match.
    const auto found = std::find_if(bgParticleItem.begin(), bgParticleItem.end(),
                                    [type](const auto& item) { return item.type == type && item.particleSystem; });
    if (found != bgParticleItem.end()) return &*found;
    LogMissing(ToString(type));
    return nullptr;
}

void MSOnPSManager::StartBGParticle(BGParticleSystems type) {
    if (auto* item = FindBackground(type)) {
        item->particleSystem->gameObject().SetActive(true);
        item->particleSystem->Play();
    }
}

void MSOnPSManager::StopBGParticle(BGParticleSystems type) {
    if (auto* item = FindBackground(type)) {
        item->particleSystem->Stop();
        item->particleSystem->gameObject().SetActive(false);
    }
}

GameObject* MSOnPSManager::CopyTemplate(const std::string& templateName, Vector2 at) {
    if (templateName.empty()) return nullptr;
    GameObject* copy = world().Instantiate(templateName, &gameObject());
    if (!copy) return nullptr;
    copy->rectTransform().position(at);
    copy->SetActive(true);
    return copy;
}

GameObject* MSOnPSManager::GetMoveTextObject(Vector3 pos) { return CopyTemplate(TextObj4Move, Flat(pos)); }

void MSOnPSManager::PopTheScore(int scoreToPop, Vector3 pos, Vector3 popVal, Color color, float popTime) {
    GameObject* copy = CopyTemplate(PopTheScoreGo, Flat(pos));
    if (!copy) return;
    if (auto* text = copy->GetComponentInChildren<Engine::Text>(true)) {
        text->text = "+" + std::to_string(scoreToPop);
        text->color = color;
    }
    auto& rect = copy->rectTransform();
    // The drift is relative to where the copy landed: from local (10, 20) with popVal (0, 100, 0)
    // it ends at (10, 120).
    Engine::DOLocalMove(rect, rect.localPosition() + Flat(popVal), popTime)
        .SetEase(Engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(*copy);
    // The extra 0.04 s lets the move end before the text goes: a popTime of 1 removes it after
    // about 1.04 s.
    copy->AddComponent<AutoDestructAfterDelay>()->delay = popTime + 0.04f;
}

void MSOnPSManager::VFXCounterStart(VFXCounterParameters option) {
    const int change = option.end - option.start;
    // With minOffset 5, going from 100 to 105 shows 105 at once and returns, without the sparkle
    // or the callback. With the default 0 only an unchanged number takes this path.
    if (change >= -option.minOffset && change <= option.minOffset) {
        ShowNumber(option, option.end);
        return;
    }
    // The step and completion lambdas run after this call returns and need the same labels and
    // callback, so they share one copy; option is moved from here on.
    const auto shared = std::make_shared<VFXCounterParameters>(std::move(option));
    // Each step rounds down: counting from 0 to 10, a value of 9.7 shows 9, and 10 appears only
    // when the tween reaches its end.
    Engine::Tweens::Float(static_cast<float>(shared->start), static_cast<float>(shared->end), shared->time,
                          [shared](float v) { ShowNumber(*shared, static_cast<int>(std::floor(v))); })
        .SetEase(Engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([shared, self = Engine::Ref<MSOnPSManager>(this)] {
            // The sparkle needs both the manager and the parent to be alive; the callback below
            // does not depend on either.
            if (self && shared->parent) self->CreateParticleAsChild(shared->playOnEnd, shared->parent.get());
            if (shared->callback) shared->callback();
        });
}

void MSOnPSManager::VFXPunch(VFXPunchParameters option) {
    if (!option.objectToPop) return;
    const Engine::Ref<GameObject> target = option.objectToPop;
    const float toSize = static_cast<float>(option.toSize);
    auto callback = std::move(option.callback);
    Engine::Tweens::Float(static_cast<float>(option.fromSize), toSize, option.time,
                          [target](float v) {
                              // Depth stays at 1 during the punch; OnComplete then sets all three
                              // axes to toSize.
                              if (target) target->rectTransform().localScale = {v, v, 1};
                          })
        .SetEase(option.easeType)
        .SetUpdate(true)
        .SetTarget(*target)
        .OnStart([target] {
            if (target) target->SetActive(true);
        })
        .OnComplete([target, toSize, callback = std::move(callback)] {
            if (target) target->rectTransform().localScale = {toSize, toSize, toSize};
            if (callback) callback();
        });
}

void MSOnPSManager::PlaySpriteAnimation(GameObject* targetTrans, Color sparkColor, std::string_view animationToPaly,
                                        bool isChild) {
    if (!SpriteAnimations) return;
    ListenToSpriteAnimator();
    if (isChild && targetTrans) SpriteAnimations->SetParent(targetTrans);
    SpriteAnimations->rectTransform().position(targetTrans ? targetTrans->rectTransform().position() : Vector2{});
    SpriteAnimations->SetAsLastSibling();
    // Must come before Play: enabling makes the animator reset its status from IsAutoPlay, which
    // would overwrite a Play made earlier.
    SpriteAnimations->SetActive(true);
    if (!spriteAni || animationToPaly.empty()) return;
    if (auto* picture = spriteAni->GetComponent<Engine::Image>()) picture->color = sparkColor;
    spriteAni->Play(animationToPaly);
}

void MSOnPSManager::StopSpriteAnimation() {
    // After a natural end the status is already Stop, so no second Stop event is sent.
    if (spriteAni && spriteAni->status != AnimationState::Stop) spriteAni->Stop();
    if (!SpriteAnimations) return;
    if (spriteAni) {
        if (auto* picture = spriteAni->GetComponent<Engine::Image>()) {
            picture->color = Color::white();
            // Cleared only after Stop, which draws the current frame again and would bring the
            // picture back.
            picture->sprite = nullptr;
        }
    }
    // Taken off the target first, as the offset and rotation reset below are relative to the home
    // parent. Scale is left alone because the animator sets it with each selection.
    SpriteAnimations->SetParent(ObjParent ? ObjParent.get() : &gameObject());
    auto& rect = SpriteAnimations->rectTransform();
    rect.anchoredPosition = {};
    rect.localRotation = 0;
    SpriteAnimations->SetActive(false);
}

}  // namespace Tavrix::Game
