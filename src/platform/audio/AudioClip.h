#pragma once
// A sound: mono samples in -1..1 at a sample rate. Clips are made by the game's synthesiser, which
// leaves the samples to be made when a device first needs them: a clip's length is known from the
// start, so a source on a device that plays nothing keeps its timing without any synthesis at all.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip {
public:
    // Makes the samples of a clip left for later; it returns the clip's frame count of them.
    using Render = std::function<std::vector<float>()>;

    AudioClip() = default;
    // A clip whose samples are already made.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);
    // A clip of `frames` samples that `render` makes the first time they are asked for.
    AudioClip(std::string name, int sampleRate, size_t frames, Render render);

    std::string name;
    int sampleRate = 44100;

    // Samples in the clip, made or not.
    size_t frames() const { return _frames; }
    // Seconds of sound.
    double length() const { return sampleRate > 0 ? static_cast<double>(_frames) / sampleRate : 0.0; }
    // The samples, made now if they were left for later (once, whichever thread asks first); valid as
    // long as the clip or a copy of it.
    const std::vector<float>& samples() const;
    // Whether the samples exist yet.
    bool made() const;

private:
    struct Samples;
    size_t _frames = 0;
    std::shared_ptr<Samples> _samples;  // shared by copies of the clip: they make them once between them
};

// Clips are shared and immutable once made; an AudioSource holds one by pointer.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
