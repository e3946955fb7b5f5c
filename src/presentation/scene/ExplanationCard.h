#pragma once
// The card that tells the player why a question was a trick, once it is passed or skipped and before
// the game goes on: a heading that says which ("Right!" or "Skipped!"), the question's one-line
// explanation, a bar that runs down the time the card stays, and a Next key. A tap anywhere (the
// shade, Explanation itself, is the one button), the back key or the bar running out closes it; the
// game goes on from there.
//
// Object paths (under the feedback layer): Explanation/Card/{Monkey,Heading,Text,TimeBar/Left,Next/Label}.

#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game::Scene {

class ExplanationCard final : public Engine::Component {
public:
    // The headings after a right answer and after a paid skip.
    static constexpr std::string_view kPassedHeading = "Right! Here\u2019s the trick";
    static constexpr std::string_view kSkippedHeading = "Skipped! Here\u2019s the trick";

    // Real seconds the card stays untouched: time to read `explanation` (about 15 letters a second),
    // from 3 s for a few words up to 6 s for the longest line.
    static float SecondsToRead(std::string_view explanation);

    Engine::Ref<Engine::GameObject> shade;  // the whole card, shade included; shown while open
    Engine::Ref<Engine::Image> monkey;     // cheering after a pass, hiding its eyes after a skip
    Engine::Ref<Engine::Text> heading;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> timeBar;    // its fill is the share of the time left

    // Opens the card on `explanation`; `goOn` runs once, when the card closes.
    void Show(bool skipped, const std::string& explanation, std::function<void()> goOn);
    // A tap, the back key or the time running out: the card closes and the game goes on.
    void GoOn();
    bool open() const;
    // Real seconds the open card stays if nobody taps it.
    float secondsLeft() const { return _secondsLeft; }

protected:
    // Runs the time down in real seconds: a paused clock or an ad does not hold the card.
    void Update() override;

private:
    std::function<void()> _goOn;
    float _seconds = 0;
    float _secondsLeft = 0;
};

// Builds the card, hidden, over the whole of `parent`.
ExplanationCard* BuildExplanationCard(Engine::World& world, Engine::GameObject* parent);

}  // namespace Tavrix::Game::Scene
