/*
 * Plays, stops, mutes and briefly silences the scene's audio sources, and adds a soft tap sound
 * when a finger lifts. PlaySound records the frame in which it starts a source; Update watches for
 * the lifted finger and calls PlayIgnoreTouchSound, which compares that frame with the current
 * one. The two mute methods walk tables of member pointers, so a single source follows its switch
 * through its table entry. SoundMuteOnOff mutes one source by itself, reading the switches
 * straight from the player record.
 */
#include "presentation/SoundController.h"

#include <algorithm>

#include "foundation/Log.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "playerdata/GameDataManager.h"
#include "presentation/ZUvur.h"

namespace Tavrix::Game {

using Tavrix::Core::Utility::Log;

namespace {

using Field = SoundSource SoundController::*;

// OnOffBGSound walks this table, so a new music source must be listed here for the music switch to
// reach it.
constexpr Field kMusic[] = {&SoundController::bgRegular, &SoundController::bgLevelClear};

// The single-source effects that OnOffSFXSound mutes, the tap included. quesitonFailMonkey and
// _otherSFXs are vectors and do not fit the Field type, so that method passes them to
// OnOffSoundArray instead.
constexpr Field kEffects[] = {
    &SoundController::buttonclick,    &SoundController::takeTestNMultiplayer, &SoundController::zonkoCertificate,
    &SoundController::gameCompleted,  &SoundController::correctAnswer1,       &SoundController::correctAnswer2,
    &SoundController::correctAnswer3, &SoundController::encourage1,           &SoundController::encourage2,
    &SoundController::wrongAnswer,    &SoundController::buzzer,               &SoundController::timer,
    &SoundController::ignoreSound,    &SoundController::lifeEarned,           &SoundController::apper,
    &SoundController::balloon1,       &SoundController::balloon2,             &SoundController::balloon3,
    &SoundController::eat,            &SoundController::knock,                &SoundController::umbrella,
    &SoundController::monkeySound,    &SoundController::monkeyTouch,          &SoundController::scary,
    &SoundController::countdown,      &SoundController::oppnentScore,         &SoundController::monkeyPointNLaugh,
    &SoundController::monkeyDoorToDoor,
};

// An unset source counts as not playing, so the checks below can combine sources without null
// tests of their own.
bool Playing(const SoundSource& source) { return source && source->isPlaying(); }

void SetVolume(const SoundSource& source, float f) {
    if (source) source->volume(f);
}

void SetMute(const SoundSource& source, bool isMute) {
    if (source) source->mute(isMute);
}

void Restart(const SoundSource& source) {
    if (source) source->Play();
}

}  // namespace

void SoundController::PlaySound(Engine::AudioSource* source) {
    // A source that still plays returns here, before the tap sound or the recorded frame is
    // touched, so repeated calls change nothing.
    if (!source || source->isPlaying()) return;
    Log::l("playing {0}", source->gameObject().name());
    // This stays ahead of Play: if `source` is ignoreSound itself, the reverse order would silence
    // what was just started.
    if (ignoreSound) ignoreSound->Stop();
    // PlayIgnoreTouchSound compares this with the current frame: a start in frame 120 holds back a
    // tap sound asked for in frame 120, but not one in frame 121.
    _soundStartedInFrame = world().time().frameCount();
    source->Play();
}

void SoundController::StopSound(Engine::AudioSource* source) {
    if (source) source->Stop();
}

bool SoundController::IsPlayingParticularSound(const Engine::AudioSource* source) const {
    return source && source->isPlaying();
}

bool SoundController::IsBalloonPlaying() const {
    return Playing(balloon1) || Playing(balloon2) || Playing(balloon3);
}

bool SoundController::IsAnyCorrectSoundsPlaying() const {
    return IsBalloonPlaying() || Playing(monkeyTouch) || Playing(umbrella) || Playing(knock);
}

// An empty list gives false, so the tap sound then depends on the frame check alone.
bool SoundController::IsOtherPlaying() const { return std::any_of(_otherSFXs.begin(), _otherSFXs.end(), Playing); }

void SoundController::ChangeBalloonVolume(float f) {
    for (auto* source : {&balloon1, &balloon2, &balloon3}) SetVolume(*source, f);
}

void SoundController::ChangeCorrectAnswerVolume(float f) {
    for (auto* source : {&correctAnswer1, &correctAnswer2, &correctAnswer3}) SetVolume(*source, f);
}

void SoundController::PlayMonkeyTouchSound() {
    ChangeCorrectAnswerVolume(0);
    Restart(monkeyTouch);
    // The delayed call holds a Ref and tests it, because the controller may be gone when the wait
    // ends. It sets the volume to 1, whatever it was before the touch.
    KorvuLib::ZUvur::INSTANCE().WaitForSecondsReatimeAndCall(kMonkeyTouchDuckSeconds,
                                                             [self = Engine::Ref<SoundController>(this)] {
                                                                 if (self) self->ChangeCorrectAnswerVolume(1);
                                                             });
}

void SoundController::PlayIgnoreTouchSound() {
    if (IsOtherPlaying() || _soundStartedInFrame == world().time().frameCount()) return;
    Restart(ignoreSound);
}

void SoundController::OnOffBGSound(bool isMute) {
    Log::l("Update Music Mute to {0}", isMute);
    for (const Field field : kMusic) SetMute(this->*field, isMute);
}

void SoundController::OnOffSFXSound(bool isMute) {
    Log::l("Update Music Mute to {0}", isMute);
    for (const Field field : kEffects) SetMute(this->*field, isMute);
    OnOffSoundArray(quesitonFailMonkey, isMute);
    OnOffSoundArray(_otherSFXs, isMute);
}

void SoundController::OnOffSoundArray(const std::vector<SoundSource>& sources, bool isMute) {
    for (const auto& source : sources) SetMute(source, isMute);
}

void SoundController::Update() {
    const auto& events = world().input().pointerEvents();
    // Only pointer 0 counts, so lifting a second finger gives no tap, and several matching events
    // in one frame still lead to one call.
    const bool lifted = std::any_of(events.begin(), events.end(), [](const Engine::PointerEvent& event) {
        return event.type == Engine::PointerEvent::Type::Up && event.pointerId == 0;
    });
    if (lifted) PlayIgnoreTouchSound();
}

// ---- SoundMuteOnOff ------------------------------------------------------------------------------------

void SoundMuteOnOff::Awake() { audioSound = SoundSource(GetComponent<Engine::AudioSource>()); }

void SoundMuteOnOff::OnEnable() { Apply(); }

void SoundMuteOnOff::OnDisable() { Apply(); }

void SoundMuteOnOff::Apply() {
    auto* manager = GameDataManager::Existing();
    // Until the record is loaded the source keeps the mute state it has.
    if (!audioSound || !manager || !manager->data) return;
    // Mute is the inverse of the switch: with isBG set and musicButton() true, this calls
    // mute(false).
    audioSound->mute(isBG ? !manager->musicButton() : !manager->sfxButton());
}

}  // namespace Tavrix::Game
