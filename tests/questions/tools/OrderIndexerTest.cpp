// The arranging tool: assembling a run from a plan, the order patterns' delay, swapping, and writing a
// catalogue back without losing anything the game reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "questions/CatalogueLoader.h"
#include "questions/tools/OrderIndexer.h"
#include "questions/tools/QuestionsPage.h"

namespace {

using namespace Tavrix::Game;
using namespace Tavrix::Game::Tools;
using Json = nlohmann::ordered_json;

// QuestionType is written only when it is not "Base", so a plain record has just the two keys and
// a test for another type has to name it.
Json Record(std::string text, std::string pattern, std::string type = "Base") {
    Json record{{"Question", std::move(text)}, {"Pattern", std::move(pattern)}};
    if (type != "Base") record["QuestionType"] = type;
    return record;
}

// The records are const here, so the lookup cannot add a missing key: each record passed in must
// already have a Question that is a string.
std::vector<std::string> Texts(const std::vector<Json>& records) {
    std::vector<std::string> texts;
    for (const auto& record : records) texts.push_back(record["Question"]);
    return texts;
}

TEST(OrderIndexer, RunPlanTakesEachCodesNextQuestionInAuthoredOrder) {
    ArrangedCatalogue source;
    // The three patterns are interleaved, so a question's place among its own kind differs from
    // its place in the list: q3 is the fifth record but the third QuestionAnd4Answers.
    source.Questions = {Record("q1", "QuestionAnd4Answers"), Record("m1", "CatchMonkey"),
                        Record("q2", "QuestionAnd4Answers"), Record("odd1", "Hifi", "NoBase"),
                        Record("q3", "QuestionAnd4Answers"), Record("m2", "CatchMonkey")};
    RunPlan plan;
    // Spaces around a code do not matter, so both Q slots draw on the same questions. "ZZ" is
    // expected to bring in odd1, the one record whose type is NoBase.
    plan.indexes = {"Q", " Q ", "M", "ZZ"};
    // The numbers count from 1 within the pattern. With 2, 1, 3 the two Q slots get q2 and then
    // q1, and q3 stays unused because there is no third Q slot.
    plan.Qand4A = {2, 1, 3};  // q2 comes first in the authors' order

    ArrangedCatalogue run;
    // The returned list holds one message for each slot that could not be filled, so an empty one
    // means that all four slots got a question.
    EXPECT_TRUE(AssembleRun(source, plan, run).empty());
    EXPECT_EQ(Texts(run.Questions), (std::vector<std::string>{"q2", "q1", "m1", "odd1"}));
    // sortOrder is the place in the run, counted from 1, and not the place in the source: q2 is
    // the third source record but gets 1.
    EXPECT_EQ(run.Questions[0]["sortOrder"], 1);
    EXPECT_EQ(run.Questions[1]["sortOrder"], 2);

    // Three slots ask for CatchMonkey and the source has two such records. Only the third slot may
    // fail, which also shows that the first run used nothing up: m1 is there to be taken again.
    plan.indexes = {"M", "M", "M"};
    ArrangedCatalogue shortRun;
    const auto missing = AssembleRun(source, plan, shortRun);
    // This has to be an ASSERT, because the next check reads the first element and an empty list
    // has none.
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0], "slot 3 (\"M\"): no CatchMonkey question is left");
}

// "TAf" and "TA" share their beginning but name different patterns, so a code must match as a
// whole and not by prefix. An unknown or empty code gives nullopt instead of a fallback pattern.
TEST(OrderIndexer, CodesFollowTheTable) {
    EXPECT_EQ(PatternOfCode("TAf"), QPattern::TouchAppearOrder5);
    EXPECT_EQ(PatternOfCode("TA"), QPattern::TouchAppearOrder3);
    EXPECT_EQ(PatternOfCode("A"), QPattern::TextAnd4Answers);
    EXPECT_EQ(PatternOfCode("Z"), std::nullopt);
    EXPECT_EQ(PatternOfCode(""), std::nullopt);
}

