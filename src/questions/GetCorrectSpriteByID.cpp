/*
 * Builds and serves the table from SpriteID to sprite. On awake, LoadGameSprites walks the enum,
 * draws each picture under the name ImageNameOf gives, registers it and keeps the returned pointer
 * in SpriteHolders. Lookups then scan that list, so they find nothing until it has been filled.
 */
#include "questions/GetCorrectSpriteByID.h"

#include <algorithm>
#include <memory>

#include "foundation/EnumUtil.h"
#include "platform/ui/Sprites.h"
#include "questions/SpriteArtTable.h"

namespace Tavrix::Game::Utility {

namespace {

using Tavrix::Core::Extension::EnumUtil::GetValues;
using Tavrix::Core::Extension::EnumUtil::ToString;

// The pictures whose asset names the answer buttons' tap effects know (the freezing luggage monkey and
// the bursting balloons).
struct AssetName {
    ::SpriteID id;
    std::string_view name;
};
// IDs absent from this table keep their enum name, so only exceptions need a row.
constexpr AssetName kTapEffectNames[] = {
    {SpriteID::Monkey_Luggage, "MonkeyLuggage"}, {SpriteID::Balloon_Blue, "BlueBalloon"},
    {SpriteID::Balloon_Red, "RedBalloon"},       {SpriteID::Balloon_Green, "GreenBalloon"},
    {SpriteID::Balloon_Yellow, "YellowBalloon"},
};

}  // namespace

Engine::SpritePtr GetCorrectSpriteByID::GetSprite(::SpriteID ID) const {
    const auto found = std::find_if(SpriteHolders.begin(), SpriteHolders.end(),
                                    [ID](const SpriteIDHolder& holder) { return holder.SpriteID == ID; });
    // The scan stops at the first match, so a later duplicate of an ID is never returned.
    return found != SpriteHolders.end() ? found->Sprite : nullptr;
}

Engine::SpritePtr GetCorrectSpriteByID::GetSpriteFromID(::SpriteID ID) const {
    if (Engine::SpritePtr sprite = GetSprite(ID)) return sprite;
    return GetSprite(SpriteID::DummySprite);
}

void GetCorrectSpriteByID::OnValidate() {
    for (SpriteIDHolder& holder : SpriteHolders) holder.ID = ToString(holder.SpriteID);
}

void GetCorrectSpriteByID::LoadGameSprites() {
    auto& sprites = world().System<Engine::Sprites>();
    // Cleared first, so a repeated load replaces the entries instead of appending duplicates.
    SpriteHolders.clear();
    for (const ::SpriteID id : GetValues<::SpriteID>()) {
        const std::string idName = ToString(id);
        Engine::Sprite picture = SpriteArt::PictureOf(id, ImageNameOf(id));
        // True for the tap-effect pictures: Balloon_Blue is drawn as "BlueBalloon", so a copy
        // named "Balloon_Blue" is registered too. The copy must be taken before picture is moved
        // from below.
        if (picture.name != idName) {
            Engine::Sprite alias = picture;
            alias.name = idName;
            sprites.Register(std::move(alias));
        }
        SpriteHolders.push_back({idName, id, sprites.Register(std::move(picture))});
    }
    balloon.clear();
    for (Engine::Sprite& frame : SpriteArt::BurstFrames()) balloon.push_back(sprites.Register(std::move(frame)));
}

std::string GetCorrectSpriteByID::ImageNameOf(::SpriteID id) {
    for (const AssetName& asset : kTapEffectNames)
        if (asset.id == id) return std::string(asset.name);
    return ToString(id);
}

void GetCorrectSpriteByID::OnSingletonAwake() {
    if (gameObject().pendingDestroy()) return;
    // A preset list skips the whole load, burst frames and registration included.
    if (SpriteHolders.empty()) LoadGameSprites();
}

}  // namespace Tavrix::Game::Utility
