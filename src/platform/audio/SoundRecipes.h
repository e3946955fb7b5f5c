#pragma once
// Ready-made recipes for the synthesiser: the everyday sounds of a cheerful quiz game. Each call builds a
// fresh clip (a few milliseconds of work); make them once at start-up and share the result.

#include <span>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace Engine::SoundRecipes {

// A soft, short tick for taps and buttons (~40 ms).
AudioClip Tap();
// Three rising bell notes for a right answer (~0.8 s).
AudioClip SuccessChime();
// A low, rough, wobbling buzz for a wrong answer or time running out (~0.6 s).
AudioClip Buzzer();
// A breath of filtered noise that rises and fades, for things flying in (~0.4 s).
AudioClip Whoosh();
// A quick falling blip for balloons and bubbles (~0.1 s).
AudioClip Pop();
// The classic two-note pick-up (~0.4 s).
AudioClip Coin();
// A short brassy flourish for a cleared level (~2 s).
AudioClip Fanfare();
// "Ha ha ha ha": falling vowel-like blips, for the game laughing at a wrong answer (~0.8 s).
AudioClip LaughBlips();
// A bouncy two-bar tune with bass and hi-hat that loops without a seam (exactly 4 s).
AudioClip LoopingTune();

struct NamedRecipe {
    std::string_view name;
    AudioClip (*make)();
};
// Every recipe above by a short name ("tap", "chime", "buzzer", …), for registering them all at once.
std::span<const NamedRecipe> All();

}  // namespace Engine::SoundRecipes
