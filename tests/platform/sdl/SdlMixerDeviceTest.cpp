// Sound through SDL_mixer on SDL's dummy audio driver (it consumes sound in real time, silently), and
// the fall-back when there is no sound device at all.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/sdl/SdlMixerDevice.h"
#include "platform/services/ScopedEnv.h"

using namespace Engine;

namespace {

// Makes a sine at half volume, long enough for the given time: 0.02 seconds at 22050 samples a
// second are 441 samples.
AudioClip Tone(double seconds, int sampleRate = 22050) {
    std::vector<float> samples(static_cast<size_t>(seconds * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    return AudioClip("tone", sampleRate, std::move(samples));
}

class MixerOnDummyDriver : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        mixer = SdlMixerDevice::Open(error);
        ASSERT_TRUE(mixer) << error;
    }
    // Set as a member so that it is in place before SetUp opens the mixer, which is when SDL
    // chooses its audio driver.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<SdlMixerDevice> mixer;
};

TEST_F(MixerOnDummyDriver, VoicesPlayLoopStopAndShareOneConvertedChunkPerClip) {
    const AudioClip clip = Tone(0.5);
    const VoiceId first = mixer->Play(clip, 0.8f, true);
    const VoiceId second = mixer->Play(clip, 0.2f, true);
    ASSERT_NE(first, 0u);
    ASSERT_NE(second, 0u);
    EXPECT_NE(first, second);
    // The clip is converted once however many voices play it; volume and looping belong to the
    // voice.
    EXPECT_EQ(mixer->chunkCount(), 1u);
    EXPECT_TRUE(mixer->IsPlaying(first));

    mixer->SetVolume(first, 0.1f);
    mixer->Stop(first);
    EXPECT_FALSE(mixer->IsPlaying(first));
    EXPECT_TRUE(mixer->IsPlaying(second));
    mixer->Stop(first);  // again: harmless
    // Zero is what Play returns when nothing was started, so a caller may pass that result on to
    // Stop unchecked.
    mixer->Stop(0);
    EXPECT_TRUE(mixer->audible());
}

TEST_F(MixerOnDummyDriver, OneShotVoicesEndByThemselvesAndTheirIdsDoNotReachTheNextSound) {
    const AudioClip blip = Tone(0.02);
    const VoiceId shortVoice = mixer->Play(blip, 1, false);
    ASSERT_NE(shortVoice, 0u);
    // Polls because the sound ends in real time, on the driver's schedule. The limit of 2000 ms,
    // 100 times the clip's length, turns a voice that never ends into a failure and not a hang.
    for (int waited = 0; mixer->IsPlaying(shortVoice) && waited < 2000; waited += 10) SDL_Delay(10);
    EXPECT_FALSE(mixer->IsPlaying(shortVoice));

    // The freed channel is reused; stopping the old voice must leave the new one alone.
    const AudioClip hum = Tone(0.3);
    // Looping, so that it cannot run out by itself before the check below.
    const VoiceId next = mixer->Play(hum, 1, true);
    mixer->Stop(shortVoice);
    EXPECT_TRUE(mixer->IsPlaying(next));
}

TEST_F(MixerOnDummyDriver, MoreVoicesThanChannelsGrowTheMixer) {
    const AudioClip clip = Tone(0.2);
    std::vector<VoiceId> voices;
    // Looping voices never free their channel, so the last eight fit only if the mixer adds
    // channels.
    for (int i = 0; i < SdlMixerDevice::kInitialChannels + 8; ++i) voices.push_back(mixer->Play(clip, 0.5f, true));
    for (VoiceId voice : voices) EXPECT_NE(voice, 0u);
    EXPECT_GT(mixer->channelCount(), SdlMixerDevice::kInitialChannels);
    for (VoiceId voice : voices) EXPECT_TRUE(mixer->IsPlaying(voice));
}

TEST_F(MixerOnDummyDriver, AClipMadeOnDemandIsSynthesisedAndConvertedWhenPreparedNotAgainWhenPlayed) {
    int made = 0;
    // States its length of 4410 samples, 0.2 seconds, up front and makes them only when asked. The
    // counter shows how often that happens.
    const AudioClip late("late", 22050, 4410, [&made] {
        ++made;
        return std::vector<float>(4410, 0.25f);
    });
    mixer->Prepare(late);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(mixer->chunkCount(), 1u);
    // Playing finds the chunk that Prepare left, so both counts stay at one.
    EXPECT_NE(mixer->Play(late, 1, false), 0u);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(mixer->chunkCount(), 1u);
}

TEST_F(MixerOnDummyDriver, AnEmptyClipPlaysNothing) {
    AudioClip empty;
    EXPECT_EQ(mixer->Play(empty, 1, false), 0u);
}

TEST(MixerWithoutASoundDevice, OpeningFailsWithOneLineAndCanBeTriedAgain) {
    {
        // The block limits the bad driver name to the first attempt.
        ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
        std::string error;
        EXPECT_FALSE(SdlMixerDevice::Open(error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    // The failed attempt left nothing half-open behind.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    EXPECT_TRUE(SdlMixerDevice::Open(error)) << error;
}

}  // namespace
