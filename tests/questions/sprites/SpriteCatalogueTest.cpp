// The sprite catalogue: lookups with their fallback, filling itself with the game's pictures, and the
// names the rest of the game finds them under.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/EnumUtil.h"
#include "platform/World.h"
#include "platform/ui/Sprites.h"
#include "questions/GetCorrectSpriteByID.h"

using Tavrix::Core::Extension::EnumUtil::GetValues;
using Tavrix::Core::Extension::EnumUtil::ToString;
using Tavrix::Game::Utility::GetCorrectSpriteByID;
using Tavrix::Game::Utility::SpriteIDHolder;

namespace {

// Exercises the sprite catalogue in two states: given a short list before it awakes, or left to
// fill itself with the game's pictures. The first kind serves the lookup rules, such as the
// fallback, duplicate ids and stale strings. The second kind is compared with the SpriteID
// enumeration and with the Engine::Sprites registry of the same world, where the pictures must be
// found by name. Both kinds are made by the fixture, and a catalogue goes through its awakening
// before a test gets it.
Engine::SpritePtr Picture(std::string name) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = std::move(name);
    return sprite;
}

class SpriteCatalogue : public ::testing::Test {
protected:
    // A catalogue that was given `holders` before it awoke.
    GetCorrectSpriteByID& CatalogueWith(std::vector<SpriteIDHolder> holders) {
        Engine::GameObject* object = world.CreateGameObject("Catalogue");
        // The object is inactive while the component is added, which puts off awakening until
        // SetActive(true). On an active object the catalogue would awake inside AddComponent, find
        // an empty list and fill itself before the holders were assigned.
        object->SetActive(false);
        auto* catalogue = object->AddComponent<GetCorrectSpriteByID>();
        catalogue->SpriteHolders = std::move(holders);
        object->SetActive(true);
        return *catalogue;
    }
    // A catalogue that filled itself.
    GetCorrectSpriteByID& GameCatalogue() {
        // The object is active from the start, so the catalogue awakes with an empty list and
        // loads the game's pictures before AddComponent returns.
        return *world.CreateGameObject("Catalogue")->AddComponent<GetCorrectSpriteByID>();
    }

    // Owns the catalogue objects, so the references handed out by the two helpers last as long as
    // the fixture. Each test gets a fresh fixture and with it a fresh registry.
    Engine::World world;
};

TEST_F(SpriteCatalogue, LookupFallsBackToTheDummyPictureAndOnlyThen) {
    const auto dummy = Picture("dummy"), key = Picture("key");
    // The dummy entry stands last so that pop_back() further down removes it and leaves the key in
    // place.
    GetCorrectSpriteByID& catalogue = CatalogueWith({{"Key", SpriteID::Key, key}, {"DummySprite", SpriteID::DummySprite, dummy}});

    EXPECT_EQ(catalogue.GetSpriteFromID(SpriteID::Key), key);
    EXPECT_EQ(catalogue.GetSpriteFromID(SpriteID::Lock), dummy) << "no entry: the dummy picture";
    EXPECT_EQ(catalogue.GetSprite(SpriteID::Lock), nullptr) << "GetSprite itself does not fall back";

    // The list is changed after awakening and the next lookup already sees it, so lookups must not
    // rely on an index built once at awakening.
    catalogue.SpriteHolders.pop_back();
    EXPECT_EQ(catalogue.GetSpriteFromID(SpriteID::Lock), nullptr) << "no dummy either: nothing";
    EXPECT_EQ(catalogue.GetSpriteFromID(SpriteID::Key), key);
}

TEST_F(SpriteCatalogue, TheFirstOfTwoEntriesWithTheSameIdWins) {
    const auto first = Picture("first"), second = Picture("second");
    // Duplicate ids are allowed in the list; the search order settles which one counts, so sorting
    // or reversing the list would change the result.
    GetCorrectSpriteByID& catalogue = CatalogueWith({{"Sea", SpriteID::Sea, first}, {"Sea", SpriteID::Sea, second}});
    EXPECT_EQ(catalogue.GetSprite(SpriteID::Sea), first);
    EXPECT_EQ(catalogue.GetSpriteFromID(SpriteID::Sea), first);
}

