/*
 * Builds clips by layering tones, noise and short melodies on a local Synth, then handing the
 * result to Build under a name. The helpers at the top hold shapes that several recipes share; the
 * recipes choose pitches, gate lengths, filters and start offsets in seconds. No state passes
 * between calls, and the noise layers carry fixed seeds. Layer volumes are balanced against each
 * other, since finishing scales the whole mix. The static table at the end pairs names with the
 * recipe functions.
 */
#include "platform/audio/SoundRecipes.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/audio/Synth.h"

namespace Engine::SoundRecipes {

namespace {

// A plucked or struck note: instant attack, falls away to nothing while held.
Envelope Struck(float decay, float release = 0.05f) { return {.attack = 0.002f, .decay = decay, .sustain = 0, .release = release}; }

// A quiet breath of noise before a vowel, the "h" of "ha".
Tone Breath(float duration, uint64_t seed) {
    // At a sample rate of 44100, a frequency of 44100 moves the phase one full cycle per sample,
    // so the oscillator draws a new noise value each time. A lower frequency would hold values for
    // several samples and sound coarser.
    return {.wave = Waveform::Noise, .frequency = 44100, .duration = duration, .volume = 0.25f,
            .envelope = {.attack = 0.005f, .decay = duration, .sustain = 0, .release = 0.01f},
            .lowPass = 2500, .seed = seed};
}

// A burst of filtered noise; `lowPassEnd` sweeps the filter while it sounds.
Tone NoiseBurst(float duration, float volume, float lowPass, uint64_t seed, float lowPassEnd = 0) {
    // The 2 ms attack comes before the decay, so at the gate's end a level of 0.002 / duration is
    // left: 0.04 for a 50 ms burst. The release takes that to zero. With `lowPassEnd` at 0 the
    // filter stays where it is.
    return {.wave = Waveform::Noise, .frequency = 44100, .duration = duration, .volume = volume,
            .envelope = Struck(duration, duration * 0.3f), .lowPass = lowPass, .lowPassEnd = lowPassEnd, .seed = seed};
}

// A voice-like blip: a filtered saw gliding from `from` to `to` Hz, wobbling `wobble` times a second.
Tone Vowel(float from, float to, float duration, float wobble, float cutoff, float volume = 0.6f) {
    // The level settles at 0.6 soon after the middle and holds until the gate closes. For 0.3 s
    // that means full level at 10 ms, 0.6 from 160 ms and release from 300 ms. A `wobble` of 0
    // also zeroes the vibrato depth.
    return {.wave = Waveform::Saw, .frequency = from, .endFrequency = to, .duration = duration, .volume = volume,
            .envelope = {.attack = 0.01f, .decay = duration * 0.5f, .sustain = 0.6f, .release = 0.05f},
            .vibratoRate = wobble, .vibratoDepth = wobble > 0 ? 0.4f : 0, .lowPass = cutoff};
}

// A falling blip with a click of noise: balloons and bubbles.
AudioClip PopShape(std::string name, float from, float to, float duration, float noiseCutoff, uint64_t seed) {
    // The click keeps its 20 ms gate whatever `duration` is, so a longer pop stretches only the
    // falling tone.
    Synth synth;
    synth.Add({.frequency = from, .endFrequency = to, .duration = duration, .volume = 0.9f,
               .envelope = Struck(duration, 0.02f)});
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.02f, .volume = 0.4f,
               .envelope = Struck(0.02f, 0.01f), .lowPass = noiseCutoff, .seed = seed});
    return synth.Build(std::move(name));
}

