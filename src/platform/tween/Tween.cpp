/*
 * Turns calls on tween handles into work on the nodes kept by the current world's tween system.
 * Option setters look the node up by id and write straight into its fields, while control and
 * sequence-building calls pass the id on to the system. The lookup is repeated on every call, so a
 * handle may outlive its tween and no node pointer is held between calls. Chaining goes on even
 * when nothing was found, because the handle itself is returned.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "platform/World.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenSystem.h"

namespace Engine {

namespace {
using Placement = TweenSystem::Placement;

// Handles reach the current world's system; without one (or before the first tween) they are inert.
TweenSystem* CurrentSystem() {
    return World::HasCurrent() ? World::Current().FindSystem<TweenSystem>() : nullptr;
}

// Null for id 0, without a system or for an id it doesn't find, so callers must test the result.
detail::TweenNode* Resolve(TweenId id) {
    TweenSystem* system = id ? CurrentSystem() : nullptr;
    return system ? system->Find(id) : nullptr;
}
}  // namespace

// ---- options -----------------------------------------------------------------------------------------

template <typename Self>
Self& BasicTween<Self>::SetEase(Ease ease) {
    if (auto* node = Resolve(_id)) node->ease = EaseCurve::Of(ease);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    // The whole curve is assigned, so a custom function set earlier is dropped too.
    if (auto* node = Resolve(_id)) node->ease = EaseCurve{ease, overshootOrAmplitude, period, {}};
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetEase(EaseFunction curve) {
    // Only the function changes; the named ease and its parameters stay. On a sequence, a
    // non-empty function also switches off the exact linear path in SequenceNode::Show.
    if (auto* node = Resolve(_id)) node->ease.custom = std::move(curve);
    return self();
}

// A node stays started through rewinds, so the delay is still fixed after a Restart. In a
// sequence, set it before placing the tween: later items get their start from the length at that
// moment.
template <typename Self>
Self& BasicTween<Self>::SetDelay(float seconds) {
    // Once started, the delay is behind it; changing it would make the tween jump.
    if (auto* node = Resolve(_id); node && !node->started()) node->delay = std::max(0.0f, seconds);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetLoops(int loops, LoopType loopType) {
    if (auto* node = Resolve(_id)) {
        // Any negative count becomes -1 and 0 becomes 1, so -5 is endless and 0 plays once.
        node->loops = loops < 0 ? -1 : std::max(loops, 1);
        node->loopType = loopType;
    }
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetRelative(bool relative) {
    // Read once, when the tweener begins; changing it later has no effect.
    if (auto* node = Resolve(_id)) node->relative = relative;
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetSnapping(bool snapping) {
    if (auto* node = Resolve(_id)) node->snapping = snapping;
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetUpdate(bool ignoreTimeScale) {
    if (auto* node = Resolve(_id)) node->ignoreTimeScale = ignoreTimeScale;
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetTarget(const Object& target) {
    if (auto* node = Resolve(_id)) node->SetTarget(target);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::SetId(std::string id) {
    if (auto* node = Resolve(_id)) node->stringId = std::move(id);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::OnStart(TweenCallback callback) {
    // Fires once in a node's life, since rewinding doesn't clear its started state.
    if (auto* node = Resolve(_id)) node->onStart = std::move(callback);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::OnUpdate(TweenCallback callback) {
    // One move of the playhead fires this once, even when it passes several loop ends.
    if (auto* node = Resolve(_id)) node->onUpdate = std::move(callback);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::OnStepComplete(TweenCallback callback) {
    if (auto* node = Resolve(_id)) node->onStepComplete = std::move(callback);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::OnComplete(TweenCallback callback) {
    if (auto* node = Resolve(_id)) node->onComplete = std::move(callback);
    return self();
}

template <typename Self>
Self& BasicTween<Self>::OnKill(TweenCallback callback) {
    if (auto* node = Resolve(_id)) node->onKill = std::move(callback);
    return self();
}

// ---- control and queries -----------------------------------------------------------------------------

template <typename Self>
void BasicTween<Self>::Kill(bool complete) const {
    if (auto* system = CurrentSystem()) system->Kill(_id, complete);
}

template <typename Self>
void BasicTween<Self>::Pause() const {
    if (auto* system = CurrentSystem()) system->Pause(_id);
}

template <typename Self>
void BasicTween<Self>::Play() const {
    if (auto* system = CurrentSystem()) system->Play(_id);
}

template <typename Self>
void BasicTween<Self>::Restart() const {
    if (auto* system = CurrentSystem()) system->Restart(_id);
}

template <typename Self>
bool BasicTween<Self>::IsActive() const {
    return Resolve(_id) != nullptr;
}

template <typename Self>
bool BasicTween<Self>::IsPlaying() const {
    // A nested tween is driven by its outermost sequence, so that root's paused flag decides.
    const detail::TweenNode* node = Resolve(_id);
    while (node && node->parent) node = node->parent;
    return node && !node->paused;
}

template <typename Self>
float BasicTween<Self>::Elapsed(bool includeLoops) const {
    const detail::TweenNode* node = Resolve(_id);
    return node ? static_cast<float>(node->Elapsed(includeLoops)) : 0.0f;
}

template <typename Self>
float BasicTween<Self>::Duration(bool includeLoops) const {
    const detail::TweenNode* node = Resolve(_id);
    if (!node) return 0;
    // The full length includes the delay: 0.5 s of delay and three 2 s loops give 6.5 - 0.5 = 6.
    // Endless stays infinite.
    const double seconds = includeLoops ? node->FullDuration() - node->delay : node->LoopDuration();
    return static_cast<float>(seconds);
}

// These must follow the member definitions above, as only members already defined are
// instantiated. Another handle type would need its own line here.
template class BasicTween<Tween>;
template class BasicTween<Sequence>;

// ---- building sequences ------------------------------------------------------------------------------

Sequence& Sequence::Append(Tween tween) {
    if (auto* system = CurrentSystem()) system->Place(_id, tween.id(), Placement::Append);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    // After a 1 s tween and an appended 2 s one, a joined tween starts at 1. After an appended
    // interval it starts where the interval does.
    if (auto* system = CurrentSystem()) system->Place(_id, tween.id(), Placement::Join);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, Tween tween) {
    // A negative position counts as 0, and a following Join uses this start.
    if (auto* system = CurrentSystem()) system->Place(_id, tween.id(), Placement::Insert, atPosition);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    // The shift includes the child's delay and loops. A following Join starts at 0, beside the
    // prepended tween.
    if (auto* system = CurrentSystem()) system->Place(_id, tween.id(), Placement::Prepend);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds length but no item: after tweens ending at 2 s, an interval of 0.5 makes the next
    // Append start at 2.5.
    if (auto* system = CurrentSystem()) system->PlaceInterval(_id, seconds, Placement::Append);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    // The start remembered for Join moves along, so Join still lines up with the same item.
    if (auto* system = CurrentSystem()) system->PlaceInterval(_id, seconds, Placement::Prepend);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (auto* system = CurrentSystem()) system->PlaceCallback(_id, std::move(callback), Placement::Append);
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (auto* system = CurrentSystem())
        system->PlaceCallback(_id, std::move(callback), Placement::Insert, atPosition);
    return *this;
}

}  // namespace Engine
