// Preparing the question in play: the per-question reset, the lookups, the copy of a record, and the
// variation of each pattern under many seeds of the engine's random source.

#include <algorithm>
#include <map>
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

using Tavrix::Game::GameStatus;
namespace ColorTable = Tavrix::Game::ColorTable;

// Puts hand-built records into the session, runs one preparation step and inspects what that step
// did to the record or to the session's fields. The variation tests go through a shared helper
// that gives each seed its own copy of an authored question, so changes from one pass cannot leak
// into the next. Some checks hold for each seed, while others gather results over all 200 passes
// to show that the draw really varies. Session state persists within a test, so a step that
// follows another has to set the fields it depends on.
constexpr int kSeeds = 200;

// Adds the seeded loop to the engine fixture. The check is a template parameter, so a test can
// pass a lambda that captures its own counters and sets by reference and adds to them across the
// seeds.
class Preparation : public QuestionEngineTest {
protected:
    // Varies `question` once per seed, handing each result to `check`.
    template <typename Check>
    void VaryUnderSeeds(const BaseQuestion& authored, Check check) {
        // SetQuestionVariation edits the question that CurrentQuestion points to, so the pointer
        // must be set before the call. That question is local to one pass, and a check must copy
        // whatever it wants to keep. A failed ASSERT inside a check returns from the check alone,
        // and the loop goes on with the next seed.
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Engine::Random::InitState(static_cast<uint64_t>(seed));
            BaseQuestion question = authored;
            session->CurrentQuestion = &question;
            session->SetQuestionVariation();
            check(question);
        }
    }
};

// ---- reset, lookups, copies --------------------------------------------------------------------------

TEST_F(Preparation, TheResetClearsTheQuestionStateUnlessSubQuestionsAreRunning) {
    BaseQuestion record;
    // With three sub-questions, index 2 is the last one running and index 3 means the set is over.
    // The cases below turn on that boundary and on the session status.
    record.RepeatValue = 3;
    session->CurrentQuestion = &record;
    // Gives each field a value that differs from its reset value, so a field the reset skips shows
    // up in the checks.
    auto dirty = [this] {
        session->currentSequentialQuestionIndex = 2;
        session->isSequentialQuestionSet = true;
        session->_currentIntroScreenIndex = 4;
        session->isAnswered = true;
        session->_answeredTimer = 9;
        session->questionTimer = 7;
        session->result = AnswerResult::Correct;
    };
    dirty();
    // In session with index 2 below RepeatValue 3, the reset must leave the state alone, or moving
    // between sub-questions would wipe the progress of the set.
    session->status(GameStatus::InSession);
    session->ResetQuestionSpecificData();
    EXPECT_EQ(session->_currentIntroScreenIndex, 4) << "sub-question 2 of 3 still running";

    // The index is still 2, so the status alone makes the difference: out of session, the reset
    // clears everything even though the set has not finished.
    session->status(GameStatus::OutOfSession);
    session->ResetQuestionSpecificData();
    EXPECT_EQ(session->currentSequentialQuestionIndex, 0);
    EXPECT_FALSE(session->isSequentialQuestionSet);
    EXPECT_EQ(session->_currentIntroScreenIndex, 0);
    EXPECT_FALSE(session->isAnswered);
    EXPECT_EQ(session->_answeredTimer, 0);
    EXPECT_EQ(session->questionTimer, 0);
    EXPECT_EQ(session->result, AnswerResult::Wrong);

    dirty();
    // Index 3 equals RepeatValue, so the reset goes ahead although the session is running.
    session->currentSequentialQuestionIndex = 3;
    session->status(GameStatus::InSession);
    session->ResetQuestionSpecificData();
    EXPECT_FALSE(session->isAnswered) << "past the last sub-question the set is over";
}

