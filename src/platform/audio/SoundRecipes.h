#pragma once
// Ready-made recipes for the synthesiser: the everyday sounds of a cheerful quiz game. Each call builds a
// fresh clip, whose samples (a few milliseconds of synthesis) are made when first asked for; make each
// once and share it.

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

// ---- Music ----
// A brighter, faster party loop for celebrations: arpeggios over a pumping bass (exactly 4 s).
AudioClip CelebrationTune();

// ---- Buttons, timers and counters ----
// A crisp two-layer click for buttons, brighter and firmer than the tap (~60 ms).
AudioClip Click();
// A woody tick for a clock counting down (~60 ms).
AudioClip TimerTick();
// Three short beeps and a long high one: ready, steady, go (~3.3 s).
AudioClip CountdownBeeps();
// A quick rising run of blips, like a counter going up (~0.9 s).
AudioClip CountUp();
// A rising four-note "let's go" arpeggio (~0.6 s).
AudioClip StartJingle();

// ---- Right, wrong, praise ----
// Two bright bell strikes a fifth apart, "ding-ding" (~0.7 s).
AudioClip DingDing();
// A fast upward sparkle of glassy notes (~0.7 s).
AudioClip Sparkle();
// Two falling notes, "uh-oh" (~0.6 s).
AudioClip UhOh();
// A bouncy "ta-da!" chord pair (~0.9 s).
AudioClip TaDa();
// A rising "woo-hoo" with a rush of applause-like noise (~1.1 s).
AudioClip Cheer();
// A cheeky falling "bwip-bwop" for the other side scoring (~0.35 s).
AudioClip Bwip();
// The sad "wah wah wah waaah" of a failed attempt (~2 s).
AudioClip SadTrombone();

// ---- Things in the scenes ----
// A magical upward "bloop" for things appearing (~0.35 s).
AudioClip Appear();
// A higher, snappier balloon pop, and a deeper, fuller one (~0.12 s).
AudioClip PopBright();
AudioClip PopDeep();
// "Nom nom nom": three crunchy bites (~0.6 s).
AudioClip Munch();
// Two knocks of knuckles on a wooden door (~0.45 s).
AudioClip Knock();
// A door sliding open and shut with a thud (~0.9 s).
AudioClip DoorSlide();
// A low, uneasy drone with a shrill sting, for a fright (~1.6 s).
AudioClip ScaryDrone();

// ---- Monkeys ----
// Excited "oo-oo-aa-aa" monkey chatter (~0.9 s).
AudioClip MonkeyChatter();
// A short, surprised "eek!" (~0.25 s).
AudioClip MonkeySqueak();
// A quick, high, tittering giggle (~0.7 s).
AudioClip Giggle();
// A rude, buzzing raspberry, "pfffft" (~0.7 s).
AudioClip Raspberry();
// Deep "hoo-hoo-haa" hoots (~0.9 s).
AudioClip Hoot();
// A wild falling screech (~0.6 s).
AudioClip Screech();

struct NamedRecipe {
    std::string_view name;
    AudioClip (*make)();
    bool loops = false;  // a seamless loop: it joins end to start instead of fading out
};
// Every recipe above by a short name ("tap", "chime", "buzzer", …), for registering them all at once.
std::span<const NamedRecipe> All();

}  // namespace Engine::SoundRecipes
