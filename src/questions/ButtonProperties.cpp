/*
 * Fills a button description from one option's plain values: the shorter constructor delegates to
 * the full one with a black label, and the full one looks the picture up and moves the rest in.
 */
#include "questions/ButtonProperties.h"

#include <utility>

#include "questions/GetCorrectSpriteByID.h"

using Tavrix::Game::Utility::GetCorrectSpriteByID;

namespace {

// A null catalogue gives an empty picture, so a button can be described before a catalogue exists.
Engine::SpritePtr PictureOf(SpriteID id) {
    auto* catalogue = GetCorrectSpriteByID::Existing();
    return catalogue ? catalogue->GetSpriteFromID(id) : nullptr;
}

}  // namespace

ButtonProperties::ButtonProperties(SpriteID sprite, std::vector<SpriteID> secondary, std::string text, AnswerID id,
                                   AnswerClickAction onClick, bool correct, std::vector<SequenceOfClick> steps)
    : ButtonProperties(sprite, std::move(secondary), std::move(text), id, std::move(onClick), correct, std::move(steps),
                       Engine::Color::black()) {}

// Strings, lists and the callback come by value and are moved on, so a caller's temporaries are
// not copied.
ButtonProperties::ButtonProperties(SpriteID sprite, std::vector<SpriteID> secondary, std::string text, AnswerID id,
                                   AnswerClickAction onClick, bool correct, std::vector<SequenceOfClick> steps,
                                   Engine::Color textColor)
    : image(PictureOf(sprite)),
      secondaryImages(std::move(secondary)),
      ButtonText(std::move(text)),
      ButtonTextColor(textColor),
      ID(id),
      OnClickAction(std::move(onClick)),
      isCorrect(correct),
      SequenceInfo(std::move(steps)) {}