TEST_F(Preparation, TheLastRegistryEntryOfAPatternWinsAndAnUnknownPatternKeepsTheSetter) {
    auto* first = world.CreateGameObject("First");
    auto* second = world.CreateGameObject("Second");
    auto* other = world.CreateGameObject("Other");
    // The two IfElse entries stand on either side of another pattern, so the lookup has to go
    // through the whole list to end on the second one.
    session->SettersAndEvaluators = {SetterHolder::For(QPattern::IfElse, first),
                                     SetterHolder::For(QPattern::Giraffe, other),
                                     SetterHolder::For(QPattern::IfElse, second)};
    EXPECT_EQ(session->SettersAndEvaluators[0].SetterPattern, "IfElse");
    session->GetCorrectSetterAndEvaluator(QPattern::IfElse);
    EXPECT_EQ(session->_setter.get(), second);
    // No entry has this pattern. The setter chosen by the previous lookup stays in place and is
    // not cleared to null.
    session->GetCorrectSetterAndEvaluator(QPattern::SpotMistake);
    EXPECT_EQ(session->_setter.get(), second);
}

TEST_F(Preparation, AQuestionByPatternComesFromTheRunThenFromTheSamples) {
    BaseQuestion run;
    run.Pattern = QPattern::Hifi;
    run.Question = "run";
    BaseQuestion sample = run;
    sample.Question = "sample";
    BaseQuestion giraffe;
    giraffe.Pattern = QPattern::Giraffe;
    // The run holds two equal Hifi records after a different one, and the address check expects
    // the first of them. The result points into the session's own list, not to a copy.
    session->Questions.Questions = {giraffe, run, run};
    session->Questions.UniqueQuestions = {sample, giraffe};
    EXPECT_EQ(session->GetQuestionBasedOnPattern(QPattern::Hifi), &session->Questions.Questions[1]);
    // Without a Hifi record in the run, the lookup falls back to the unique questions. A pattern
    // found in neither list gives null, so callers have to check the result.
    session->Questions.Questions = {giraffe};
    EXPECT_EQ(session->GetQuestionBasedOnPattern(QPattern::Hifi), &session->Questions.UniqueQuestions[0]);
    EXPECT_EQ(session->GetQuestionBasedOnPattern(QPattern::EyeZonko), nullptr);
}

TEST_F(Preparation, TheQuestionOnScreenIsTheRunningSubQuestion) {
    BaseQuestion record;
    record.HasSequentialQuestions = true;
    record.RepeatValue = 2;
    session->CurrentQuestion = &record;
    session->_sequentialQuestions = {BaseQuestion{}, BaseQuestion{}};
    session->currentSequentialQuestionIndex = 1;
    // Passing true asks for the record itself, even while a sub-question is running.
    EXPECT_EQ(session->GetCurrentQuestion(false), &session->_sequentialQuestions[1]);
    EXPECT_EQ(session->GetCurrentQuestion(true), &record);
    // Valid sub-question indexes are 0 and 1 here. At 2 the record must come back, since reading
    // the list there would go past its end.
    session->currentSequentialQuestionIndex = 2;
    EXPECT_EQ(session->GetCurrentQuestion(false), &record) << "index equal to RepeatValue";
    // With the flag off, the leftover sub-question list is ignored although index 0 would be valid
    // in it.
    record.HasSequentialQuestions = false;
    session->currentSequentialQuestionIndex = 0;
    EXPECT_EQ(session->GetCurrentQuestion(false), &record);
}

TEST_F(Preparation, AnExtractedRecordIsAnIndependentCopy) {
    BaseQuestion source;
    source.Question = "Which one?";
    source.Options = {Option(true, std::vector<SequenceOfClick>{{1, 2, 3}}, AnswerID::Eye_2)};
    source.QuestionData_Float = {1.5f};
    source.IntrosForQuestion = std::vector<IntroForQuestion>{{"Hello", true, 3, true}};
    // A default record sits in front, so extraction has to use currentQuestion and cannot pass by
    // taking the first entry.
    session->Questions.Questions = {BaseQuestion{}, source};
    session->currentQuestion = 1;
    session->ExtractQuestionData();
    ASSERT_NE(session->CurrentQuestion, nullptr);
    EXPECT_EQ(*session->CurrentQuestion, source);
    // Changes one value nested inside an option and one in a plain list. If the copy shared either
    // with the catalogue, the comparison below would fail.
    session->CurrentQuestion->Options[0].SequenceInfo->front().RequiredClicks = 9;
    session->CurrentQuestion->QuestionData_Float[0] = 0;
    EXPECT_EQ(session->Questions.Questions[1], source) << "the catalogue record is untouched";
}