// Struck bell notes (sine with a faint octave partial), `gap` seconds apart; the last rings longest.
void Bells(Synth& synth, std::initializer_list<float> midiNotes, double gap, float hold, float volume = 0.7f) {
    int i = 0;
    for (const float midi : midiNotes) {
        const float f = Synth::MidiToFrequency(midi);
        // The index is needed only to spot the last note. With `hold` at 0.3 that note is held for
        // 0.54 s.
        const float ring = i + 1 == static_cast<int>(midiNotes.size()) ? hold * 1.8f : hold;
        synth.Add({.frequency = f, .duration = ring, .volume = volume, .envelope = Struck(ring, 0.15f)}, i * gap);
        // The partial has half the gate of its note and so dies first: a strike begins bright and
        // ends as the plain fundamental.
        synth.Add({.frequency = f * 2, .duration = ring * 0.5f, .volume = volume * 0.3f,
                   .envelope = Struck(ring * 0.5f, 0.1f)}, i * gap);
        ++i;
    }
}

// A two-bar loop of exactly 4 s at 120 bpm: a lead over a bass, with a hi-hat every half beat.
AudioClip FourSecondLoop(std::string name, const Melody& lead, const Melody& bass, uint64_t hatSeed) {
    Synth synth;
    synth.Add(lead).Add(bass);
    // Sixteen hits 0.25 s apart run from 0 to 3.75 s. The last has died away by 3.785 s, so no hat
    // spills over the loop point. Even hits are the louder ones and fall on the beats, which are
    // 0.5 s apart.
    for (int hit = 0; hit < 16; ++hit)
        synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.015f, .volume = hit % 2 ? 0.08f : 0.14f,
                   .envelope = Struck(0.015f, 0.02f), .lowPass = 9000, .seed = hatSeed}, hit * 0.25);
    // Pad can lengthen but not shorten, so neither melody may exceed 8 beats at 120 bpm. A ninth
    // beat would make the loop 4.5 s long and leave its end without hats.
    synth.Pad(4.0);
    return synth.Build(std::move(name), {.loop = true});
}

}  // namespace

// The triangle drops an octave in 25 ms, while the noise is over after 12 ms and so only sharpens
// the onset.
AudioClip Tap() {
    Synth synth;
    synth.Add({.wave = Waveform::Triangle, .frequency = 1800, .endFrequency = 900, .duration = 0.025f,
               .volume = 0.8f, .envelope = Struck(0.025f, 0.012f)});
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.008f, .volume = 0.3f,
               .envelope = Struck(0.008f, 0.004f), .lowPass = 5000, .seed = 7});
    return synth.Build("tap", {.peak = 0.6f});
}

AudioClip SuccessChime() {
    Synth synth;
    const float notes[] = {84, 88, 91};  // C6 E6 G6
    for (int i = 0; i < 3; ++i) {
        const float f = Synth::MidiToFrequency(notes[i]);
        const double at = i * 0.09;
        const float hold = i == 2 ? 0.55f : 0.3f;
        synth.Add({.frequency = f, .duration = hold, .volume = 0.7f, .envelope = Struck(hold, 0.15f)}, at);
        // A faint octave partial gives the sine its bell.
        synth.Add({.frequency = f * 2, .duration = hold * 0.5f, .volume = 0.2f, .envelope = Struck(hold * 0.5f, 0.1f)}, at);
    }
    return synth.Build("chime");
}

// The two squares start 6.5 Hz apart and beat against each other on top of the 14 Hz tremolo. Both
// slide to 0.94 of their pitch, 110 to 103.4 Hz for the first, which keeps the interval between
// them. The saw stays an octave below the lower one's start.
AudioClip Buzzer() {
    Synth synth;
    const Envelope held{.attack = 0.01f, .decay = 0.05f, .sustain = 0.9f, .release = 0.08f};
    for (float f : {110.0f, 116.5f})
        synth.Add({.wave = Waveform::Square, .frequency = f, .endFrequency = f * 0.94f, .sweep = SweepCurve::Linear,
                   .duration = 0.5f, .volume = 0.5f, .envelope = held, .tremoloRate = 14, .tremoloDepth = 0.35f,
                   .lowPass = 1800});
    synth.Add({.wave = Waveform::Saw, .frequency = 55, .duration = 0.5f, .volume = 0.4f, .envelope = held, .lowPass = 600});
    return synth.Build("buzzer");
}

