/*
 * Builds balloon sub-questions one at a time from a plan of instruction kinds. SetSpeedTouch fills
 * the plan; GetUIQuestion looks up the kind for its index, picks a target colour, deals the
 * balloons, moves or repaints them to suit the instruction and copies them into a fresh record.
 * AnswerInfos and CurrentColorID carry the state between those steps and are rebuilt on each
 * build, so they describe only the latest sub-question.
 */
#include "questions/SpeedTouchSetter.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/FisherYatesShuffle.h"
#include "foundation/Log.h"
#include "platform/Random.h"
#include "questions/ColorTable.h"
#include "questions/SubQuestionGeneration.h"

namespace ColorTable = Tavrix::Game::ColorTable;
namespace SubQuestions = Tavrix::Game::SubQuestions;
using Ollek::Utilities::Scripts::Algorithms::Shuffle::FisherYatesShuffle;
using Tavrix::Core::Utility::Log;

namespace {

constexpr int32_t kGridSize = 4;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right

SpeedTouchAnswerInfo BalloonOf(ColorEnum color) {
    return {ColorTable::BalloonSprite(color), false, ColorTable::BalloonAnswer(color)};
}

// Where the target must stand for a neighbour instruction, and which neighbour is then correct.
struct Neighbour {
    int32_t targetPosition;
    int32_t correctPosition;
};

// Picks one of the two cells that have a neighbour on the asked side, then finds that neighbour by
// index: one less is left, one more is right, two less is above, two more is below.
Neighbour PlaceForNeighbour(SpeedTouch kind) {
    switch (kind) {
        case SpeedTouch::LeftX: {
            // Only the right-hand column, cells 1 and 3, has something to its left. A draw of 4
            // gives target 1 and correct cell 0; a draw of 7 gives target 3 and correct cell 2.
            const int32_t target = Engine::Random::Range(0, 10) % 2 == 0 ? 1 : 3;
            return {target, target - 1};
        }
        case SpeedTouch::RightX: {
            const int32_t target = Engine::Random::Range(0, 2) == 1 ? 0 : 2;
            return {target, target + 1};
        }
        case SpeedTouch::AboveX: {
            const int32_t target = Engine::Random::Range(0, 2) == 1 ? 2 : 3;
            return {target, target - 2};
        }
        // Any kind not named above would also land here, so Rearrange checks IsNeighbourKind
        // before it asks for a place.
        default: {  // BelowX
            const int32_t target = Engine::Random::Range(0, 2) == 1 ? 0 : 1;
            return {target, target + 2};
        }
    }
}

bool IsNeighbourKind(SpeedTouch kind) {
    return kind == SpeedTouch::LeftX || kind == SpeedTouch::RightX || kind == SpeedTouch::AboveX ||
           kind == SpeedTouch::BelowX;
}

std::string Instruction(SpeedTouch kind, const std::string& c) {
    switch (kind) {
        case SpeedTouch::OneX: return "Touch the " + c + " balloon.";
        case SpeedTouch::ExceptX: return "Touch any balloon except the " + c + " balloon.";
        case SpeedTouch::AnyX: return "Touch any " + c + " balloon.";
        case SpeedTouch::LeftX: return "Touch the balloon on the left of the " + c + " balloon.";
        case SpeedTouch::RightX: return "Touch the balloon on the right of the " + c + " balloon.";
        case SpeedTouch::AboveX: return "Touch the balloon above the " + c + " balloon.";
        case SpeedTouch::BelowX: return "Touch the balloon below the " + c + " balloon.";
    }
    return {};
}

}  // namespace

void SpeedTouchSetter::Awake() { Reset(); }

void SpeedTouchSetter::SetSpeedTouch(int32_t numberOfQuestions) {
    SpeedTouchList.clear();
    SpeedTouchList.shrink_to_fit();
    for (int32_t kind : SubQuestions::PlanKinds(numberOfQuestions, SpeedTouchParameters))
        SpeedTouchList.push_back(static_cast<SpeedTouch>(kind));
    SubQuestions::MarkSetInUse(true);
}

