/*
 * Turns engine sound calls into calls on the page, which holds the samples and the voices. A first
 * Play sends the clip over under a number that later plays reuse, and the voice number it returns
 * is the handle for Stop and SetVolume.
 */
#include "platform/web/WebAudioDevice.h"

#include <algorithm>

#include <emscripten.h>

namespace Engine {

namespace {

EM_JS(void, JsLoadClip, (int id, const float* samples, int count, int rate), { Module.zonko.loadClip(id, samples, count, rate); });
// Voice ids stay below 2^53, so they pass to the page as doubles unchanged.
EM_JS(void, JsPlay, (double voice, int clip, float volume, int loop), { Module.zonko.play(voice, clip, volume, loop); });
EM_JS(void, JsStop, (double voice), { Module.zonko.stop(voice); });
EM_JS(void, JsSetVolume, (double voice, float volume), { Module.zonko.setVolume(voice, volume); });

}  // namespace

int WebAudioDevice::ClipId(const AudioClip& clip) {
    if (auto it = _clipIds.find(&clip); it != _clipIds.end()) return it->second;
    const int id = static_cast<int>(_clipIds.size()) + 1;
    JsLoadClip(id, clip.samples().data(), static_cast<int>(clip.samples().size()), clip.sampleRate);
    // The clip's address is the key, so a clip has to stay in place while it is in use. Its
    // samples cross only once.
    _clipIds.emplace(&clip, id);
    return id;
}

VoiceId WebAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    // 0 means no voice; Stop and SetVolume ignore it.
    if (clip.samples().empty() || clip.sampleRate <= 0) return 0;
    const VoiceId voice = ++_lastVoice;
    JsPlay(static_cast<double>(voice), ClipId(clip), std::clamp(volume, 0.0f, 1.0f), loop ? 1 : 0);
    return voice;
}

void WebAudioDevice::Stop(VoiceId voice) {
    if (voice != 0) JsStop(static_cast<double>(voice));
}

void WebAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice != 0) JsSetVolume(static_cast<double>(voice), std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace Engine
