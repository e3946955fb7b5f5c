/*
 * Keeps one output device in place, falling back to the silent one for nullptr, and gives a new
 * device the clips that sources already hold.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"

namespace Engine {

AudioSystem::AudioSystem(World& world) : _world(world), _device(std::make_unique<SilentAudioDevice>()) {}

void AudioSystem::SetDevice(std::unique_ptr<IAudioDevice> device) {
    _device = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
    ++_generation;
    for (const AudioSource* source : _world.FindObjectsOfType<AudioSource>())
        if (source->clip) _device->Prepare(*source->clip);
}

}  // namespace Engine
