#pragma once
// A panel that drops in from 2000 units above its place each time it is shown and lands exactly there
// about a third of a second later (real time, so also while the game is paused).

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class TopDownAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> panel;  // the panel that drops; this object when unset
    Engine::Vector2 initPos{};              // where it lands: its position when the component awoke

    static constexpr float kDropHeight = 2000;
    static constexpr float kSpeed = 3;  // share of the way per real second

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::GameObject& Panel() const;
    Engine::Vector2 _raised{};
    float _t = 1;  // 1: landed
};