// Attack and decay add up to the 0.33 s gate, so the level is back near zero when the gate closes;
// change one and the others should follow. The filter opens by equal ratios and passes about 1212
// Hz halfway through.
AudioClip Whoosh() {
    Synth synth;
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.33f, .volume = 0.9f,
               .envelope = {.attack = 0.14f, .decay = 0.19f, .sustain = 0, .release = 0.06f},
               .lowPass = 350, .lowPassEnd = 4200, .seed = 11});
    return synth.Build("whoosh", {.peak = 0.75f});
}

// The pitch falls about 2.4 octaves, from 950 to 180 Hz, and the tone's release ends at 90 ms.
AudioClip Pop() { return PopShape("pop", 950, 180, 0.07f, 3000, 5); }

// The first note holds full level for 0.07 s and is released in 5 ms just as the second enters, so
// they barely overlap. The second's 0.3 s decay outlasts its 0.28 s gate, so release starts from a
// level of about 0.3, before the sustain of 0.25 is reached.
AudioClip Coin() {
    Synth synth;
    const Envelope bright{.attack = 0.002f, .decay = 0.3f, .sustain = 0.25f, .release = 0.08f};
    synth.Add({.wave = Waveform::Square, .frequency = Synth::MidiToFrequency(83), .duration = 0.07f, .volume = 0.5f,
               .envelope = {.attack = 0.002f, .decay = 0, .sustain = 1, .release = 0.005f}});
    synth.Add({.wave = Waveform::Square, .frequency = Synth::MidiToFrequency(88), .duration = 0.28f, .volume = 0.5f,
               .envelope = bright}, 0.07);
    return synth.Build("coin", {.peak = 0.7f});
}

AudioClip Fanfare() {
    Synth synth;
    // These notes add up to 5.5 beats, which is 2.36 s at 140 bpm.
    Melody lead{.notes = Synth::ParseNotes("G4/8 C5/8 E5/8 G5/4. E5/8 G5/2"), .bpm = 140, .legato = 0.9f,
                .voice = {.wave = Waveform::Saw, .volume = 0.55f,
                          .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.75f, .release = 0.12f},
                          .vibratoRate = 5.5f, .vibratoDepth = 0.12f, .lowPass = 2600}};
    // The copy shares tempo, legato and envelope with the lead. Its note lengths must match the
    // lead's one for one, or the two lines drift apart.
    Melody harmony = lead;
    harmony.notes = Synth::ParseNotes("E4/8 G4/8 C5/8 E5/4. C5/8 E5/2");
    harmony.voice.wave = Waveform::Triangle;
    harmony.voice.volume = 0.4f;
    // The rest moves the bass on by half a beat without a sound. The line totals 5 beats, so it
    // finishes half a beat before the lead.
    Melody bass{.notes = Synth::ParseNotes("C3/4 R/8 C3/8 G2/4 C3/2"), .bpm = 140, .legato = 0.8f,
                .voice = {.wave = Waveform::Triangle, .volume = 0.6f, .envelope = Struck(0.4f, 0.1f)}};
    synth.Add(lead).Add(harmony).Add(bass);
    return synth.Build("fanfare");
}

AudioClip LaughBlips() {
    Synth synth;
    for (int i = 0; i < 4; ++i) {
        const double at = i * 0.17;
        // Each blip starts 35 Hz below the one before: 420, 385, 350, then 315 Hz.
        const float pitch = 420.0f - 35.0f * i;
        // The breath lasts 30 ms and the vowel enters after 25 ms, so the two join into one
        // syllable. Seeds 20 to 23 give the breaths different noise.
        synth.Add(Breath(0.03f, 20 + i), at);
        synth.Add({.wave = Waveform::Saw, .frequency = pitch, .endFrequency = pitch * 0.78f, .duration = 0.1f,
                   .volume = 0.6f, .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.05f},
                   .vibratoRate = 18, .vibratoDepth = 0.3f, .lowPass = 1300}, at + 0.025);
    }
    return synth.Build("laugh");
}

