/*
 * Owns the root tweens of a world, steps them each frame and turns the ids held by handles into
 * nodes. A new node goes into `_roots`, which owns it, and into `_live`, which finds it by id;
 * placing it in a sequence moves the ownership only. Each frame OnAnimate passes a root through
 * StepRoot and Drive, and a finished one on to Retire. Retire marks it dead and drops its ids at
 * once, but the memory stays until the outermost Busy ends and Compact runs.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenNode.h"

namespace Engine {

using detail::SequenceNode;
using detail::TweenNode;

// Marks a stretch in which callbacks may run; leaving the outermost one frees the removed tweens, which
// is safe because no callback of theirs can still be on the stack.
class TweenSystem::Busy {
public:
    explicit Busy(TweenSystem& system) : _system(system) { ++_system._depth; }
    ~Busy() {
        // A finishing tween nests three of these: OnAnimate raises the depth to 1, Drive to 2 and
        // Retire to 3. The nodes are freed only when it is back at 0.
        if (--_system._depth == 0) _system.Compact();
    }
    // A copy would lower the depth twice for one raise.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    TweenSystem& _system;
};

namespace {
constexpr uint64_t kEffectsSeed = 0x7457EE4ULL;

TweenNode& RootOf(TweenNode& node) {
    TweenNode* root = &node;
    while (root->parent) root = root->parent;
    return *root;
}
}  // namespace

TweenSystem::TweenSystem(World& world) : _world(world), _random(kEffectsSeed) {}

// Defined here because destroying `_roots` needs the complete TweenNode, which the header only
// declares.
TweenSystem::~TweenSystem() = default;

// ---- creating ----------------------------------------------------------------------------------------

Tween TweenSystem::Create(std::unique_ptr<detail::TweenTrack> track, float duration) {
    auto node = std::make_unique<detail::Tweener>(NextId(), std::move(track), duration);
    // Read before the move below leaves `node` empty.
    const TweenId id = node->id;
    // The raw pointer outlives any growth of `_roots`, which moves the owning pointers and not the
    // nodes.
    _live[id] = node.get();
    _roots.push_back(std::move(node));
    return Tween(id);
}

Sequence TweenSystem::CreateSequence() {
    auto node = std::make_unique<SequenceNode>(NextId());
    const TweenId id = node->id;
    _live[id] = node.get();
    _roots.push_back(std::move(node));
    return Sequence(id);
}

// ---- handles -----------------------------------------------------------------------------------------

TweenNode* TweenSystem::Find(TweenId id) {
    auto it = _live.find(id);
    if (it == _live.end()) return nullptr;
    TweenNode& root = RootOf(*it->second);
    // A root without its target takes its whole tree along, silently. Retire erases the entry `it`
    // points to, so `it` must not be used afterwards. A nested node that lost its own target is
    // merely hidden, and its sequence plays on.
    if (root.TargetLost()) {
        Retire(root, false);
        return nullptr;
    }
    return it->second->TargetLost() ? nullptr : it->second;
}

TweenNode* TweenSystem::FindRoot(TweenId id, const char* action) {
    TweenNode* node = Find(id);
    // Nested nodes are refused with a warning, while an unknown or finished id gives nullptr
    // without one.
    if (node && node->parent) {
        Warn("tween {}: {} does nothing on a tween inside a sequence; control the sequence", id, action);
        return nullptr;
    }
    return node;
}

void TweenSystem::Kill(TweenId id, bool complete) {
    TweenNode* root = FindRoot(id, complete ? "Complete" : "Kill");
    if (!root) return;
    Busy busy(*this);
    if (complete)
        CompleteNow(*root);
    else
        Retire(*root, true);
}

void TweenSystem::Pause(TweenId id) {
    if (TweenNode* root = FindRoot(id, "Pause")) root->paused = true;
}

void TweenSystem::Play(TweenId id) {
    if (TweenNode* root = FindRoot(id, "Play")) root->paused = false;
}

void TweenSystem::Restart(TweenId id) {
    TweenNode* root = FindRoot(id, "Restart");
    if (!root) return;
    // Takes effect even when the rewind itself has to wait.
    root->paused = false;
    // The root's own step is still on the stack, so the rewind is left to Drive. There is one slot
    // for requests: a later Complete replaces this Restart, and the other way round.
    if (root->busy) {
        root->pending = TweenNode::Request::Restart;
        return;
    }
    Busy busy(*this);
    root->Rewind();
}

// ---- sequences ---------------------------------------------------------------------------------------

SequenceNode* TweenSystem::FindOpenSequence(TweenId id) {
    // The cast of a null pointer is null, so this covers ended ids as well as tweens that are no
    // sequence.
    auto* sequence = dynamic_cast<SequenceNode*>(Find(id));
    if (!sequence) {
        Warn("tween {} is not an active sequence; nothing placed", id);
        return nullptr;
    }
    // StepRoot sets `everPlayed` before the first step, so callbacks of that step already find the
    // sequence closed.
    if (sequence->parent || sequence->everPlayed) {
        Warn("sequence {} has already started (or sits in another sequence); it can no longer change", id);
        return nullptr;
    }
    return sequence;
}

void TweenSystem::Place(TweenId sequenceId, TweenId tweenId, Placement where, double atPosition) {
    SequenceNode* sequence = FindOpenSequence(sequenceId);
    if (!sequence) return;
    TweenNode* node = Find(tweenId);
    if (!node || node == sequence || node->parent || node->everPlayed) {
        Warn("sequence {}: tween {} is not a new, free tween; nothing placed", sequenceId, tweenId);
        return;
    }
    PlaceNode(*sequence, TakeRoot(*node), where, atPosition);
}

void TweenSystem::PlaceCallback(TweenId sequenceId, TweenCallback callback, Placement where, double atPosition) {
    SequenceNode* sequence = FindOpenSequence(sequenceId);
    if (!sequence) return;
    // A callback is a tween of no length whose completion is the call.
    auto node = std::make_unique<detail::Tweener>(NextId(), nullptr, 0);
    node->onComplete = std::move(callback);
    // The node gets no entry in `_live` here, as no handle to it is given out; erasing its id
    // later simply finds nothing.
    PlaceNode(*sequence, std::move(node), where, atPosition);
}

void TweenSystem::PlaceInterval(TweenId sequenceId, double seconds, Placement where) {
    SequenceNode* sequence = FindOpenSequence(sequenceId);
    if (!sequence) return;
    // Prepend puts the gap in front; each other placement adds it at the end.
    if (where == Placement::Prepend)
        sequence->PrependInterval(seconds);
    else
        sequence->AppendInterval(seconds);
}

// `atPosition` counts for Insert alone.
void TweenSystem::PlaceNode(SequenceNode& sequence, std::unique_ptr<TweenNode> node, Placement where,
                            double atPosition) {
    // The node keeps its address, so its entry among the live ones stays valid.
    switch (where) {
    case Placement::Append: sequence.Append(std::move(node)); break;
    case Placement::Join: sequence.Join(std::move(node)); break;
    case Placement::Insert: sequence.Insert(atPosition, std::move(node)); break;
    case Placement::Prepend: sequence.Prepend(std::move(node)); break;
    }
}

std::unique_ptr<TweenNode> TweenSystem::TakeRoot(TweenNode& root) {
    // The slot is emptied and not erased because a callback may come here in the middle of
    // OnAnimate's loop, whose indexes must not shift.
    for (auto& slot : _roots)
        if (slot.get() == &root) return std::move(slot);  // the emptied slot goes at the next compaction
    return nullptr;
}

// ---- many at once ------------------------------------------------------------------------------------

int TweenSystem::KillWhere(const std::function<bool(const TweenNode&)>& match, bool complete) {
    Busy busy(*this);
    // Ids are collected before anything is killed, since a callback may add roots and so
    // invalidate an iterator over `_roots`.
    std::vector<TweenId> matching;
    for (auto& root : _roots)
        if (root && !root->dead && !root->TargetLost() && match(*root)) matching.push_back(root->id);
    // By id: the callbacks of one may already have removed the next.
    int count = 0;
    for (TweenId id : matching) {
        // If three match and the callback of the first kills the second, the second is skipped
        // here and the result is 2.
        if (!Find(id)) continue;
        Kill(id, complete);
        ++count;
    }
    return count;
}

// Roots already in the wanted state count too: with three matches, one of them paused before,
// pausing returns 3.
int TweenSystem::PauseWhere(const std::function<bool(const TweenNode&)>& match, bool paused) {
    int count = 0;
    for (auto& root : _roots) {
        if (!root || root->dead || root->TargetLost() || !match(*root)) continue;
        root->paused = paused;
        ++count;
    }
    return count;
}

int TweenSystem::CountWhere(const std::function<bool(const TweenNode&)>& match) const {
    int count = 0;
    for (const auto& root : _roots)
        if (root && !root->dead && !root->TargetLost() && match(*root)) ++count;
    return count;
}

// ---- the frame ---------------------------------------------------------------------------------------

void TweenSystem::OnAnimate() {
    Busy busy(*this);
    const float scaled = _world.time().deltaTime();
    const float real = _world.time().unscaledDeltaTime();
    // Tweens started by callbacks in this phase join at the end and first move next frame.
    const size_t count = _roots.size();
    // Goes by index because a callback may make `_roots` reallocate. The Busy above holds off
    // compaction, so the first `count` slots stay in place: with 5 roots at the start, a sixth
    // added on the way is not reached.
    for (size_t i = 0; i < count; ++i) {
        TweenNode* root = _roots[i].get();
        if (!root || root->dead) continue;
        // Comes before the pause check, so paused tweens are cleared away as well.
        if (root->TargetLost()) {
            Retire(*root, false);
            continue;
        }
        const float dt = root->ignoreTimeScale ? real : scaled;
        // While scaled time stands still, only roots with `ignoreTimeScale` get past this line.
        if (root->paused || dt <= 0) continue;
        StepRoot(*root, dt);
    }
}

void TweenSystem::OnShutdown() {
    // The world is about to destroy every object: nothing may be called back any more.
    _live.clear();
    // Destroys the nodes without Retire, so no OnKill fires.
    _roots.clear();
}

void TweenSystem::StepRoot(TweenNode& root, float dt) {
    root.everPlayed = true;
    Drive(root, [&] { root.Step(dt); });
}

void TweenSystem::Drive(TweenNode& root, const std::function<void()>& action) {
    Busy busy(*this);
    // While this is set, Restart and CompleteNow only leave a request, so the root is not moved
    // from inside its own step.
    root.busy = true;
    action();
    root.busy = false;
    while (!root.dead && root.pending != TweenNode::Request::None) {
        // The slot is cleared before the request runs, so one made by a callback meanwhile is kept
        // for the next turn of the loop.
        const auto request = std::exchange(root.pending, TweenNode::Request::None);
        root.busy = true;
        if (request == TweenNode::Request::Complete) {
            root.EndAfterCurrentLoop();
            root.Goto(root.FullDuration(), root);
        } else {
            root.Rewind();
        }
        root.busy = false;
    }
    // A callback killed the root, and Retire has already done its work. The Busy above keeps the
    // node readable here.
    if (root.dead) return;
    // Tested before completion: a tween that reaches its end in the step that destroys its target
    // goes without OnKill.
    if (root.TargetLost())
        Retire(root, false);
    else if (root.IsComplete())
        Retire(root, true);
}

void TweenSystem::CompleteNow(TweenNode& root) {
    if (root.busy) {
        root.pending = TweenNode::Request::Complete;
        return;
    }
    // `paused` is not consulted, so a paused tween can be completed too.
    Drive(root, [&] {
        root.EndAfterCurrentLoop();
        root.Goto(root.FullDuration(), root);
    });
}

void TweenSystem::Retire(TweenNode& root, bool notify) {
    // Makes a second kill, such as one from an OnKill, do nothing.
    if (root.dead) return;
    root.dead = true;
    std::vector<TweenNode*> nodes;
    root.ForEachNode([&](TweenNode& node) {
        // All ids go before the first callback, so a handle used in an OnKill no longer finds
        // these nodes.
        _live.erase(node.id);
        nodes.push_back(&node);
    });
    if (!notify) return;
    // Keeps the nodes listed in `nodes` allocated until the last callback has returned.
    Busy busy(*this);
    // Nested tweens before their sequence: they die with it.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!(*it)->onKill) continue;
        const TweenCallback call = (*it)->onKill;
        call();
    }
}

void TweenSystem::Compact() {
    // The remaining roots keep their order, and with it the order of stepping.
    std::erase_if(_roots, [](const auto& root) { return !root || root->dead; });
}

// ---- the facade --------------------------------------------------------------------------------------

namespace {
template <typename T>
Tween ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // Calling an empty std::function throws, so a missing one is refused here and not in a later
    // step.
    if (!getter || !setter) {
        Warn("a value tween needs both a getter and a setter; none started");
        return Tween();
    }
    return Tweens::System().Create(
        std::make_unique<detail::ValueTrack<T>>(std::move(getter), std::move(setter), endValue), duration);
}
}  // namespace

TweenSystem& Tweens::System() { return World::Current().System<TweenSystem>(); }

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return ValueTween(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                 float duration) {
    return ValueTween(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                 float duration) {
    return ValueTween(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return ValueTween(std::move(getter), std::move(setter), endValue, duration);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    if (!onUpdate) onUpdate = [](float) {};
    return ValueTween<float>([from] { return from; }, std::move(onUpdate), to, duration);
}

Tween Tweens::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    // The call hangs on completion, so killing the tween early without completing it drops the
    // call.
    return System().Create(nullptr, seconds).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

// The type needs its namespace because the function of the same name hides it inside `Tweens`.
Engine::Sequence Tweens::Sequence() { return System().CreateSequence(); }

int Tweens::Kill(const Object& target, bool complete) {
    // KillWhere finishes matching before the first kill, so a callback that destroys `target`
    // cannot affect the comparison.
    return System().KillWhere([&](const TweenNode& node) { return node.HasTarget(target); }, complete);
}

int Tweens::Pause(const Object& target) {
    return System().PauseWhere([&](const TweenNode& node) { return node.HasTarget(target); }, true);
}

int Tweens::Play(const Object& target) {
    return System().PauseWhere([&](const TweenNode& node) { return node.HasTarget(target); }, false);
}

bool Tweens::IsTweening(const Object& target) {
    return System().CountWhere([&](const TweenNode& node) { return node.HasTarget(target); }) > 0;
}

int Tweens::Kill(std::string_view id, bool complete) {
    return System().KillWhere([&](const TweenNode& node) { return node.stringId == id; }, complete);
}

int Tweens::Pause(std::string_view id) {
    return System().PauseWhere([&](const TweenNode& node) { return node.stringId == id; }, true);
}

int Tweens::Play(std::string_view id) {
    return System().PauseWhere([&](const TweenNode& node) { return node.stringId == id; }, false);
}

int Tweens::KillAll(bool complete) {
    // Tweens started by the callbacks of this call are not among the collected ids and live on.
    return System().KillWhere([](const TweenNode&) { return true; }, complete);
}

int Tweens::TotalPlayingTweens() {
    // Looks at roots only: a sequence holding three tweens counts as one.
    return System().CountWhere([](const TweenNode& node) { return !node.paused; });
}

}  // namespace Engine