TEST(OrderIndexer, OrderPatternsWaitForEveryPictureAndHalfASecond) {
    ArrangedCatalogue catalogue;
    auto five = Record("five", "TouchAppearOrder5");
    five["QuestionData_Float"] = {1};
    five["Options"] = Json::array({Json::object(), Json::object(), Json::object(), Json::object(), Json::object()});
    auto quiz = Record("quiz", "QuestionAnd4Answers");
    // The quiz carries a number as well, so the missing delay checked below shows that the pattern
    // decides who gets one, not the presence of QuestionData_Float.
    quiz["QuestionData_Float"] = {3};
    catalogue.Questions = {five, quiz};
    SetOrderWaitTimes(catalogue);
    // Five options at 1 second each, plus the half second, make 5 * 1 + 0.5 = 5.5. The result is
    // read from the catalogue, since the list holds copies of the two records built above.
    EXPECT_DOUBLE_EQ(catalogue.Questions[0]["DelayTimeAfterQuestionShow"].get<double>(), 5.5);
    EXPECT_FALSE(catalogue.Questions[1].contains("DelayTimeAfterQuestionShow"));
}

TEST(OrderIndexer, SwappingClearsTheNumbering) {
    ArrangedCatalogue catalogue;
    catalogue.Questions = {Record("a", "TrueFalse"), Record("b", "TrueFalse"), Record("c", "TrueFalse")};
    // Real numbers are put in first, so that the -1 expected below can only come from the swap. It
    // must reach "b" too, although that record does not move.
    for (int i = 0; i < 3; ++i) catalogue.Questions[static_cast<size_t>(i)]["sortOrder"] = i;
    ASSERT_TRUE(SwapQuestions(catalogue, 0, 2));
    EXPECT_EQ(Texts(catalogue.Questions), (std::vector<std::string>{"c", "b", "a"}));
    for (const auto& record : catalogue.Questions) EXPECT_EQ(record["sortOrder"], -1);
    // Positions count from 0, so with three records 3 is one past the end and the swap is refused
    // with false.
    EXPECT_FALSE(SwapQuestions(catalogue, 0, 3));
}

TEST(OrderIndexer, OnePerPatternKeepsTheFirstOfEachInOrderOfAppearance) {
    ArrangedCatalogue catalogue, test;
    catalogue.Questions = {Record("t1", "TrueFalse"), Record("h1", "Homophone"), Record("t2", "TrueFalse"),
                           Record("m1", "CatchMonkey")};
    OnePerPattern(catalogue, test);
    // t2 is left out as the second TrueFalse, and the rest keep the catalogue's order instead of
    // being sorted by pattern name.
    EXPECT_EQ(Texts(test.Questions), (std::vector<std::string>{"t1", "h1", "m1"}));
}

TEST(OrderIndexer, ListingAndPageNumberEveryQuestion) {
    ArrangedCatalogue catalogue;
    catalogue.Questions = {Record("First?", "TrueFalse"), Record("Second | odd?", "Homophone")};
    catalogue.Questions[1]["Explanation"] = "It was a pun.";
    // The listing is plain text, so the bar in the second question stays as it is; only the page
    // has to escape it.
    EXPECT_EQ(NumberedListing(catalogue), "1)      First?\n\n2)      Second | odd?\n\n");
    // With one question to a level, the second question must open Level 2, which lets two records
    // test the level headings.
    const std::string page = QuestionsPage(catalogue, 1);
    EXPECT_NE(page.find("## Level 2"), std::string::npos);
    // Numbering runs on across levels, so this row starts with 2. The bar in the text gets a
    // backslash, as it would otherwise split the Markdown table cell in two.
    EXPECT_NE(page.find("| 2 | Homophone | Second \\| odd? | It was a pun. |"), std::string::npos);
}

// Rewriting a shipped catalogue in the authors' layout must read back as the very same questions.
TEST(OrderIndexer, RewrittenCataloguesLoadAsTheOriginals) {
    const std::filesystem::path questions = std::filesystem::path(ZONKO_SOURCE_DIR) / "data" / "questions";
    // Each entry directly in the folder is loaded as a catalogue, with no filter on name or
    // extension, so keep other kinds of file out of it.
    for (const auto& entry : std::filesystem::directory_iterator(questions)) {
        SCOPED_TRACE(entry.path().string());
        const auto original = LoadCatalogueFile(entry.path());
        ASSERT_TRUE(original.catalogue);
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        const auto arranged = ReadArrangedCatalogue(text, error);
        ASSERT_TRUE(arranged) << error;
        // The arranged text goes back through the game's own parser, so the comparison is between
        // parsed catalogues, and spacing or layout may differ from the shipped file.
        const auto rewritten = ParseCatalogue(entry.path().string(), ArrangedCatalogueText(*arranged));
        ASSERT_TRUE(rewritten.catalogue) << (rewritten.problems.empty() ? "" : FormatProblem(rewritten.problems[0]));
        EXPECT_EQ(*rewritten.catalogue, *original.catalogue);
    }
}

