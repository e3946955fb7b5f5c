// Preparing the question in play: the per-question reset, the variation of each pattern, the sequential
// patterns' sub-questions, the copy of a record and the choice of its setter.

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "foundation/EnumUtil.h"
#include "foundation/FisherYatesShuffle.h"
#include "foundation/Log.h"
#include "gameflow/GameManager.h"
#include "platform/Random.h"
#include "presentation/ZUvur.h"
#include "questions/ColorTable.h"
#include "questions/ConfusionTouchSetter.h"
#include "questions/SpeedTouchSetter.h"

namespace Tavrix::Game {

using Ollek::Utilities::Scripts::Algorithms::Shuffle::FisherYatesShuffle;
using Tavrix::Core::Extension::EnumUtil::GetValues;
using Tavrix::Core::Extension::EnumUtil::ToString;
using Tavrix::Core::Utility::Log;

namespace {

// Every generated sub-question offers four balloons.
constexpr int32_t kSubQuestionButtons = 4;

// How each man is shown and recognised.
struct ManLook {
    // Lookup key: SetAnswerButtonForTypeOfMen compares it with the man being placed, so each man
    // should have a single row.
    TypeOfMan man;
    AnswerID id;
    SpriteID sprite;
};
// Only the picture and ID come from here; the wording shown to the player comes from DisplayName.
// A man without a row leaves the option's sprite and ID as they were.
constexpr std::array<ManLook, 11> kMen{{
    {TypeOfMan::ConfusedMan, AnswerID::ConfusedMan, SpriteID::Man_Confused},
    {TypeOfMan::Winner, AnswerID::WinnerMan, SpriteID::Man_Winner},
    {TypeOfMan::Loser, AnswerID::LoserMan, SpriteID::Man_Loser},
    {TypeOfMan::StrongMan, AnswerID::StrongMan, SpriteID::Man_Strong},
    {TypeOfMan::WeakMan, AnswerID::WeakMan, SpriteID::Man_Weak},
    {TypeOfMan::HandyMan, AnswerID::HandyMan, SpriteID::Man_Handy},
    {TypeOfMan::SportsMan, AnswerID::SportsMan, SpriteID::Man_Sports},
    {TypeOfMan::SportsFan, AnswerID::SportsFan, SpriteID::Man_SportsFan},
    {TypeOfMan::HappyMan, AnswerID::HappyMan, SpriteID::Man_Happy},
    {TypeOfMan::GreedyMan, AnswerID::GreedyMan, SpriteID::Man_Greedy},
    {TypeOfMan::RichMan, AnswerID::RichMan, SpriteID::Man_Rich},
}};

// The appearance order of the three if/else options, by condition and draw.
constexpr std::array<std::array<int32_t, 3>, 2> kFirstOrders{{{0, 1, 2}, {1, 0, 2}}};
// Row r belongs to draw r. In kFirstOrders option r stands at the front, in kLastOrders at the
// end: draw 1 gives {1, 0, 2} or {0, 2, 1}. DetermineCorrectAnswerForIfElse relies on the same
// numbering of the draws.
constexpr std::array<std::array<int32_t, 3>, 2> kLastOrders{{{2, 1, 0}, {0, 2, 1}}};

// A fresh random permutation of 0 … count−1.
std::vector<int32_t> Permutation(size_t count) {
    FisherYatesShuffle shuffle(static_cast<int32_t>(count));
    shuffle.ShuffleList();
    return shuffle.ShuffledList;
}

// Entry i of the result is entry p[i] of `list`.
template <typename T>
std::vector<T> Permuted(const std::vector<T>& list, const std::vector<int32_t>& p) {
    // Builds a new vector because an in-place copy would overwrite entries still to be read. Each
    // index in p must be below list.size(), and the result has p.size() entries even if the list
    // is longer.
    std::vector<T> result;
    result.reserve(p.size());
    for (int32_t from : p) result.push_back(list[static_cast<size_t>(from)]);
    return result;
}

// Every member of E in a random order (a permutation applied to the members in value order).
template <typename E>
std::vector<E> ShuffledMembers() {
    const std::vector<E> members = GetValues<E>();
    return Permuted(members, Permutation(members.size()));
}

// Whole seconds, rounded to nearest with ties to even (2.5 → 2, 3.5 → 4).
float RoundedSeconds(float seconds) { return std::nearbyint(seconds); }

// Both prompts that name a man go through here, so the memorising text and the one-man intro spell
// him the same way.
std::string DisplayName(TypeOfMan man) { return KorvuLib::ZUvur::getCorrectString(ToString(man)); }

// A balloon that ColorOf cannot map to a colour is drawn red.
SpriteID PictureOf(Balloons balloon) {
    return ColorTable::BalloonSprite(ColorTable::ColorOf(balloon).value_or(ColorEnum::Red));
}

SpriteID PictureOf(Balls ball) { return ColorTable::BallSprite(ColorTable::ColorOf(ball).value_or(ColorEnum::Red)); }

// Quotes at most the first five men, in list order, as in 'A' , 'B' followed by a full stop. The
// order must match the click numbers that VaryTouchFiveMen gives the options.
std::string MemorizeText(const std::vector<TypeOfMan>& men) {
    std::string text = "Quick! Memorize order : ";
    for (size_t i = 0; i < 5 && i < men.size(); ++i) {
        if (i > 0) text += " , ";
        text += "'" + DisplayName(men[i]) + "'";
    }
    return text + ".";
}

}  // namespace

// ---- Reset and lookups -------------------------------------------------------------------------------

void GameManager::ResetQuestionSpecificData() {
    // While a set is being played the whole reset is skipped, otherwise the index would fall back
    // to 0 between sub-questions. With a RepeatValue of 3, indexes 0 to 2 keep the state and index
    // 3 lets the reset run.
    const bool subQuestionsRunning = _status == GameStatus::InSession && isSequentialQuestionSet && CurrentQuestion &&
                                     currentSequentialQuestionIndex < CurrentQuestion->RepeatValue;
    if (subQuestionsRunning) return;
    currentSequentialQuestionIndex = 0;
    // Lowering this flag lets VarySequential generate again; the old sub-questions stay in
    // _sequentialQuestions until then.
    isSequentialQuestionSet = false;
    _currentIntroScreenIndex = 0;
    _introPageOnScreen = false;
    isAnswered = false;
    _answeredTimer = 0;
    questionTimer = 0;
    result = AnswerResult::Wrong;
}

// Searches from the back, so the entry added last for a pattern wins over earlier ones. Without a
// match _setter keeps its previous value.
void GameManager::GetCorrectSetterAndEvaluator(QPattern pattern) {
    for (auto entry = SettersAndEvaluators.rbegin(); entry != SettersAndEvaluators.rend(); ++entry) {
        if (entry->Pattern != pattern) continue;
        _setter = entry->Setter;
        return;
    }
}

// Looks through Questions before UniqueQuestions and returns the first match, or null. The pointer
// leads into the catalogue itself, so writing through it changes the catalogue, unlike the copy
// made by ExtractQuestionData.
BaseQuestion* GameManager::GetQuestionBasedOnPattern(QPattern qPattern) {
    for (auto* list : {&Questions.Questions, &Questions.UniqueQuestions})
        for (BaseQuestion& question : *list)
            if (question.Pattern == qPattern) return &question;
    return nullptr;
}

// Returns the running sub-question if there is one, otherwise the record; passing true always
// gives the record, which can be null. A sub-question pointer lasts only until VarySequential
// clears the list.
BaseQuestion* GameManager::GetCurrentQuestion(bool forceGetCurrentQuestion) {
    if (!forceGetCurrentQuestion && CurrentQuestion && CurrentQuestion->HasSequentialQuestions &&
        currentSequentialQuestionIndex < CurrentQuestion->RepeatValue) {
        // A dropped set (after a wrong answer) leaves the record itself on screen.
        if (currentSequentialQuestionIndex >= 0 &&
            currentSequentialQuestionIndex < static_cast<int32_t>(_sequentialQuestions.size()))
            return &_sequentialQuestions[static_cast<size_t>(currentSequentialQuestionIndex)];
    }
    return CurrentQuestion;
}

// Copies the catalogue entry so that the variation methods can rewrite options, texts and intros
// without touching the catalogue. Note that currentQuestion is the index and CurrentQuestion the
// pointer to the copy.
void GameManager::ExtractQuestionData() {
    if (currentQuestion < 0 || currentQuestion >= static_cast<int32_t>(Questions.Questions.size())) {
        Log::w("GameManager::ExtractQuestionData => no question {0} in the catalogue", currentQuestion);
        return;
    }
    // Replacing the copy destroys the previous one, so CurrentQuestion must be repointed at once
    // and older pointers into the record must not be kept.
    _extractedQuestion = std::make_unique<BaseQuestion>(Questions.Questions[static_cast<size_t>(currentQuestion)]);
    CurrentQuestion = _extractedQuestion.get();
}

void GameManager::ResetAnswerButtons() {
    if (!ResetAllData.empty()) ResetAllData();
}

// ---- Variation ---------------------------------------------------------------------------------------

void GameManager::SetQuestionVariation() {
    // The variation is written into the record behind CurrentQuestion, so the question has to be
    // extracted first. Patterns not listed below keep their data as it stands.
    if (!CurrentQuestion) return;
    BaseQuestion& question = *CurrentQuestion;
    switch (question.Pattern) {
        case QPattern::ConfusionTouch:
        case QPattern::SpeedTouch: VarySequential(question.Pattern); break;
        case QPattern::IfElse: VaryIfElse(question); break;
        case QPattern::ObjectInPrevious: VaryObjectInPrevious(question); break;
        case QPattern::TouchFiveMen: VaryTouchFiveMen(question); break;
        case QPattern::TouchOneManQuickly: VaryTouchOneManQuickly(question); break;
        case QPattern::XYZSeconds: ShuffleAnswerOptions(false, ShuffleList::None); break;
        default: break;
    }
}

void GameManager::VarySequential(QPattern pattern) {
    if (isSequentialQuestionSet) return;  // a running set is kept
    const int32_t count = CurrentQuestion->RepeatValue;
    // A generic lambda, because the two setters are separate types that share the GetUIQuestion
    // call. A count of 0 leaves the list empty.
    auto generate = [this, count](auto& generator) {
        _sequentialQuestions.clear();
        for (int32_t i = 0; i < count; ++i)
            _sequentialQuestions.push_back(generator.GetUIQuestion(i, kSubQuestionButtons));
    };
    // Each setter is given the full count before the first GetUIQuestion call, then asked for
    // indexes 0 to count−1.
    if (pattern == QPattern::ConfusionTouch) {
        if (auto* generator = _confusionTouchSetter.get()) {
            generator->SetConfusionTouch(count);
            generate(*generator);
            return;
        }
    } else if (auto* generator = _speedTouchSetter.get()) {
        generator->SetSpeedTouch(count);
        generate(*generator);
        return;
    }
    Log::w("GameManager::SetQuestionVariation => no sub-question generator for {0}", ToString(pattern));
}

void GameManager::VaryIfElse(BaseQuestion& question) {
    // r has to be 0 or 1, as it picks a row in the two-row order tables.
    const int32_t r = Engine::Random::Range(0, 2);
    if (!question.IfElseData) {
        Log::w("GameManager::SetQuestionVariation => \"{0}\" has no if/else data", question.Question);
        return;
    }
    const IfElseAppear appear = question.IfElseData->QuestionAppear;
    if (appear != IfElseAppear::First && appear != IfElseAppear::Last) return;
    // The same r selects the correct option and the appearance order, which keeps them in
    // agreement. For First with r = 1, the order is {1, 0, 2} and the option named by IfSecond is
    // correct.
    DetermineCorrectAnswerForIfElse(r);
    const auto& order = (appear == IfElseAppear::First ? kFirstOrders : kLastOrders)[static_cast<size_t>(r)];
    question.QuestionData_Int.assign(order.begin(), order.end());
}

void GameManager::DetermineCorrectAnswerForIfElse(int32_t random) {
    if (!CurrentQuestion || !CurrentQuestion->IfElseData) return;
    std::vector<AnswerSpriteHolder>& options = CurrentQuestion->Options;
    // Clears the marks first so that a flag already in the record cannot leave two of these
    // options correct.
    for (size_t i = 0; i < 3 && i < options.size(); ++i) options[i].IsCorrect = false;
    const IfElsePattern& data = *CurrentQuestion->IfElseData;
    const auto k = static_cast<int32_t>(random == 0 ? data.IfFirst : data.IfSecond);
    // The enum value serves directly as an option index: 2 marks the third option. A value outside
    // 0 to 2, or past the end of the options, marks none.
    if (k >= 0 && k <= 2 && k < static_cast<int32_t>(options.size())) options[static_cast<size_t>(k)].IsCorrect = true;
}

void GameManager::VaryObjectInPrevious(BaseQuestion& question) {
    const bool notIn = question.ObjectsInPreviousData.Mode == ObjectsInPrevious::NotIn;
    question.SecondaryQuestion = {std::string("Which picture was ") + (notIn ? "not on" : "on") +
                                  " the previous screen?"};
    // Shuffling the complete sets lets the next step take fixed positions and still get random
    // members without repeats.
    const std::vector<Balloons> balloons = ShuffledMembers<Balloons>();
    const std::vector<Balls> balls = ShuffledMembers<Balls>();
    // Both lists are rebuilt blank at the sizes the assignment step requires, which discards
    // whatever the record held there.
    question.QuestionSprite.assign(4, BaseSpriteHolder{});
    question.Options.assign(2, AnswerSpriteHolder{});
    // Sprites are assigned by position, so this must come before the two shuffles. The correct
    // flag then travels with its option.
    AssignSpritesToQuestionSprite_ObjectsInPreviousQuestion(balloons, balls);
    ShuffleQuestionSprite_ObjectsInPreviousQuestion();
    ShuffleAnswerOptions(false, ShuffleList::None);
}

void GameManager::AssignSpritesToQuestionSprite_ObjectsInPreviousQuestion(const std::vector<Balloons>& balloons,
                                                                          const std::vector<Balls>& balls) {
    if (!CurrentQuestion) return;
    BaseQuestion& question = *CurrentQuestion;
    if (balloons.size() < 4 || balls.size() < 4 || question.QuestionSprite.size() < 4 || question.Options.size() < 2) {
        Log::w(
            "GameManager::AssignSpritesToQuestionSprite_ObjectsInPreviousQuestion => needs four balloons, four "
            "balls, four pictures and two options");
        return;
    }
    // The previous screen shows balloons 0 and 1 and balls 2 and 3.
    question.QuestionSprite[0].Sprite = PictureOf(balloons[0]);
    question.QuestionSprite[1].Sprite = PictureOf(balloons[1]);
    question.QuestionSprite[2].Sprite = PictureOf(balls[2]);
    question.QuestionSprite[3].Sprite = PictureOf(balls[3]);
    const int32_t a = Engine::Random::Range(0, 2);
    const int32_t b = Engine::Random::Range(0, 2);
    AnswerSpriteHolder& notShown = question.Options[0];
    AnswerSpriteHolder& shown = question.Options[1];
    // Either choice was on the previous screen: ball 2 or balloon 0. The other option uses ball 0
    // or balloon 3, which are not among the four pictures.
    shown.Sprite = b != 0 ? PictureOf(balls[2]) : PictureOf(balloons[0]);
    notShown.Sprite = a != 0 ? PictureOf(balls[0]) : PictureOf(balloons[3]);
    // The mode alone decides which option is right: NotIn marks the unseen picture, In the seen
    // one.
    notShown.IsCorrect = question.ObjectsInPreviousData.Mode == ObjectsInPrevious::NotIn;
    shown.IsCorrect = question.ObjectsInPreviousData.Mode == ObjectsInPrevious::In;
}

void GameManager::ShuffleQuestionSprite_ObjectsInPreviousQuestion() {
    if (!CurrentQuestion) return;
    std::vector<BaseSpriteHolder>& pictures = CurrentQuestion->QuestionSprite;
    pictures = Permuted(pictures, Permutation(pictures.size()));
}

void GameManager::ShuffleAnswerOptions(bool ShuffleOther, ShuffleList List) {
    if (!CurrentQuestion) return;
    BaseQuestion& question = *CurrentQuestion;
    // One permutation serves both the options and the chosen data list, so paired entries stay
    // together. With p = {2, 0, 1}, option 2 and data entry 2 both move to the front.
    const std::vector<int32_t> p = Permutation(question.Options.size());
    question.Options = Permuted(question.Options, p);
    if (!ShuffleOther || List == ShuffleList::None) return;
    auto follow = [&](auto& list) {
        // A shorter list would be read past its end, so it keeps its order although the options
        // have already moved. A longer list is cut to the number of options.
        if (list.size() < p.size()) {
            Log::w("GameManager::ShuffleAnswerOptions => \"{0}\" has fewer {1} entries than options", question.Question,
                   ToString(List));
            return;
        }
        auto permuted = Permuted(list, p);
        list = std::move(permuted);
    };
    if (List == ShuffleList::FloatData) follow(question.QuestionData_Float);
    if (List == ShuffleList::IntData) follow(question.QuestionData_Int);
}

void GameManager::VaryTouchFiveMen(BaseQuestion& question) {
    const std::vector<TypeOfMan> men = ShuffledMembers<TypeOfMan>();
    const std::string memorize = MemorizeText(men);
    for (size_t i = 0; i < question.Options.size() && i < men.size(); ++i) {
        // Passing the same man twice marks every filled option as correct; the order of the clicks
        // is what tells them apart.
        SetAnswerButtonForTypeOfMen(men[i], static_cast<int32_t>(i), men[i]);
        // Click numbers start at 1, so option 0 gets 1 and option 4 gets 5, matching the order in
        // the memorising text.
        question.Options[i].SequenceInfo = std::vector<SequenceOfClick>{{static_cast<int32_t>(i) + 1, 0, 0}};
    }
    if (question.QuestionData_Float.empty())
        Log::w("GameManager::SetQuestionVariation => \"{0}\" has no memorising time", question.Question);
    // A record without a time gives 0 instead of reading a missing first entry.
    const float memorizeSeconds =
        question.QuestionData_Float.empty() ? 0 : RoundedSeconds(question.QuestionData_Float[0]);
    // Replaces any intros of the record: first the notice, then the page with the order and its
    // rounded time.
    question.IntrosForQuestion = std::vector<IntroForQuestion>{
        {"Next question requires fast reaction time. Get ready and touch PLAY.", false, 0, false},
        {memorize, true, memorizeSeconds, false},
    };
    // Runs last, since the numbering above goes by position; each option carries its click number
    // along.
    ShuffleAnswerOptions(false, ShuffleList::None);
}

void GameManager::VaryTouchOneManQuickly(BaseQuestion& question) {
    const std::vector<TypeOfMan> men = ShuffledMembers<TypeOfMan>();
    // Drawn from the first five shuffled men, the ones placed on a five-option question, so the
    // man named in the intro is on screen.
    const TypeOfMan target = men[static_cast<size_t>(Engine::Random::Range(0, 5))];
    if (question.IntrosForQuestion && !question.IntrosForQuestion->empty())
        question.IntrosForQuestion->front().IntroText = "5 men will appear on screen. Identify and touch '" +
                                                        DisplayName(target) +
                                                        "' very quickly. Get ready and touch PLAY.";
    else
        Log::w("GameManager::SetQuestionVariation => \"{0}\" has no intro to name the man", question.Question);
    // Only the target's option becomes correct. No further shuffle is needed, because the men are
    // already in random order.
    for (size_t i = 0; i < question.Options.size() && i < men.size(); ++i)
        SetAnswerButtonForTypeOfMen(men[i], static_cast<int32_t>(i), target);
}

void GameManager::SetAnswerButtonForTypeOfMen(TypeOfMan Man, int32_t OptionIndex, TypeOfMan CorrectAnswer) {
    if (!CurrentQuestion || OptionIndex < 0 || OptionIndex >= static_cast<int32_t>(CurrentQuestion->Options.size()))
        return;
    AnswerSpriteHolder& option = CurrentQuestion->Options[static_cast<size_t>(OptionIndex)];
    // Set before the table lookup, so correctness does not depend on the man having a row in kMen.
    option.IsCorrect = Man == CorrectAnswer;
    for (const ManLook& look : kMen) {
        if (look.man != Man) continue;
        option.Sprite = look.sprite;
        option.ID = look.id;
    }
}

}  // namespace Tavrix::Game
