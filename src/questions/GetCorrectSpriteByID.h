#pragma once
// The sprite catalogue: every picture a question shows is named by a SpriteID, and this manager turns
// the number into the image. It fills itself with the game's pictures when it awakes (unless its list
// was set before that) and registers each of them in the world's Sprites registry, so any image can
// also find them by name.
//
// Image names. A picture is registered under its SpriteID's name ("Ball_Red", "Monkey_Santa" …). Five
// pictures carry the asset names the answer buttons' tap effects look for, and the catalogue entry holds
// the sprite of that name: Monkey_Luggage → "MonkeyLuggage", Balloon_Blue → "BlueBalloon", Balloon_Red →
// "RedBalloon", Balloon_Green → "GreenBalloon", Balloon_Yellow → "YellowBalloon"; both names are
// registered for these five.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/ui/Sprite.h"
#include "questions/QuestionEnums.h"

namespace Tavrix::Game::Utility {

// One catalogue entry.
struct SpriteIDHolder {
    std::string ID;  // the name of SpriteID, kept equal to it (OnValidate)
    ::SpriteID SpriteID = SpriteID::DummySprite;
    Engine::SpritePtr Sprite;
};

class GetCorrectSpriteByID final : public Tavrix::Core::Singleton<GetCorrectSpriteByID> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.Utility.GetCorrectSpriteByID";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<GetCorrectSpriteByID>(Tavrix::Core::PersistentSingleton(true, true));

    std::vector<SpriteIDHolder> SpriteHolders;
    // The balloon-burst frames, shown one per rendered frame. Drawn in white and greys so that the burst
    // image's tint gives them the balloon's colour.
    std::vector<Engine::SpritePtr> balloon;

    // The Sprite of the first entry whose SpriteID is `ID`; null when there is none.
    Engine::SpritePtr GetSprite(::SpriteID ID) const;
    // GetSprite(ID), or GetSprite(DummySprite) when that finds nothing (so null only when both are missing).
    Engine::SpritePtr GetSpriteFromID(::SpriteID ID) const;

    // Sets every entry's ID to the name of its SpriteID (what editing the list does).
    void OnValidate();
    // Replaces both lists with the game's pictures (one entry per SpriteID, in value order, and the burst
    // frames) and registers them in the world's Sprites registry.
    void LoadGameSprites();

    // The name the picture of `id` is registered and drawn under (see the header comment).
    static std::string ImageNameOf(::SpriteID id);

protected:
    // Loads the game's pictures unless SpriteHolders was set before the component awoke.
    void OnSingletonAwake() override;
};

}  // namespace Tavrix::Game::Utility
