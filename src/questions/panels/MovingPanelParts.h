#pragma once
// What the moving panels (shuffle, monkey motion, option layouts) share: the session's pause and resume
// as one removable listener, the panel sounds, and the question's second text.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/Ref.h"

#include "platform/Event.h"

class AnswerButtonHolder;
namespace Tavrix::Game {
class GameManager;
}

namespace MovingPanels {

// Listens to the session's PauseAction and ResumeAction while attached; detaching twice is harmless.
class PauseListener {
public:
    // Calls go to `onPause` and `onResume` until Detach (the callers guard their own liveness).
    void Attach(std::function<void()> onPause, std::function<void()> onResume);
    void Detach();

private:
    Engine::SubscriptionId _pause = 0;
    Engine::SubscriptionId _resume = 0;
};

// The monkey's eating sound: a move starts, a monkey turns or jumps.
void PlayEat();
// Something appears on a panel.
void PlayApper();
// UIManager shows the question's secondary text (when it has one).
void AskSecondaryQuestion();
// The session, or nullptr outside a game scene.
Tavrix::Game::GameManager* Session();
// The session is playing the question (status InSession).
bool InSession();
// Item i's x (from the left) in a row `width` wide of `count` items, spread evenly from 20 % to 80 % of
// the width (1500 wide, four items: 300, 600, 900, 1200); one item stands in the middle.
float RowX(float width, int32_t count, int32_t i);
// How many of `buttons` a panel with more buttons than options uses: one per option.
size_t ButtonsInUse(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, size_t options);
// The buttons from `first` on are emptied and hidden (the options fill fewer of them).
void HideUnused(std::span<const Engine::Ref<AnswerButtonHolder>> buttons, size_t first);
// A figure answer (an invisible tap area whose first child is the animated picture): the child shows
// the picture the button's description brought.
void ShowPictureOnFigure(AnswerButtonHolder& button);

}  // namespace MovingPanels
