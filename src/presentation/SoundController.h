#pragma once
// Starts, stops and mutes the game's sounds. Every sound is one audio source in the scene, bound to a
// field here (scene/SoundSources builds and binds them); unset sources are skipped everywhere.
// Music and sound effects follow the player record's two switches; a lifted finger plays a soft tap
// unless another sound takes its place.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/audio/AudioSource.h"

namespace Tavrix::Game {

using SoundSource = Engine::Ref<Engine::AudioSource>;

class SoundController : public Tavrix::Core::Singleton<SoundController> {
public:
    static constexpr std::string_view FullName = "Tavrix.Game.SoundController";
    static constexpr auto Attributes =
        Tavrix::Core::DeclaredOn<SoundController>(Tavrix::Core::PersistentSingleton(true, true));

    // ---- Music ----
    SoundSource bgRegular;      // after the splash, back in the app, the two-player menu
    SoundSource bgLevelClear;   // a cleared level, an unlocked achievement, a two-player win

    // ---- Sound effects ----
    SoundSource buttonclick;           // every button of the dispatch and the popups
    SoundSource takeTestNMultiplayer;  // a test or a two-player game starts
    SoundSource zonkoCertificate;      // the failed certificate, a two-player loss
    SoundSource gameCompleted;         // the passed certificate's fireworks fade
    // One of the three after a correct answer.
    SoundSource correctAnswer1;
    SoundSource correctAnswer2;
    SoundSource correctAnswer3;
    // With the motivational message at level positions 4 and 7.
    SoundSource encourage1;
    SoundSource encourage2;
    SoundSource wrongAnswer;
    SoundSource buzzer;       // a time-out
    SoundSource timer;        // each tick of a question or two-player timer
    SoundSource ignoreSound;  // the tap
    SoundSource lifeEarned;   // the lives counter counting up
    SoundSource apper;        // objects appearing in a question panel
    // A balloon burst, one of three.
    SoundSource balloon1;
    SoundSource balloon2;
    SoundSource balloon3;
    SoundSource eat;          // the monkey eating
    // Played by scene controls; knock and umbrella stand in for the correct-answer sound.
    SoundSource knock;
    SoundSource umbrella;
    SoundSource monkeySound;
    SoundSource monkeyTouch;  // a touched monkey in the play-button question
    SoundSource scary;        // the scare-tactic question
    SoundSource countdown;    // before a two-player game
    SoundSource oppnentScore; // the opponent scores
    std::vector<SoundSource> quesitonFailMonkey;  // element i goes with fail animation i
    SoundSource monkeyPointNLaugh;  // the fail screen's main group
    SoundSource monkeyDoorToDoor;   // the monkey-and-doors level animation
    // Further effects; while any of them plays, no tap sound is started.
    std::vector<SoundSource> _otherSFXs;

    // Starts `source` unless it is unset or still playing (it is never restarted, so callers may call it
    // on every step of an animation); the tap sound stops, so a tap that starts a sound is heard as it.
    virtual void PlaySound(Engine::AudioSource* source);
    virtual void StopSound(Engine::AudioSource* source);
    virtual bool IsPlayingParticularSound(const Engine::AudioSource* source) const;
    // Whether any of the three balloon sounds plays.
    virtual bool IsBalloonPlaying() const;
    // Whether a balloon, monkey-touch, umbrella or knock sound plays.
    virtual bool IsAnyCorrectSoundsPlaying() const;
    // Whether any source of _otherSFXs plays.
    virtual bool IsOtherPlaying() const;
    // Volume (0..1) of the three balloon sounds, and of the three correct-answer sounds.
    virtual void ChangeBalloonVolume(float f);
    virtual void ChangeCorrectAnswerVolume(float f);
    // (Re)starts the monkey touch with the correct-answer sounds silenced for 0.2 s of real time.
    virtual void PlayMonkeyTouchSound();
    // (Re)starts the tap sound unless one of _otherSFXs plays.
    virtual void PlayIgnoreTouchSound();
    // Mutes (true) or unmutes the music.
    virtual void OnOffBGSound(bool isMute);
    // Mutes (true) or unmutes every sound effect, the tap and the fail-animation sounds included.
    virtual void OnOffSFXSound(bool isMute);
    void OnOffSoundArray(const std::vector<SoundSource>& sources, bool isMute);

    // Seconds of real time the correct-answer sounds stay silent after a monkey touch.
    static constexpr float kMonkeyTouchDuckSeconds = 0.2f;

protected:
    void Update() override;

private:
    // Frame in which PlaySound last started a sound: a tap that started one plays no tap sound on top,
    // whichever of the two ran first in the frame.
    int64_t _soundStartedInFrame = -1;
};

// On an audio source elsewhere in the scene: mutes it by the player's switches each time its object is
// enabled or disabled (the music switch when `isBG`, else the sound-effects switch).
class SoundMuteOnOff : public Engine::Component {
public:
    bool isBG = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    Engine::Ref<Engine::AudioSource> audioSound;
};

}  // namespace Tavrix::Game
