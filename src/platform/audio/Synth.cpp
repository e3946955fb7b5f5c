/*
 * Turns tones, melodies and other clips into one buffer of samples. Adding a part only records it
 * with its start sample and grows two lengths: the nominal one, where a loop joins, and the full
 * size, which also covers release tails. Build copies the parts into a callback for the clip; when
 * that runs, the parts are summed and the sum is then folded, scaled and faded. The note parser
 * supplies melodies and skips tokens it cannot read with a warning.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/Diagnostics.h"
#include "platform/Random.h"

namespace Engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// One sample of a waveform at `phase` (cycles, 0..1); noise is held between phase wraps.
float Oscillate(Waveform wave, double phase, float duty, float heldNoise) {
    switch (wave) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square: return phase < duty ? 1.0f : -1.0f;
        // Phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1, so the wave starts at its lowest point,
        // as the saw does.
        case Waveform::Triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5));
        case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
        case Waveform::Noise: return heldNoise;
    }
    return 0;
}

// Where a sweep is at share `u` (0..1) of the gate.
double SweepAt(double from, double to, double u, SweepCurve curve) {
    if (to <= 0 || to == from) return from;
    // Equal ratios in equal times: from 200 to 800 the midpoint is 400, where the linear curve
    // gives 500. The ratio needs a start above 0.
    if (curve == SweepCurve::Exponential && from > 0) return from * std::pow(to / from, u);
    return from + (to - from) * u;
}

// Negative times become 0, so a part placed before the start is moved to the start.
size_t ToSamples(double seconds, int rate) {
    return seconds <= 0 ? 0 : static_cast<size_t>(std::llround(seconds * rate));
}

// Semitone of each letter above C.
int LetterSemitone(char letter) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
        default: return -1;
    }
}

// "C#4" / "Bb3" / "60" / "R" → MIDI number or Note::kRest; false when it is none of these.
bool ParsePitch(std::string_view text, int& midi) {
    if (text == "R" || text == "r") {
        midi = Note::kRest;
        return true;
    }
    if (!text.empty() && std::isdigit(static_cast<unsigned char>(text[0]))) {
        int value = 0;
        for (char c : text) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            value = value * 10 + (c - '0');
            // Stopping here also keeps a long run of digits from overflowing `value`.
            if (value > 127) return false;
        }
        midi = value;
        return true;
    }
    if (text.size() < 2) return false;
    int semitone = LetterSemitone(text[0]);
    if (semitone < 0) return false;
    // The letter is read before the accidental, so "Bb3" is B, then flat.
    size_t i = 1;
    if (text[i] == '#') ++semitone, ++i;
    else if (text[i] == 'b') --semitone, ++i;
    bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    if (i >= text.size()) return false;
    int octave = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        octave = octave * 10 + (text[i] - '0');
    }
    if (negative) octave = -octave;
    // C4 gives 5 * 12 + 0 = 60 and Bb3 gives 4 * 12 + 10 = 58. Cb4 comes out as 59, crossing into
    // the octave below.
    midi = (octave + 1) * 12 + semitone;
    return midi >= 0 && midi <= 127;
}

// "/8." → beats (a quarter note is one beat); an empty text is one beat.
bool ParseLength(std::string_view text, float& beats) {
    beats = 1;
    if (text.empty()) return true;
    bool dotted = text.back() == '.';
    if (dotted) text.remove_suffix(1);
    if (text.size() < 2 || text[0] != '/') return false;
    int denominator = 0;
    for (char c : text.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        denominator = denominator * 10 + (c - '0');
        if (denominator > 64) return false;
    }
    if (denominator <= 0) return false;
    // "/8." gives 4 / 8 * 1.5 = 0.75 beats.
    beats = 4.0f / static_cast<float>(denominator) * (dotted ? 1.5f : 1.0f);
    return true;
}

// Mixes `tone` into `mix` from sample `start` on; the mix is long enough.
void MixTone(std::vector<float>& mix, const Tone& tone, size_t start, int sampleRate) {
    const size_t count = ToSamples(tone.length(), sampleRate);
    const double rate = sampleRate;
    const float duty = std::clamp(tone.dutyCycle, 0.05f, 0.95f);
    RandomSource noise(tone.seed);
    float held = noise.value() * 2 - 1;
    float filtered = 0;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double t = i / rate;
        // `u` stays at 1 after the gate, so pitch and filter rest at their end values during the
        // release.
        const double u = tone.duration > 0 ? std::min(1.0, t / tone.duration) : 1.0;
        double frequency = SweepAt(tone.frequency, tone.endFrequency, u, tone.sweep);
        // Depth is in semitones either way: 12 would swing the pitch a full octave up and down.
        if (tone.vibratoDepth != 0 && tone.vibratoRate > 0)
            frequency *= std::pow(2.0, tone.vibratoDepth / 12.0 * std::sin(kTwoPi * tone.vibratoRate * t));

        float sample = Oscillate(tone.wave, phase, duty, held);
        // Adding up the phase step by step keeps the wave continuous while the frequency changes.
        // Computing it from `t` and the current frequency would make it jump.
        phase += frequency / rate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            held = noise.value() * 2 - 1;
        }
        if (tone.lowPass > 0) {
            const double cutoff = SweepAt(tone.lowPass, tone.lowPassEnd, u, SweepCurve::Exponential);
            // The smoothing factor of a one-pole low-pass: 1000 Hz at a rate of 44100 gives about
            // 0.13, and higher cutoffs bring it nearer to 1.
            const float a = static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / rate));
            filtered += a * (sample - filtered);
            sample = filtered;
        }
        float gain = tone.volume * tone.envelope.Level(static_cast<float>(t), tone.duration);
        // Tremolo only lowers the level, moving between 1 and 1 - depth and starting at 1.
        if (tone.tremoloDepth > 0 && tone.tremoloRate > 0)
            gain *= 1.0f - tone.tremoloDepth * static_cast<float>(0.5 - 0.5 * std::cos(kTwoPi * tone.tremoloRate * t));
        mix[start + i] += sample * gain;
    }
}

// Samples a clip at `clipRate` takes at `sampleRate`.
size_t ResampledCount(size_t frames, int clipRate, int sampleRate) {
    if (frames == 0 || clipRate <= 0) return 0;
    const double step = static_cast<double>(clipRate) / sampleRate;
    // The last position read never passes the last frame. For example, 100 frames at 22050 Hz
    // become floor(99 / 0.5) + 1 = 199 samples at 44100 Hz.
    return static_cast<size_t>(std::floor((frames - 1) / step)) + 1;
}

// Mixes `clip` into `mix` at `gain` from sample `start` on, resampled linearly to `sampleRate`.
void MixClip(std::vector<float>& mix, const AudioClip& clip, size_t start, float gain, int sampleRate) {
    const std::vector<float>& samples = clip.samples();
    const double step = static_cast<double>(clip.sampleRate) / sampleRate;
    // Mix sized the buffer from `clip.frames()`, so `samples()` must not hold more than that, or
    // the writes below would run past the end.
    const size_t count = ResampledCount(samples.size(), clip.sampleRate, sampleRate);
    for (size_t i = 0; i < count; ++i) {
        const double source = i * step;
        const size_t k = static_cast<size_t>(source);
        const float frac = static_cast<float>(source - k);
        const float a = samples[k];
        // The last frame has no right-hand neighbour, so it is blended with itself.
        const float b = k + 1 < samples.size() ? samples[k + 1] : a;
        mix[start + i] += gain * (a + (b - a) * frac);
    }
}

// The finished samples of a mixed timeline (see SynthFinish).
std::vector<float> Finish(std::vector<float> mix, size_t nominal, const SynthFinish& finish, int sampleRate) {
    std::vector<float> samples;
    if (finish.loop && nominal > 0) {
        samples.assign(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(std::min(nominal, mix.size())));
        samples.resize(nominal, 0.0f);
        // Tails past the loop point are added to the loop's beginning, where they would ring on
        // the next round. With `nominal` at 176400, sample 176500 lands on 100; the modulo also
        // handles tails longer than the loop.
        for (size_t i = nominal; i < mix.size(); ++i) samples[i % nominal] += mix[i];
    } else {
        samples = std::move(mix);
    }

    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    const float peak = std::clamp(finish.peak, 0.0f, 1.0f);
    float gain = 1;
    // Without normalising, a mix is only ever turned down: a loudest sample of 2 gives a gain of
    // 0.5. With it, a loudest of 0.3 and a peak of 0.6 give 2. Silence keeps a gain of 1, which
    // avoids dividing by zero.
    if (loudest > 0 && (finish.normalize || loudest > 1)) gain = (finish.normalize ? peak : 1.0f) / loudest;
    for (float& s : samples) s = std::clamp(s * gain, -1.0f, 1.0f);

    // A loop is left unfaded, as fades would make a dip at each join. On a clip shorter than both
    // fades together, the two ramps overlap and multiply.
    if (!finish.loop) {
        const size_t n = samples.size();
        const size_t in = std::min(n, ToSamples(finish.fadeIn, sampleRate));
        const size_t out = std::min(n, ToSamples(finish.fadeOut, sampleRate));
        for (size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
        for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= static_cast<float>(i) / out;
    }
    return samples;
}

}  // namespace

float Envelope::Level(float t, float gate) const {
    if (t < 0) return 0;
    // The level the note has reached at `time` if the gate were held for ever.
    auto held = [this](float time) {
        if (time < attack) return attack > 0 ? time / attack : 1.0f;
        time -= attack;
        if (time < decay) return 1.0f + (sustain - 1.0f) * (time / decay);
        return sustain;
    };
    if (t < gate) return held(t);
    // Release starts from the level actually reached. With a 0.1 s attack and a 0.05 s gate it
    // falls from 0.5, so a short note does not jump.
    const float from = held(gate);
    if (release <= 0) return 0;
    const float into = (t - gate) / release;
    return into >= 1 ? 0 : from * (1 - into);
}

double Melody::length() const {
    double beats = 0;
    for (const auto& note : notes) beats += note.beats;
    return bpm > 0 ? beats * 60.0 / bpm : 0;
}

Synth::Synth(int sampleRate) : _sampleRate(sampleRate > 0 ? sampleRate : 44100) {}

double Synth::length() const { return static_cast<double>(_nominal) / _sampleRate; }

Synth& Synth::Pad(double seconds) {
    _nominal = std::max(_nominal, ToSamples(seconds, _sampleRate));
    Ensure(_nominal);
    return *this;
}

// A single tone counts its whole length towards the nominal length, unlike the notes of a melody.
// An empty one is not stored, though its start still extends the lengths.
Synth& Synth::Add(const Tone& tone, double at) {
    const size_t start = ToSamples(at, _sampleRate);
    const size_t count = ToSamples(tone.length(), _sampleRate);
    Ensure(start + count);
    _nominal = std::max(_nominal, start + count);
    if (count > 0) _parts.push_back({start, tone});
    return *this;
}

Synth& Synth::Add(const Melody& melody, double at) {
    if (melody.bpm <= 0) {
        Warn("melody skipped: its tempo must be above 0 (got {})", melody.bpm);
        return *this;
    }
    const double beat = 60.0 / melody.bpm;
    const float legato = std::clamp(melody.legato, 0.05f, 1.0f);
    double cursor = at;
    for (const auto& note : melody.notes) {
        const double seconds = note.beats * beat;
        if (note.midi != Note::kRest) {
            Tone tone = melody.voice;
            // The voice's slide is kept as a ratio: a voice going from 400 to 200 Hz makes a 440
            // Hz note end at 220. A shift of 0 means no slide.
            const float shift = tone.endFrequency > 0 && tone.frequency > 0 ? tone.endFrequency / tone.frequency : 0;
            tone.frequency = MidiToFrequency(static_cast<float>(note.midi));
            tone.endFrequency = shift > 0 ? tone.frequency * shift : 0;
            tone.duration = static_cast<float>(seconds * legato);
            // Repeats of a pitch share their noise, while different pitches get different seeds.
            tone.seed = melody.voice.seed + static_cast<uint64_t>(note.midi);
            const size_t before = _nominal;
            Add(tone, cursor);
            _nominal = before;  // release tails ring on but do not lengthen the tune
        }
        cursor += seconds;
    }
    // The cursor counts full note lengths and rests, so a final rest or a legato gap still belongs
    // to the tune.
    _nominal = std::max(_nominal, ToSamples(cursor, _sampleRate));
    Ensure(_nominal);
    return *this;
}

// Only the frame count and rate are read here; the samples are not asked for until the parts are
// mixed.
Synth& Synth::Mix(const AudioClip& clip, double at, float gain) {
    const size_t count = ResampledCount(clip.frames(), clip.sampleRate, _sampleRate);
    if (count == 0) return *this;
    const size_t start = ToSamples(at, _sampleRate);
    Ensure(start + count);
    _nominal = std::max(_nominal, start + count);
    _parts.push_back({start, MixedClip{clip, gain}});
    return *this;
}

std::vector<float> Synth::MixParts(const std::vector<Part>& parts, size_t size, int sampleRate) {
    std::vector<float> mix(size, 0.0f);
    for (const Part& part : parts) {
        if (const auto* mixed = std::get_if<MixedClip>(&part.sound))
            MixClip(mix, mixed->clip, part.start, mixed->gain, sampleRate);
        else
            MixTone(mix, std::get<Tone>(part.sound), part.start, sampleRate);
    }
    return mix;
}

AudioClip Synth::Build(std::string name, const SynthFinish& finish) const {
    // This must equal the number of samples that Finish returns: the nominal length for a loop,
    // the full size with tails otherwise.
    const size_t frames = finish.loop && _nominal > 0 ? _nominal : _size;
    return AudioClip(std::move(name), _sampleRate, frames,
                     [parts = _parts, size = _size, nominal = _nominal, finish, rate = _sampleRate] {
                         return Finish(MixParts(parts, size, rate), nominal, finish, rate);
                     });
}

// MIDI 69 is 440 Hz and each 12 steps double it, so 81 is 880. Fractions are allowed for pitches
// between keys.
float Synth::MidiToFrequency(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

std::vector<Note> Synth::ParseNotes(std::string_view text) {
    std::vector<Note> notes;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end == i) break;
        const std::string_view token = text.substr(i, end - i);
        const size_t slash = token.find('/');
        Note note;
        // A skipped token takes up no time, so the notes after it move earlier.
        if (ParsePitch(token.substr(0, slash), note.midi) &&
            ParseLength(slash == std::string_view::npos ? std::string_view{} : token.substr(slash), note.beats))
            notes.push_back(note);
        else
            Warn("note \"{}\" skipped: expected a pitch such as C4, F#5, Bb3, 60 or R, then an optional /4, /8. …",
                 token);
        i = end;
    }
    return notes;
}

}  // namespace Engine
