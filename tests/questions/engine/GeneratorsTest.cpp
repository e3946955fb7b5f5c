// The two sub-question generators: their plans, the balloons they lay out, the instruction texts and
// which options those make correct.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "foundation/EnumUtil.h"
#include "platform/Random.h"
#include "questions/ColorTable.h"
#include "questions/ConfusionTouchSetter.h"
#include "questions/SpeedTouchSetter.h"

namespace QuestionEngineTests {
namespace {

namespace ColorTable = Tavrix::Game::ColorTable;
using Tavrix::Core::Extension::EnumUtil::ToString;

// Drives the two setters with seeded random draws and checks that their own AnswerInfos, the
// question they return and the session's sub-question state agree. The layout tests write the plan
// list themselves and then call GetUIQuestion with a position in it, so the kind under test is
// fixed and only the layout varies. The plan test goes through SetSpeedTouch and SetConfusionTouch
// instead. The random state has to be set before the draws it should control; the loops use seeds
// 1 to 200, so a failing pass can be repeated from its seed.
constexpr int kSeeds = 200;

std::string Lower(ColorEnum color) {
    std::string name = ToString(color);
    // The unsigned char parameter matters because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Dereferences the lookup unchecked, so the option's sprite must be one the colour table knows.
ColorEnum ColourOf(const AnswerSpriteHolder& option) { return *ColorTable::ColorOf(option.Sprite); }

// Positions come out in ascending order, which lets the speed test compare the result directly
// with its own list of target positions.
std::vector<size_t> CorrectPositions(const BaseQuestion& q) {
    std::vector<size_t> positions;
    for (size_t i = 0; i < q.Options.size(); ++i)
        if (q.Options[i].IsCorrect) positions.push_back(i);
    return positions;
}

// The base class is constructed before these members, so world already exists when their
// initialisers run. The test framework builds a new fixture for each test, so plans and answers do
// not carry over between tests.
class Generators : public QuestionEngineTest {
protected:
    SpeedTouchSetter* speed = world.CreateGameObject("Speed")->AddComponent<SpeedTouchSetter>();
    ConfusionTouchSetter* confusion = world.CreateGameObject("Confusion")->AddComponent<ConfusionTouchSetter>();
};

// Only neighbouring entries are compared, so a kind may return later in a plan; a plan of 200
// entries drawn from seven kinds has to repeat some.
TEST_F(Generators, APlanNeverRepeatsAKindAndMarksTheSetInUse) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Engine::Random::InitState(static_cast<uint64_t>(seed));
        speed->SetSpeedTouch(5);
        confusion->SetConfusionTouch(5);
        ASSERT_EQ(speed->SpeedTouchList.size(), 5u);
        ASSERT_EQ(confusion->ConfusionTouchList.size(), 5u);
        for (size_t i = 1; i < 5; ++i) {
            EXPECT_NE(speed->SpeedTouchList[i], speed->SpeedTouchList[i - 1]);
            EXPECT_NE(confusion->ConfusionTouchList[i], confusion->ConfusionTouchList[i - 1]);
        }
    }
    std::set<SpeedTouch> kinds(speed->SpeedTouchList.begin(), speed->SpeedTouchList.end());
    // Five entries cannot cover seven kinds, so a long plan is added to the last short one before
    // the kinds are counted. The size check in the loop shows that a new plan replaces the old
    // one.
    speed->SetSpeedTouch(200);
    kinds.insert(speed->SpeedTouchList.begin(), speed->SpeedTouchList.end());
    EXPECT_EQ(kinds.size(), 7u) << "every kind is planned";
    EXPECT_TRUE(session->isSequentialQuestionSet);
    EXPECT_EQ(session->currentSequentialQuestionIndex, 0);