BaseQuestion SpeedTouchSetter::GetUIQuestion(int32_t questionIndex, int32_t answerButtons) {
    const SpeedTouch kind = PlannedKind(questionIndex);
    AnswerInfos.clear();
    AnswerInfos.shrink_to_fit();
    CurrentColorID = AnswerID::None;
    BaseQuestion question = SubQuestions::NewSubQuestion(QPattern::SpeedTouch, questionIndex, answerButtons);

    const auto target = static_cast<ColorEnum>(Engine::Random::Range(0, 4));
    // The colours are dealt in shuffled order so that none appears twice; a second balloon of the
    // target colour comes only from PaintSecondTarget.
    FisherYatesShuffle colours(kGridSize);
    colours.ShuffleList();
    for (int32_t i = 0; i < std::min(answerButtons, kGridSize); ++i) {
        const auto color = static_cast<ColorEnum>(colours.ShuffledList[static_cast<size_t>(i)]);
        AnswerInfos.push_back(BalloonOf(color));
        // The target is remembered by identity and not by position, so it can still be found after
        // the balloons are swapped.
        if (color == target) CurrentColorID = AnswerInfos.back().AnswerID;
    }

    // This must come before the loop below, which copies the balloons by position; a later swap
    // would not reach the options.
    const int32_t neighbour = Rearrange(kind, target);
    for (size_t i = 0; i < AnswerInfos.size(); ++i) {
        AnswerSpriteHolder& option = question.Options[i];
        option.Sprite = AnswerInfos[i].SpriteID;
        option.ID = AnswerInfos[i].AnswerID;
        option.IsCorrect = IsCorrectPosition(kind, static_cast<int32_t>(i), neighbour);
    }
    question.Question += Instruction(kind, SubQuestions::LowerColorName(target));
    return question;
}

// The −1 returned for other kinds is never compared with a position, because IsCorrectPosition
// reads the neighbour only for neighbour kinds.
int32_t SpeedTouchSetter::Rearrange(SpeedTouch kind, ColorEnum target) {
    if (kind == SpeedTouch::AnyX) {
        PaintSecondTarget(target);
        return -1;
    }
    if (!IsNeighbourKind(kind)) return -1;
    const Neighbour place = PlaceForNeighbour(kind);
    CheckAndRearrangeAnswers(AnswerInfos, place.targetPosition);
    return place.correctPosition;
}

void SpeedTouchSetter::PaintSecondTarget(ColorEnum target) {
    const auto count = static_cast<int32_t>(AnswerInfos.size());
    // With a single balloon the redraw loop below could never find a different position and would
    // not end.
    if (count < 2) return;
    int32_t targetPosition = 0;
    for (int32_t i = 0; i < count; ++i)
        if (AnswerInfos[static_cast<size_t>(i)].AnswerID == CurrentColorID) targetPosition = i;
    int32_t other = targetPosition;
    while (other == targetPosition) other = Engine::Random::Range(0, count);
    // The repainted balloon gets the same AnswerID as the target, so IsCorrectPosition accepts
    // both.
    AnswerInfos[static_cast<size_t>(other)] = BalloonOf(target);
}

// Neighbour kinds are judged by position, since the correct balloon has a different colour from
// the one named. The others are judged by identity: ExceptX turns the test round, so with four
// balloons dealt three are correct.
bool SpeedTouchSetter::IsCorrectPosition(SpeedTouch kind, int32_t position, int32_t neighbour) const {
    if (IsNeighbourKind(kind)) return position == neighbour;
    const bool target = AnswerInfos[static_cast<size_t>(position)].AnswerID == CurrentColorID;
    return kind == SpeedTouch::ExceptX ? !target : target;
}

// CurrentColorID keeps its last value here; GetUIQuestion sets it back to None before the next
// deal.
void SpeedTouchSetter::Reset() {
    SpeedTouchList.clear();
    AnswerInfos.clear();
    SubQuestions::MarkSetInUse(false);
}

void SpeedTouchSetter::CheckAndRearrangeAnswers(std::vector<SpeedTouchAnswerInfo>& answer, int32_t randomPos) const {
    if (randomPos < 0 || randomPos >= static_cast<int32_t>(answer.size())) return;
    for (int32_t i = static_cast<int32_t>(answer.size()) - 1; i >= 0; --i) {
        // A target already at randomPos is skipped, so nothing moves. With the target at 0 and
        // randomPos 3, the loop passes 3, 2 and 1, then swaps cells 0 and 3.
        if (i == randomPos || answer[static_cast<size_t>(i)].AnswerID != CurrentColorID) continue;
        std::swap(answer[static_cast<size_t>(i)], answer[static_cast<size_t>(randomPos)]);
        return;
    }
}

SpeedTouch SpeedTouchSetter::PlannedKind(int32_t questionIndex) const {
    if (questionIndex >= 0 && questionIndex < static_cast<int32_t>(SpeedTouchList.size()))
        return SpeedTouchList[static_cast<size_t>(questionIndex)];
    // A negative index, one past the plan or an empty plan still yields a usable kind, so the
    // caller gets a question in each case.
    Log::w("SpeedTouchSetter::GetUIQuestion => no kind planned for sub-question {0}; asking for one balloon",
           questionIndex);
    return SpeedTouch::OneX;
}
