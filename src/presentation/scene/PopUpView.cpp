#include "presentation/scene/PopUpView.h"

#include "platform/ui/Canvas.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr float kButtonOffset = 250;  // canvas units from the card's centre line to each of two buttons
constexpr Vector2 kButtonSize{440, 150};

// The button answers through the popup, which sets its listener each time it is shown.
PopUpButtonInfo AddPopUpButton(World& world, GameObject* row, PopUpButtons kind, Color color, float x) {
    const std::string name = Tavrix::Core::Extension::EnumUtil::ToString(kind);
    auto* button = AddActionButton(world, row, name, name, color, kButtonSize, {});
    button->rectTransform().anchoredPosition = {x, 0};
    return PopUpButtonInfo::For(kind, button, button->gameObject().GetComponentInChildren<Text>());
}

}  // namespace

UI_Popup_Updated* BuildPopUp(World& world) {
    auto* root = world.CreateGameObject("PopUp");
    root->rectTransform().Stretch();
    root->AddComponent<Canvas>()->sortingOrder = UI_Popup_Updated::kSortingOrder;

    auto* shade = world.CreateGameObject("Shade", root);
    shade->rectTransform().Stretch();
    shade->AddComponent<Image>()->color = kShade;
    auto* popup = shade->AddComponent<UI_Popup_Updated>();
    auto* card = &AddCard(world, shade, "Card", {0.5f, 0.5f}, {1400, 760}, {0, 0})->gameObject();
    popup->Heading = AddText(world, card, "Heading", "", 104, kOrange);
    popup->Heading->rectTransform().Place({0.5f, 1}, {1300, 150}, {0, -110});
    popup->PopUpText = AddText(world, card, "Text", "", 72);
    popup->PopUpText->rectTransform().Place({0.5f, 0.5f}, {1240, 300}, {0, 20});

    auto* row = world.CreateGameObject("Buttons", card);
    row->rectTransform().Place({0.5f, 0}, {1300, 160}, {0, 140});
    popup->Buttons = {
        // Every question the game asks (quit, reset) has its risky answer on Yes: No is the safe green.
        AddPopUpButton(world, row, PopUpButtons::Yes, kRed, -kButtonOffset),
        AddPopUpButton(world, row, PopUpButtons::No, kGreen, kButtonOffset),
        AddPopUpButton(world, row, PopUpButtons::Ok, kGreen, 0),
    };
    shade->SetActive(false);
    return popup;
}

}  // namespace Tavrix::Game::Scene
