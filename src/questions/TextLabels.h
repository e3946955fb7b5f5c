#pragma once
// The labels a catalogue's own texts are drawn in, in canvas units: the scene builds them at these sizes
// and the catalogue lint measures every question and explanation against them with the game's fonts.

namespace Tavrix::Game {

struct TextLabel {
    float width = 0;
    float height = 0;
    float fontSize = 0;  // bold
};

// The question text in the header over the question: three lines of it.
inline constexpr TextLabel kQuestionLabel{920, 230, 62};
// The explanation on its card once the question is passed or skipped.
inline constexpr TextLabel kExplanationLabel{1320, 300, 60};

}  // namespace Tavrix::Game
