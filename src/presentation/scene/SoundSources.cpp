/*
 * Turns tables of names, controller fields and clip recipes into audio sources in the scene.
 * BuildSoundSources walks the tables, AddSource creates a child object with a source for each row,
 * and ClipOf supplies the clip from a cache that outlives the scene. The order matters: the fields
 * are bound first, the list of long effects is then copied from them, and the player's switches
 * are applied last.
 */
#include "presentation/scene/SoundSources.h"

#include <map>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundRecipes.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"

namespace Tavrix::Game::Scene {

namespace {

namespace Recipes = Engine::SoundRecipes;
using Field = SoundSource SoundController::*;

// One row: the child object's name, the SoundController member that receives the source, and the
// function that makes the clip. The pointer to member lets a single loop fill fields that have
// different names.
struct SourceRecipe {
    const char* name;
    Field field;
    Engine::AudioClip (*make)();
};

// These rows are built with looping on and those of kEffects with looping off, which is why the
// two tables are separate.
constexpr SourceRecipe kMusic[] = {
    {"bgRegular", &SoundController::bgRegular, Recipes::LoopingTune},
    {"bgLevelClear", &SoundController::bgLevelClear, Recipes::CelebrationTune},
};

// A new row is enough to give an effect its clip, its object and its binding, because ClipOf and
// BuildSoundSources both walk this table.
constexpr SourceRecipe kEffects[] = {
    {"buttonclick", &SoundController::buttonclick, Recipes::Click},
    {"takeTestNMultiplayer", &SoundController::takeTestNMultiplayer, Recipes::StartJingle},
    {"zonkoCertificate", &SoundController::zonkoCertificate, Recipes::SadTrombone},
    {"gameCompleted", &SoundController::gameCompleted, Recipes::Fanfare},
    {"correctAnswer1", &SoundController::correctAnswer1, Recipes::SuccessChime},
    {"correctAnswer2", &SoundController::correctAnswer2, Recipes::DingDing},
    {"correctAnswer3", &SoundController::correctAnswer3, Recipes::Sparkle},
    {"encourage1", &SoundController::encourage1, Recipes::TaDa},
    {"encourage2", &SoundController::encourage2, Recipes::Cheer},
    {"wrongAnswer", &SoundController::wrongAnswer, Recipes::UhOh},
    {"buzzer", &SoundController::buzzer, Recipes::Buzzer},
    {"timer", &SoundController::timer, Recipes::TimerTick},
    {"ignoreSound", &SoundController::ignoreSound, Recipes::Tap},
    {"lifeEarned", &SoundController::lifeEarned, Recipes::CountUp},
    {"apper", &SoundController::apper, Recipes::Appear},
    {"balloon1", &SoundController::balloon1, Recipes::Pop},
    {"balloon2", &SoundController::balloon2, Recipes::PopBright},
    {"balloon3", &SoundController::balloon3, Recipes::PopDeep},
    {"eat", &SoundController::eat, Recipes::Munch},
    {"knock", &SoundController::knock, Recipes::Knock},
    {"umbrella", &SoundController::umbrella, Recipes::Whoosh},
    {"monkeySound", &SoundController::monkeySound, Recipes::MonkeyChatter},
    {"monkeyTouch", &SoundController::monkeyTouch, Recipes::MonkeySqueak},
    {"scary", &SoundController::scary, Recipes::ScaryDrone},
    {"countdown", &SoundController::countdown, Recipes::CountdownBeeps},
    {"oppnentScore", &SoundController::oppnentScore, Recipes::Bwip},
    {"monkeyPointNLaugh", &SoundController::monkeyPointNLaugh, Recipes::LaughBlips},
    {"monkeyDoorToDoor", &SoundController::monkeyDoorToDoor, Recipes::DoorSlide},
};

// One per fail animation, in the fail animations' order.
constexpr Engine::AudioClip (*kFailMonkeys[])() = {Recipes::Giggle, Recipes::Raspberry, Recipes::Hoot,
                                                     Recipes::Screech};

// The long effects a tap must not talk over.
constexpr Field kHoldTheTap[] = {&SoundController::zonkoCertificate, &SoundController::gameCompleted,
                                 &SoundController::monkeyPointNLaugh, &SoundController::monkeyDoorToDoor,
                                 &SoundController::scary, &SoundController::countdown};

using Recipe = Engine::AudioClip (*)();

// The clips are the same in every scene and every run and never change: they are written once, when the
// first scene is built, and shared from then on (a scene reload or a new test world costs nothing). Each
// is synthesised once too, when a device that plays sound first needs it; headless, never.
const Engine::AudioClipPtr& ClipOf(Recipe make) {
    // The lambda runs on the first call only; later calls go straight to the lookup. The key is
    // the recipe function itself and emplace keeps the first entry, so two rows naming the same
    // recipe would share one clip.
    static const auto clips = [] {
        std::map<Recipe, Engine::AudioClipPtr> made;
        const auto add = [&made](Recipe recipe) { made.emplace(recipe, std::make_shared<const Engine::AudioClip>(recipe())); };
        for (const auto& music : kMusic) add(music.make);
        for (const auto& effect : kEffects) add(effect.make);
        for (const Recipe failMonkey : kFailMonkeys) add(failMonkey);
        return made;
    }();
    // Throws std::out_of_range for a recipe that is in none of the three tables, so a recipe must
    // be listed there before AddSource can use it. The returned reference stays valid because the
    // map is static and does not change once built.
    return clips.at(make);
}

SoundSource AddSource(Engine::GameObject* parent, const std::string& name, Recipe make, bool loop) {
    auto* source = parent->world().CreateGameObject(name, parent)->AddComponent<Engine::AudioSource>();
    source->clip = ClipOf(make);
    source->loop = loop;
    return SoundSource(source);
}

}  // namespace

Engine::GameObject* BuildSoundSources(Engine::World& world, SoundController& sounds) {
    auto* root = world.CreateGameObject("Sounds");
    // The row picks the member to assign: the first one sets sounds.bgRegular to the source on
    // Sounds/bgRegular.
    for (const auto& music : kMusic) sounds.*music.field = AddSource(root, music.name, music.make, true);
    for (const auto& effect : kEffects) sounds.*effect.field = AddSource(root, effect.name, effect.make, false);
    // Emptied first, so that building again for the same controller does not leave the sources of
    // the earlier build in the list.
    sounds.quesitonFailMonkey.clear();
    // The index is both the name's suffix and the place in the list: Giggle becomes
    // quesitonFailMonkey0 and Screech quesitonFailMonkey3.
    for (size_t i = 0; i < std::size(kFailMonkeys); ++i)
        sounds.quesitonFailMonkey.push_back(AddSource(root, "quesitonFailMonkey" + std::to_string(i), kFailMonkeys[i], false));
    sounds._otherSFXs.clear();
    // Reads the fields bound above, so it has to follow the kEffects loop; any earlier and it
    // would pick up what the fields held before. With the four fail sounds appended next, the list
    // holds ten entries.
    for (const Field field : kHoldTheTap) sounds._otherSFXs.push_back(sounds.*field);
    sounds._otherSFXs.insert(sounds._otherSFXs.end(), sounds.quesitonFailMonkey.begin(), sounds.quesitonFailMonkey.end());
    // Sources made after the record was loaded follow its switches from the start.
    if (auto* record = GameDataManager::Existing(); record && record->data) {
        // Both calls take the opposite of the stored switch: musicButton() true passes false. With
        // no record, or a record without data, neither call is made.
        sounds.OnOffBGSound(!record->musicButton());
        sounds.OnOffSFXSound(!record->sfxButton());
    }
    return root;
}

}  // namespace Tavrix::Game::Scene
