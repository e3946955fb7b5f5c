#include "platform/audio/AudioSystem.h"

namespace Engine {

AudioSystem::AudioSystem(World&) : _device(std::make_unique<SilentAudioDevice>()) {}

void AudioSystem::SetDevice(std::unique_ptr<IAudioDevice> device) {
    _device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    ++_generation;
}

}  // namespace Engine
