/*
 * Plays AudioClips through SDL_mixer and hands out voice ids to control them. Play gets the clip's
 * converted chunk, takes a channel that is not playing, growing the pool if needed, and records a
 * new voice id for it. `_channelVoices` is indexed by channel number, so Stop, SetVolume and
 * IsPlaying find a voice by searching it. Chunks stay cached by clip address until the clip
 * changes or the device closes.
 */
#include "platform/sdl/SdlMixerDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Diagnostics.h"
#include "platform/Math.h"

namespace Engine {

// The destructor body runs before `bytes` is released, so the mixer lets go of the samples while
// they still exist.
struct SdlMixerDevice::Chunk {
    // What the clip looked like when converted; a different clip at the same address gets a new chunk.
    const float* samples = nullptr;
    size_t sampleCount = 0;
    int sampleRate = 0;
    std::vector<Uint8> bytes;   // the converted sound; the chunk points into it
    Mix_Chunk* chunk = nullptr;

    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);  // also halts the channels playing it
    }
    bool Matches(const AudioClip& clip) const {
        return samples == clip.samples().data() && sampleCount == clip.frames() && sampleRate == clip.sampleRate;
    }
};

namespace {

constexpr int kFrequency = 44100;
// Passed to Mix_OpenAudio as the buffer size, which SDL_mixer counts in sample frames: 1024 at
// 44100 Hz is about 23 ms.
constexpr int kChunkBytes = 1024;

int ToMixVolume(float volume) { return static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)); }

// The clip's mono float samples in the device's format, rate and channel count.
std::vector<Uint8> ConvertClip(const AudioClip& clip) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return {};
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, format,
                                                 static_cast<Uint8>(channels), frequency);
    if (!stream) return {};
    std::vector<Uint8> bytes;
    const std::vector<float>& samples = clip.samples();
    // The flush pushes out the samples the resampler still holds; without it the end of the clip
    // would be missing. One second of 22050 Hz mono becomes about 176400 bytes for a 44100 Hz,
    // 16-bit stereo device (44100 × 2 × 2).
    if (SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, bytes.data(), static_cast<int>(bytes.size()));
        bytes.resize(static_cast<size_t>(std::max(got, 0)));
    }
    SDL_FreeAudioStream(stream);
    return bytes;
}

// Narrows the sound drivers SDL tries; true when only sound servers are left. A machine without sound
// cards (a server, CI) would otherwise reach ALSA, whose library prints a page of complaints of its
// own before failing.
bool OnlySoundServers() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ignored;
    if (!std::getenv("SDL_AUDIODRIVER") && !std::filesystem::exists("/dev/snd", ignored)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire");
        return true;
    }
#endif
    return false;
}

}  // namespace

std::unique_ptr<SdlMixerDevice> SdlMixerDevice::Open(std::string& error) {
    const bool serversOnly = OnlySoundServers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = serversOnly ? "no sound card, and no sound server answered" : SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kChunkBytes) != 0) {
        error = Mix_GetError();
        // Undoes the SDL_InitSubSystem above, since no device object exists whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerDevice>(new SdlMixerDevice());
}

SdlMixerDevice::SdlMixerDevice() {
    _channelVoices.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlMixerDevice::~SdlMixerDevice() {
    Mix_HaltChannel(-1);
    // Chunks are freed here, while the mixer is still open; left to the member's own destructor
    // they would go after Mix_CloseAudio.
    _chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlMixerDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) return 0;
    // The volume goes on while the channel is silent, so the first buffer already has it.
    Mix_Volume(channel, ToMixVolume(volume));
    // A loop count of -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return 0;
    // Overwrites the channel's previous voice, so calls with that old id find nothing and leave
    // the new sound alone.
    _channelVoices[static_cast<size_t>(channel)] = ++_lastVoice;
    return _lastVoice;
}

void SdlMixerDevice::Stop(VoiceId voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerDevice::SetVolume(VoiceId voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, ToMixVolume(volume));
}

bool SdlMixerDevice::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

Mix_Chunk* SdlMixerDevice::ChunkFor(const AudioClip& clip) {
    if (clip.frames() == 0 || clip.sampleRate <= 0) return nullptr;
    auto& entry = _chunks[&clip];
    if (entry && entry->Matches(clip)) return entry->chunk;
    // Replacing an outdated entry frees its old chunk. A failed conversion is kept too, so the
    // same clip is neither converted nor warned about again.
    entry = std::make_unique<Chunk>();
    entry->samples = clip.samples().data();
    entry->sampleCount = clip.frames();
    entry->sampleRate = clip.sampleRate;
    entry->bytes = ConvertClip(clip);
    if (!entry->bytes.empty())
        entry->chunk = Mix_QuickLoad_RAW(entry->bytes.data(), static_cast<Uint32>(entry->bytes.size()));
    if (!entry->chunk) Warn("cannot prepare the sound \"{}\": {}", clip.name, Mix_GetError());
    return entry->chunk;
}

int SdlMixerDevice::FreeChannel() {
    for (size_t channel = 0; channel < _channelVoices.size(); ++channel)
        if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    const int before = channelCount();
    if (before >= kMaxChannels) return -1;
    // Doubles the pool, 32 to 64, 128 and then 256; the first added channel has the index
    // `before`.
    const int now = Mix_AllocateChannels(std::min(before * 2, kMaxChannels));
    _channelVoices.resize(static_cast<size_t>(now), 0);
    return now > before ? before : -1;
}

// A voice that has ended can still be in the table, so Mix_Playing decides whether it counts.
int SdlMixerDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    for (size_t channel = 0; channel < _channelVoices.size(); ++channel)
        if (_channelVoices[channel] == voice)
            return Mix_Playing(static_cast<int>(channel)) ? static_cast<int>(channel) : -1;
    return -1;
}

}  // namespace Engine