// Both lines total 8 beats, as the four-second loop needs: the lead has ten eighths, a quarter and
// a half note. Edits must keep that sum. The final notes and their releases end before 4 s, at
// 3.76 s for the lead and 3.88 s for the bass.
AudioClip LoopingTune() {
    Melody lead{.notes = Synth::ParseNotes("C5/8 E5/8 G5/8 E5/8 F5/8 A5/8 G5/4 E5/8 C5/8 D5/8 E5/8 C5/2"), .bpm = 120,
                .legato = 0.7f,
                .voice = {.wave = Waveform::Square, .volume = 0.3f, .envelope = Struck(0.25f, 0.06f), .dutyCycle = 0.25f}};
    Melody bass{.notes = Synth::ParseNotes("C3/4 G2/4 F2/4 G2/4 C3/4 G2/4 C3/2"), .bpm = 120, .legato = 0.8f,
                .voice = {.wave = Waveform::Triangle, .volume = 0.55f,
                          .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.08f}}};
    return FourSecondLoop("tune", lead, bass, 31);
}

// A sixteenth lasts 0.125 s at this tempo. With legato 0.6 its gate is 0.075 s, and the 0.05 s
// release ends just as the next note begins, so fast runs stay separate. Lead and bass total 8
// beats each; the bass mostly alternates between a root and its octave.
AudioClip CelebrationTune() {
    Melody lead{.notes = Synth::ParseNotes("G5/16 C6/16 E6/16 G6/16 E6/8 C6/8 A5/16 C6/16 F6/16 A6/16 G6/4 "
                                           "F5/16 B5/16 D6/16 G6/16 F6/8 D6/8 E6/8 G6/8 C7/4"),
                .bpm = 120, .legato = 0.6f,
                .voice = {.wave = Waveform::Square, .volume = 0.28f, .envelope = Struck(0.18f, 0.05f), .dutyCycle = 0.125f}};
    Melody bass{.notes = Synth::ParseNotes("C3/8 C4/8 C3/8 C4/8 F2/8 F3/8 F2/8 F3/8 G2/8 G3/8 G2/8 G3/8 C3/8 C4/8 C3/4"),
                .bpm = 120, .legato = 0.6f,
                .voice = {.wave = Waveform::Saw, .volume = 0.4f, .envelope = Struck(0.2f, 0.05f), .lowPass = 900}};
    return FourSecondLoop("celebration tune", lead, bass, 37);
}

// The bright square is over after 18 ms. The lower sine enters at 4 ms, under it, and gives the
// click its body until 59 ms.
AudioClip Click() {
    Synth synth;
    synth.Add({.wave = Waveform::Square, .frequency = 2400, .endFrequency = 1200, .duration = 0.012f, .volume = 0.6f,
               .envelope = Struck(0.012f, 0.006f), .lowPass = 6000});
    synth.Add({.wave = Waveform::Sine, .frequency = 520, .endFrequency = 380, .duration = 0.04f, .volume = 0.7f,
               .envelope = Struck(0.04f, 0.015f)}, 0.004);
    return synth.Build("click", {.peak = 0.7f});
}

// The noise is gone after 13 ms, leaving the slightly falling triangle to sound until 50 ms.
AudioClip TimerTick() {
    Synth synth;
    synth.Add({.wave = Waveform::Triangle, .frequency = 1250, .endFrequency = 1100, .duration = 0.03f, .volume = 0.8f,
               .envelope = Struck(0.03f, 0.02f)});
    synth.Add(NoiseBurst(0.01f, 0.35f, 7000, 41));
    return synth.Build("tick", {.peak = 0.65f});
}

// The beeps start at 0, 1 and 2 s and the long tone, an octave higher, at 3 s. A once-a-second
// display started together with the clip therefore stays in step.
AudioClip CountdownBeeps() {
    Synth synth;
    const Envelope held{.attack = 0.005f, .decay = 0.02f, .sustain = 0.8f, .release = 0.04f};
    for (int i = 0; i < 3; ++i)
        synth.Add({.wave = Waveform::Square, .frequency = 660, .duration = 0.16f, .volume = 0.45f, .envelope = held,
                   .dutyCycle = 0.3f, .lowPass = 3500}, i * 1.0);
    synth.Add({.wave = Waveform::Square, .frequency = 1320, .duration = 0.45f, .volume = 0.5f, .envelope = held,
               .dutyCycle = 0.3f, .lowPass = 4500}, 3.0);
    return synth.Build("countdown");
}

