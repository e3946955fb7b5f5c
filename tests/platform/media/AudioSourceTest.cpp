/*
 * Plays clips through an audio source and checks its playing state and time, and the exact calls
 * that reach the sound device. Without a device that can be heard, the source still keeps time by
 * the clip's length; with the recording device installed, the calls it gets become lines in the
 * fixture's log. The source must keep both views in step: what it reports to the game and what the
 * device was told.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

using namespace Engine;

namespace {

// What a device was asked to do, e.g. "play 1 v1 loop", "volume 1 0.25", "stop 1".
class RecordingDevice final : public IAudioDevice {
public:
    // The log belongs to the fixture, so a second recorder continues in the same one.
    explicit RecordingDevice(std::vector<std::string>& log) : _log(log) {}
    // Voice ids start at 1 for each recorder, so a replacement device hands out the same numbers
    // again.
    VoiceId Play(const AudioClip& clip, float volume, bool loop) override {
        _log.push_back("play " + clip.name + " " + std::to_string(++_last) + " v" + Num(volume) + (loop ? " loop" : ""));
        return _last;
    }
    void Stop(VoiceId voice) override { _log.push_back("stop " + std::to_string(voice)); }
    void SetVolume(VoiceId voice, float volume) override { _log.push_back("volume " + std::to_string(voice) + " " + Num(volume)); }
    void Pause(VoiceId voice) override { _log.push_back("pause " + std::to_string(voice)); }
    void Resume(VoiceId voice) override { _log.push_back("resume " + std::to_string(voice)); }
    // Asking for the samples makes a clip with deferred samples produce them now.
    void Prepare(const AudioClip& clip) override { clip.samples(); }
    bool audible() const override { return true; }

private:
    // Shortens the six decimals of to_string so that expected lines stay readable: "0.250000"
    // becomes "0.25", and "1.000000" becomes "1." and then "1".
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    std::vector<std::string>& _log;
    VoiceId _last = 0;
};

AudioClipPtr SilentClip(std::string name, double seconds) {
    // One zero per sample: half a second at 44100 gives 22050 of them. The clip's length follows
    // from that count and the rate.
    return std::make_shared<AudioClip>(std::move(name), 44100, std::vector<float>(static_cast<size_t>(seconds * 44100)));
}

class AudioSourceTest : public ::testing::Test {
protected:
    using Log = std::vector<std::string>;

    // Declared before the world, which owns the device that writes here.
    std::vector<std::string> log;
    std::vector<std::string> warnings;
    World world;
    GameObject* object = world.CreateGameObject("Speaker");
    AudioSource* source = object->AddComponent<AudioSource>();

    AudioSourceTest() {
        world.SetDiagnosticSink([this](Severity, std::string_view m) { warnings.emplace_back(m); });
        source->clip = SilentClip("ding", 0.5);
    }
    void UseRecordingDevice() { world.System<AudioSystem>().SetDevice(std::make_unique<RecordingDevice>(log)); }
    // Empties the log as it returns it, so the next check sees only the calls made since.
    Log Take() { return std::exchange(log, {}); }
};

TEST_F(AudioSourceTest, WithoutASoundDeviceItPlaysForTheClipsLengthInRealTime) {
    EXPECT_FALSE(world.System<AudioSystem>().audible());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    world.time().timeScale(0);  // the game clock stands still; sounds do not
    world.Advance(0.45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45, 1e-3);
    // 0.55 seconds in all is past the clip's 0.5, so playing ends and the time goes back to 0.
    world.Advance(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, AClipIsMadeOnlyWhenADeviceThatPlaysComes) {
    int made = 0;
    // The sample count is given up front, 22050 / 44100 = 0.5 seconds, and the function that makes
    // the samples adds to the counter when it is called.
    source->clip = std::make_shared<AudioClip>("late", 44100, 22050, [&made] {
        ++made;
        return std::vector<float>(22050);
    });
    source->Play();
    world.Advance(0.45);
    EXPECT_TRUE(source->isPlaying()) << "the clip's length is known without its samples";
    world.Advance(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(made, 0);
    UseRecordingDevice();
    EXPECT_EQ(made, 1) << "the new device gets the clip ready before its first play";
    source->Play();
    EXPECT_EQ(made, 1);
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysOnAndItsTimeWraps) {
    source->loop = true;
    source->Play();
    world.Advance(1.2);
    EXPECT_TRUE(source->isPlaying());
    // Two full rounds of 0.5 seconds leave 0.2 of the 1.2.
    EXPECT_NEAR(source->time(), 0.2, 1e-3);
}

TEST_F(AudioSourceTest, PlayRestartsAndStopEndsTheVoice) {
    UseRecordingDevice();
    source->volume(0.5f);
    source->Play();
    world.Advance(0.3);
    // Playing again ends the running voice first and then starts a new one, so the two never sound
    // together.
    source->Play();
    EXPECT_NEAR(source->time(), 0, 1e-6);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Take(), (Log{"play ding 1 v0.5", "stop 1", "play ding 2 v0.5", "stop 2"}));
}

TEST_F(AudioSourceTest, MuteSilencesTheVoiceButKeepsItPlaying) {
    UseRecordingDevice();
    source->Play();
    source->mute(true);
    // The change is remembered, but while muted the device is sent 0 again; unmuting then sends
    // the new 0.25.
    source->volume(0.25f);
    EXPECT_TRUE(source->isPlaying());
    source->mute(false);
    EXPECT_EQ(Take(), (Log{"play ding 1 v1", "volume 1 0", "volume 1 0", "volume 1 0.25"}));

    source->Stop();
    Take();
    source->mute(true);
    source->Play();
    EXPECT_EQ(Take(), (Log{"play ding 2 v0"}));
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOnFromThere) {
    UseRecordingDevice();
    source->Play();
    world.Advance(0.2);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    world.Advance(1.0);
    EXPECT_NEAR(source->time(), 0.2, 1e-3);
    source->UnPause();
    // 0.2 seconds before the pause plus 0.25 now is 0.45, still inside the clip; the next 0.1 ends
    // it. No "stop" is logged, because the voice ran out by itself.
    world.Advance(0.25);
    EXPECT_TRUE(source->isPlaying());
    world.Advance(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Take(), (Log{"play ding 1 v1", "pause 1", "resume 1"}));
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheVoice) {
    UseRecordingDevice();
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Take(), (Log{"play ding 1 v1", "stop 1"}));

    object->SetActive(true);
    source->Play();
    source->enabled(false);
    EXPECT_EQ(Take(), (Log{"play ding 2 v1", "stop 2"}));

    source->enabled(true);
    source->Play();
    world.Destroy(object);
    // The voice's end is looked for after a full frame, not straight after Destroy.
    world.RunFrame(1 / 60.f);
    EXPECT_EQ(Take(), (Log{"play ding 3 v1", "stop 3"}));
}

TEST_F(AudioSourceTest, AClipThatRanOutIsNotStoppedAgainOnTheDevice) {
    UseRecordingDevice();
    source->Play();
    // Past the clip's 0.5 seconds, so the source has no live voice left and neither pausing nor
    // deactivating may reach the device.
    world.Advance(0.6);
    source->Pause();  // nothing to pause: the clip has ended
    object->SetActive(false);
    EXPECT_EQ(Take(), (Log{"play ding 1 v1"}));
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    source->playOnAwake = true;
    // The object was active from the start, so it has to be turned off and on for the new setting
    // to act.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    object->SetActive(false);
    object->SetActive(true);
    world.Advance(0.2);
    EXPECT_NEAR(source->time(), 0.2, 1e-3);
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrWhileInactiveIsReportedAndIgnored) {
    object->SetActive(false);
    source->Play();
    // The refused call is not remembered: becoming active does not start the sound.
    object->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
    source->clip = nullptr;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("\"Speaker\""), std::string::npos);
    EXPECT_NE(warnings[1].find("no clip"), std::string::npos);
}

TEST_F(AudioSourceTest, AReplacedDeviceIsNotAskedAboutTheOldDevicesVoices) {
    UseRecordingDevice();
    source->Play();
    UseRecordingDevice();  // a fresh recorder; voice 1 belonged to the one before
    source->volume(0.5f);
    // Both recorders number from 1, so passing on the old voice's id could hit a voice of the new
    // device. Nothing is sent, yet the volume of 0.5 is kept and used by the next Play.
    source->Stop();
    EXPECT_EQ(Take(), (Log{"play ding 1 v1"}));
    source->Play();
    EXPECT_EQ(Take(), (Log{"play ding 1 v0.5"}));
}

}  // namespace
