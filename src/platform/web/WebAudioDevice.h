#pragma once
// Sound through the page's Web Audio: each clip becomes an audio buffer on first play, each voice a
// buffer source with its own gain. Browsers start sound only after the player's first tap or key: a
// one-shot asked for before that is skipped, a loop (the music) starts then.

#include <unordered_map>

#include "platform/audio/AudioDevice.h"

namespace Engine {

class WebAudioDevice final : public IAudioDevice {
public:
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool audible() const override { return true; }

private:
    // The page's id of the clip's samples, handed over on first use.
    int ClipId(const AudioClip& clip);

    std::unordered_map<const AudioClip*, int> _clipIds;
    VoiceId _lastVoice = 0;
};

}  // namespace Engine
