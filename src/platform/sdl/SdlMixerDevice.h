#pragma once
// Sound through SDL_mixer: each clip becomes a mixer chunk (converted once to the device's format) and
// each voice plays on a mixer channel. One instance at a time: it owns the process's mixer.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace Engine {

class SdlMixerDevice final : public IAudioDevice {
public:
    // Opens the system's default sound output; nullptr and a one-line `error` when there is none (the
    // caller then logs that line and plays through SilentAudioDevice).
    static std::unique_ptr<SdlMixerDevice> Open(std::string& error);
    ~SdlMixerDevice() override;
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Prepare(const AudioClip& clip) override { ChunkFor(clip); }
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool audible() const override { return true; }

    // True while the voice is sounding (a one-shot voice ends by itself).
    bool IsPlaying(VoiceId voice) const;
    // Mixer channels allocated so far; more are added when every one is busy (up to kMaxChannels).
    int channelCount() const { return static_cast<int>(_channelVoices.size()); }
    // Clips converted so far.
    size_t chunkCount() const { return _chunks.size(); }

    static constexpr int kInitialChannels = 32;
    static constexpr int kMaxChannels = 256;

private:
    struct Chunk;
    SdlMixerDevice();

    // The clip's chunk, converted on first use (and again if the clip at that address changed).
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // A channel not playing anything, growing the mixer if needed; -1 when there is none.
    int FreeChannel();
    // The channel playing `voice`, or -1.
    int ChannelOf(VoiceId voice) const;

    std::unordered_map<const AudioClip*, std::unique_ptr<Chunk>> _chunks;
    std::vector<VoiceId> _channelVoices;  // the voice each channel last started
    VoiceId _lastVoice = 0;
};

}  // namespace Engine
