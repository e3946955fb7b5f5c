// The game's sounds as the player hears them: sources that are never restarted while they play, music
// and sound effects following the player's two switches (also sources made after the switch), the soft
// tap on a lifted finger, and the monkey-touch ducking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "playerdata/GameDataManager.h"
#include "presentation/SoundController.h"
#include "presentation/UIManager.h"
#include "presentation/scene/SoundSources.h"

namespace {

using Tavrix::Game::GameDataManager;
using Tavrix::Game::SoundController;
using Tavrix::Game::SoundMuteOnOff;
using Tavrix::Game::SoundSource;
using Tavrix::Game::UIManager;

constexpr float kFrame = 1.0f / 60.0f;

class Sounds : public ::testing::Test {
protected:
    Sounds() {
        Engine::Services::Get().SetDataFolder(folder);
        auto* managers = world.CreateGameObject("Managers");
        world.CreateGameObject("UI", managers)->AddComponent<UIManager>();
        sound = world.CreateGameObject("Sound", managers)->AddComponent<SoundController>();
        record = world.CreateGameObject("Data", managers)->AddComponent<GameDataManager>();
        Tavrix::Game::Scene::BuildSoundSources(world, *sound);
        world.RunFrame(kFrame);
    }

    void LiftFinger() {
        world.input().PushPointer({Engine::PointerEvent::Type::Down, {100, 100}, 0});
        world.input().PushPointer({Engine::PointerEvent::Type::Up, {100, 100}, 0});
        world.RunFrame(kFrame);
    }

    // Every bound effect, the fail-animation sounds included.
    std::vector<SoundSource> Effects() const {
        std::vector<SoundSource> effects{sound->buttonclick, sound->correctAnswer1, sound->ignoreSound, sound->timer,
                                         sound->balloon2,    sound->monkeyTouch,    sound->scary};
        effects.insert(effects.end(), sound->quesitonFailMonkey.begin(), sound->quesitonFailMonkey.end());
        return effects;
    }

    std::shared_ptr<Engine::MemoryDataFolder> folder = std::make_shared<Engine::MemoryDataFolder>();
    Engine::World world;
    SoundController* sound = nullptr;
    GameDataManager* record = nullptr;
};

TEST_F(Sounds, PlaySoundLeavesAPlayingSoundRunningAndStartsItAgainOnlyOnceItEnded) {
    auto* chime = sound->correctAnswer1.get();
    sound->PlaySound(chime);
    world.Advance(0.3, kFrame);
    sound->PlaySound(chime);  // called again on a later step of an animation
    EXPECT_TRUE(chime->isPlaying());
    EXPECT_NEAR(chime->time(), 0.3, 0.02);

    world.Advance(chime->clip->length(), kFrame);
    ASSERT_FALSE(chime->isPlaying());
    sound->PlaySound(chime);
    EXPECT_TRUE(chime->isPlaying());
    EXPECT_NEAR(chime->time(), 0.0, 1e-6);

    sound->PlaySound(nullptr);  // an unset source is skipped
    sound->StopSound(nullptr);
    sound->StopSound(chime);
    EXPECT_FALSE(sound->IsPlayingParticularSound(chime));
}

TEST_F(Sounds, MusicAndEffectsFollowTheirOwnSwitchOfTheRecord) {
    struct Case {
        bool music, effects;
    };
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", effects " + (c.effects ? "on" : "off"));
        record->musicButton(c.music);
        record->sfxButton(c.effects);
        EXPECT_EQ(sound->bgRegular->mute(), !c.music);
        EXPECT_EQ(sound->bgLevelClear->mute(), !c.music);
        for (const auto& effect : Effects()) EXPECT_EQ(effect->mute(), !c.effects) << effect->gameObject().name();
    }
}

