/*
 * Shows a trick's explanation on a card and holds the game's next step until the card closes. Show
 * stores that step and starts the time, Update counts it down in real seconds, and both a tap and
 * the end of the time lead to GoOn, which hides the card and runs the step. The shade's active
 * flag is the one record of whether the card is open, so the builder has to set shade before Show
 * can open anything.
 */
#include "presentation/scene/ExplanationCard.h"

#include <algorithm>

#include "platform/ui/Sprites.h"
#include "presentation/SoundController.h"
#include "presentation/scene/ScreenLook.h"
#include "questions/TextLabels.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr Vector2 kCardSize{1760, 820};
constexpr Vector2 kButtonSize{440, 150};
constexpr float kLettersASecond = 15;
constexpr float kShortestSeconds = 3;
constexpr float kLongestSeconds = 6;
// The column right of the monkey that the texts, the bar and the button share.
constexpr float kColumnWidth = kExplanationLabel.width;
constexpr float kColumnX = 140;

}  // namespace

// The size is in bytes, so a curly quote counts as three in UTF-8. 75 bytes give 5 s; 30 give 2
// and are raised to 3; 120 give 8 and are cut to 6.
float ExplanationCard::SecondsToRead(std::string_view explanation) {
    return std::clamp(static_cast<float>(explanation.size()) / kLettersASecond, kShortestSeconds, kLongestSeconds);
}

// A second Show while the card is open replaces the waiting step without running it and starts the
// time afresh.
void ExplanationCard::Show(bool skipped, const std::string& explanation, std::function<void()> goOn) {
    _goOn = std::move(goOn);
    _seconds = _secondsLeft = SecondsToRead(explanation);
    if (auto* label = heading.get()) {
        label->text = skipped ? kSkippedHeading : kPassedHeading;
        label->color = skipped ? kOrange : kGreen;
    }
    if (auto* label = text.get()) label->text = explanation;
    if (auto* bar = timeBar.get()) bar->fillAmount = 1;
    if (auto* picture = monkey.get())
        picture->sprite = world().System<Sprites>().Find(skipped ? kSeeNoEvilSprite : kMonkeySprite);
    if (auto* root = shade.get()) root->SetActive(true);
}

void ExplanationCard::GoOn() {
    // Only the first close counts: a tap after the time has run out finds the card hidden and
    // cannot run a step again.
    if (!open()) return;
    if (auto* root = shade.get()) root->SetActive(false);
    _secondsLeft = 0;
    // The game may open this very card again on its way on: the step is taken out first.
    auto goOn = std::move(_goOn);
    // A moved-from std::function may still hold something, so it is emptied by hand.
    _goOn = nullptr;
    if (goOn) goOn();
}

bool ExplanationCard::open() const { return shade && shade->activeSelf(); }

void ExplanationCard::Update() {
    if (!open()) return;
    _secondsLeft -= world().time().unscaledDeltaTime();
    // Show sets _seconds to at least 3 before it opens the shade, so the divisor is positive; with
    // 1.5 s left of 6 the bar is a quarter full.
    if (auto* bar = timeBar.get()) bar->fillAmount = std::max(0.0f, _secondsLeft / _seconds);
    if (_secondsLeft <= 0) GoOn();
}

ExplanationCard* BuildExplanationCard(World& world, GameObject* parent) {
    auto* root = world.CreateGameObject("Explanation", parent);
    root->rectTransform().Stretch();
    // The shade is the button: a tap anywhere around the card goes on as well as Next does.
    root->AddComponent<Image>()->color = kShade;
    auto* tapAnywhere = root->AddComponent<Button>();
    // This button is the parent of the whole card, so any other scale would resize the card with
    // it at a press.
    tapAnywhere->pressedScale = 1;
    auto* card = root->AddComponent<ExplanationCard>();
    card->shade = root;
    tapAnywhere->onClick.Subscribe([card] {
        if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->buttonclick.get());
        card->GoOn();
    });

    auto* plate = &AddCard(world, root, "Card", {0.5f, 0.5f}, kCardSize, {0, 40})->gameObject();
    auto* monkey = AddPicture(world, plate, "Monkey", kMonkeySprite, {280, 280});
    monkey->rectTransform().Place({0, 0.5f}, {280, 280}, {200, 40});
    card->monkey = monkey;
    auto* heading = AddText(world, plate, "Heading", "", 84, kGreen);
    heading->rectTransform().Place({0.5f, 1}, {kColumnWidth, 130}, {kColumnX, -100});
    card->heading = heading;
    auto* text = AddText(world, plate, "Text", "", kExplanationLabel.fontSize);
    text->rectTransform().Place({0.5f, 0.5f}, {kExplanationLabel.width, kExplanationLabel.height}, {kColumnX, 40});
    card->text = text;

    auto* track = AddSolid(world, plate, "TimeBar", kShadow, 10);
    track->rectTransform().Place({0.5f, 0}, {kColumnWidth, 20}, {kColumnX, 250});
    auto* bar = AddSolid(world, &track->gameObject(), "Left", kTeal, 10);
    bar->rectTransform().Stretch();
    bar->fillMethod = FillMethod::Horizontal;
    card->timeBar = bar;

    // It looks like a button and lights up under any tap: the one button is the whole card.
    auto* next = AddSolid(world, plate, "Next", kGreen, kButtonSize.y * 0.45f);
    next->rectTransform().Place({0.5f, 0}, kButtonSize, {kColumnX, 130});
    AddText(world, &next->gameObject(), "Label", "Next", 76, Color::white())->rectTransform().Stretch(20, 0, 20, 0);
    tapAnywhere->targetGraphic = next;
    root->SetActive(false);
    return card;
}

}  // namespace Tavrix::Game::Scene
