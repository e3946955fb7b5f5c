#include "platform/tween/TweenNode.h"

#include <algorithm>

namespace Engine::detail {

// ---- the timeline of one node ------------------------------------------------------------------------

double TweenNode::Step(double dt) {
    const double from = _position == kBeforeStart ? 0 : _position;
    const double end = FullDuration();
    double to = from + dt;
    double rest = 0;
    if (to > end) {
        rest = to - end;
        to = end;
    }
    Goto(to, *this);
    return rest;
}

bool TweenNode::Goto(double to, TweenNode& root) {
    if (TargetLost()) return true;  // dies silently; a sequence plays on without it
    const double from = _position;
    _position = to;
    if (to < delay) {
        _loopsDone = 0;
        // Played back over its start (a yoyo sequence going backwards): show the start again.
        if (_started && from >= delay) return Show(0, to - delay, root);
        return true;
    }
    if (!_started) {
        _started = true;
        Begin();
        if (!Fire(onStart, root)) return false;
    }
    return to >= from ? GoForward(to, root) : GoBackward(to, root);
}

bool TweenNode::GoForward(double to, TweenNode& root) {
    if (IsComplete()) return true;
    const int loopCount = EffectiveLoops();
    // Each loop end passed in this move fires; the time beyond it plays on in the next loop.
    while ((loopCount < 0 || _loopsDone < loopCount) && to >= LoopEnd(_loopsDone + 1)) {
        if (!FinishLoop(_loopsDone, root)) return false;
        if (IsComplete()) return true;
    }
    if (!Show(_loopsDone, to - LoopEnd(_loopsDone), root)) return false;
    return Fire(onUpdate, root);
}

bool TweenNode::GoBackward(double to, TweenNode& root) {
    const double loopLength = LoopDuration();
    const double played = to - delay;
    int loop = loopLength > 0 ? static_cast<int>(std::ceil(played / loopLength)) - 1 : 0;
    const int loopCount = EffectiveLoops();
    if (loopCount > 0) loop = std::min(loop, loopCount - 1);
    loop = std::max(loop, 0);
    _loopsDone = loop;
    if (!Show(loop, to - LoopEnd(loop), root)) return false;
    return Fire(onUpdate, root);
}

bool TweenNode::FinishLoop(int loop, TweenNode& root) {
    _loopsDone = loop + 1;
    if (!Show(loop, LoopDuration(), root)) return false;
    const bool last = IsComplete();
    if (last && !Fire(onUpdate, root)) return false;
    if (!Fire(onStepComplete, root)) return false;
    if (last) return Fire(onComplete, root);
    if (loopType != LoopType::Yoyo) LoopRestarted();
    return true;
}

bool TweenNode::Fire(const TweenCallback& callback, const TweenNode& root) {
    if (callback) {
        // A callback may replace itself (OnUpdate(...) from inside OnUpdate): call a copy.
        const TweenCallback call = callback;
        call();
    }
    return !root.dead;
}

void TweenNode::Rewind() {
    _position = kBeforeStart;
    _loopsDone = 0;
}

void TweenNode::EndAfterCurrentLoop() {
    if (EffectiveLoops() < 0) loops = _loopsDone + 1;
}

int TweenNode::EffectiveLoops() const {
    // Endless inside a sequence, or endless without length, would never let anything else run.
    if (loops < 0 && (parent || LoopDuration() <= 0)) return 1;
    return loops;
}

double TweenNode::FullDuration() const {
    const int loopCount = EffectiveLoops();
    return loopCount < 0 ? std::numeric_limits<double>::infinity() : LoopEnd(loopCount);
}

double TweenNode::Elapsed(bool includeLoops) const {
    if (_position == kBeforeStart) return 0;
    const double played = std::max(0.0, _position - delay);
    if (includeLoops) return played;
    const double loopLength = LoopDuration();
    if (IsComplete()) return loopLength;
    return std::clamp(played - loopLength * _loopsDone, 0.0, loopLength);
}

void TweenNode::SetTarget(const Object& target) {
    targetId = target.GetInstanceID();
    targetAnchor = target.anchor();
}

void TweenNode::ForEachNode(const std::function<void(TweenNode&)>& visit) { visit(*this); }

// ---- tweener -----------------------------------------------------------------------------------------

void Tweener::Begin() {
    if (_track) _track->Begin(relative);
}

bool Tweener::Show(int loop, double local, TweenNode& /*root*/) {
    Render(loop, local);
    return true;
}

void Tweener::Render(int loop, double local) {
    if (!_track) return;
    double progress = local < 0 ? 0 : _duration > 0 ? std::min(local / _duration, 1.0) : 1;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    _track->Apply(ease(static_cast<float>(progress)), loopType == LoopType::Incremental ? loop : 0, snapping);
}

void Tweener::Rewind() {
    TweenNode::Rewind();
    if (started()) Render(0, 0);
}

// ---- sequence ----------------------------------------------------------------------------------------

SequenceNode::SequenceNode(TweenId nodeId) : TweenNode(nodeId) {
    ease = EaseCurve::Of(Ease::Linear);  // a sequence keeps its children's timing unless asked otherwise
}

void SequenceNode::Insert(double start, std::unique_ptr<TweenNode> child) {
    start = std::max(start, 0.0);
    child->parent = this;
    if (targetId == 0 && child->targetId != 0) {
        // A sequence of tweens on one object is about that object: it dies and is killed with it.
        targetId = child->targetId;
        targetAnchor = child->targetAnchor;
    }
    auto at = std::upper_bound(_items.begin(), _items.end(), start,
                               [](double s, const Item& item) { return s < item.start; });
    _items.insert(at, Item{start, std::move(child)});
    _lastStart = start;
}

void SequenceNode::Prepend(std::unique_ptr<TweenNode> child) {
    child->parent = this;  // so its length is that of a nested node
    const double shift = child->FullDuration();
    PrependInterval(shift);
    Insert(0, std::move(child));
}

void SequenceNode::AppendInterval(double seconds) {
    const double end = LoopDuration();
    _minDuration = end + std::max(seconds, 0.0);
    _lastStart = end;
}

void SequenceNode::PrependInterval(double seconds) {
    seconds = std::max(seconds, 0.0);
    for (auto& item : _items) item.start += seconds;
    if (_minDuration > 0 || _items.empty()) _minDuration += seconds;
    _lastStart += seconds;
}

double SequenceNode::LoopDuration() const {
    double end = _minDuration;
    for (const auto& item : _items) end = std::max(end, item.start + item.node->FullDuration());
    return end;
}

bool SequenceNode::Show(int loop, double local, TweenNode& root) {
    const double length = LoopDuration();
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    double at = local;
    if (local >= 0) {
        const bool linear = !ease.custom && ease.ease == Ease::Linear;
        if (linear) {
            at = backwards ? length - local : local;  // exact: children's ends must line up with frames
        } else {
            double progress = length > 0 ? std::min(local / length, 1.0) : 1;
            if (backwards) progress = 1 - progress;
            at = length * ease(static_cast<float>(progress));
        }
    }
    return MoveChildren(at, root);
}

bool SequenceNode::MoveChildren(double to, TweenNode& root) {
    const bool forward = to >= _playhead;
    _playhead = to;
    auto move = [&](Item& item) {
        TweenNode& child = *item.node;
        const double target = std::min(to - item.start, child.FullDuration());
        if (target == child.position() || (target < 0 && child.position() == kBeforeStart)) return true;
        return child.Goto(target, root);
    };
    // Forwards in order of start, so what ends at a moment finishes before what starts at it.
    if (forward) {
        for (auto& item : _items)
            if (!move(item)) return false;
    } else {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it)
            if (!move(*it)) return false;
    }
    return true;
}

void SequenceNode::LoopRestarted() { RewindChildren(); }

void SequenceNode::Rewind() {
    TweenNode::Rewind();
    RewindChildren();
}

void SequenceNode::RewindChildren() {
    // Latest first, so where several tweens drive one value the earliest one's start wins.
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) it->node->Rewind();
    _playhead = kBeforeStart;
}

void SequenceNode::ForEachNode(const std::function<void(TweenNode&)>& visit) {
    visit(*this);
    for (auto& item : _items) item.node->ForEachNode(visit);
}

}  // namespace Engine::detail
