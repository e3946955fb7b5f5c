/*
 * Builds sub-questions in which a balloon's colour, its written word and the word's colour
 * compete. SetConfusionTouch first plans one kind per sub-question; GetUIQuestion then looks up
 * the kind by index, deals colours to the balloons, and copies them into the record's options
 * together with the instruction. AnswerInfos and CurrentColorID describe only the latest
 * sub-question built, while the plan lasts until it is replaced or Reset.
 */
#include "questions/ConfusionTouchSetter.h"

#include "foundation/EnumUtil.h"
#include "foundation/Log.h"
#include "platform/Random.h"
#include "questions/ColorTable.h"
#include "questions/SubQuestionGeneration.h"

namespace ColorTable = Tavrix::Game::ColorTable;
namespace SubQuestions = Tavrix::Game::SubQuestions;
using Tavrix::Core::Utility::Log;

namespace {

constexpr int32_t kColorCount = 4;

std::vector<ColorEnum> ThreeColourCycles() {
    std::vector<ColorEnum> cycles;
    for (int i = 0; i < 3; ++i)
        for (ColorEnum color : {ColorEnum::Red, ColorEnum::Blue, ColorEnum::Yellow, ColorEnum::Green})
            cycles.push_back(color);
    return cycles;
}

// The instruction that names the correct balloon by its colour, its word or its word's colour.
std::string Instruction(ConfusionTouch kind, ColorEnum target, const ConfusionTouchAnswerInfo& correct) {
    // For a red target balloon bearing the word Blue written in yellow, the three kinds ask for
    // red, yellow and blue respectively. A kind matching no case yields an empty instruction.
    switch (kind) {
        case ConfusionTouch::ColorX: return "Touch the " + SubQuestions::LowerColorName(target) + " balloon.";
        case ConfusionTouch::WordColorX:
            return "Touch the word in " + SubQuestions::LowerColorName(correct.TextColor) + " color.";
        case ConfusionTouch::WordX:
            return "Touch the word " + SubQuestions::LowerColorName(correct.TextInBalloon) + ".";
    }
    return {};
}

}  // namespace

ConfusionTouchSetter::ConfusionTouchSetter() : ColorsList(ThreeColourCycles()) {}

void ConfusionTouchSetter::Awake() { Reset(); }

void ConfusionTouchSetter::SetConfusionTouch(int32_t numberOfQuestions) {
    ConfusionTouchList.clear();
    for (int32_t kind : SubQuestions::PlanKinds(numberOfQuestions, ConfusionTouchParameters))
        ConfusionTouchList.push_back(static_cast<ConfusionTouch>(kind));
    SubQuestions::MarkSetInUse(true);
}

BaseQuestion ConfusionTouchSetter::GetUIQuestion(int32_t questionIndex, int32_t answerButtons) {
    const ConfusionTouch kind = PlannedKind(questionIndex);
    AnswerInfos.clear();
    CurrentColorID = AnswerID::None;
    BaseQuestion question = SubQuestions::NewSubQuestion(QPattern::ConfusionTouch, questionIndex, answerButtons);
    // The drawn number is cast straight to ColorEnum, so the four colours must keep the numbers
    // this draw can give.
    const auto target = static_cast<ColorEnum>(Engine::Random::Range(0, kColorCount));
    AnswerInfos.resize(question.Options.size());

    CircularColorsList.emplace(Engine::Random::Range(0, static_cast<int32_t>(ColorsList.size())), ColorsList);
    // Three draws per balloon advance the four-colour cycle by three. If the first balloon gets
    // Red, Blue, Yellow, the next gets Green, Red, Blue, then Yellow, Green, Red, then Blue,
    // Yellow, Green: each balloon differs from the others in all three respects, so any kind of
    // instruction fits just one.
    for (ConfusionTouchAnswerInfo& balloon : AnswerInfos) {
        balloon.BalloonColor = CircularColorsList->GetNextIndex();
        balloon.TextInBalloon = CircularColorsList->GetNextIndex();
        balloon.TextColor = CircularColorsList->GetNextIndex();
        balloon.SpriteID = ColorTable::BalloonSprite(balloon.BalloonColor);
        balloon.AnswerID = ColorTable::BalloonAnswer(balloon.BalloonColor);
        if (balloon.BalloonColor == target) CurrentColorID = balloon.AnswerID;
    }

    for (size_t i = 0; i < question.Options.size(); ++i) {
        ConfusionTouchAnswerInfo& balloon = AnswerInfos[i];
        AnswerSpriteHolder& option = question.Options[i];
        option.Sprite = balloon.SpriteID;
        option.ID = balloon.AnswerID;
        option.text = Tavrix::Core::Extension::EnumUtil::ToString(balloon.TextInBalloon);
        option.TextColor = GetColorBasedOnColorEnum(balloon.TextColor);
        // CurrentColorID is settled by the loop above, which must therefore finish before any
        // option is judged.
        option.IsCorrect = balloon.IsCorrect = balloon.AnswerID == CurrentColorID;
        // Appending keeps the text the new record already carries in front of the instruction.
        if (option.IsCorrect) question.Question += Instruction(kind, target, balloon);
    }
    return question;
}

ConfusionTouch ConfusionTouchSetter::PlannedKind(int32_t questionIndex) const {
    // The sign is tested before the cast to size_t, where a negative index would turn into a huge
    // one.
    if (questionIndex >= 0 && questionIndex < static_cast<int32_t>(ConfusionTouchList.size()))
        return ConfusionTouchList[static_cast<size_t>(questionIndex)];
    Log::w("ConfusionTouchSetter::GetUIQuestion => no kind planned for sub-question {0}; asking for a colour",
           questionIndex);
    return ConfusionTouch::ColorX;
}

// Colors and ColorsList are left alone, so a new plan can follow at once.
void ConfusionTouchSetter::Reset() {
    ConfusionTouchList.clear();
    AnswerInfos.clear();
    SubQuestions::MarkSetInUse(false);
}

Engine::Color ConfusionTouchSetter::GetColorBasedOnColorEnum(ColorEnum color) const {
    for (const ColorInfo& entry : Colors)
        if (entry.color == color) return entry.colorValue;
    return Engine::Color{0, 0, 1, 1};
}
