#pragma once
// The game's own small synthesiser. Every sound is built from a recipe: tones (an oscillator shaped by
// an envelope, optionally swept, wobbled and filtered) placed on a timeline, then finished into an
// AudioClip (normalised, faded at the ends so nothing clicks). The timeline is a score: building a clip
// costs next to nothing, and its samples are synthesised when a device first asks for them.
//
//   Engine::Synth synth;
//   synth.Add({.wave = Waveform::Square, .frequency = 988, .duration = 0.06f});
//   synth.Add({.wave = Waveform::Square, .frequency = 1319, .duration = 0.25f}, 0.06);
//   auto coin = synth.Build("coin");
//
// Deterministic: the same recipe always gives the same samples (noise comes from a seeded source).

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// How a sweep moves from `frequency` to `endFrequency`: straight in hertz, or evenly in pitch.
enum class SweepCurve { Linear, Exponential };

// Attack, decay and release are straight ramps, in seconds; sustain is a level 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.08f;

    // Level 0..1 at `t` seconds after the note starts, for a note held `gate` seconds; 0 after the release.
    float Level(float t, float gate) const;
};

// One note of one oscillator.
struct Tone {
    Waveform wave = Waveform::Sine;
    float frequency = 440;      // Hz at the start
    float endFrequency = 0;     // Hz at the end of the gate; 0 keeps `frequency` (no sweep)
    SweepCurve sweep = SweepCurve::Exponential;
    float duration = 0.2f;      // gate in seconds; the release rings on after it
    float volume = 0.8f;        // peak amplitude 0..1 before the clip is finished
    Envelope envelope{};
    float dutyCycle = 0.5f;     // square only: the share of each cycle spent high, 0.05..0.95
    float vibratoRate = 0;      // Hz of the pitch wobble
    float vibratoDepth = 0;     // semitones either way
    float tremoloRate = 0;      // Hz of the volume wobble
    float tremoloDepth = 0;     // 0..1: how far the volume dips
    float lowPass = 0;          // cutoff Hz of a gentle one-pole filter; 0 is off (typical for noise: 800..4000)
    float lowPassEnd = 0;       // cutoff Hz at the end of the gate; 0 keeps `lowPass`
    uint64_t seed = 1;          // noise only: the same seed gives the same hiss

    // Seconds of sound including the release tail.
    float length() const { return duration + envelope.release; }
};

// A note of a melody: a MIDI number (60 = middle C, 69 = A 440 Hz; kRest for silence) and beats.
struct Note {
    static constexpr int kRest = -1;
    int midi = 60;
    float beats = 1;
};

// A short tune: notes played one after the other by one voice.
struct Melody {
    std::vector<Note> notes{};
    float bpm = 120;          // beats (quarter notes) per minute
    float legato = 0.85f;     // share of each note's length that the gate is held, 0.05..1
    Tone voice{};             // the timbre; its frequency and duration are set per note

    // Seconds from the first note's start to the end of the last note (release tails not counted).
    double length() const;
};

// How Build turns the mixed timeline into a clip.
struct SynthFinish {
    bool normalize = true;   // scale so the loudest sample reaches `peak`
    float peak = 0.9f;       // 0..1; a clip never exceeds 1 whatever is set here
    float fadeIn = 0.002f;   // seconds of linear fade at the start (not for loops)
    float fadeOut = 0.01f;   // seconds of linear fade at the end (not for loops)
    // A seamless loop: the clip is exactly the timeline's nominal length and tails that ring past the
    // end are folded back onto the start, so it repeats without a gap or a click.
    bool loop = false;
};

class Synth {
public:
    explicit Synth(int sampleRate = 44100);

    int sampleRate() const { return _sampleRate; }
    // Seconds of the timeline so far (the latest end of anything added, or a set length).
    double length() const;
    // Makes the timeline at least `seconds` long (silence at the end, or a loop's exact length).
    Synth& Pad(double seconds);

    // Places `tone` on the timeline, starting `at` seconds in.
    Synth& Add(const Tone& tone, double at = 0);
    // Places every note of `melody`, the first starting `at` seconds in; the timeline covers its length.
    Synth& Add(const Melody& melody, double at = 0);
    // Places an existing clip (resampled if its rate differs) at `gain`, starting `at` seconds in.
    Synth& Mix(const AudioClip& clip, double at = 0, float gain = 1);

    // The finished clip, its length known at once and its samples made on first use; the synth keeps
    // its timeline, so Build can be called again.
    AudioClip Build(std::string name, const SynthFinish& finish = {}) const;

    // Frequency in Hz of a MIDI note number (69 → 440 Hz).
    static float MidiToFrequency(float midi);
    // Notes from text: tokens separated by spaces, each a pitch and an optional length,
    // "C4", "F#5/8", "Bb3/2.", "67/16", "R/4": pitch is a note name with octave (C4 = 60), a MIDI number or
    // R (rest); "/n" is the length as a fraction of a whole note (4 = quarter = one beat, the default);
    // a trailing "." lengthens it by half. Bad tokens are reported and skipped.
    static std::vector<Note> ParseNotes(std::string_view text);

private:
    struct MixedClip {
        AudioClip clip;
        float gain = 1;
    };
    // One sound on the timeline: a tone, or a clip mixed in.
    struct Part {
        size_t start = 0;  // samples into the timeline
        std::variant<Tone, MixedClip> sound;
    };
    // Mixes the parts onto a timeline of `_size` samples.
    static std::vector<float> MixParts(const std::vector<Part>& parts, size_t size, int sampleRate);
    void Ensure(size_t samples) { _size = std::max(_size, samples); }

    int _sampleRate;
    std::vector<Part> _parts;
    size_t _size = 0;     // samples the mixed timeline holds, ringing tails included
    size_t _nominal = 0;  // samples the timeline counts as its length (tails may ring beyond it)
};

}  // namespace Engine
