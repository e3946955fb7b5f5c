/*
 * Holds a clip's samples in a block shared by its copies and fills it at most once. Ready samples
 * are stored at construction; otherwise the first samples() call runs the render function while
 * other callers wait.
 */
#include "platform/audio/AudioClip.h"

#include <atomic>
#include <utility>
#include <mutex>

namespace Engine {

struct AudioClip::Samples {
    std::once_flag once;
    Render render;
    std::vector<float> data;
    std::atomic<bool> made = false;
};

AudioClip::AudioClip(std::string clipName, int rate, std::vector<float> samples)
    : name(std::move(clipName)), sampleRate(rate), _frames(samples.size()), _samples(std::make_shared<Samples>()) {
    _samples->data = std::move(samples);
    // Uses up the flag, so samples() returns this data without entering its making step.
    std::call_once(_samples->once, [] {});
    _samples->made = true;
}

AudioClip::AudioClip(std::string clipName, int rate, size_t frames, Render render)
    : name(std::move(clipName)), sampleRate(rate), _frames(frames), _samples(std::make_shared<Samples>()) {
    _samples->render = std::move(render);
}

const std::vector<float>& AudioClip::samples() const {
    static const std::vector<float> kNone;
    if (!_samples) return kNone;
    Samples& samples = *_samples;
    std::call_once(samples.once, [&] {
        if (samples.render) samples.data = samples.render();
        samples.data.resize(_frames, 0.0f);  // the length the clip promised is the length it has
        samples.render = nullptr;
        // Set last, so made() does not report true while the data is still being filled.
        samples.made = true;
    });
    return samples.data;
}

bool AudioClip::made() const { return !_samples || _samples->made; }

}  // namespace Engine
