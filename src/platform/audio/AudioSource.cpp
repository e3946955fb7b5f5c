/*
 * Plays one clip at a time and keeps its own clock for it, so timing queries never depend on the
 * device. Play records a start time and asks the device for a voice; isPlaying and time are worked
 * out from the clock and the clip length alone. Calls that touch the voice go through VoiceDevice,
 * which gives no device when there is no voice to control.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Diagnostics.h"
#include "platform/World.h"
#include "platform/audio/AudioSystem.h"

namespace Engine {

void AudioSource::volume(float value) {
    _volume = std::clamp(value, 0.0f, 1.0f);
    if (auto* device = VoiceDevice()) device->SetVolume(_voice, EffectiveVolume());
}

void AudioSource::mute(bool value) {
    _mute = value;
    if (auto* device = VoiceDevice()) device->SetVolume(_voice, EffectiveVolume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Warn("cannot play the sound on \"{}\": the source is inactive or disabled", gameObject().path());
        return;
    }
    if (!clip) {
        Warn("cannot play the sound on \"{}\": it has no clip", gameObject().path());
        return;
    }
    Stop();
    auto& audio = world().System<AudioSystem>();
    _state = State::Playing;
    _playingLoop = loop;
    _origin = Now();
    // Timing and the voice use this copy of the pointer, so assigning another `clip` does not
    // disturb the sound in progress.
    _playing = clip;
    _voice = audio.device().Play(*_playing, EffectiveVolume(), loop);
    _voiceGeneration = audio.deviceGeneration();
}

void AudioSource::Stop() {
    if (auto* device = VoiceDevice()) device->Stop(_voice);
    _voice = 0;
    _state = State::Stopped;
}

void AudioSource::Pause() {
    // A sound that has run out still has the state Playing; settling it first keeps it from being
    // paused past its end.
    Settle();
    if (_state != State::Playing) return;
    _pausedAt = Elapsed();
    _state = State::Paused;
    if (auto* device = VoiceDevice()) device->Pause(_voice);
}

void AudioSource::UnPause() {
    if (_state != State::Paused) return;
    // Moves the start so the pause does not count: paused at 2 s and resumed when the clock reads
    // 10, the origin becomes 8 and the elapsed time is 2 again.
    _origin = Now() - _pausedAt;
    _state = State::Playing;
    if (auto* device = VoiceDevice()) device->Resume(_voice);
}

bool AudioSource::isPlaying() const {
    if (_state != State::Playing) return false;
    const double length = ClipLength();
    return length > 0 && (_playingLoop || Elapsed() < length);
}

double AudioSource::time() const {
    if (_state == State::Stopped) return 0;
    const double length = ClipLength();
    if (length <= 0) return 0;
    const double elapsed = Elapsed();
    if (_playingLoop) return std::fmod(elapsed, length);
    // A finished one-shot reads 0, even before its state is settled.
    return elapsed < length || _state == State::Paused ? elapsed : 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

// Unscaled time keeps the count independent of the game's time scale.
double AudioSource::Now() const { return world().time().unscaledTime(); }

double AudioSource::Elapsed() const {
    switch (_state) {
        case State::Playing: return Now() - _origin;
        case State::Paused: return _pausedAt;
        case State::Stopped: return 0;
    }
    return 0;
}

double AudioSource::ClipLength() const { return _playing ? _playing->length() : 0; }

IAudioDevice* AudioSource::VoiceDevice() const {
    if (_voice == 0) return nullptr;
    auto* audio = world().FindSystem<AudioSystem>();
    // A voice id means something only to the device that issued it, so after a device change the
    // old id is not passed on.
    return audio && audio->deviceGeneration() == _voiceGeneration ? &audio->device() : nullptr;
}

void AudioSource::Settle() {
    if (_state == State::Playing && !isPlaying()) {
        // The device ended the voice on its own; stopping it again could cut a tail still in its buffer.
        _voice = 0;
        _state = State::Stopped;
    }
}

}  // namespace Engine
