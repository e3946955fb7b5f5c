#pragma once
// The answer feedback over the gameplay screen (the input block, the motivational bubble, the balloon
// burst) and the screens that follow a wrong answer: the fail screen, where a monkey scene plays before
// the card with its mocking line and its three ways on (retry, skip, no mocking), the ridicule warning,
// the failed certificate, and the get-more-lives screen a player without lives lands on. Each fail
// view is a shade over the gameplay background with a card on it.
//
// Object paths (under `parent`):
//   QuestionFailed/{Animations/{Peekaboo,Dizzy,JumpingJeers,GiggleFit}/Shout,
//                   Card/{Monkey,FunnyLine,Buttons/{Retry,Skip,DontRidicule}}}
//   RidiculeWarning/Card/{Monkey,Line,Buttons/{DontRidicule,Retry}}
//   FailedCertificate/Card/{Monkey,Line,Buttons/{Retry,Home}}
//   GetMoreLives/Card/{Monkey,Line,Buttons/{WatchVideo,RestartLevel,Home}}
//   Feedback/{InputBlock,Motivation/{Star,Text},BalloonBurst,Explanation}  (build it over the HUD)

#include <vector>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/FailAnimationInfo.h"
#include "presentation/scene/ExplanationCard.h"

namespace Tavrix::Game {
class UIManager;
}

namespace Tavrix::Game::Scene {

struct FailScreensBuilt {
    Engine::Ref<Engine::GameObject> questionFailed;
    Engine::Ref<Engine::GameObject> ridiculeWarning;
    Engine::Ref<Engine::GameObject> failedCertificate;
    Engine::Ref<Engine::GameObject> getMoreLives;
    Engine::Ref<Engine::GameObject> failAnimationGroup;  // the monkey scenes of the fail screen
    std::vector<FailAnimationInfo> failAnimations;
    Engine::Ref<Engine::GameObject> failMainGroup;       // the fail screen's card
    Engine::Ref<Engine::Text> funnyLine;                 // the fail screen's mocking line
    Engine::Ref<Engine::Image> hangingMonkey;
    Engine::Ref<Engine::Animator> hangingMonkeyAnimator;
    Engine::Ref<Engine::Button> skipButton;              // the fail screen's paid skip
    Engine::Ref<Engine::Image> skipImage;
    Engine::Ref<Engine::Button> failDontRidiculeButton;  // the fail screen's don't-ridicule, paid as the skip
    Engine::Ref<Engine::Image> failDontRidiculeImage;
    Engine::Ref<Engine::Button> dontRidiculeButton;      // the ridicule warning's paid way out
    Engine::Ref<Engine::Image> dontRidiculeImage;
    Engine::Ref<Engine::GameObject> getMoreLivesButtons;
    Engine::Ref<Engine::GameObject> restartLevelButton;
};

// The answer feedback drawn over the gameplay screen and the HUD.
struct FeedbackBuilt {
    Engine::Ref<Engine::GameObject> inputBlock;
    Engine::Ref<Engine::GameObject> motivationBubble;
    Engine::Ref<Engine::Text> motivationText;
    Engine::Ref<Engine::Image> balloonBurst;
    Engine::Ref<Engine::Image> verdictMark;   // a right or wrong mark for the tapped option
    Engine::Ref<Engine::GameObject> timesUp;  // "Time's up!"
    Engine::Ref<ExplanationCard> explanation;  // why the question just passed or skipped was a trick
};

// Builds the four screens, hidden, under `parent`.
FailScreensBuilt BuildFailScreens(Engine::World& world, Engine::GameObject* parent);
// Builds the feedback layer under `parent`; build it last so that it lies over the screens.
FeedbackBuilt BuildAnswerFeedback(Engine::World& world, Engine::GameObject* parent);
// Lays the shown children of `row` out side by side, `spacing` canvas units apart, centred on the row.
void SpreadRow(Engine::GameObject& row, float spacing);
// Hands both to UIManager's fields.
void BindFailScreens(UIManager& ui, const FailScreensBuilt& fail, const FeedbackBuilt& feedback);

}  // namespace Tavrix::Game::Scene
