#pragma once
// How the perfect player answers a question: it looks at the screen every tenth of a second and taps
// where and when a player could, never asking the session for its verdict. One solver is made per
// question and keeps what it saw (a box it follows, the taps it counted) while the question lasts.
// The solvers of one family of panels live in one file beside this one; SolverFor picks among them.

#include <memory>

#include "platform/GameObject.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/Button.h"
#include "questions/QuestionEnums.h"

class BaseQuestion;
class UI_Base;
namespace Tavrix::Game {
class GameManager;
class UIManager;
}  // namespace Tavrix::Game

namespace Zonko::Solvers {

// What the player has in front of it at one look.
struct QuestionOnScreen {
    Engine::HeadlessBackend& backend;
    const Tavrix::Game::UIManager& ui;
    const Tavrix::Game::GameManager& session;
    const UI_Base& panel;                      // the panel showing the question, shown
    const BaseQuestion& question;               // as prepared for this showing
    double secondsShown = 0;                   // since this question came up
};

class PatternSolver {
public:
    virtual ~PatternSolver() = default;
    // One look at the question; true when it answered something (a tap, or the end of a wait that is the
    // answer).
    virtual bool Look(const QuestionOnScreen& question) = 0;
};

// A fresh solver for one question of `pattern`.
std::unique_ptr<PatternSolver> SolverFor(QPattern pattern);

// ---- what every solver may use -------------------------------------------------------------------------

bool Shown(const Engine::GameObject* object);
// Shown and taking taps.
bool Pressable(const Engine::Button* button);
// Taps the middle of `object` when a tap there reaches it (nothing, such as the input block, lies over
// it); false when it would not.
bool TapCentre(Engine::HeadlessBackend& backend, const Engine::GameObject& object);

}  // namespace Zonko::Solvers
