#pragma once
// The world's sound output: `world.System<AudioSystem>()`. It holds the device every AudioSource plays
// through: the silent device until a backend sets a real one.

#include <cstdint>
#include <memory>

#include "platform/World.h"
#include "platform/audio/AudioDevice.h"

namespace Engine {

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);

    IAudioDevice& device() { return *_device; }
    // Replaces the device (nullptr: the silent one) and has it prepare the clip of every source in the
    // world, so none waits for its sound to be made when it first plays. Voices of the old device end
    // with it; sources that were playing keep their timing and go on silently until played again. Logs
    // nothing: the backend says why it picked the device it sets.
    void SetDevice(std::unique_ptr<IAudioDevice> device);
    // Whether sound can be heard (false for the silent device).
    bool audible() const { return _device->audible(); }
    // Changes with every SetDevice; a voice started under another generation is gone.
    uint64_t deviceGeneration() const { return _generation; }

private:
    World& _world;
    std::unique_ptr<IAudioDevice> _device;
    uint64_t _generation = 1;
};

}  // namespace Engine
