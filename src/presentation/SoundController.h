#pragma once
// Starts, stops and mutes the game's sounds.

#include <string_view>

#include "foundation/Singleton.h"
#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"

namespace Tavrix::Game {

class SoundController : public Tavrix::Core::Singleton<SoundController> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.SoundController";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<SoundController>(Tavrix::Core::PersistentSingleton(true, true));

    // The tick of a question timer (scene-authored; may be unset).
    Engine::Ref<Engine::AudioSource> timer;
    // Every button of the central dispatch and of the popups.
    Engine::Ref<Engine::AudioSource> buttonclick;
    // A test or a two-player game starts.
    Engine::Ref<Engine::AudioSource> takeTestNMultiplayer;
    // The regular background music.
    Engine::Ref<Engine::AudioSource> bgRegular;
    // Answer feedback: one of three after a correct answer, a wrong answer, a time-out.
    Engine::Ref<Engine::AudioSource> correctAnswer1;
    Engine::Ref<Engine::AudioSource> correctAnswer2;
    Engine::Ref<Engine::AudioSource> correctAnswer3;
    Engine::Ref<Engine::AudioSource> wrongAnswer;
    Engine::Ref<Engine::AudioSource> buzzer;
    // With the motivational message at level positions 4 and 7.
    Engine::Ref<Engine::AudioSource> encourage1;
    Engine::Ref<Engine::AudioSource> encourage2;
    // The lives counter counting up.
    Engine::Ref<Engine::AudioSource> lifeEarned;
    // Sounds that stand in for the correct-answer sound while they play.
    Engine::Ref<Engine::AudioSource> balloon1;
    Engine::Ref<Engine::AudioSource> balloon2;
    Engine::Ref<Engine::AudioSource> balloon3;
    Engine::Ref<Engine::AudioSource> monkeyTouch;
    Engine::Ref<Engine::AudioSource> umbrella;
    Engine::Ref<Engine::AudioSource> knock;

    // Starts `source` unless it is unset or still playing (it is never restarted).
    virtual void PlaySound(Engine::AudioSource* source);
    // Whether a balloon, monkey-touch, umbrella or knock sound plays.
    virtual bool IsAnyCorrectSoundsPlaying() const;
    // Volume (0..1) of the three balloon sounds, and of the three correct-answer sounds.
    virtual void ChangeBalloonVolume(float f);
    virtual void ChangeCorrectAnswerVolume(float f);
    // Mutes (true) or unmutes the background music.
    virtual void OnOffBGSound(bool isMute);
    // Mutes (true) or unmutes every sound effect.
    virtual void OnOffSFXSound(bool isMute);
};

}  // namespace Tavrix::Game