// The blips climb in whole tones from MIDI 72 to 90, and the closing note jumps to 96. It starts
// at 0.75 s, the slot an eleventh blip would have had, so a change to the count or the spacing
// must move it too.
AudioClip CountUp() {
    Synth synth;
    for (int i = 0; i < 10; ++i)
        synth.Add({.wave = Waveform::Square, .frequency = Synth::MidiToFrequency(72.0f + 2.0f * i), .duration = 0.05f,
                   .volume = 0.4f, .envelope = Struck(0.05f, 0.03f), .dutyCycle = 0.25f}, i * 0.075);
    synth.Add({.wave = Waveform::Square, .frequency = Synth::MidiToFrequency(96), .duration = 0.15f, .volume = 0.4f,
               .envelope = Struck(0.15f, 0.06f), .dutyCycle = 0.25f}, 0.75);
    return synth.Build("count up", {.peak = 0.75f});
}

AudioClip StartJingle() {
    Synth synth;
    Melody run{.notes = Synth::ParseNotes("C5/16 E5/16 G5/16 C6/4"), .bpm = 160, .legato = 0.9f,
               .voice = {.wave = Waveform::Square, .volume = 0.45f,
                         .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.5f, .release = 0.1f},
                         .dutyCycle = 0.25f, .vibratoRate = 6, .vibratoDepth = 0.1f}};
    synth.Add(run);
    // Three sixteenths at 160 bpm take 0.281 s, so this bass note lands under the C6, three
    // octaves below it. The offset is fixed and must be changed together with the tempo.
    synth.Add({.wave = Waveform::Triangle, .frequency = Synth::MidiToFrequency(48), .duration = 0.3f, .volume = 0.5f,
               .envelope = Struck(0.3f, 0.1f)}, 0.28);
    return synth.Build("start");
}

// The second strike comes while the first still rings, and its longer hold of 0.54 s carries the
// sound to 0.85 s.
AudioClip DingDing() {
    Synth synth;
    Bells(synth, {88, 95}, 0.16, 0.3f);  // E6 then B6
    return synth.Build("ding ding");
}

// The five notes start within 0.2 s and ring over one another. The noise bursts at 0.1, 0.18 and
// 0.26 s have their own seeds, so they do not repeat the same grain.
AudioClip Sparkle() {
    Synth synth;
    Bells(synth, {84, 88, 91, 96, 100}, 0.05, 0.18f, 0.5f);
    for (int i = 0; i < 3; ++i) synth.Add(NoiseBurst(0.05f, 0.12f, 9000, 50 + i), 0.1 + i * 0.08);
    return synth.Build("sparkle");
}

// The first note sags one semitone without a wobble; the second falls four, from MIDI 62 to 58,
// with one. The first's release ends at 0.21 s, just after the second starts.
AudioClip UhOh() {
    Synth synth;
    synth.Add(Vowel(Synth::MidiToFrequency(67), Synth::MidiToFrequency(66), 0.16f, 0, 1800, 0.55f));
    synth.Add(Vowel(Synth::MidiToFrequency(62), Synth::MidiToFrequency(58), 0.32f, 5, 1400, 0.55f), 0.2);
    return synth.Build("uh oh");
}

AudioClip TaDa() {
    Synth synth;
    const Envelope brass{.attack = 0.015f, .decay = 0.1f, .sustain = 0.7f, .release = 0.15f};
    for (const float midi : {67.0f, 71.0f, 74.0f})  // a G chord, short
        synth.Add({.wave = Waveform::Saw, .frequency = Synth::MidiToFrequency(midi), .duration = 0.1f, .volume = 0.35f,
                   .envelope = brass, .lowPass = 2800});
    for (const float midi : {72.0f, 76.0f, 79.0f})  // then C held, with a shimmer
        synth.Add({.wave = Waveform::Saw, .frequency = Synth::MidiToFrequency(midi), .duration = 0.5f, .volume = 0.35f,
                   .envelope = brass, .vibratoRate = 5.5f, .vibratoDepth = 0.15f, .lowPass = 3200}, 0.18);
    return synth.Build("ta da");
}

