#include "presentation/scene/PopUpView.h"

#include <string>
#include <vector>

#include "presentation/UIManager.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr float kButtonOffset = 250;  // canvas units from the card's centre line to each of two buttons

// Shows the button when the popup has a label for it, with that label.
void ShowLabelled(GameObject* button, const std::vector<std::string>& labels, size_t index) {
    if (!button) return;
    const bool shown = index < labels.size();
    button->SetActive(shown);
    if (!shown) return;
    if (auto* label = button->GetComponentInChildren<Text>()) label->text = labels[index];
}

}  // namespace

void PopUpView::Update() {
    auto* ui = UIManager::Existing();
    const bool shown = ui && ui->popUp().shown;
    if (shade && shade->activeSelf() != shown) shade->SetActive(shown);
    if (!shown) return;
    const PopUpContent& content = ui->popUp();
    if (heading) heading->text = content.heading;
    if (text) text->text = content.text;
    ShowLabelled(yes.get(), content.buttonTexts, 0);
    ShowLabelled(no.get(), content.buttonTexts, 1);
    // A lone button sits in the middle of the card.
    if (yes) yes->rectTransform().anchoredPosition = {content.buttonTexts.size() == 1 ? 0.0f : -kButtonOffset, 0};
}

PopUpView* BuildPopUp(World& world) {
    auto* root = world.CreateGameObject("PopUp");
    root->rectTransform().Stretch();
    auto* view = root->AddComponent<PopUpView>();

    auto* shade = world.CreateGameObject("Shade", root);
    shade->rectTransform().Stretch();
    shade->AddComponent<Image>()->color = kShade;
    auto* card = &AddCard(world, shade, "Card", {0.5f, 0.5f}, {1400, 760}, {0, 0})->gameObject();
    auto* heading = AddText(world, card, "Heading", "", 104, kOrange);
    heading->rectTransform().Place({0.5f, 1}, {1300, 150}, {0, -110});
    auto* text = AddText(world, card, "Text", "", 72);
    text->rectTransform().Place({0.5f, 0.5f}, {1240, 300}, {0, 20});

    auto* buttons = world.CreateGameObject("Buttons", card);
    buttons->rectTransform().Place({0.5f, 0}, {1300, 160}, {0, 140});
    auto* yes = AddActionButton(world, buttons, "Yes", "Yes", kGreen, {440, 150}, [] {
        if (auto* ui = UIManager::Existing()) ui->YesPressed();
    });
    yes->rectTransform().anchoredPosition = {-kButtonOffset, 0};
    auto* no = AddActionButton(world, buttons, "No", "No", kRed, {440, 150}, [] {
        if (auto* ui = UIManager::Existing()) ui->NoPressed();
    });
    no->rectTransform().anchoredPosition = {kButtonOffset, 0};

    view->shade = shade;
    view->heading = heading;
    view->text = text;
    view->yes = &yes->gameObject();
    view->no = &no->gameObject();
    shade->SetActive(false);
    return view;
}

}  // namespace Tavrix::Game::Scene