// A file that cannot be opened gives an empty string and no error here, so the failure shows up
// only in what the caller does with the text.
std::string ShippedText(const std::filesystem::path& relative) {
    std::ifstream in(std::filesystem::path(ZONKO_SOURCE_DIR) / relative);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// EXPECT is used because a gtest ASSERT cannot return from a function with a result. After a
// failed read the caller goes on with an empty catalogue, so further failures may follow from the
// first.
ArrangedCatalogue ShippedCatalogue(const std::string& list) {
    std::string error;
    auto catalogue = ReadArrangedCatalogue(ShippedText("data/questions/" + list + ".json"), error);
    EXPECT_TRUE(catalogue) << list << ": " << error;
    return catalogue ? *catalogue : ArrangedCatalogue{};
}

std::vector<std::string> Patterns(const std::vector<Json>& records) {
    std::vector<std::string> patterns;
    for (const auto& record : records) patterns.push_back(record["Pattern"]);
    return patterns;
}

// The authors' page of the run is made from the shipped list; an edited list needs the page made again
// (docs/authoring.md says how).
TEST(OrderIndexer, TheQuestionsPageIsTheShippedRun) {
    // The page must match to the last character. The level size of 10 is written out here, while
    // TheShippedRunMixesItsPatterns reads it from data/settings.json.
    EXPECT_EQ(QuestionsPage(ShippedCatalogue("single"), 10), ShippedText("docs/questions.md"))
        << "run: build/zonko-arrange page data/questions/single.json --out docs/questions.md";
}

// The test mode's list is the run's first question of every pattern, so an edit of the run that changes
// one of those needs it made again; the run's samples by pattern hold every pattern once.
TEST(OrderIndexer, TheTestListIsTheShippedRunsFirstOfEachPattern) {
    const ArrangedCatalogue run = ShippedCatalogue("single");
    ArrangedCatalogue firsts;
    OnePerPattern(run, firsts);
    // The count relies on Default being the last enumerator and on values running from 0 without
    // gaps. Default itself counts as a pattern that must be played.
    EXPECT_EQ(firsts.Questions.size(), static_cast<size_t>(QPattern::Default) + 1) << "every pattern is played";
    // Whole records are compared, so a change to any field of a pattern's first question makes the
    // test list out of date, not just a change of order.
    EXPECT_EQ(ShippedCatalogue("test").Questions, firsts.Questions)
        << "run: build/zonko-arrange one-per-pattern data/questions/single.json --into data/questions/test.json --fresh";
    std::vector<std::string> samples = Patterns(run.UniqueQuestions), played = Patterns(firsts.Questions);
    // Sorting both lists makes the order of the samples irrelevant, while a pattern sampled twice
    // or left out still fails.
    std::sort(samples.begin(), samples.end());
    std::sort(played.begin(), played.end());
    EXPECT_EQ(samples, played) << "single.json's UniqueQuestions: one sample of every pattern";
}

// The run grows harder level by level, so each pattern comes back; no pattern three times running; and
// a series of balloon tasks, which the session counts apart from the level's end, never closes a level.
TEST(OrderIndexer, TheShippedRunMixesItsPatterns) {
    const ArrangedCatalogue run = ShippedCatalogue("single");
    const std::vector<std::string> patterns = Patterns(run.Questions);
    std::map<std::string, int> count;
    for (const auto& pattern : patterns) ++count[pattern];
    // Only patterns that occur are in the map; one missing altogether is caught by the size check
    // in the test before.
    for (const auto& [pattern, times] : count) EXPECT_GE(times, 3) << pattern;
    // Starting at 2 gives each step two predecessors. The message counts from 1, so i = 2 reports
    // questions 1 to 3.
    for (size_t i = 2; i < patterns.size(); ++i)
        EXPECT_FALSE(patterns[i] == patterns[i - 1] && patterns[i] == patterns[i - 2])
            << "questions " << i - 1 << " to " << i + 1 << " are all " << patterns[i];
    const size_t perLevel = Json::parse(ShippedText("data/settings.json"))["levels"]["noOfQuestionInALevel"];
    // This visits the last question of each full level: with 10 to a level, the indexes 9, 19, 29,
    // which are questions 10, 20, 30. A record without the flag counts as false.
    for (size_t i = perLevel - 1; i < run.Questions.size(); i += perLevel)
        EXPECT_FALSE(run.Questions[i].value("HasSequentialQuestions", false)) << "question " << i + 1 << " ends a level";
}

}  // namespace