    // Reset undoes the session side of planning too: the flag is cleared and the index goes to -1,
    // not to the 0 that a fresh plan starts from.
    speed->Reset();
    EXPECT_TRUE(speed->SpeedTouchList.empty());
    EXPECT_FALSE(session->isSequentialQuestionSet);
    EXPECT_EQ(session->currentSequentialQuestionIndex, -1);
}

// ---- colour confusion --------------------------------------------------------------------------------

TEST_F(Generators, AConfusionSubQuestionHasFourDifferentBalloonsWordsAndWordColours) {
    // Three listed colours against four different word colours mean that at least one balloon in
    // each question takes the fallback colour of GetColorBasedOnColorEnum.
    confusion->Colors = {{"red", ColorEnum::Red, {1, 0, 0, 1}},
                         {"green", ColorEnum::Green, {0, 1, 0, 1}},
                         {"yellow", ColorEnum::Yellow, {1, 1, 0, 1}}};
    for (ConfusionTouch kind : {ConfusionTouch::ColorX, ConfusionTouch::WordX, ConfusionTouch::WordColorX}) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Engine::Random::InitState(static_cast<uint64_t>(seed));
            // All three entries hold the same kind, so position 2 yields the kind under test. The
            // question text counts from one, hence the "3. " expected below.
            confusion->ConfusionTouchList = {kind, kind, kind};
            const BaseQuestion q = confusion->GetUIQuestion(2, 4);
            EXPECT_TRUE(q.IgnoreClickCount && q.IgnoreClickTime && q.HasTimerValue && q.HasSequentialQuestions);
            EXPECT_FALSE(q.HasSequenceAnswer || q.HasBoolValue);
            EXPECT_EQ(q.Pattern, QPattern::ConfusionTouch);
            ASSERT_EQ(q.Options.size(), 4u);
            ASSERT_EQ(confusion->AnswerInfos.size(), 4u);
            std::set<ColorEnum> balloons, words, wordColours;
            for (size_t i = 0; i < 4; ++i) {
                const ConfusionTouchAnswerInfo& balloon = confusion->AnswerInfos[i];
                const AnswerSpriteHolder& option = q.Options[i];
                balloons.insert(balloon.BalloonColor);
                words.insert(balloon.TextInBalloon);
                wordColours.insert(balloon.TextColor);
                // A word may name the colour of another balloon, but not that of the balloon it is
                // written on.
                EXPECT_NE(balloon.TextInBalloon, balloon.BalloonColor);
                EXPECT_EQ(option.Sprite, ColorTable::BalloonSprite(balloon.BalloonColor));
                EXPECT_EQ(option.ID, ColorTable::BalloonAnswer(balloon.BalloonColor));
                EXPECT_EQ(option.text, ToString(balloon.TextInBalloon));
                EXPECT_EQ(option.TextColor, confusion->GetColorBasedOnColorEnum(balloon.TextColor));
            }
            EXPECT_EQ(balloons.size(), 4u);
            EXPECT_EQ(words.size(), 4u);
            EXPECT_EQ(wordColours.size(), 4u);

            const std::vector<size_t> correct = CorrectPositions(q);
            ASSERT_EQ(correct.size(), 1u);
            const ConfusionTouchAnswerInfo& target = confusion->AnswerInfos[correct[0]];
            EXPECT_EQ(confusion->CurrentColorID, target.AnswerID);
            // Each kind reads a different property of the one correct balloon. For a red balloon
            // carrying the word green in yellow, the texts are "Touch the red balloon.", "Touch
            // the word green." and "Touch the word in yellow color."
            const std::string instruction =
                kind == ConfusionTouch::ColorX  ? "Touch the " + Lower(target.BalloonColor) + " balloon."
                : kind == ConfusionTouch::WordX ? "Touch the word " + Lower(target.TextInBalloon) + "."
                                                : "Touch the word in " + Lower(target.TextColor) + " color.";
            EXPECT_EQ(q.Question, "3. " + instruction);
        }
    }
}

