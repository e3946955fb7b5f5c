#include "presentation/scene/FailScreens.h"

#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr Vector2 kCardSize{1560, 900};
constexpr Vector2 kButtonSize{470, 150};
constexpr float kButtonFont = 60;
constexpr float kButtonRowY = -300;

struct Card {
    GameObject* screen = nullptr;
    GameObject* card = nullptr;
    GameObject* buttons = nullptr;
    Text* line = nullptr;
};

// A shade that takes every tap, a card with the laughing monkey on its top edge, a line and a button row.
Card AddFailCard(World& world, GameObject* parent, const char* name, std::string line, std::string_view monkey) {
    Card built;
    built.screen = world.CreateGameObject(name, parent);
    built.screen->rectTransform().Stretch();
    auto* shade = built.screen->AddComponent<Image>();
    shade->color = kShade;
    auto* card = AddCard(world, built.screen, "Card", {0.5f, 0.5f}, kCardSize, {0, -60});
    built.card = &card->gameObject();

    auto* picture = AddPicture(world, built.card, "Monkey", monkey, {360, 360});
    picture->rectTransform().Place({0.5f, 1}, {360, 360}, {0, -20});
    auto* animator = picture->gameObject().AddComponent<Animator>();
    animator->AddState("Laugh", AnimationClips::Shake(10, 0.6f, 8, true));

    built.line = AddText(world, built.card, "Line", std::move(line), 96);
    built.line->rectTransform().Place({0.5f, 0.5f}, {1400, 260}, {0, 20});
    built.buttons = world.CreateGameObject("Buttons", built.card);
    built.buttons->rectTransform().Place({0.5f, 0.5f}, {kCardSize.x, 200}, {0, kButtonRowY});
    built.screen->SetActive(false);
    return built;
}

// The heart beside a paid option's label: what the option costs (its tint says whether it can be paid).
Image* AddPaidIcon(World& world, Button& button) {
    auto* icon = AddPicture(world, &button.gameObject(), "Icon", kHeartSprite, {76, 76});
    icon->rectTransform().Place({0, 0.5f}, {76, 76}, {70, 0});
    if (auto* label = button.gameObject().FindChild("Label")) label->rectTransform().Stretch(110, 0, 20, 0);
    return icon;
}

// Lays the buttons of a row out side by side, centred.
void SpreadRow(GameObject& row) {
    const float step = kButtonSize.x + 40;
    const float first = -step * static_cast<float>(row.childCount() - 1) / 2;
    for (int i = 0; i < row.childCount(); ++i)
        row.GetChild(i)->rectTransform().anchoredPosition = {first + step * static_cast<float>(i), 0};
}

void BuildQuestionFailed(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "QuestionFailed", "", kSeeNoEvilSprite);
    card.line->gameObject().name("FunnyLine");
    built.questionFailed = card.screen;
    built.funnyLine = card.line;
    AddDispatchButton(world, card.buttons, "Retry", "Try Again", kGreen, ButtonID::Resume, kButtonSize, kButtonFont);
    auto* skip = AddDispatchButton(world, card.buttons, "Skip", "Skip It", kBlue, ButtonID::SkipQuestion, kButtonSize,
                                   kButtonFont);
    built.skipButton = skip;
    built.skipImage = AddPaidIcon(world, *skip);
    auto* quiet = AddDispatchButton(world, card.buttons, "DontRidicule", "No Mocking", kPurple, ButtonID::DontRidiculeMe,
                                    kButtonSize, kButtonFont);
    AddPaidIcon(world, *quiet);
    SpreadRow(*card.buttons);
}

void BuildRidiculeWarning(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "RidiculeWarning", "Wrong again? The monkeys are getting ready to laugh!",
                            kMonkeySprite);
    built.ridiculeWarning = card.screen;
    auto* pay = AddDispatchButton(world, card.buttons, "DontRidicule", "No Mocking", kPurple, ButtonID::DontRidiculeMe,
                                  kButtonSize, kButtonFont);
    built.dontRidiculeButton = pay;
    built.dontRidiculeImage = AddPaidIcon(world, *pay);
    AddDispatchButton(world, card.buttons, "Retry", "Laugh Away", kGreen, ButtonID::ResumeFromRedicule, kButtonSize,
                      kButtonFont);
    SpreadRow(*card.buttons);
}

void BuildFailedCertificate(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "FailedCertificate", "Certified fooled! Too many wrong answers in this level.",
                            kSeeNoEvilSprite);
    built.failedCertificate = card.screen;
    AddDispatchButton(world, card.buttons, "Retry", "Try Again", kGreen, ButtonID::Resume, kButtonSize, kButtonFont);
    AddDispatchButton(world, card.buttons, "Home", "Home", kBrown, ButtonID::Home, kButtonSize, kButtonFont);
    SpreadRow(*card.buttons);
}

void BuildGetMoreLives(World& world, GameObject* parent, FailScreensBuilt& built) {
    Card card = AddFailCard(world, parent, "GetMoreLives", "Out of lives! Earn a few more to keep going.", kMonkeySprite);
    built.getMoreLives = card.screen;
    AddDispatchButton(world, card.buttons, "WatchVideo", "Watch Video", kTeal, ButtonID::WatchVideoLife, kButtonSize,
                      kButtonFont);
    AddDispatchButton(world, card.buttons, "RestartLevel", "Restart Level", kOrange, ButtonID::RestartLevelNGetLife,
                      kButtonSize, kButtonFont);
    AddDispatchButton(world, card.buttons, "Home", "Home", kBrown, ButtonID::Home, kButtonSize, kButtonFont);
    SpreadRow(*card.buttons);
}

}  // namespace

FailScreensBuilt BuildFailScreens(World& world, GameObject* parent) {
    FailScreensBuilt built;
    BuildQuestionFailed(world, parent, built);
    BuildRidiculeWarning(world, parent, built);
    BuildFailedCertificate(world, parent, built);
    BuildGetMoreLives(world, parent, built);
    return built;
}

}  // namespace Tavrix::Game::Scene