// The second vowel starts higher and ends higher than the first. The noise swells from 0.15 s and
// is gone by 1.1 s, while its tremolo dips to 0.4 of the level 23 times a second, which gives the
// clapping flutter.
AudioClip Cheer() {
    Synth synth;
    synth.Add(Vowel(300, 700, 0.35f, 7, 2400));
    synth.Add(Vowel(500, 1000, 0.45f, 9, 3000), 0.38);
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.8f, .volume = 0.35f,
               .envelope = {.attack = 0.15f, .decay = 0.65f, .sustain = 0, .release = 0.15f},
               .tremoloRate = 23, .tremoloDepth = 0.6f, .lowPass = 3500, .seed = 61}, 0.15);
    return synth.Build("cheer");
}

// The first blip's gate and release end at 0.13 s, exactly where the second starts, so they follow
// each other without overlapping.
AudioClip Bwip() {
    Synth synth;
    synth.Add({.wave = Waveform::Square, .frequency = 700, .endFrequency = 420, .duration = 0.1f, .volume = 0.5f,
               .envelope = Struck(0.1f, 0.03f), .dutyCycle = 0.35f, .lowPass = 3000});
    synth.Add({.wave = Waveform::Square, .frequency = 380, .endFrequency = 200, .duration = 0.16f, .volume = 0.5f,
               .envelope = Struck(0.16f, 0.04f), .dutyCycle = 0.35f, .lowPass = 2000}, 0.13);
    return synth.Build("bwip");
}

// Each short note sags 0.3 of a semitone and ends 30 ms before the next, since 0.3 s of gate and
// 0.05 s of release fit in the 0.38 s step. The long note starts at 1.14 s, which is three such
// steps.
AudioClip SadTrombone() {
    Synth synth;
    const float notes[] = {62, 61, 60};  // D, C#, C … then a long wobbling B
    for (int i = 0; i < 3; ++i)
        synth.Add(Vowel(Synth::MidiToFrequency(notes[i]), Synth::MidiToFrequency(notes[i] - 0.3f), 0.3f, 0, 1100), i * 0.38);
    synth.Add(Vowel(Synth::MidiToFrequency(59), Synth::MidiToFrequency(58.5f), 0.8f, 6, 1000), 1.14);
    return synth.Build("sad trombone");
}

// The high triangle enters at 0.18 s, before the sweep's gate closes at 0.22 s, so it tops off the
// rise without a gap.
AudioClip Appear() {
    Synth synth;
    synth.Add({.frequency = 380, .endFrequency = 1400, .duration = 0.22f, .volume = 0.7f,
               .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.3f, .release = 0.1f},
               .tremoloRate = 30, .tremoloDepth = 0.5f});
    synth.Add({.wave = Waveform::Triangle, .frequency = 1900, .duration = 0.1f, .volume = 0.3f,
               .envelope = Struck(0.1f, 0.06f)}, 0.18);
    return synth.Build("appear");
}

// Compared with Pop, this starts higher, falls for 50 ms instead of 70 and lets more of the click
// through.
AudioClip PopBright() { return PopShape("pop bright", 1500, 320, 0.05f, 6000, 6); }

// The fall covers about 2.8 octaves, down to 90 Hz, and the low cutoff dulls the click.
AudioClip PopDeep() { return PopShape("pop deep", 620, 90, 0.1f, 1800, 8); }

// In each bite the filter closes from 2200 to 700 Hz, so the crunch turns dull as the mouth shuts,
// with a low thump beneath it. Separate seeds keep the three bites from sounding identical.
AudioClip Munch() {
    Synth synth;
    for (int i = 0; i < 3; ++i) {
        synth.Add(NoiseBurst(0.07f, 0.8f, 2200, 70 + i, 700), i * 0.19);
        synth.Add({.frequency = 160, .endFrequency = 90, .duration = 0.05f, .volume = 0.5f, .envelope = Struck(0.05f, 0.02f)},
                  i * 0.19);
    }
    return synth.Build("munch");
}

