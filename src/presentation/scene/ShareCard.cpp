/*
 * Opens, closes and copies from a card laid over the game. BuildShareCard creates the object tree
 * once and hands the component its labels and its shade; Show then stores the string and switches
 * the shade on, and the two buttons call Copy and Close on the same component. Only the Shade
 * child is toggled, so the root with the canvas and the component stays active while the card is
 * hidden.
 */
#include "presentation/scene/ShareCard.h"

#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "presentation/SoundController.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr Vector2 kCardSize{1800, 1060};
constexpr Vector2 kButtonSize{440, 150};

void Click() {
    // Without a sound controller the press is simply silent.
    if (auto* sounds = SoundController::Existing()) sounds->PlaySound(sounds->buttonclick.get());
}

}  // namespace

void ShareCard::Show(const std::string& shared) {
    // Copy shares this member, not the label's content, so it works even when the label is gone.
    _shared = shared;
    if (auto* label = text.get()) label->text = shared;
    // A message left by an earlier Copy would otherwise still show beside the new text.
    if (auto* label = status.get()) label->text.clear();
    if (auto* root = shade.get()) root->SetActive(true);
}

void ShareCard::Copy() {
    Click();
    const bool copied = world().System<Services>().share().Share(_shared);
    if (auto* label = status.get())
        label->text = copied ? "Copied! Paste it wherever your friends will see it."
                             : "The clipboard cannot be reached. Select the text and copy it by hand.";
}

void ShareCard::Close() {
    Click();
    if (auto* root = shade.get()) root->SetActive(false);
}

ShareCard* BuildShareCard(World& world) {
    auto* root = world.CreateGameObject("ShareCard");
    root->rectTransform().Stretch();
    root->AddComponent<Canvas>()->sortingOrder = ShareCard::kSortingOrder;
    auto* card = root->AddComponent<ShareCard>();

    auto* shadeObject = world.CreateGameObject("Shade", root);
    shadeObject->rectTransform().Stretch();
    shadeObject->AddComponent<Image>()->color = kShade;
    card->shade = shadeObject;

    auto* plate = &AddCard(world, shadeObject, "Card", {0.5f, 0.5f}, kCardSize, {0, 0})->gameObject();
    auto* heading = AddText(world, plate, "Heading", "Share Zonko Test", 96, kOrange);
    heading->rectTransform().Place({0.5f, 1}, {1600, 140}, {0, -100});
    auto* text = AddText(world, plate, "Text", "", 56);
    text->rectTransform().Place({0.5f, 0.5f}, {1600, 420}, {0, 90});
    card->text = text;
    auto* status = AddText(world, plate, "Status", "", 46, kTeal);
    status->rectTransform().Place({0.5f, 0}, {1600, 90}, {0, 300});
    card->status = status;

    auto* row = world.CreateGameObject("Buttons", plate);
    row->rectTransform().Place({0.5f, 0}, {1600, 160}, {0, 140});
    // The callbacks hold a plain pointer to the component, which sits on the root above both
    // buttons. The centres are 520 apart and the buttons 440 wide, which leaves a gap of 80.
    auto* copy = AddActionButton(world, row, "Copy", "Copy", kGreen, kButtonSize, [card] { card->Copy(); });
    copy->rectTransform().anchoredPosition = {-260, 0};
    auto* close = AddActionButton(world, row, "Close", "Close", kBlue, kButtonSize, [card] { card->Close(); });
    close->rectTransform().anchoredPosition = {260, 0};
    shadeObject->SetActive(false);
    return card;
}

}  // namespace Tavrix::Game::Scene
