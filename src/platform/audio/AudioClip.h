#pragma once
// A sound: mono samples in -1..1 at a sample rate. Clips are made by the game's synthesiser.

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    // Seconds of sound.
    double length() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// Clips are shared and immutable once made; an AudioSource holds one by pointer.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Engine
