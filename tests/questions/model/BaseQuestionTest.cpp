/*
 * Checks the lookups a question record offers over its options and number lists, and the values a
 * new record starts with. Step lookups walk the options in order, so the order in which a test
 * lists them decides the result. The records are built by hand and need no engine or scene.
 */
#include <gtest/gtest.h>

#include "questions/BaseQuestion.h"

namespace {

AnswerSpriteHolder OptionWithSteps(std::vector<SequenceOfClick> steps) {
    AnswerSpriteHolder option;
    option.SequenceInfo = std::move(steps);
    return option;
}

TEST(QuestionRecord, StepLookupWalksOptionsInOrderAndTakesTheFirstMatch) {
    BaseQuestion q;
    // Step 1 occurs twice, with 7 clicks and with 3. The walk passes step 2, then meets the 7
    // first.
    q.Options = {OptionWithSteps({{2, 1, 0}, {1, 7, 0}}), OptionWithSteps({{1, 3, 0}})};
    const SequenceOfClick* step = q.GetCurrentSequence(1);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->RequiredClicks, 7) << "the first option's step 1";
    EXPECT_EQ(q.GetCurrentSequence(5), nullptr);
}

TEST(QuestionRecord, TheHighestStepStopsAtTheFirstOptionWithoutASequenceList) {
    BaseQuestion q;
    q.Options = {OptionWithSteps({{1, 1, 0}, {3, 1, 0}}), OptionWithSteps({{2, 1, 0}})};
    EXPECT_EQ(q.GetMaximumSequence(), 3);
    // The new front option has no list at all, so the walk ends before it reaches step 3 and the
    // result is 0.
    q.Options.insert(q.Options.begin(), AnswerSpriteHolder{});
    EXPECT_EQ(q.GetMaximumSequence(), 0);
    q.Options.front().SequenceInfo = std::vector<SequenceOfClick>{};
    EXPECT_EQ(q.GetMaximumSequence(), 3) << "an empty list does not stop the walk";
}

TEST(QuestionRecord, DataMaximaIgnoreNegativeEntries) {
    // The maximum starts from 0, so {-2, -1} gives 0 rather than -1, the same as an empty list.
    const std::pair<std::vector<float>, float> cases[] = {{{-2, -1}, 0}, {{}, 0}, {{0.5f, 3, 2}, 3}};
    for (const auto& [data, expected] : cases) {
        BaseQuestion q;
        q.QuestionData_Float = data;
        EXPECT_EQ(q.GetMaximumFloatData(), expected);
    }
    BaseQuestion q;
    q.QuestionData_Int = {-4, 9, 2};
    EXPECT_EQ(q.GetMaximumIntData(), 9);
}

TEST(QuestionRecord, ANewRecordHasTheAuthorsDefaults) {
    const BaseQuestion q;
    EXPECT_EQ(q.sortOrder, -1);
    EXPECT_FALSE(q.IntrosForQuestion.has_value());
    EXPECT_FALSE(q.IfElseData.has_value());
    EXPECT_TRUE(q.Options.empty());
}

}  // namespace