// The falling low tone is the body of the door, and the much shorter noise is the knuckle's
// contact. Both take the same offset, so they must move together.
AudioClip Knock() {
    Synth synth;
    for (int i = 0; i < 2; ++i) {
        synth.Add({.frequency = 210, .endFrequency = 120, .duration = 0.07f, .volume = 0.9f, .envelope = Struck(0.07f, 0.04f)},
                  i * 0.22);
        synth.Add(NoiseBurst(0.025f, 0.5f, 1500, 80 + i), i * 0.22);
    }
    return synth.Build("knock");
}

// The sliding noise has a 0.5 s gate and a 0.1 s release, so it falls silent at 0.6 s, when the
// thud and its noise burst strike. A longer slide needs both of those offsets moved.
AudioClip DoorSlide() {
    Synth synth;
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.5f, .volume = 0.6f,
               .envelope = {.attack = 0.1f, .decay = 0.4f, .sustain = 0.2f, .release = 0.1f},
               .lowPass = 600, .lowPassEnd = 2200, .seed = 90});
    synth.Add({.wave = Waveform::Saw, .frequency = 340, .endFrequency = 460, .duration = 0.35f, .volume = 0.2f,
               .envelope = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.3f, .release = 0.05f},
               .vibratoRate = 11, .vibratoDepth = 0.5f, .lowPass = 1500}, 0.05);  // the creak
    synth.Add({.frequency = 110, .endFrequency = 55, .duration = 0.18f, .volume = 1, .envelope = Struck(0.18f, 0.08f)},
              0.6);  // the thud
    synth.Add(NoiseBurst(0.05f, 0.5f, 1200, 91), 0.6);
    return synth.Build("door slide");
}

// The lowest two saws are 3.3 Hz apart and beat slowly against each other while the filter opens.
// The sting enters at 0.35 s, before the swell peaks at 0.4 s, and slides up about a semitone.
AudioClip ScaryDrone() {
    Synth synth;
    const Envelope swell{.attack = 0.4f, .decay = 0.6f, .sustain = 0.7f, .release = 0.4f};
    for (const float f : {55.0f, 58.3f, 82.4f})  // a close, uneasy cluster
        synth.Add({.wave = Waveform::Saw, .frequency = f, .duration = 1.2f, .volume = 0.35f, .envelope = swell,
                   .tremoloRate = 3, .tremoloDepth = 0.4f, .lowPass = 500, .lowPassEnd = 1400});
    synth.Add({.wave = Waveform::Square, .frequency = 1480, .endFrequency = 1568, .duration = 0.3f, .volume = 0.2f,
               .envelope = Struck(0.3f, 0.2f), .vibratoRate = 13, .vibratoDepth = 0.6f, .lowPass = 5000}, 0.35);
    return synth.Build("scary");
}

// The first four cries rise, such as 620 to 806 Hz, and the last two fall, such as 900 to 720 Hz.
// Gate plus release is 0.13 s, the same as the spacing, so each cry ends as the next begins.
AudioClip MonkeyChatter() {
    Synth synth;
    const float pitches[] = {620, 700, 640, 760, 900, 980};
    for (int i = 0; i < 6; ++i) {
        const float p = pitches[i];
        synth.Add(Vowel(p, i < 4 ? p * 1.3f : p * 0.8f, 0.08f, 24, 2600, 0.55f), i * 0.13);
    }
    return synth.Build("monkey chatter");
}

// The sine starts at 1900 Hz, where the rising vowel ends, and turns the pitch back down. It
// enters 10 ms before the vowel's gate closes to hide the join.
AudioClip MonkeySqueak() {
    Synth synth;
    synth.Add(Vowel(1100, 1900, 0.12f, 30, 4200, 0.65f));
    synth.Add({.frequency = 1900, .endFrequency = 1500, .duration = 0.06f, .volume = 0.3f, .envelope = Struck(0.06f, 0.04f)},
              0.11);
    return synth.Build("monkey squeak");
}