TEST_F(Sounds, SourcesMadeOrShownAfterTheSwitchFollowItToo) {
    record->sfxButton(false);
    // A sound started after the switch is silent, and the music still plays aloud.
    sound->PlaySound(sound->wrongAnswer.get());
    sound->PlaySound(sound->bgRegular.get());
    EXPECT_TRUE(sound->wrongAnswer->isPlaying());
    EXPECT_TRUE(sound->wrongAnswer->mute());
    EXPECT_FALSE(sound->bgRegular->mute());

    // Sources built later (a scene built after the record was loaded) start muted.
    Tavrix::Game::Scene::BuildSoundSources(world, *sound);
    EXPECT_TRUE(sound->buttonclick->mute());
    EXPECT_FALSE(sound->bgRegular->mute());

    // A scene source with its own mute switch follows the record when its object is shown.
    auto* chirp = world.CreateGameObject("Chirp");
    chirp->SetActive(false);
    auto* source = chirp->AddComponent<Engine::AudioSource>();
    chirp->AddComponent<SoundMuteOnOff>();
    auto* song = world.CreateGameObject("Song");
    song->SetActive(false);
    song->AddComponent<Engine::AudioSource>();
    song->AddComponent<SoundMuteOnOff>()->isBG = true;
    record->musicButton(false);
    record->sfxButton(true);
    source->mute(true);
    chirp->SetActive(true);
    song->SetActive(true);
    EXPECT_FALSE(source->mute());
    EXPECT_TRUE(song->GetComponent<Engine::AudioSource>()->mute());
}

TEST_F(Sounds, ALiftedFingerTapsUnlessAnotherSoundTakesItsPlace) {
    LiftFinger();
    EXPECT_TRUE(sound->ignoreSound->isPlaying());

    // A tap on a button is heard as the button's click only.
    auto* button = world.CreateGameObject("Button");
    button->rectTransform().Place({0.5f, 0.5f}, {200, 100});
    button->AddComponent<Engine::Image>();
    button->AddComponent<Engine::Button>()->onClick.Subscribe([this] { sound->PlaySound(sound->buttonclick.get()); });
    world.Advance(0.2, kFrame);
    world.System<Engine::UiSystem>().TapAt(button->rectTransform().position());
    world.RunFrame(kFrame);
    EXPECT_TRUE(sound->buttonclick->isPlaying());
    EXPECT_FALSE(sound->ignoreSound->isPlaying());

    // While one of the long effects plays, taps stay quiet.
    world.Advance(1.0, kFrame);
    sound->PlaySound(sound->zonkoCertificate.get());
    ASSERT_TRUE(sound->IsOtherPlaying());
    LiftFinger();
    EXPECT_FALSE(sound->ignoreSound->isPlaying());
}

TEST_F(Sounds, AMonkeyTouchSilencesTheCorrectAnswerForAFifthOfARealSecond) {
    sound->PlaySound(sound->monkeyTouch.get());
    world.Advance(0.05, kFrame);
    sound->PlayMonkeyTouchSound();
    EXPECT_NEAR(sound->monkeyTouch->time(), 0.0, 1e-6);  // restarted
    EXPECT_TRUE(sound->IsAnyCorrectSoundsPlaying());
    EXPECT_EQ(sound->correctAnswer2->volume(), 0.0f);

    world.time().timeScale(0);  // real time: the game's clock standing still does not hold it back
    world.Advance(0.1, kFrame);
    EXPECT_EQ(sound->correctAnswer3->volume(), 0.0f);
    world.Advance(0.15, kFrame);
    for (const auto& answer : {sound->correctAnswer1, sound->correctAnswer2, sound->correctAnswer3})
        EXPECT_EQ(answer->volume(), 1.0f);
}

TEST_F(Sounds, EverySourceHasItsOwnAudibleSoundAndOnlyTheMusicLoops) {
    std::set<std::string> clips;
    const auto* root = world.Find("Sounds");
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < root->childCount(); ++i) {
        const auto* source = root->GetChild(i)->GetComponent<Engine::AudioSource>();
        ASSERT_TRUE(source && source->clip) << root->GetChild(i)->name();
        const auto& samples = source->clip->samples();
        const float peak = std::abs(*std::max_element(samples.begin(), samples.end(),
                                                      [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 0.3f) << root->GetChild(i)->name();
        clips.insert(source->clip->name);
        const bool music = source == sound->bgRegular.get() || source == sound->bgLevelClear.get();
        EXPECT_EQ(source->loop, music) << root->GetChild(i)->name();
    }
    EXPECT_EQ(clips.size(), static_cast<size_t>(root->childCount()));
    EXPECT_GE(sound->quesitonFailMonkey.size(), 4u);
}

}  // namespace
