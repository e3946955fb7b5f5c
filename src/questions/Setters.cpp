/*
 * Turns a question record into the input of its panel. SetQuestion stores the record and callback,
 * then calls the pattern's Set, which picks the options, text colour and picture and passes them
 * through HandOver to the UIManager.
 */
#include "questions/Setters.h"

#include <utility>

#include "foundation/EnumUtil.h"
#include "foundation/Log.h"
#include "presentation/UIManager.h"

using Tavrix::Core::Utility::Log;
using Tavrix::Game::UIManager;

void BaseSetter::SetQuestion(BaseQuestion& question, AnswerClickAction Answered) {
    info = &question;
    // Both members get the same callback, which is why Describe can give CorrectlyAnswered to
    // wrong options too. The copy must come before the move.
    CorrectlyAnswered = Answered;
    WronglyAnswered = std::move(Answered);
    Set();
}

ButtonProperties BaseSetter::Describe(const AnswerSpriteHolder& option, bool optionTextColor) const {
    return {option.Sprite,
            option.SecondarySprites,
            option.text,
            option.ID,
            CorrectlyAnswered,
            option.IsCorrect,
            option.SequenceInfo.value_or(std::vector<SequenceOfClick>{}),
            optionTextColor ? option.TextColor : Engine::Color::black()};
}

std::vector<ButtonProperties> BaseSetter::DescribeOptions(bool optionTextColor) const {
    std::vector<ButtonProperties> buttons;
    buttons.reserve(info->Options.size());
    for (const AnswerSpriteHolder& option : info->Options) buttons.push_back(Describe(option, optionTextColor));
    return buttons;
}

void BaseSetter::HandOver(std::vector<ButtonProperties> buttons, bool withPicture) const {
    std::optional<BaseSpriteHolder> picture;
    // Only the first sprite is used; an empty list leaves picture unset.
    if (withPicture && !info->QuestionSprite.empty()) picture = info->QuestionSprite.front();
    const QuestionUIInfo panelInput(info->Question, info->SecondaryQuestion, std::move(picture),
                                    info->QuestionData_Float, info->QuestionData_Int, std::move(buttons));
    auto* ui = UIManager::Existing();
    if (!ui) {
        // With no UIManager the question is logged and dropped.
        Log::w("BaseSetter::Set => no screen layer to show \"{0}\"", info->Question);
        return;
    }
    ui->SetUI(info->Pattern, panelInput);
}

void Setter_CatchMonkey::Set() {
    std::vector<ButtonProperties> buttons;
    // One button at most: three options still give only the first.
    if (!info->Options.empty()) buttons.push_back(Describe(info->Options.front(), false));
    HandOver(std::move(buttons), true);
}

// False means black text, whatever TextColor the options carry.
void Setter_IfElse::Set() { HandOver(DescribeOptions(false), false); }

void Setter_ConfusionTouch::Set() { HandOver(DescribeOptions(true), false); }

void Setter_QuestionAndFourAnswers::Set() { HandOver(DescribeOptions(true), false); }

void Setter_PictureAndFourAnswers::Set() { HandOver(DescribeOptions(true), true); }

SetterHolder SetterHolder::For(QPattern pattern, Engine::Ref<Engine::GameObject> setter) {
    return {Tavrix::Core::Extension::EnumUtil::ToString(pattern), pattern, std::move(setter)};
}
