#include "platform/audio/SoundRecipes.h"

#include <array>

#include "platform/audio/Synth.h"

namespace Engine::SoundRecipes {

namespace {

// A plucked or struck note: instant attack, falls away to nothing while held.
Envelope Struck(float decay, float release = 0.05f) { return {.attack = 0.002f, .decay = decay, .sustain = 0, .release = release}; }

// A quiet breath of noise before a vowel, the "h" of "ha".
Tone Breath(float duration, uint64_t seed) {
    return {.wave = Waveform::Noise, .frequency = 44100, .duration = duration, .volume = 0.25f,
            .envelope = {.attack = 0.005f, .decay = duration, .sustain = 0, .release = 0.01f},
            .lowPass = 2500, .seed = seed};
}

}  // namespace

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

AudioClip Whoosh() {
    Synth synth;
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.33f, .volume = 0.9f,
               .envelope = {.attack = 0.14f, .decay = 0.19f, .sustain = 0, .release = 0.06f},
               .lowPass = 350, .lowPassEnd = 4200, .seed = 11});
    return synth.Build("whoosh", {.peak = 0.75f});
}

AudioClip Pop() {
    Synth synth;
    synth.Add({.frequency = 950, .endFrequency = 180, .duration = 0.07f, .volume = 0.9f, .envelope = Struck(0.07f, 0.02f)});
    synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.02f, .volume = 0.4f,
               .envelope = Struck(0.02f, 0.01f), .lowPass = 3000, .seed = 5});
    return synth.Build("pop");
}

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
    Melody lead{.notes = Synth::ParseNotes("G4/8 C5/8 E5/8 G5/4. E5/8 G5/2"), .bpm = 140, .legato = 0.9f,
                .voice = {.wave = Waveform::Saw, .volume = 0.55f,
                          .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.75f, .release = 0.12f},
                          .vibratoRate = 5.5f, .vibratoDepth = 0.12f, .lowPass = 2600}};
    Melody harmony = lead;
    harmony.notes = Synth::ParseNotes("E4/8 G4/8 C5/8 E5/4. C5/8 E5/2");
    harmony.voice.wave = Waveform::Triangle;
    harmony.voice.volume = 0.4f;
    Melody bass{.notes = Synth::ParseNotes("C3/4 R/8 C3/8 G2/4 C3/2"), .bpm = 140, .legato = 0.8f,
                .voice = {.wave = Waveform::Triangle, .volume = 0.6f, .envelope = Struck(0.4f, 0.1f)}};
    synth.Add(lead).Add(harmony).Add(bass);
    return synth.Build("fanfare");
}

AudioClip LaughBlips() {
    Synth synth;
    for (int i = 0; i < 4; ++i) {
        const double at = i * 0.17;
        const float pitch = 420.0f - 35.0f * i;
        synth.Add(Breath(0.03f, 20 + i), at);
        synth.Add({.wave = Waveform::Saw, .frequency = pitch, .endFrequency = pitch * 0.78f, .duration = 0.1f,
                   .volume = 0.6f, .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.05f},
                   .vibratoRate = 18, .vibratoDepth = 0.3f, .lowPass = 1300}, at + 0.025);
    }
    return synth.Build("laugh");
}

AudioClip LoopingTune() {
    Synth synth;
    Melody lead{.notes = Synth::ParseNotes("C5/8 E5/8 G5/8 E5/8 F5/8 A5/8 G5/4 E5/8 C5/8 D5/8 E5/8 C5/2"), .bpm = 120,
                .legato = 0.7f,
                .voice = {.wave = Waveform::Square, .volume = 0.3f, .envelope = Struck(0.25f, 0.06f), .dutyCycle = 0.25f}};
    Melody bass{.notes = Synth::ParseNotes("C3/4 G2/4 F2/4 G2/4 C3/4 G2/4 C3/2"), .bpm = 120, .legato = 0.8f,
                .voice = {.wave = Waveform::Triangle, .volume = 0.55f,
                          .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.5f, .release = 0.08f}}};
    synth.Add(lead).Add(bass);
    for (int hit = 0; hit < 16; ++hit)
        synth.Add({.wave = Waveform::Noise, .frequency = 44100, .duration = 0.015f, .volume = hit % 2 ? 0.08f : 0.14f,
                   .envelope = Struck(0.015f, 0.02f), .lowPass = 9000, .seed = 31}, hit * 0.25);
    synth.Pad(4.0);
    return synth.Build("tune", {.loop = true});
}

std::span<const NamedRecipe> All() {
    static constexpr std::array<NamedRecipe, 9> kRecipes{{
        {"tap", Tap},
        {"chime", SuccessChime},
        {"buzzer", Buzzer},
        {"whoosh", Whoosh},
        {"pop", Pop},
        {"coin", Coin},
        {"fanfare", Fanfare},
        {"laugh", LaughBlips},
        {"tune", LoopingTune},
    }};
    return kRecipes;
}

}  // namespace Engine::SoundRecipes
