#pragma once
// The screens that follow a wrong answer: the fail screen with its mocking line and its three ways on
// (retry, skip, no mocking), the ridicule warning, the failed certificate, and the get-more-lives screen
// a player without lives lands on. Each is a shade over the gameplay background with a card on it.

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game::Scene {

struct FailScreensBuilt {
    Engine::Ref<Engine::GameObject> questionFailed;
    Engine::Ref<Engine::GameObject> ridiculeWarning;
    Engine::Ref<Engine::GameObject> failedCertificate;
    Engine::Ref<Engine::GameObject> getMoreLives;
    Engine::Ref<Engine::Text> funnyLine;             // the fail screen's mocking line
    Engine::Ref<Engine::Button> skipButton;          // the fail screen's paid skip
    Engine::Ref<Engine::Image> skipImage;
    Engine::Ref<Engine::Button> dontRidiculeButton;  // the ridicule warning's paid way out
    Engine::Ref<Engine::Image> dontRidiculeImage;
};

// Builds the four screens, hidden, under `parent`.
FailScreensBuilt BuildFailScreens(Engine::World& world, Engine::GameObject* parent);

}  // namespace Tavrix::Game::Scene
