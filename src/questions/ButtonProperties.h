#pragma once
// One answer button's description: what a setter makes of one option of the question and a panel hands
// to one of its answer buttons.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/ui/Sprite.h"
#include "questions/BaseQuestion.h"
#include "questions/QuestionEnums.h"

// What an accepted tap reports: the button's AnswerID as its number, the button's tap count since the
// question was shown, whether the option is correct, and the option's sequence steps (valid for the call).
using AnswerClickAction = std::function<void(int32_t buttonID, int32_t clickCount, bool isCorrect,
                                             const std::vector<SequenceOfClick>& steps)>;

struct ButtonProperties {
    // An empty description: no picture, no text, identity None, no callback.
    ButtonProperties() = default;
    // The picture is looked up in the sprite catalogue (an unknown SpriteID shows the dummy picture);
    // the label is opaque black.
    ButtonProperties(SpriteID sprite, std::vector<SpriteID> secondary, std::string text, AnswerID id,
                     AnswerClickAction onClick, bool correct, std::vector<SequenceOfClick> steps);
    // As above, with the label in `textColor`.
    ButtonProperties(SpriteID sprite, std::vector<SpriteID> secondary, std::string text, AnswerID id,
                     AnswerClickAction onClick, bool correct, std::vector<SequenceOfClick> steps,
                     Engine::Color textColor);

    Engine::SpritePtr image;                // the picture the button shows; empty: none
    std::vector<SpriteID> secondaryImages;  // pictures the button steps through, one per reported step
    std::string ButtonText;
    Engine::Color ButtonTextColor = Engine::Color::black();
    AnswerID ID = AnswerID::None;
    AnswerClickAction OnClickAction;  // called on every accepted tap; empty: nothing is told
    bool isCorrect = false;
    std::vector<SequenceOfClick> SequenceInfo;
};