TEST_F(Preparation, ShufflingOptionsCanCarryADataListAlong) {
    BaseQuestion question;
    // Option ID, float and int at each position all start equal to the index, so after the shuffle
    // a value shows which option it came with.
    for (int i = 0; i < 6; ++i) {
        question.Options.push_back(Option(false, std::nullopt, static_cast<AnswerID>(i)));
        question.QuestionData_Float.push_back(static_cast<float>(i));
        question.QuestionData_Int.push_back(i);
    }
    session->CurrentQuestion = &question;
    // A fixed seed keeps the result repeatable. The check on moved needs a seed that does not
    // leave all six options in their original places.
    Engine::Random::InitState(7);
    session->ShuffleAnswerOptions(true, ShuffleList::FloatData);
    bool moved = false;
    for (size_t i = 0; i < question.Options.size(); ++i) {
        // If option 4 lands at position 0, the float there must be 4 as well. The int list was not
        // named in the call and has to keep its order 0 to 5.
        EXPECT_EQ(question.QuestionData_Float[i], static_cast<float>(question.Options[i].ID));
        moved = moved || question.Options[i].ID != static_cast<AnswerID>(i);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(question.QuestionData_Int, (std::vector<int32_t>{0, 1, 2, 3, 4, 5})) << "only the named list follows";
}

// ---- if/else -----------------------------------------------------------------------------------------

struct IfElseCase {
    // The condition asks whether the value 0 stands first or last in the drawn order. If it does,
    // ifFirst names the correct option, otherwise ifSecond. With Last, Third and First, the order
    // {2, 1, 0} makes the third option correct and {0, 2, 1} the first.
    IfElseAppear appear;
    OptionOrder ifFirst, ifSecond;
    std::vector<int32_t> orderWhenHolds, orderOtherwise;  // r = 0, r = 1
    std::vector<bool> correctWhenHolds, correctOtherwise;
};

TEST_F(Preparation, IfElseOrdersTheOptionsAndPicksTheCorrectOneByTheDraw) {
    const IfElseCase cases[] = {
        {IfElseAppear::Last, OptionOrder::Third, OptionOrder::First,
         {2, 1, 0}, {0, 2, 1}, {false, false, true}, {true, false, false}},
        {IfElseAppear::First, OptionOrder::Second, OptionOrder::Third,
         {0, 1, 2}, {1, 0, 2}, {false, true, false}, {false, false, true}},
        {IfElseAppear::First, OptionOrder::Fourth, OptionOrder::First,
         {0, 1, 2}, {1, 0, 2}, {false, false, false}, {true, false, false}},
    };
    for (const IfElseCase& c : cases) {
        BaseQuestion authored;
        authored.Pattern = QPattern::IfElse;
        // All options start as correct, so the test also shows that the variation clears the wrong
        // ones. The fourth must stay true, because the decision covers only the first three. That
        // is why the case with Fourth expects three false values when the condition holds.
        authored.Options = {Option(true), Option(true), Option(true), Option(true)};
        // Four placeholder values must give way to an order of exactly three, since the comparison
        // below covers the whole list.
        authored.QuestionData_Int = {9, 9, 9, 9};
        authored.IfElseData = IfElsePattern{c.appear, c.ifFirst, c.ifSecond};
        std::set<std::vector<int32_t>> seen;
        VaryUnderSeeds(authored, [&](const BaseQuestion& q) {
            std::vector<bool> correct;
            for (size_t i = 0; i < 3; ++i) correct.push_back(q.Options[i].IsCorrect);
            // The draw itself is not visible, so the outcome is worked out from the order it
            // produced. The two orders of each case differ, which makes this unambiguous.
            const bool holds = q.QuestionData_Int == c.orderWhenHolds;
            ASSERT_TRUE(holds || q.QuestionData_Int == c.orderOtherwise);
            EXPECT_EQ(correct, holds ? c.correctWhenHolds : c.correctOtherwise);
            EXPECT_TRUE(q.Options[3].IsCorrect) << "only the first three options are decided";
            seen.insert(q.QuestionData_Int);
        });
        EXPECT_EQ(seen.size(), 2u) << "both draws occur";
    }
}

TEST_F(Preparation, IfElseWithAnUnknownConditionIsLeftAlone) {
    BaseQuestion authored;
    authored.Pattern = QPattern::IfElse;
    authored.Options = {Option(true), Option(true), Option(false)};
    authored.QuestionData_Int = {5};
    // The value 7 matches neither First nor Last. The whole record must then stay equal to the
    // authored one, including the single entry in QuestionData_Int.
    authored.IfElseData = IfElsePattern{static_cast<IfElseAppear>(7), OptionOrder::Third, OptionOrder::Third};
    VaryUnderSeeds(authored, [&](const BaseQuestion& q) { EXPECT_EQ(q, authored); });
}

// ---- the picture that was (not) on the previous screen -----------------------------------------------

TEST_F(Preparation, ObjectInPreviousShowsTwoBalloonsAndTwoBallsAndOffersOneOfThem) {
    for (ObjectsInPrevious mode : {ObjectsInPrevious::In, ObjectsInPrevious::NotIn}) {
        BaseQuestion authored;
        authored.Pattern = QPattern::ObjectInPrevious;
        authored.ObjectsInPreviousData.Mode = mode;
        // Three options and a stale text are authored on purpose: the variation must cut the
        // options to two and replace the text instead of adding to it.
        authored.Options = {Option(true), Option(true), Option(true)};
        authored.SecondaryQuestion = {"stale"};
        VaryUnderSeeds(authored, [&](const BaseQuestion& q) {
            ASSERT_EQ(q.QuestionSprite.size(), 4u);
            ASSERT_EQ(q.Options.size(), 2u);
            EXPECT_EQ(q.SecondaryQuestion,
                      std::vector<std::string>{mode == ObjectsInPrevious::In
                                                   ? "Which picture was on the previous screen?"
                                                   : "Which picture was not on the previous screen?"});
            std::set<SpriteID> shown;
            std::set<ColorEnum> balloonColours, ballColours;
            for (const BaseSpriteHolder& picture : q.QuestionSprite) {
                shown.insert(picture.Sprite);
                const ColorEnum colour = *ColorTable::ColorOf(picture.Sprite);
                // ColorOf gives a colour for balloons and balls alike, so the sprite is compared
                // with the balloon of that colour to tell them apart. Two colours in each set from
                // four pictures also rule out a duplicate picture.
                if (ColorTable::BalloonSprite(colour) == picture.Sprite)
                    balloonColours.insert(colour);
                else
                    ballColours.insert(colour);
            }
            EXPECT_EQ(balloonColours.size(), 2u);
            EXPECT_EQ(ballColours.size(), 2u);
            int onScreen = 0;
            for (const AnswerSpriteHolder& option : q.Options) {
                const bool wasShown = shown.count(option.Sprite) > 0;
                onScreen += wasShown;
                // For In, the option that was shown is correct; for NotIn, the one that was not.
                // As exactly one of the two was shown, each mode has exactly one correct answer.
                EXPECT_EQ(option.IsCorrect, wasShown == (mode == ObjectsInPrevious::In));
                EXPECT_FALSE(option.SequenceInfo);
            }
            EXPECT_EQ(onScreen, 1);
        });
    }
}

// ---- the men -----------------------------------------------------------------------------------------

const std::map<AnswerID, std::string>& MenNames() {
    // Built once on first use and kept for the rest of the program, so the returned reference
    // stays valid. The callers use at(), which throws for an ID that is not listed, so an
    // unexpected man fails the test.
    static const std::map<AnswerID, std::string> names{
        {AnswerID::ConfusedMan, "Confused man"}, {AnswerID::WinnerMan, "Winner"},     {AnswerID::LoserMan, "Loser"},
        {AnswerID::StrongMan, "Strong man"},     {AnswerID::WeakMan, "Weak man"},     {AnswerID::HandyMan, "Handy man"},
        {AnswerID::SportsMan, "Sports man"},     {AnswerID::SportsFan, "Sports fan"}, {AnswerID::HappyMan, "Happy man"},
        {AnswerID::GreedyMan, "Greedy man"},     {AnswerID::RichMan, "Rich man"},
    };
    return names;
}

// Builds the authored state the men patterns start from: five options, none of them correct, and a
// single intro that the variation has to replace. The first float is the memorising time, which
// ends up as the timer value of the second intro for TouchFiveMen.
BaseQuestion MenQuestion(QPattern pattern, float memorizeSeconds = 3) {
    BaseQuestion authored;
    authored.Pattern = pattern;
    authored.HasSequenceAnswer = authored.IgnoreClickCount = authored.IgnoreClickTime = true;
    authored.QuestionData_Float = {memorizeSeconds};
    authored.IntrosForQuestion = std::vector<IntroForQuestion>{{"authored", false, 0, false}};
    for (int i = 0; i < 5; ++i) authored.Options.push_back(Option(false));
    return authored;
}

TEST_F(Preparation, EachManHasHisPictureAndIdentity) {
    const std::pair<TypeOfMan, SpriteID> pictures[] = {
        {TypeOfMan::ConfusedMan, SpriteID::Man_Confused}, {TypeOfMan::Winner, SpriteID::Man_Winner},
        {TypeOfMan::Loser, SpriteID::Man_Loser},          {TypeOfMan::StrongMan, SpriteID::Man_Strong},
        {TypeOfMan::WeakMan, SpriteID::Man_Weak},         {TypeOfMan::HandyMan, SpriteID::Man_Handy},
        {TypeOfMan::SportsMan, SpriteID::Man_Sports},     {TypeOfMan::SportsFan, SpriteID::Man_SportsFan},
        {TypeOfMan::HappyMan, SpriteID::Man_Happy},       {TypeOfMan::GreedyMan, SpriteID::Man_Greedy},
        {TypeOfMan::RichMan, SpriteID::Man_Rich},
    };
    BaseQuestion question;
    question.Options = {Option(false)};
    session->CurrentQuestion = &question;
    for (const auto& [man, sprite] : pictures) {
        session->SetAnswerButtonForTypeOfMen(man, 0, TypeOfMan::Winner);
        EXPECT_EQ(question.Options[0].Sprite, sprite);
        // The two enums list the men in the same order with a fixed offset of 8, so inserting a
        // man into only one of them breaks this mapping.
        EXPECT_EQ(static_cast<int32_t>(question.Options[0].ID), static_cast<int32_t>(man) + 8);
        EXPECT_EQ(question.Options[0].IsCorrect, man == TypeOfMan::Winner);
    }
    // The value 40 names no man, so the sprite of the last table entry remains. The option still
    // becomes correct, because correctness only compares the man with the target, and both are 40.
    session->SetAnswerButtonForTypeOfMen(static_cast<TypeOfMan>(40), 0, static_cast<TypeOfMan>(40));
    EXPECT_EQ(question.Options[0].Sprite, SpriteID::Man_Rich) << "an unknown man changes only the correctness";
    EXPECT_TRUE(question.Options[0].IsCorrect);
}

TEST_F(Preparation, FiveMenAreAllCorrectInTheMemorisedOrderAndStandShuffled) {
    int standingInOrder = 0;
    VaryUnderSeeds(MenQuestion(QPattern::TouchFiveMen), [&](const BaseQuestion& q) {
        std::map<int32_t, AnswerID> byStep;
        for (const AnswerSpriteHolder& option : q.Options) {
            EXPECT_TRUE(option.IsCorrect);
            ASSERT_TRUE(option.SequenceInfo && option.SequenceInfo->size() == 1);
            const SequenceOfClick& step = option.SequenceInfo->front();
            EXPECT_EQ(step.RequiredClicks, 0);
            EXPECT_EQ(step.ClickOnTime, 0);
            // Keyed by step number, so two men with the same number would overwrite each other and
            // the size check below would find fewer than five.
            byStep[step.SequenceNumber] = option.ID;
        }
        ASSERT_EQ(byStep.size(), 5u);
        std::string memorize = "Quick! Memorize order : ";
        // Rebuilds the sentence from the steps, not from the standing order. With Winner first and
        // Loser second it starts "Quick! Memorize order : 'Winner' , 'Loser'" and ends with a full
        // stop after the fifth name.
        for (int32_t n = 1; n <= 5; ++n) memorize += (n > 1 ? " , '" : "'") + MenNames().at(byStep.at(n)) + "'";
        memorize += ".";
        ASSERT_TRUE(q.IntrosForQuestion && q.IntrosForQuestion->size() == 2);
        EXPECT_EQ(q.IntrosForQuestion->at(0),
                  (IntroForQuestion{"Next question requires fast reaction time. Get ready and touch PLAY.", false, 0,
                                    false}));
        // The 3 is the default memorising time of MenQuestion.
        EXPECT_EQ(q.IntrosForQuestion->at(1), (IntroForQuestion{memorize, true, 3, false}));
        bool inOrder = true;
        for (size_t i = 0; i < q.Options.size(); ++i)
            inOrder = inOrder && q.Options[i].SequenceInfo->front().SequenceNumber == static_cast<int32_t>(i) + 1;
        standingInOrder += inOrder;
    });
    // An even shuffle leaves five men in step order once in 120 times, so fewer than two of the
    // 200 passes are expected. The limit of 20 leaves ample room for chance.
    EXPECT_LT(standingInOrder, kSeeds / 10) << "the men stand shuffled";
}

TEST_F(Preparation, TheMemorisingTimeIsRoundedToEven) {
    // Both 2.5 and 3.5 are exact in a float, so they are true ties and go to the even neighbour, 2
    // and 4. Rounding halves up would give 3 for the first.
    for (const auto& [seconds, rounded] : {std::pair{2.5f, 2.f}, {3.5f, 4.f}, {2.4f, 2.f}}) {
        BaseQuestion question = MenQuestion(QPattern::TouchFiveMen, seconds);
        session->CurrentQuestion = &question;
        session->SetQuestionVariation();
        EXPECT_EQ(question.IntrosForQuestion->at(1).TimerValue, rounded) << seconds;
    }
}

TEST_F(Preparation, OneManIsTheCorrectOneAmongTheFirstFiveAndTheIntroNamesHim) {
    std::set<AnswerID> targets;
    VaryUnderSeeds(MenQuestion(QPattern::TouchOneManQuickly), [&](const BaseQuestion& q) {
        int correct = 0;
        for (const AnswerSpriteHolder& option : q.Options) {
            if (!option.IsCorrect) continue;
            ++correct;
            targets.insert(option.ID);
            // The authored question also has one intro, so counting intros would not show a
            // replacement; the text with the correct man's name does.
            EXPECT_EQ(q.IntrosForQuestion->at(0).IntroText, "5 men will appear on screen. Identify and touch '" +
                                                                MenNames().at(option.ID) +
                                                                "' very quickly. Get ready and touch PLAY.");
        }
        EXPECT_EQ(correct, 1);
        EXPECT_EQ(q.IntrosForQuestion->size(), 1u);
        EXPECT_FALSE(q.Options[0].SequenceInfo) << "no steps for the one-man question";
    });
    // A question holds five men, so more than five different targets show that the men are not
    // always the same five.
    EXPECT_GT(targets.size(), 5u) << "any man can be the one";
}

// ---- the sequential patterns and plain shuffles ------------------------------------------------------

TEST_F(Preparation, SequentialPatternsGenerateTheirSubQuestionsOncePerSet) {
    session->_speedTouchSetter = world.CreateGameObject("Speed")->AddComponent<SpeedTouchSetter>();
    session->_confusionTouchSetter = world.CreateGameObject("Confusion")->AddComponent<ConfusionTouchSetter>();
    for (QPattern pattern : {QPattern::SpeedTouch, QPattern::ConfusionTouch}) {
        BaseQuestion record;
        record.Pattern = pattern;
        record.HasSequentialQuestions = true;
        record.RepeatValue = 5;
        session->CurrentQuestion = &record;
        // A single leftover sub-question has to be replaced, giving five in total and not six.
        session->_sequentialQuestions = {BaseQuestion{}};
        // The first pattern leaves this flag set. Without clearing it, the second pattern would
        // count as a running set and keep the sub-questions of the first.
        session->isSequentialQuestionSet = false;
        session->SetQuestionVariation();
        ASSERT_EQ(session->_sequentialQuestions.size(), 5u);
        EXPECT_TRUE(session->isSequentialQuestionSet);
        EXPECT_EQ(session->currentSequentialQuestionIndex, 0);
        for (const BaseQuestion& sub : session->_sequentialQuestions) {
            EXPECT_EQ(sub.Pattern, pattern);
            EXPECT_EQ(sub.Options.size(), 4u);
        }
        // Takes a copy, because the second call works on the same list. With the flag now set,
        // that call must neither generate new sub-questions nor move the index back from 2 to 0.
        const std::vector<BaseQuestion> generated = session->_sequentialQuestions;
        session->currentSequentialQuestionIndex = 2;
        session->SetQuestionVariation();
        EXPECT_EQ(session->_sequentialQuestions, generated) << "a running set is kept";
        EXPECT_EQ(session->currentSequentialQuestionIndex, 2);
    }
}

TEST_F(Preparation, XYZSecondsShufflesItsOptionsAndOtherPatternsStayAsAuthored) {
    BaseQuestion authored;
    // The offset of 3 turns indexes 0 to 3 into Eye_1 to Eye_4, and only Eye_1 is authored as
    // correct. An option can thus be recognised by its ID wherever it lands.
    for (int i = 0; i < 4; ++i) authored.Options.push_back(Option(i == 0, std::nullopt, static_cast<AnswerID>(i + 3)));
    authored.Pattern = QPattern::XYZSeconds;
    int moved = 0;
    VaryUnderSeeds(authored, [&](const BaseQuestion& q) {
        std::vector<AnswerID> ids;
        for (const AnswerSpriteHolder& option : q.Options) {
            ids.push_back(option.ID);
            EXPECT_EQ(option.IsCorrect, option.ID == AnswerID::Eye_1) << "correctness moves with its option";
        }
        moved += q.Options[0].ID != AnswerID::Eye_1;
        // Sorting removes the effect of the shuffle, so the comparison shows that no option was
        // lost or doubled.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, (std::vector<AnswerID>{AnswerID::Eye_1, AnswerID::Eye_2, AnswerID::Eye_3, AnswerID::Eye_4}));
    });
    // An even shuffle moves Eye_1 away from the front three times in four, about 150 of 200
    // passes, so asking for more than 100 leaves a wide margin.
    EXPECT_GT(moved, kSeeds / 2);

    // The same options under a pattern without a variation must come back equal in every field,
    // order included.
    authored.Pattern = QPattern::TrueFalse;
    VaryUnderSeeds(authored, [&](const BaseQuestion& q) { EXPECT_EQ(q, authored); });
}

}  // namespace
}  // namespace QuestionEngineTests
