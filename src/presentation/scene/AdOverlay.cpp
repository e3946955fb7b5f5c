/*
 * Mirrors the state of the ad network on screen by polling it once per frame; the overlay keeps no
 * state of its own about the ad. BuildAdOverlay creates the objects and binds them, LateUpdate
 * shows, fills or hides them, and Close passes the player's wish on to the network. The component
 * sits on the root while only the Shade child is switched, so LateUpdate keeps running while the
 * ad is hidden and can notice the next one.
 */
#include "presentation/scene/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "presentation/scene/ScreenLook.h"

namespace Tavrix::Game::Scene {

using namespace Engine;
using namespace Look;

namespace {

constexpr Vector2 kCardSize{1700, 1000};
constexpr Vector2 kBarSize{1300, 44};

std::string CountdownText(const ShowingAd& ad) {
    // Rounded up, so 4.2 seconds left reads as 5 and the text reaches 0 only when no time remains.
    const int seconds = static_cast<int>(std::ceil(ad.remaining));
    return ad.kind == AdKind::RewardedVideo ? "Reward in " + std::to_string(seconds) + " s"
                                            : "Ad ends in " + std::to_string(seconds) + " s";
}

}  // namespace

void AdOverlay::LateUpdate() {
    const auto ad = world().System<Services>().adNetwork().showing();
    auto* root = shade.get();
    if (!root) return;
    // Compared first, so that SetActive is called on a change and not in each frame.
    if (root->activeSelf() != ad.has_value()) root->SetActive(ad.has_value());
    if (!ad) return;
    if (auto* label = title.get()) label->text = ad->kind == AdKind::RewardedVideo ? "Reward video" : "Advertisement";
    if (auto* label = countdown.get()) label->text = CountdownText(*ad);
    // The bar grows as time runs out: length 30 with 12 remaining gives 0.6. A length of zero
    // shows a full bar instead of dividing by it.
    if (auto* fill = bar.get()) fill->fillAmount = ad->length > 0 ? 1 - ad->remaining / ad->length : 1;
}

// Hides nothing itself; the shade goes off in LateUpdate once showing() comes back empty.
void AdOverlay::Close() { world().System<Services>().adNetwork().CloseShowing(); }

AdOverlay* BuildAdOverlay(World& world) {
    auto* root = world.CreateGameObject("AdOverlay");
    root->rectTransform().Stretch();
    root->AddComponent<Canvas>()->sortingOrder = AdOverlay::kSortingOrder;
    auto* overlay = root->AddComponent<AdOverlay>();

    auto* shadeObject = world.CreateGameObject("Shade", root);
    shadeObject->rectTransform().Stretch();
    shadeObject->AddComponent<Image>()->color = Color::FromBytes(12, 8, 28, 235);
    overlay->shade = shadeObject;

    auto* card = &AddCard(world, shadeObject, "Card", {0.5f, 0.5f}, kCardSize, {0, 0})->gameObject();
    auto* title = AddText(world, card, "Title", "Reward video", 72, kPurple);
    title->rectTransform().Place({0.5f, 1}, {1500, 110}, {0, -90});
    overlay->title = title;
    auto* mascot = AddPicture(world, card, "Mascot", kMonkeySprite, {300, 300});
    mascot->rectTransform().Place({0.5f, 0.5f}, {300, 300}, {0, 160});
    auto* line = AddText(world, card, "Line", "Zonko Test: the quiz that laughs back.\nTell a friend who thinks they are clever!", 58);
    line->rectTransform().Place({0.5f, 0.5f}, {1500, 200}, {0, -60});
    auto* countdown = AddText(world, card, "Countdown", "", 64, kOrange);
    countdown->rectTransform().Place({0.5f, 0.5f}, {1200, 100}, {0, -200});
    overlay->countdown = countdown;

    // A radius of half the bar's height, 22, rounds its ends completely; the fill uses the same
    // one.
    auto* track = AddSolid(world, card, "Bar", kShade, kBarSize.y / 2);
    track->rectTransform().Place({0.5f, 0.5f}, kBarSize, {0, -290});
    auto* fill = AddSolid(world, &track->gameObject(), "Fill", kOrange, kBarSize.y / 2);
    fill->rectTransform().Stretch();
    fill->fillMethod = FillMethod::Horizontal;
    fill->fillAmount = 0;
    overlay->bar = fill;

    auto* close = AddActionButton(world, card, "Close", "Close", kRed, {360, 120}, [overlay] { overlay->Close(); }, 56);
    close->rectTransform().Place({1, 1}, {360, 120}, {-220, -90});
    shadeObject->SetActive(false);
    return overlay;
}

}  // namespace Tavrix::Game::Scene
