#include "presentation/TopDownAnimation.h"

#include <algorithm>

#include "platform/World.h"

Engine::GameObject& TopDownAnimation::Panel() const { return panel ? *panel : gameObject(); }

void TopDownAnimation::Awake() { initPos = Panel().rectTransform().anchoredPosition; }

void TopDownAnimation::OnEnable() {
    _raised = initPos + Engine::Vector2{0, kDropHeight};
    Panel().rectTransform().anchoredPosition = _raised;
    _t = 0;
}

void TopDownAnimation::Update() {
    if (_t >= 1) return;
    _t = std::min(1.0f, _t + kSpeed * world().time().unscaledDeltaTime());
    // The last step lands on initPos itself, not on a point the interpolation rounds near it.
    Panel().rectTransform().anchoredPosition = _t >= 1 ? initPos : Engine::Vector2::Lerp(_raised, initPos, _t);
}
