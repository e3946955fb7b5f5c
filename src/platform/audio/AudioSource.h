#pragma once
// Plays one clip on its object. It keeps its own clock in real time, so "is it still playing?" has the
// same answer with and without a sound device: a clip counts as playing until its length has passed
// (for ever while looping), whatever timeScale says.

#include <cstdint>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

namespace Engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;          // read by Play
    bool loop = false;          // read by Play
    bool playOnAwake = false;   // plays each time the source becomes enabled and active

    // 0..1; changes a playing voice at once.
    float volume() const { return _volume; }
    void volume(float value);
    // A muted source goes on playing (and counting time) without being heard.
    bool mute() const { return _mute; }
    void mute(bool value);

    // Starts the clip from its beginning, restarting it if it is playing. Reports (and does nothing) on an
    // inactive or disabled source or one without a clip.
    void Play();
    void Stop();
    // Holds the clip where it is; UnPause goes on from there. Pause does nothing unless it is playing.
    void Pause();
    void UnPause();

    // Started, not paused, and (unless looping) the clip's length has not yet passed in real time.
    bool isPlaying() const;
    bool isPaused() const { return _state == State::Paused; }
    // Seconds into the clip (wrapping while looping); 0 when stopped.
    double time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    enum class State { Stopped, Playing, Paused };

    double Now() const;
    double Elapsed() const;
    double ClipLength() const;
    // The device, when this source's voice still belongs to it; nullptr otherwise.
    IAudioDevice* VoiceDevice() const;
    // Forgets a voice whose clip has run out by itself.
    void Settle();
    float EffectiveVolume() const { return _mute ? 0.0f : _volume; }

    float _volume = 1;
    bool _mute = false;
    State _state = State::Stopped;
    bool _playingLoop = false;  // `loop` as it was when Play ran
    double _origin = 0;         // real time at which the clip's time was 0
    double _pausedAt = 0;       // clip time when paused
    AudioClipPtr _playing;      // the clip Play started; kept alive while the device may read it
    VoiceId _voice = 0;
    uint64_t _voiceGeneration = 0;
};

}  // namespace Engine