AudioClip Giggle() {
    Synth synth;
    for (int i = 0; i < 6; ++i) {
        // The pitch hops up and down while drifting lower: 820, 885, 770, 835, 720, then 785 Hz.
        const float p = 820.0f + (i % 2 ? 90.0f : 0.0f) - 25.0f * i;
        synth.Add(Breath(0.02f, 100 + i), i * 0.1);
        synth.Add(Vowel(p, p * 0.85f, 0.05f, 20, 3000, 0.5f), i * 0.1 + 0.015);
    }
    return synth.Build("giggle");
}

AudioClip Raspberry() {
    Synth synth;
    const Envelope blown{.attack = 0.03f, .decay = 0.2f, .sustain = 0.8f, .release = 0.12f};
    synth.Add({.wave = Waveform::Saw, .frequency = 95, .endFrequency = 75, .duration = 0.55f, .volume = 0.6f,
               .envelope = blown, .tremoloRate = 38, .tremoloDepth = 0.9f, .lowPass = 1600});
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.55f, .volume = 0.35f, .envelope = blown,
               .tremoloRate = 38, .tremoloDepth = 0.9f, .lowPass = 2500, .seed = 110});
    return synth.Build("raspberry");
}

// The two short hoots rise and the long one falls, from 480 to 300 Hz, with a wobble and a more
// open filter.
AudioClip Hoot() {
    Synth synth;
    synth.Add(Vowel(330, 420, 0.16f, 0, 900, 0.6f));
    synth.Add(Vowel(330, 440, 0.16f, 0, 900, 0.6f), 0.22);
    synth.Add(Vowel(480, 300, 0.35f, 8, 1600, 0.65f), 0.45);
    return synth.Build("hoot");
}

// Two falling voices start about a fourth apart. Their wobbles run at 16 and 13 a second, so they
// drift in and out of step and sound rough.
AudioClip Screech() {
    Synth synth;
    synth.Add(Vowel(2200, 900, 0.45f, 16, 5000, 0.5f));
    synth.Add(Vowel(1650, 700, 0.45f, 13, 4000, 0.35f), 0.02);
    synth.Add(NoiseBurst(0.3f, 0.2f, 6000, 120, 2000));
    return synth.Build("screech");
}

// The table is static, so the returned span stays valid after the call. It is kept by hand: a new
// recipe needs an entry whose name matches the one given to Build, and `loops` set when it is
// built as a loop.
std::span<const NamedRecipe> All() {
    static constexpr NamedRecipe kRecipes[] = {
        {"tap", Tap},
        {"chime", SuccessChime},
        {"buzzer", Buzzer},
        {"whoosh", Whoosh},
        {"pop", Pop},
        {"coin", Coin},
        {"fanfare", Fanfare},
        {"laugh", LaughBlips},
        {"tune", LoopingTune, true},
        {"celebration tune", CelebrationTune, true},
        {"click", Click},
        {"tick", TimerTick},
        {"countdown", CountdownBeeps},
        {"count up", CountUp},
        {"start", StartJingle},
        {"ding ding", DingDing},
        {"sparkle", Sparkle},
        {"uh oh", UhOh},
        {"ta da", TaDa},
        {"cheer", Cheer},
        {"bwip", Bwip},
        {"sad trombone", SadTrombone},
        {"appear", Appear},
        {"pop bright", PopBright},
        {"pop deep", PopDeep},
        {"munch", Munch},
        {"knock", Knock},
        {"door slide", DoorSlide},
        {"scary", ScaryDrone},
        {"monkey chatter", MonkeyChatter},
        {"monkey squeak", MonkeySqueak},
        {"giggle", Giggle},
        {"raspberry", Raspberry},
        {"hoot", Hoot},
        {"screech", Screech},
    };
    return kRecipes;
}

}  // namespace Engine::SoundRecipes
