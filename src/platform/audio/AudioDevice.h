#pragma once
// The sound output a backend provides. A machine without a sound device gets the silent device: it
// keeps no voices and plays nothing, while AudioSource keeps its own timing, so game logic that asks
// "is it still playing?" behaves the same with and without sound.

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace Engine {

using VoiceId = uint64_t;  // 0 is no voice

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Starts `clip` (which outlives the voice) at volume 0..1; 0 when it cannot be played.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    // Gets `clip` ready to play without delay: its samples made and converted. The silent device
    // needs nothing, so on it a clip's samples are never made.
    virtual void Prepare(const AudioClip& /*clip*/) {}
    // Ends a voice; a voice that has already ended (or 0) is ignored, so ids must not be reused soon.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Holds a voice where it is and lets it go on again; a device that cannot pause keeps it playing.
    virtual void Pause(VoiceId /*voice*/) {}
    virtual void Resume(VoiceId /*voice*/) {}
    // False for the silent device.
    virtual bool audible() const = 0;
};

class SilentAudioDevice final : public IAudioDevice {
public:
    VoiceId Play(const AudioClip&, float, bool) override { return 0; }
    void Stop(VoiceId) override {}
    void SetVolume(VoiceId, float) override {}
    bool audible() const override { return false; }
};

}  // namespace Engine
