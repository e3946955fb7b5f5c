#pragma once
// The screens' shared look: the palette, rounded panels with a soft shadow, bold labels, emoji pictures
// and the buttons that press a ButtonID through the central dispatch.

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "gameflow/ButtonID.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/World.h"
#include "platform/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Tavrix::Game::Scene::Look {

inline constexpr Engine::Color kInk = Engine::Color::FromBytes(58, 44, 84);
inline constexpr Engine::Color kPlate = Engine::Color::FromBytes(255, 253, 247);
inline constexpr Engine::Color kShadow = Engine::Color::FromBytes(40, 30, 70, 46);
inline constexpr Engine::Color kShade = Engine::Color::FromBytes(30, 20, 60, 150);
inline constexpr Engine::Color kSplash = Engine::Color::FromBytes(255, 202, 40);
inline constexpr Engine::Color kOrange = Engine::Color::FromBytes(255, 112, 67);
inline constexpr Engine::Color kGreen = Engine::Color::FromBytes(67, 160, 71);
inline constexpr Engine::Color kRed = Engine::Color::FromBytes(229, 57, 53);
inline constexpr Engine::Color kBlue = Engine::Color::FromBytes(92, 107, 192);
inline constexpr Engine::Color kPurple = Engine::Color::FromBytes(142, 68, 173);
inline constexpr Engine::Color kTeal = Engine::Color::FromBytes(38, 166, 154);
inline constexpr Engine::Color kBrown = Engine::Color::FromBytes(141, 110, 99);

// The emoji pictures the screens use, registered under these names by RegisterScreenSprites.
inline constexpr std::string_view kMonkeySprite = "screens.monkey";
inline constexpr std::string_view kSeeNoEvilSprite = "screens.see-no-evil";
inline constexpr std::string_view kHeartSprite = "screens.heart";
inline constexpr std::string_view kStarSprite = "screens.star";
inline constexpr std::string_view kBananaSprite = "screens.banana";
inline constexpr std::string_view kVideoSprite = "screens.video";
inline constexpr std::string_view kTrophySprite = "screens.trophy";
inline constexpr std::string_view kMedalSprite = "screens.medal";
inline constexpr std::string_view kShareSprite = "screens.share";
inline constexpr std::string_view kRateSprite = "screens.rate";
inline constexpr std::string_view kLikeSprite = "screens.like";
inline constexpr std::string_view kGearSprite = "screens.gear";
inline constexpr std::string_view kPauseSprite = "screens.pause";
inline constexpr std::string_view kMusicSprite = "screens.music";
inline constexpr std::string_view kSoundSprite = "screens.sound";
inline constexpr std::string_view kBellSprite = "screens.bell";
inline constexpr std::string_view kResetSprite = "screens.reset";
inline constexpr std::string_view kDoneSprite = "screens.done";
inline constexpr std::string_view kToolSprite = "screens.tool";
inline constexpr std::string_view kPalmSprite = "screens.palm";
inline constexpr std::string_view kTreeSprite = "screens.tree";
inline constexpr std::string_view kGiftSprite = "screens.gift";
inline constexpr std::string_view kNameSprite = "screens.name";

// Presses `id` through ButtonScript when its button is clicked. Each time it is shown it switches its
// button off (through a canvas group, so the button's own interactable flag stays with whoever pays
// for the option) when the dispatch has no manager for `id` in the scene (ButtonScript::IsAvailable).
class DispatchButton final : public Engine::Component {
public:
    ButtonID id = ButtonID::Regular;

protected:
    void Awake() override;
    void OnEnable() override;
};

// A screen's root: stretched over `parent` and hidden until navigation shows it.
Engine::GameObject* AddScreen(Engine::World& world, Engine::GameObject* parent, std::string name);
// A shade over the whole of `parent` that takes every tap meant for what lies beneath.
Engine::Image* AddShade(Engine::World& world, Engine::GameObject* parent);
// A gentle bob, so a mascot looks alive.
void Bob(Engine::Image& picture, float height, float period);

// Registers the screens' emoji pictures with the world's sprite registry.
void RegisterScreenSprites(Engine::World& world);
// One sprite name and its emoji (empty: a clear picture).
struct EmojiSprite {
    std::string_view name;
    const char* emoji;
};
// Registers each as a 256-unit emoji picture (drawn large on the screens; a small source would blur).
void RegisterEmojiSprites(Engine::World& world, std::span<const EmojiSprite> sprites);

// A solid panel (no taps) of `color` with rounded corners of `cornerRadius` canvas units.
Engine::Image* AddSolid(Engine::World& world, Engine::GameObject* parent, std::string name, Engine::Color color,
                        float cornerRadius);
// A rounded plate with a shadow just below it, placed at `position` from `anchor`; returns the plate.
Engine::Image* AddCard(Engine::World& world, Engine::GameObject* parent, std::string name, Engine::Vector2 anchor,
                       Engine::Vector2 size, Engine::Vector2 position, Engine::Color color = kPlate);
// A bold label of `fontSize` canvas units.
Engine::Text* AddText(Engine::World& world, Engine::GameObject* parent, std::string name, std::string text,
                      float fontSize, Engine::Color color = kInk);
// A picture from the sprite registry, `size` canvas units, aspect kept, not taking taps.
Engine::Image* AddPicture(Engine::World& world, Engine::GameObject* parent, std::string name, std::string_view sprite,
                          Engine::Vector2 size);
// A one-line text entry on a white plate ("Field", with "Text" and "Placeholder"), placed at `position`
// from the centre of `parent`; the placeholder shows while it is empty.
Engine::InputField* AddField(Engine::World& world, Engine::GameObject* parent, Engine::Vector2 size,
                             Engine::Vector2 position, std::string placeholder);
// A rounded button with a white "Label" and a DispatchButton for `id`.
Engine::Button* AddDispatchButton(Engine::World& world, Engine::GameObject* parent, std::string name,
                                  std::string label, Engine::Color color, ButtonID id, Engine::Vector2 size,
                                  float fontSize = 76);
// A rounded button of `color` with no label (a DispatchButton for `id`); its contents are the caller's.
Engine::Button* AddDispatchPlate(Engine::World& world, Engine::GameObject* parent, std::string name,
                                 Engine::Color color, ButtonID id, Engine::Vector2 size);
// A round-cornered square button with an emoji `sprite` and a small `caption` under it, for `id`.
Engine::Button* AddIconButton(Engine::World& world, Engine::GameObject* parent, std::string name,
                              std::string_view sprite, std::string caption, Engine::Color color, ButtonID id,
                              Engine::Vector2 size = {230, 230});
// The on and off faces of a switch: a green "ON" and a grey "OFF" pill filling `parent`.
struct SwitchFaces {
    Engine::GameObject* on = nullptr;
    Engine::GameObject* off = nullptr;
};
SwitchFaces AddSwitchFaces(Engine::World& world, Engine::GameObject* parent);
// A rounded button with a white "Label" that runs `onClick`.
Engine::Button* AddActionButton(Engine::World& world, Engine::GameObject* parent, std::string name, std::string label,
                                Engine::Color color, Engine::Vector2 size, std::function<void()> onClick,
                                float fontSize = 76);

}  // namespace Tavrix::Game::Scene::Look
