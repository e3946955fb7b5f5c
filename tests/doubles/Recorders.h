#pragma once
// A log of what the doubles were asked, in order, and the sound controller that notes every sound it is
// asked to play and every mute switch, for tests of the code that drives the screens and the session.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "presentation/SoundController.h"

namespace TestDoubles {

using Calls = std::vector<std::string>;

struct CallLog {
    Calls calls;
    void Note(std::string call) { calls.push_back(std::move(call)); }
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// Notes "sound NAME" (the source's object), "music muted|on" and "effects muted|on".
class RecordingSound final : public Tavrix::Game::SoundController {
public:
    CallLog* log = nullptr;
    void PlaySound(Engine::AudioSource* source) override {
        if (source) log->Note("sound " + source->gameObject().name());
    }
    void OnOffBGSound(bool mute) override { log->Note(mute ? "music muted" : "music on"); }
    void OnOffSFXSound(bool mute) override { log->Note(mute ? "effects muted" : "effects on"); }
};

}  // namespace TestDoubles