TEST_F(SpriteCatalogue, ALeftoverIdStringDoesNotMatterAndValidationRewritesIt) {
    const auto sea = Picture("sea");
    // The string says See while the enumeration value says Sea, so the two lookups below tell
    // which field is the key.
    GetCorrectSpriteByID& catalogue = CatalogueWith({{"See", SpriteID::Sea, sea}});
    EXPECT_EQ(catalogue.GetSprite(SpriteID::Sea), sea) << "looked up by SpriteID, not by the string";
    EXPECT_EQ(catalogue.GetSprite(SpriteID::See), nullptr);
    // Validation derives the string from the enumeration value, not the other way round.
    catalogue.OnValidate();
    EXPECT_EQ(catalogue.SpriteHolders[0].ID, "Sea");
}

TEST_F(SpriteCatalogue, AListGivenBeforeAwakeningIsKept) {
    GetCorrectSpriteByID& catalogue = CatalogueWith({{"Key", SpriteID::Key, Picture("key")}});
    ASSERT_EQ(catalogue.SpriteHolders.size(), 1u);
    // A list given beforehand switches off the whole self-filling step: no burst frames are loaded
    // and no names are registered.
    EXPECT_TRUE(catalogue.balloon.empty());
    EXPECT_FALSE(world.System<Engine::Sprites>().Contains("Key")) << "a test's list is not registered";
}

TEST_F(SpriteCatalogue, IsTheRegisteredManagerFiledUnderItsNamespace) {
    GetCorrectSpriteByID& catalogue = GameCatalogue();
    EXPECT_EQ(GetCorrectSpriteByID::Me(), &catalogue);
    EXPECT_EQ(world.Find("Tavrix/Game/Utility/GetCorrectSpriteByID"), &catalogue.gameObject());
}

TEST_F(SpriteCatalogue, FillsItselfWithOnePictureForEverySpriteIdInOrder) {
    const GetCorrectSpriteByID& catalogue = GameCatalogue();
    const std::vector<SpriteID> ids = GetValues<SpriteID>();
    // The count is fixed on purpose beside the size comparison below: adding or removing a
    // SpriteID has to be matched by a change here.
    ASSERT_EQ(ids.size(), 122u);
    ASSERT_EQ(catalogue.SpriteHolders.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const SpriteIDHolder& holder = catalogue.SpriteHolders[i];
        SCOPED_TRACE(ToString(ids[i]));
        // The holder at position i must belong to the i-th enumeration value, so a picture that is
        // left out shifts all later ones and fails here.
        EXPECT_EQ(holder.SpriteID, ids[i]);
        EXPECT_EQ(holder.ID, ToString(ids[i]));
        ASSERT_NE(holder.Sprite, nullptr);
        EXPECT_TRUE(!holder.Sprite->emoji.empty() || holder.Sprite->paint) << "an emoji or a paint pass";
        EXPECT_GT(holder.Sprite->size.x, 0);
        EXPECT_GT(holder.Sprite->size.y, 0);
        // Going through the fallback lookup and comparing pointers proves that the entry itself
        // was found and not the dummy picture.
        EXPECT_EQ(catalogue.GetSpriteFromID(ids[i]), holder.Sprite);
    }
}

TEST_F(SpriteCatalogue, EveryPictureCanBeFoundByItsSpriteIdName) {
    const GetCorrectSpriteByID& catalogue = GameCatalogue();
    Engine::Sprites& sprites = world.System<Engine::Sprites>();
    for (const SpriteIDHolder& holder : catalogue.SpriteHolders) {
        SCOPED_TRACE(holder.ID);
        ASSERT_TRUE(sprites.Contains(holder.ID));
        const Engine::SpritePtr byName = sprites.Find(holder.ID);
        // Emoji and size are compared, not pointers, so a name may lead to another Sprite object
        // with the same look. The tap effect names further down are held to more: they must lead
        // to the catalogue's own object.
        EXPECT_EQ(byName->emoji, holder.Sprite->emoji) << "the same picture";
        EXPECT_EQ(byName->size, holder.Sprite->size);
    }
}