// Red is listed twice with different shades, and the first entry must win. Green is not listed, so
// it gives {0, 0, 1, 1}.
TEST_F(Generators, AWordColourMissingFromTheColourListIsBlue) {
    confusion->Colors = {{"red", ColorEnum::Red, {1, 0, 0, 1}}, {"red again", ColorEnum::Red, {0.5f, 0, 0, 1}}};
    EXPECT_EQ(confusion->GetColorBasedOnColorEnum(ColorEnum::Red), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(confusion->GetColorBasedOnColorEnum(ColorEnum::Green), (Engine::Color{0, 0, 1, 1}));
}

// ---- speed -------------------------------------------------------------------------------------------

struct SpeedCase {
    SpeedTouch kind;
    const char* instruction;  // before and after the colour word
    const char* after;
};

// Positions in the 2 × 2 grid: 0 top left, 1 top right, 2 bottom left, 3 bottom right.
bool NeighbourHolds(SpeedTouch kind, size_t target, size_t correct) {
    // The test on target comes before the subtraction, so the unsigned position cannot wrap below
    // zero. For RightX with the target at 2, only 3 is accepted; a target at 3 has no right
    // neighbour and fails for any answer.
    switch (kind) {
        case SpeedTouch::LeftX: return (target == 1 || target == 3) && correct == target - 1;
        case SpeedTouch::RightX: return (target == 0 || target == 2) && correct == target + 1;
        case SpeedTouch::AboveX: return (target == 2 || target == 3) && correct == target - 2;
        case SpeedTouch::BelowX: return (target == 0 || target == 1) && correct == target + 2;
        default: return false;
    }
}

TEST_F(Generators, EachSpeedKindHasItsInstructionAndItsCorrectBalloons) {
    const SpeedCase cases[] = {
        {SpeedTouch::OneX, "Touch the ", " balloon."},
        {SpeedTouch::ExceptX, "Touch any balloon except the ", " balloon."},
        {SpeedTouch::AnyX, "Touch any ", " balloon."},
        {SpeedTouch::LeftX, "Touch the balloon on the left of the ", " balloon."},
        {SpeedTouch::RightX, "Touch the balloon on the right of the ", " balloon."},
        {SpeedTouch::AboveX, "Touch the balloon above the ", " balloon."},
        {SpeedTouch::BelowX, "Touch the balloon below the ", " balloon."},
    };
    for (const SpeedCase& c : cases) {
        std::set<size_t> targetPlaces;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Engine::Random::InitState(static_cast<uint64_t>(seed));
            // A plan of one entry read at position 0 gives the "1. " prefix in the expected text.
            speed->SpeedTouchList = {c.kind};
            const BaseQuestion q = speed->GetUIQuestion(0, 4);
            const std::string label = ToString(c.kind) + " seed " + std::to_string(seed);
            ASSERT_EQ(q.Options.size(), 4u) << label;
            EXPECT_EQ(q.Pattern, QPattern::SpeedTouch);

            std::vector<size_t> targets;  // where the target colour stands
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_EQ(q.Options[i].Sprite, speed->AnswerInfos[i].SpriteID);
                EXPECT_EQ(q.Options[i].ID, ColorTable::BalloonAnswer(ColourOf(q.Options[i])));
                // CurrentColorID is set while the question is generated, so it can be read only
                // after GetUIQuestion. Two balloons can match it for AnyX.
                if (q.Options[i].ID == speed->CurrentColorID) targets.push_back(i);
            }
            // Stops the test here if no balloon has the target colour, because targets[0] is read
            // next.
            ASSERT_FALSE(targets.empty()) << label;
            const ColorEnum target = ColourOf(q.Options[targets[0]]);
            EXPECT_EQ(q.Question, "1. " + std::string(c.instruction) + Lower(target) + c.after) << label;

            std::set<ColorEnum> colours;
            for (const AnswerSpriteHolder& option : q.Options) colours.insert(ColourOf(option));
            const std::vector<size_t> correct = CorrectPositions(q);
            switch (c.kind) {
                case SpeedTouch::OneX:
                    EXPECT_EQ(correct, targets) << label;
                    EXPECT_EQ(targets.size(), 1u) << label;
                    break;
                case SpeedTouch::ExceptX:
                    // Three correct options without the target leave exactly the other three
                    // balloons.
                    EXPECT_EQ(correct.size(), 3u) << label;
                    EXPECT_EQ(std::count(correct.begin(), correct.end(), targets[0]), 0) << label;
                    break;
                case SpeedTouch::AnyX:
                    EXPECT_EQ(correct, targets) << label;
                    // Two balloons share the target colour and the other two differ, so four
                    // balloons show three colours.
                    EXPECT_EQ(targets.size(), 2u) << label;
                    EXPECT_EQ(colours.size(), 3u) << label;
                    break;
                // Handles the four direction kinds. Both sizes are asserted first because the
                // neighbour check reads element 0 of each list.
                default:
                    ASSERT_EQ(targets.size(), 1u) << label;
                    ASSERT_EQ(correct.size(), 1u) << label;
                    EXPECT_TRUE(NeighbourHolds(c.kind, targets[0], correct[0])) << label;
                    targetPlaces.insert(targets[0]);
            }
            if (c.kind != SpeedTouch::AnyX) {
                EXPECT_EQ(colours.size(), 4u) << label;
            }
        }
        // Relies on the enum placing the direction kinds after the other three, whose targetPlaces
        // stays empty. A direction allows two target places, such as 1 and 3 for LeftX, and both
        // must turn up over the seeds.
        if (c.kind >= SpeedTouch::LeftX) {
            EXPECT_EQ(targetPlaces.size(), 2u) << "both places occur";
        }
    }
}

// Red starts at 0 and is wanted at 2, so it trades places with green: red, blue, green becomes
// green, blue, red. The second call finds red at 2 and must leave it there.
TEST_F(Generators, RearrangingSwapsTheTargetIntoItsPlace) {
    std::vector<SpeedTouchAnswerInfo> balloons = {
        {SpriteID::Balloon_Red, false, AnswerID::Balloon_Red},
        {SpriteID::Balloon_Blue, false, AnswerID::Balloon_Blue},
        {SpriteID::Balloon_Green, false, AnswerID::Balloon_Green},
    };
    speed->CurrentColorID = AnswerID::Balloon_Red;
    speed->CheckAndRearrangeAnswers(balloons, 2);
    EXPECT_EQ(balloons[2].AnswerID, AnswerID::Balloon_Red);
    EXPECT_EQ(balloons[0].AnswerID, AnswerID::Balloon_Green);
    speed->CheckAndRearrangeAnswers(balloons, 2);
    EXPECT_EQ(balloons[2].AnswerID, AnswerID::Balloon_Red) << "already in place";
}

}  // namespace
}  // namespace QuestionEngineTests
