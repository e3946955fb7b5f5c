/*
 * Tests the synthesiser from the finished recipes down to single envelopes, tones, noise, mixes,
 * melodies and note text. Most tests fill a Synth through Add or Mix, turn it into an AudioClip
 * with Build, and then measure the samples. Peak stands for loudness and Crossings for pitch,
 * which lets a test check what is heard without storing reference samples. Sample counts written
 * as plain numbers rest on the default rate of 44100 per second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/World.h"
#include "platform/audio/SoundRecipes.h"
#include "platform/audio/Synth.h"

using namespace Engine;

namespace {

// Takes absolute values, so a deep negative swing counts as much as a positive one. An empty clip
// gives 0.
float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Upward zero crossings in [from, to) seconds: the frequency of a clean tone, in cycles.
int Crossings(const AudioClip& clip, double from, double to) {
    const auto begin = static_cast<size_t>(from * clip.sampleRate);
    const auto end = std::min(clip.samples().size(), static_cast<size_t>(to * clip.sampleRate));
    int count = 0;
    // Starting one past begin keeps the i - 1 read inside the clip when the window opens at 0. The
    // earlier sample must be strictly below zero, so pure silence counts no crossings.
    for (size_t i = begin + 1; i < end; ++i)
        if (clip.samples()[i - 1] < 0 && clip.samples()[i] >= 0) ++count;
    return count;
}

TEST(SynthRecipes, EveryRecipeIsDeterministicAudibleUnclippedAndClickFree) {
    ASSERT_FALSE(SoundRecipes::All().empty());
    for (const auto& recipe : SoundRecipes::All()) {
        SCOPED_TRACE(std::string(recipe.name));
        const AudioClip first = recipe.make();
        const AudioClip second = recipe.make();
        // Exact equality over two separate runs: a recipe that drew on unseeded randomness, or on
        // state left by the first run, would fail here.
        EXPECT_EQ(first.samples(), second.samples());
        EXPECT_EQ(first.name, recipe.name);
        EXPECT_GT(first.length(), 0.02);
        EXPECT_LT(first.length(), 5.0);
        EXPECT_LE(Peak(first), 1.0f);
        EXPECT_GT(Peak(first), 0.3f);
        if (!recipe.loops) {  // a loop joins end to start instead of fading
            EXPECT_EQ(first.samples().front(), 0.0f);
            EXPECT_EQ(first.samples().back(), 0.0f);
        }
    }
}

TEST(SynthRecipes, TheTuneIsExactlyTwoBarsLongAndItsEndMeetsItsStart) {
    const AudioClip tune = SoundRecipes::LoopingTune();
    EXPECT_EQ(tune.samples().size(), static_cast<size_t>(4 * tune.sampleRate));
    // Seamless: the jump from the last sample to the first is no bigger than an ordinary step.
    float largestStep = 0;
    // The yardstick comes from the tune itself, so the seam check needs no fixed tolerance and
    // holds at any loudness.
    for (size_t i = 1; i < tune.samples().size(); ++i)
        largestStep = std::max(largestStep, std::fabs(tune.samples()[i] - tune.samples()[i - 1]));
    EXPECT_LE(std::fabs(tune.samples().front() - tune.samples().back()), largestStep);
}

TEST(SynthEnvelope, RampsUpDecaysHoldsAndReleases) {
    const Envelope env{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    struct Case { float t, gate, level; };
    // With the gate at 0.5 the level climbs to 1 at 0.1, falls to 0.5 at 0.2, holds until 0.5 and
    // reaches 0 at 0.7. Halfway through the decay, at 0.15, it is 0.75; halfway through the
    // release, at 0.6, it is 0.25.
    const Case cases[] = {
        {-0.1f, 0.5f, 0},    {0, 0.5f, 0},       {0.05f, 0.5f, 0.5f}, {0.1f, 0.5f, 1},
        {0.15f, 0.5f, 0.75f}, {0.3f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.25f}, {0.7f, 0.5f, 0},
        {0.9f, 0.5f, 0},
        // Let go during the attack: the release starts from the level reached.
        {0.05f, 0.05f, 0.5f}, {0.15f, 0.05f, 0.25f},
    };
    for (const auto& c : cases) EXPECT_NEAR(env.Level(c.t, c.gate), c.level, 1e-5f) << "t=" << c.t << " gate=" << c.gate;
}

TEST(SynthTone, LastsItsGatePlusReleaseAndSoundsAtItsFrequency) {
    Synth synth;
    synth.Add({.frequency = 441, .duration = 0.9f, .envelope = {.attack = 0.01f, .decay = 0, .sustain = 1, .release = 0.1f}});
    const AudioClip clip = synth.Build("a");
    EXPECT_EQ(clip.samples().size(), 44100u);
    // The window skips the attack and stops where the release begins. It holds 352.8 cycles, and
    // the slack of 2 covers cycles cut at its edges.
    EXPECT_NEAR(Crossings(clip, 0.1, 0.9), 441 * 0.8, 2);
}

TEST(SynthTone, SweepsAndVibratoChangePitchOverTime) {
    Synth sweep;
    sweep.Add({.frequency = 200, .endFrequency = 800, .duration = 1});
    const AudioClip rising = sweep.Build("sweep");
    // The pitch follows 200 * 4^t, taken at the middle of the window: 4^0.05 is about 1.07, giving
    // 21.4 crossings in a tenth of a second. The last window expects about 74.6.
    EXPECT_NEAR(Crossings(rising, 0.0, 0.1), 200 * 0.1 * std::pow(4.0, 0.05), 2);
    EXPECT_NEAR(Crossings(rising, 0.9, 1.0), 200 * 0.1 * std::pow(4.0, 0.95), 3);

    Synth wobble;
    wobble.Add({.frequency = 440, .duration = 1, .vibratoRate = 1, .vibratoDepth = 2});
    const AudioClip vibrato = wobble.Build("vibrato");
    // One slow wobble: sharp in the first half, flat in the second.
    EXPECT_GT(Crossings(vibrato, 0.0, 0.5), Crossings(vibrato, 0.5, 1.0) + 20);
}

TEST(SynthMix, NeverClipsAndNormalisesToThePeakAsked) {
    Synth loud;
    // Eight full-volume squares could add up to eight times full scale, so with normalising off
    // the limit has to come from Build itself.
    for (int i = 0; i < 8; ++i) loud.Add({.wave = Waveform::Square, .frequency = 100.0f + i, .duration = 0.2f, .volume = 1});
    EXPECT_LE(Peak(loud.Build("raw", {.normalize = false})), 1.0f);
    EXPECT_NEAR(Peak(loud.Build("normal", {.peak = 0.5f})), 0.5f, 1e-6f);

    Synth quiet;
    quiet.Add({.frequency = 300, .volume = 0.1f});
    EXPECT_NEAR(Peak(quiet.Build("kept", {.normalize = false})), 0.1f, 0.01f);
    // Build without options normalises to 0.9, so a quiet mix is scaled up as well as a loud one
    // down.
    EXPECT_NEAR(Peak(quiet.Build("raised")), 0.9f, 1e-6f);
}

TEST(SynthMix, NoiseRepeatsForItsSeedAndDiffersAcrossSeeds) {
    // Each call builds a fresh Synth, so equal results can come only from the seed and not from a
    // generator carried over.
    auto noise = [](uint64_t seed) {
        Synth synth;
        synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.05f, .lowPass = 2000, .seed = seed});
        return synth.Build("noise").samples();
    };
    EXPECT_EQ(noise(3), noise(3));
    EXPECT_NE(noise(3), noise(4));
}

TEST(SynthBuild, AClipKnowsItsLengthAtOnceAndIsSynthesisedOnceWhenItsSamplesAreAskedFor) {
    Synth synth;
    synth.Add({.frequency = 440, .duration = 0.4f, .envelope = {.release = 0.1f}}).Add({.frequency = 660, .duration = 0.2f}, 0.6);
    const AudioClip clip = synth.Build("late");
    EXPECT_FALSE(clip.made());
    // The later tone sets the end: it starts at 0.6, sounds for 0.2 and rings for the default
    // release of 0.08.
    EXPECT_EQ(clip.frames(), static_cast<size_t>(0.88 * 44100));
    // Copied while no samples exist yet, so the checks below prove that a later synthesis is
    // shared, not that a finished buffer was copied.
    const AudioClip copy = clip;
    EXPECT_EQ(copy.samples().size(), clip.frames());
    EXPECT_TRUE(clip.made()) << "copies share one synthesis";
    EXPECT_EQ(&copy.samples(), &clip.samples());
    EXPECT_EQ(synth.Build("late").samples(), clip.samples()) << "the timeline stays with the synth";
}

TEST(SynthMix, MixesClipsAtAnOffsetAndResamples) {
    Synth source(22050);
    source.Add({.frequency = 441, .duration = 0.2f});
    const AudioClip half = source.Build("half");

    Synth synth;
    synth.Mix(half, 0.5);
    const AudioClip mixed = synth.Build("mixed", {.normalize = false});
    EXPECT_NEAR(mixed.length(), 0.5 + half.length(), 1e-3);
    // Half a second at the output rate of 44100 is 22050 samples; that this equals the source's
    // rate is a coincidence.
    EXPECT_TRUE(std::all_of(mixed.samples().begin(), mixed.samples().begin() + 22050, [](float s) { return s == 0; }));
    // 441 Hz over a tenth of a second is 44 cycles. Copying the samples without resampling would
    // double the pitch and give about 88.
    EXPECT_NEAR(Crossings(mixed, 0.55, 0.65), 44, 2);
}

TEST(SynthMelody, PlaysNotesInTimeAndLoopsFoldTheTailBack) {
    Melody melody{.notes = Synth::ParseNotes("A4 R A5/2"), .bpm = 120,
                  .voice = {.envelope = {.attack = 0.005f, .decay = 0, .sustain = 1, .release = 0.3f}}};
    // At 120 beats per minute a beat lasts half a second: one for A4, one for the rest and two for
    // A5. The release is not part of this length.
    EXPECT_DOUBLE_EQ(melody.length(), 2.0);

    Synth synth;
    synth.Add(melody);
    EXPECT_DOUBLE_EQ(synth.length(), 2.0);
    const AudioClip once = synth.Build("once");
    const AudioClip looped = synth.Build("loop", {.loop = true});
    EXPECT_EQ(looped.samples().size(), 88200u);
    EXPECT_GT(once.samples().size(), looped.samples().size());  // the last note's release rings past the end

    EXPECT_NEAR(Crossings(once, 0.05, 0.35), 440 * 0.3, 2);   // first beat: A4
    // A4 ends at 0.5 and its release at 0.8, while A5 starts at 1.0, so this window lies in true
    // silence.
    EXPECT_EQ(Crossings(once, 0.85, 0.95), 0);                // the rest, after A4's release
    EXPECT_NEAR(Crossings(once, 1.05, 1.35), 880 * 0.3, 2);   // then A5 for two beats
    // Folded: the loop's opening carries the end of A5's tail on top of A4.
    EXPECT_NE(once.samples()[100], looped.samples()[100]);
}

TEST(SynthNotes, ParsesNamesNumbersLengthsAndRestsAndSkipsNonsense) {
    World world;
    std::vector<std::string> warnings;
    // ParseNotes takes no world, yet its warnings arrive at this sink, which therefore has to be
    // installed before the parse.
    world.SetDiagnosticSink([&](Severity, std::string_view m) { warnings.emplace_back(m); });

    // The number after the slash divides a whole note of four beats, so /8 is 0.5 and the dotted
    // /2. is 3; without one a note lasts one beat. The last four tokens are each dropped with a
    // warning: an unknown letter, a zero length, trailing text, and a number above the MIDI range.
    const auto notes = Synth::ParseNotes("C4 A4/8 F#5/16 Bb3/2. 67/1 R/4 c-1 H4 C4/0 C4/3x 200");
    struct Expected { int midi; float beats; };
    const Expected expected[] = {{60, 1}, {69, 0.5f}, {78, 0.25f}, {58, 3}, {67, 4}, {Note::kRest, 1}, {0, 1}};
    // Has to stop the test on a mismatch, since the loop indexes expected by the size of notes.
    ASSERT_EQ(notes.size(), std::size(expected));
    for (size_t i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(notes[i].midi, expected[i].midi) << i;
        EXPECT_FLOAT_EQ(notes[i].beats, expected[i].beats) << i;
    }
    ASSERT_EQ(warnings.size(), 4u);
    EXPECT_NE(warnings[0].find("\"H4\""), std::string::npos);
    EXPECT_FLOAT_EQ(Synth::MidiToFrequency(69), 440);
    EXPECT_NEAR(Synth::MidiToFrequency(60), 261.63f, 0.01f);
}

}  // namespace