// The tap effects recognise a button by the name of its image, so the catalogue's pictures of these
// options must carry exactly these names.
TEST_F(SpriteCatalogue, TheTapEffectPicturesBearTheNamesTheEffectsLookFor) {
    const GetCorrectSpriteByID& catalogue = GameCatalogue();
    Engine::Sprites& sprites = world.System<Engine::Sprites>();
    const std::pair<SpriteID, const char*> cases[] = {
        {SpriteID::Monkey_Luggage, "MonkeyLuggage"}, {SpriteID::Balloon_Blue, "BlueBalloon"},
        {SpriteID::Balloon_Red, "RedBalloon"},       {SpriteID::Balloon_Green, "GreenBalloon"},
        {SpriteID::Balloon_Yellow, "YellowBalloon"},
    };
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(name);
        // One name has to agree in three places: on the sprite itself, in ImageNameOf and as a key
        // in the registry. The enumeration name, Balloon_Blue for instance, differs from the image
        // name BlueBalloon.
        EXPECT_EQ(catalogue.GetSpriteFromID(id)->name, name);
        EXPECT_EQ(GetCorrectSpriteByID::ImageNameOf(id), name);
        ASSERT_TRUE(sprites.Contains(name));
        EXPECT_EQ(sprites.Find(name), catalogue.GetSprite(id));
    }
    EXPECT_EQ(catalogue.GetSpriteFromID(SpriteID::Ball_Blue)->name, "Ball_Blue") << "other pictures keep their id's name";
}

TEST_F(SpriteCatalogue, LooksAlikeNamesGetDifferentPictures) {
    const GetCorrectSpriteByID& catalogue = GameCatalogue();
    const std::pair<SpriteID, SpriteID> pairs[] = {{SpriteID::HandShake, SpriteID::Handshake}, {SpriteID::Feet, SpriteID::Feat},
                                                   {SpriteID::See, SpriteID::Sea},             {SpriteID::Desert, SpriteID::Dessert},
                                                   {SpriteID::Waist, SpriteID::Waste},         {SpriteID::Jeans, SpriteID::Genes},
                                                   {SpriteID::Email, SpriteID::Mail}};
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(ToString(a) + " / " + ToString(b));
        // Names that look or sound alike are easily given the same picture by mistake. Two empty
        // emoji would also count as equal, so at most one picture of a pair may be drawn without a
        // glyph.
        EXPECT_NE(catalogue.GetSprite(a)->emoji, catalogue.GetSprite(b)->emoji);
    }
}

TEST_F(SpriteCatalogue, NoTwoPlainEmojiPicturesShareAGlyph) {
    const GetCorrectSpriteByID& catalogue = GameCatalogue();
    std::set<std::string> seen;
    for (const SpriteIDHolder& holder : catalogue.SpriteHolders) {
        // Pictures with a paint pass may share a glyph, since the painting can tell them apart; a
        // plain emoji has nothing else to set it off.
        if (holder.Sprite->paint) continue;
        // insert() reports false in its second member when the glyph is already in the set, which
        // makes the later of two equal pictures the one named in the failure.
        EXPECT_TRUE(seen.insert(holder.Sprite->emoji).second) << holder.ID << " repeats " << holder.Sprite->emoji;
    }
}

TEST_F(SpriteCatalogue, HoldsTheBalloonBurstFramesRegisteredByName) {
    const GetCorrectSpriteByID& catalogue = GameCatalogue();
    // The number of frames may vary between four and six; an empty or missing animation stops the
    // test before the loop could pass without checking anything.
    ASSERT_GE(catalogue.balloon.size(), 4u);
    ASSERT_LE(catalogue.balloon.size(), 6u);
    for (const Engine::SpritePtr& frame : catalogue.balloon) {
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->paint) << frame->name;
        EXPECT_TRUE(world.System<Engine::Sprites>().Contains(frame->name));
    }
}

TEST_F(SpriteCatalogue, ReloadingReplacesRatherThanAppends) {
    GetCorrectSpriteByID& catalogue = GameCatalogue();
    const size_t pictures = catalogue.SpriteHolders.size(), frames = catalogue.balloon.size();
    // Awakening has already loaded the pictures once, so this is the second load. Appending would
    // give 244 holders in place of 122.
    catalogue.LoadGameSprites();
    EXPECT_EQ(catalogue.SpriteHolders.size(), pictures);
    EXPECT_EQ(catalogue.balloon.size(), frames);
}

}  // namespace
