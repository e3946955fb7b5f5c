/*
 * Checks how question catalogues written in JSON are read, reported on and linted. Texts built by
 * Quiz and WithQuestions go through ParseCatalogue, whose result carries a catalogue or a list of
 * problems, and FormatProblem turns a problem into the line an author reads. The CatalogueLint
 * tests work on folders instead: Lint runs CheckCatalogues and splits its output into lines to
 * compare with the expected report. Several tests read fixture folders below kFolder or the game's
 * own data folder, so editing those files can change results here.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/TempFolder.h"
#include "questions/CatalogueLoader.h"
#include "questions/catalogue/CatalogueTestSupport.h"

namespace {

using namespace Tavrix::Game;
using CatalogueTest::kFolder;
using CatalogueTest::Lines;

// A valid quiz record; `extra` adds members to it.
std::string Quiz(std::string_view extra = "") {
    // The closing brace is left off here so that more members can follow the options; the return
    // statement adds it.
    std::string record =
        R"({"Question": "What has keys but can't open a single lock?", "Pattern": "QuestionAnd4Answers",
        "Options": [{"text": "A jailer"}, {"text": "A piano", "IsCorrect": true}, {"text": "A chest"}, {"text": "A car"}])";
    // `extra` is pasted in as raw JSON members without a leading comma. It may repeat a key the
    // record already has, which is how the "written twice" case is made.
    if (!extra.empty()) record += ", " + std::string(extra);
    return record + "}";
}

// Takes the records as text already joined by commas and wraps them in a catalogue with no
// UniqueQuestions, which is an optional list.
std::string WithQuestions(std::string_view records) { return R"({"Questions": [)" + std::string(records) + "]}"; }

// Builds an expected option. Fields not set here keep the defaults of a new AnswerSpriteHolder, so
// comparing with a loaded option also checks that the loader left those fields alone.
AnswerSpriteHolder Option(std::string text, SpriteID sprite, bool correct = false) {
    AnswerSpriteHolder option;
    option.text = std::move(text);
    option.Sprite = sprite;
    option.IsCorrect = correct;
    return option;
}

// Parses one text that uses most kinds of value (lists, nested records, enumeration names, a
// colour, optional data) and compares whole records with ones built by hand. A field that is in
// the JSON but not in the expected record, or the reverse, fails the comparison.
TEST(CatalogueLoader, AValidFileLoadsIntoTheExactRecords) {
    const auto result = ParseCatalogue("good.json", R"({
      "Questions": [
        {"Question": "Which month has 28 days?", "Pattern": "PictureAnd4Answers", "QuestionType": "NoBase",
         "HasTimerValue": true, "TimeForQuestion": 12.5, "QuestionData_Float": [12], "sortOrder": 7,
         "QuestionSprite": [{"text": "May", "Sprite": "Calender", "SecondarySprites": ["Right", "Wrong"],
                             "TextColor": "#FF000080"}],
         "Options": [{"text": "All of them", "Sprite": "AnswerBackGround", "IsCorrect": true},
                     {"text": "February"}, {"text": "None"}, {"text": "June"}]},
        {"Question": "Touch them in the order they appeared.", "Pattern": "TouchAppearOrder3",
         "HasSequenceAnswer": true, "IgnoreClickTime": true, "QuestionData_Float": [1.5],
         "IntrosForQuestion": [{"IntroText": "Watch closely.", "HasTimer": true, "TimerValue": 3, "HideOkButton": true}],
         "Options": [{"Sprite": "Banana", "IsCorrect": true, "SequenceInfo": [{"SequenceNumber": 1, "RequiredClicks": 1}]},
                     {"Sprite": "Bear", "IsCorrect": true, "SequenceInfo": [{"SequenceNumber": 2, "RequiredClicks": 1}]},
                     {"Sprite": "Cube", "IsCorrect": true, "SequenceInfo": [{"SequenceNumber": 3, "RequiredClicks": 1}]}]}
      ],
      "UniqueQuestions": [
        {"Question": "If red comes first, touch blue.", "Pattern": "IfElse",
         "IfElseData": {"QuestionAppear": "Last", "IfFirst": "Second", "IfSecond": "Third"},
         "ObjectsInPreviousData": {"Mode": "NotIn"},
         "Options": [{"Sprite": "Ball_Red", "ID": "Ball_Red"}, {"Sprite": "Ball_Blue"}, {"Sprite": "Ball_Green"}]}
      ]})");
    // Has to be an ASSERT, because the checks below dereference the catalogue. On failure it
    // prints the loader's problems.
    ASSERT_TRUE(result.catalogue) << Lines(result.problems);

    BaseQuestion month;
    month.Question = "Which month has 28 days?";
    month.Pattern = QPattern::PictureAnd4Answers;
    month.QuestionType = QuestionType::NoBase;
    month.HasTimerValue = true;
    month.TimeForQuestion = 12.5f;
    month.QuestionData_Float = {12};
    month.sortOrder = 7;
    // The colour "#FF000080" is read as four hex bytes, red to alpha: FF is 255, 00 is 0 twice,
    // and 80 is 128.
    month.QuestionSprite = {
        {"May", SpriteID::Calender, {SpriteID::Right, SpriteID::Wrong}, Engine::Color::FromBytes(255, 0, 0, 128)}};
    // Three of the options give no Sprite in the JSON, so DummySprite is the value expected for a
    // picture left out.
    month.Options = {Option("All of them", SpriteID::AnswerBackGround, true), Option("February", SpriteID::DummySprite),
                     Option("None", SpriteID::DummySprite), Option("June", SpriteID::DummySprite)};

    BaseQuestion order;
    order.Question = "Touch them in the order they appeared.";
    order.Pattern = QPattern::TouchAppearOrder3;
    order.HasSequenceAnswer = true;
    order.IgnoreClickTime = true;
    order.QuestionData_Float = {1.5f};
    order.IntrosForQuestion = std::vector<IntroForQuestion>{{"Watch closely.", true, 3, true}};
    const SpriteID pictures[] = {SpriteID::Banana, SpriteID::Bear, SpriteID::Cube};
    // Picture i is step i + 1 with one click, so Banana, Bear and Cube become steps 1, 2 and 3.
    // The last value is 0 because the JSON gives just the step number and the clicks.
    for (int32_t i = 0; i < 3; ++i) {
        order.Options.push_back(Option("", pictures[i], true));
        order.Options.back().SequenceInfo = std::vector<SequenceOfClick>{{i + 1, 1, 0}};
    }

    BaseQuestion ifElse;
    ifElse.Question = "If red comes first, touch blue.";
    ifElse.Pattern = QPattern::IfElse;
    ifElse.IfElseData = IfElsePattern{IfElseAppear::Last, OptionOrder::Second, OptionOrder::Third};
    ifElse.ObjectsInPreviousData.Mode = ObjectsInPrevious::NotIn;
    ifElse.Options = {Option("", SpriteID::Ball_Red), Option("", SpriteID::Ball_Blue),
                      Option("", SpriteID::Ball_Green)};
    // The JSON gives an ID to the red ball alone; the other two must keep the default ID even
    // though their sprites are named.
    ifElse.Options[0].ID = AnswerID::Ball_Red;

    // The size is asserted first so that the indexing below stays inside the list.
    ASSERT_EQ(result.catalogue->Questions.size(), 2u);
    // A mismatch is reported as a plain false, without the field that differs, so look through the
    // record's fields one at a time when this fails.
    EXPECT_TRUE(result.catalogue->Questions[0] == month);
    EXPECT_TRUE(result.catalogue->Questions[1] == order);
    ASSERT_EQ(result.catalogue->UniqueQuestions.size(), 1u);
    EXPECT_TRUE(result.catalogue->UniqueQuestions[0] == ifElse);
    EXPECT_EQ(result.catalogue->Questions[0].sortOrder, 7);
    EXPECT_EQ(result.catalogue->Questions[1].sortOrder, -1) << "a field left out keeps the new record's default";
    EXPECT_FALSE(result.catalogue->Questions[0].Options[0].SequenceInfo) << "an absent step list stays absent";
}

// One broken record, placed second in the file after a valid one: its single problem.
struct BrokenRecord {
    // Printed with each failed check, to tell which row of the table broke.
    const char* name;
    std::string record;
    // The full path inside the record, with list indexes from 0, such as
    // QuestionSprite[0].TextColor. It is empty when the record as a whole is wrong.
    std::string field;
    // Searched for inside the reported message, so a row may give just the part that matters.
    std::string message;
};

// Each row has to cause exactly one problem, so most start from the valid Quiz record and add a
// single fault. Some rows with a faulty field also lack the options their pattern needs, such as
// "steps from 1" with its one option. They still expect one problem, because the pattern's rules
// are not applied to a record whose fields could not be read.
const BrokenRecord kBrokenRecords[] = {
    {"unknown key", Quiz(R"("Optoins": [])"), "Optoins", "unknown field (did you mean Options?)"},
    {"text for a whole number", Quiz(R"("RepeatValue": "3")"), "RepeatValue", R"(must be a whole number, found "3")"},
    {"fraction for a whole number", Quiz(R"("WaitTimeAfterAnswer": 1.5)"), "WaitTimeAfterAnswer",
     "must be a whole number, found 1.5"},
    {"negative count", Quiz(R"("WaitTimeAfterAnswer": -2)"), "WaitTimeAfterAnswer", "must not be negative, found -2"},
    {"number beyond 32 bits", Quiz(R"("sortOrder": 3000000000)"), "sortOrder", "does not fit a 32-bit whole number"},
    {"truth value for a number", Quiz(R"("TimeForQuestion": true)"), "TimeForQuestion", "must be a number, found true"},
    {"number for a truth value", Quiz(R"("AllowMultipleAnswers": 1)"), "AllowMultipleAnswers",
     "must be true or false, found 1"},
    {"unknown enumeration name", Quiz(R"("QuestionType": "Basic")"), "QuestionType",
     R"("Basic" is not among the QuestionType names (did you mean Base?))"},
    {"enumeration by number", Quiz(R"("QuestionType": 1)"), "QuestionType",
     "QuestionType values are written by name, found 1"},
    {"misspelt pattern", R"({"Question": "Which one?", "Pattern": "PictureAnd4Answer"})", "Pattern",
     R"("PictureAnd4Answer" is not among the pattern names (did you mean PictureAnd4Answers?))"},
    {"missing pattern", R"({"Question": "Which one?"})", "Pattern", "missing: every question names its pattern"},
    {"bad colour", Quiz(R"("QuestionSprite": [{"TextColor": "red"}])"), "QuestionSprite[0].TextColor",
     R"(must be a colour "#RRGGBBAA", found "red")"},
    {"nested enumeration", Quiz(R"("QuestionSprite": [{"SecondarySprites": ["Right", "Rihgt"]}])"),
     "QuestionSprite[0].SecondarySprites[1]", R"("Rihgt" is not among the SpriteID names (did you mean Right?))"},
    {"negative intro timer", Quiz(R"("IntrosForQuestion": [{"TimerValue": -1}])"), "IntrosForQuestion[0].TimerValue",
     "must not be negative"},
    {"steps from 1",
     R"({"Question": "Steps", "Pattern": "MemorizeOrder", "Options": [{"SequenceInfo": [{"SequenceNumber": 0}]}]})",
     "Options[0].SequenceInfo[0].SequenceNumber", "must be at least 1, found 0"},
    {"a list that is not one", Quiz(R"("QuestionData_Int": 4)"), "QuestionData_Int", "must be a list [ … ], found 4"},
    {"a record that is not an object", "[1, 2]", "", "must be an object { … }, found a list"},
    {"a key written twice", Quiz(R"("Pattern": "QuestionAnd4Answers")"), "Pattern", "written twice in the same object"},
    {"a pattern's needs",
     R"({"Question": "Two sides to every story", "Pattern": "TrueFalse", "Options": [{"text": "True", "IsCorrect": true}]})",
     "Options", "TrueFalse needs exactly 2 options, found 1"},
};

TEST(CatalogueLoader, EachKindOfProblemNamesFilePositionTextAndField) {
    for (const auto& broken : kBrokenRecords) {
        // The valid record in front makes the broken one number 2, which shows that positions
        // count from 1 and that the fault is not blamed on its neighbour.
        const auto result = ParseCatalogue("broken.json", WithQuestions(Quiz() + ", " + broken.record));
        EXPECT_FALSE(result.catalogue) << broken.name;
        // An ASSERT ends the whole test, so after one row with the wrong number of problems the
        // later rows are not run.
        ASSERT_EQ(result.problems.size(), 1u) << broken.name << ":\n" << Lines(result.problems);
        const CatalogueProblem& problem = result.problems[0];
        EXPECT_EQ(problem.file, "broken.json") << broken.name;
        EXPECT_EQ(problem.list, CatalogueList::Questions) << broken.name;
        EXPECT_EQ(problem.position, 2) << broken.name;
        EXPECT_EQ(problem.field, broken.field) << broken.name;
        EXPECT_NE(problem.message.find(broken.message), std::string::npos) << broken.name << ": " << problem.message;
    }
    // The table does not check questionText, as some of its records have no text. This one does,
    // and the problem must carry it in full; shortening it is left to FormatProblem.
    const auto result = ParseCatalogue("broken.json", WithQuestions(Quiz() + ", " + Quiz(R"("Optoins": [])")));
    EXPECT_EQ(result.problems.at(0).questionText, "What has keys but can't open a single lock?");
}

// Faults outside the records are reported with CatalogueList::None and position 0, the values that
// mean "no question".
TEST(CatalogueLoader, ProblemsOfTheFileItselfHaveNoPosition) {
    const std::pair<std::string, std::string> cases[] = {
        {"[]", "a catalogue is an object"},
        {"{}", "missing: a catalogue needs its list of questions"},
        {R"({"Questions": []})", "the list is empty"},
        {R"({"Questions": {}})", "must be a list [ … ], found an object"},
        {WithQuestions(Quiz()).replace(0, 1, R"({"UniqueQuestion": [], )"),
         "unknown field (did you mean UniqueQuestions?)"},
        {"{\n  \"Questions\": [\n    {\"Question\": \"x\",}\n  ]\n}", "line 3, column 22: syntax error"},
        {"", "line 1, column 1: syntax error"},
    };
    for (const auto& [text, message] : cases) {
        const auto result = ParseCatalogue("file.json", text);
        EXPECT_FALSE(result.catalogue) << text;
        // One fault gives one problem: a catalogue that is not an object, for example, is not also
        // reported for its missing Questions.
        ASSERT_EQ(result.problems.size(), 1u) << text << "\n" << Lines(result.problems);
        EXPECT_EQ(result.problems[0].list, CatalogueList::None) << text;
        EXPECT_EQ(result.problems[0].position, 0) << text;
        EXPECT_NE(result.problems[0].message.find(message), std::string::npos)
            << text << ": " << result.problems[0].message;
    }
}

TEST(CatalogueLoader, EveryProblemIsReportedInFileOrder) {
    // Questions 1 and 3 are valid and 2 and 4 are not, so the expected positions show that valid
    // records are counted too. Both lists and the top level hold faults, which shows that reading
    // goes on after the first one.
    const std::string text = R"({"Questions": [)" + Quiz() + ", " +
                             R"({"Question": "Two wrongs", "Pattern": "TrueFalse", "RepeatValue": -1, "Colour": 3}, )" +
                             Quiz() + ", " +
                             R"({"Question": "Three options", "Pattern": "Homophone", "Options": [{}, {}, {}]})" +
                             R"(], "UniqueQuestions": [)" + Quiz(R"("sortOrder": "first")") + R"(], "Notes": "none"})";
    const auto result = ParseCatalogue("many.json", text);
    EXPECT_FALSE(result.catalogue);
    // Reduces each problem to where it is, leaving out the message, so that one comparison checks
    // number, order and place together.
    std::vector<std::tuple<CatalogueList, int32_t, std::string>> where;
    for (const auto& p : result.problems) where.emplace_back(p.list, p.position, p.field);
    using L = CatalogueList;
    // Notes is the last key in the text but comes first here, since problems of the file itself go
    // before those of its questions. Question 2 has no options although TrueFalse needs two; that
    // is not listed, because its unreadable fields keep the pattern's rules from running. Question
    // 4 reads well, so the rules do run and report five problems.
    const std::vector<std::tuple<CatalogueList, int32_t, std::string>> expected = {
        {L::None, 0, "Notes"},           {L::Questions, 2, "RepeatValue"}, {L::Questions, 2, "Colour"},
        {L::Questions, 4, "Options"},     // three options for a pair
        {L::Questions, 4, "Options"},     // none of them correct
        {L::Questions, 4, "Options[0]"},  // and none shows anything
        {L::Questions, 4, "Options[1]"}, {L::Questions, 4, "Options[2]"},  {L::UniqueQuestions, 1, "sortOrder"},
    };
    EXPECT_EQ(where, expected) << Lines(result.problems);
}

TEST(CatalogueLoader, AKeyWrittenTwiceIsFoundInItsRecord) {
    // The 7 and the empty list are not objects, so they make the first two problems, yet they
    // still take positions 1 and 2. The valid quiz is question 3, and the record with the repeated
    // key must be found as question 4.
    const std::string text = R"({"Questions": [7, [], )" + Quiz() + ", " +
                             Quiz(R"("QuestionSprite": [{"text": "a", "text": "b"}])") + "]}";
    const auto result = ParseCatalogue("twice.json", text);
    ASSERT_EQ(result.problems.size(), 3u) << Lines(result.problems);
    // The field is given as the bare key `text`, not as a path through QuestionSprite[0].
    EXPECT_EQ(FormatProblem(result.problems[2]),
              R"(twice.json: question 4 ("What has keys but…"): field text: written twice in the same object; only the )"
              "last one would count");
}

// The same pattern in Questions is no clash, which the first Quiz() shows: the limit holds within
// UniqueQuestions. The later record gets the problem, and its message points back to the earlier
// one by position.
TEST(CatalogueLoader, APatternHasOneUniqueSample) {
    const auto result = ParseCatalogue(
        "unique.json", R"({"Questions": [)" + Quiz() + R"(], "UniqueQuestions": [)" + Quiz() + ", " + Quiz() + "]}");
    // The three records also share one question text, and ParseCatalogue does not object. Repeated
    // texts are refused by the lint command instead.
    ASSERT_EQ(result.problems.size(), 1u) << Lines(result.problems);
    EXPECT_EQ(result.problems[0].list, CatalogueList::UniqueQuestions);
    EXPECT_EQ(result.problems[0].position, 2);
    EXPECT_EQ(result.problems[0].message,
              "unique question 1 is already the sample of QuestionAnd4Answers; only the first is used");
}

// Parts with nothing to say are left out of the line: no question number for position 0, no quotes
// for an empty text and no "field" for an empty path.
TEST(CatalogueLoader, AProblemReadsAsOneLine) {
    // Long texts are cut at the end of a word. "Camels cross it, but" keeps 20 characters, while
    // "What has keys but" stops at 17 because the next word would bring it to 23. The accented
    // text is cut after 18 characters, which take 23 bytes in UTF-8, so the length is counted in
    // characters and not in bytes.
    const std::pair<CatalogueProblem, std::string> cases[] = {
        {{"data/questions/single.json", CatalogueList::Questions, 12, "What has keys but can't open a single lock?",
          "Options", "QuestionAnd4Answers needs exactly 4 options, found 3"},
         R"(data/questions/single.json: question 12 ("What has keys but…"): field Options: QuestionAnd4Answers needs exactly 4 options, found 3)"},
        {{"u.json", CatalogueList::UniqueQuestions, 2, "Short and sweet", "Pattern", "twice"},
         R"(u.json: unique question 2 ("Short and sweet"): field Pattern: twice)"},
        {{"q.json", CatalogueList::Questions, 3, "", "", "must be an object"}, "q.json: question 3: must be an object"},
        {{"q.json", CatalogueList::None, 0, "", "Notes", "unknown field"}, "q.json: field Notes: unknown field"},
        {{"q.json", CatalogueList::Questions, 1, "Ünïcödé çharacters éverywhere in this one", "Question", "x"},
         R"(q.json: question 1 ("Ünïcödé çharacters…"): field Question: x)"},
        {{"q.json", CatalogueList::Questions, 1, "Camels cross it, but nobody orders it", "Question", "x"},
         R"(q.json: question 1 ("Camels cross it, but…"): field Question: x)"},
    };
    for (const auto& [problem, line] : cases) EXPECT_EQ(FormatProblem(problem), line);
}

// A file that cannot be opened comes back as an ordinary problem that names the path, so callers
// handle it like faulty content.
TEST(CatalogueLoader, AMissingFileIsAProblem) {
    const auto result = LoadCatalogueFile(kFolder + "/no_such_catalogue.json");
    EXPECT_FALSE(result.catalogue);
    ASSERT_EQ(result.problems.size(), 1u);
    EXPECT_EQ(FormatProblem(result.problems[0]), kFolder + "/no_such_catalogue.json: cannot be read (is it there?)");
}

TEST(CatalogueLoader, TheShippedCataloguesAreValid) {
    // The folder macro has to expand to a string literal, since "/data" is joined to it at compile
    // time.
    const auto result = LoadGameCatalogues(ZONKO_SOURCE_DIR "/data");
    ASSERT_TRUE(result.catalogues) << Lines(result.problems);
    EXPECT_FALSE(result.catalogues->Questions.Questions.empty());
    EXPECT_FALSE(result.catalogues->TestQuestions.Questions.empty());
    EXPECT_EQ(result.catalogues->MultiplayerQuestions.Questions.size() % 5, 0u) << "a match plays a set of five";
}

// Loading is all or nothing: a problem in multiplayer.json alone leaves `catalogues` empty, so the
// game cannot start with some of its lists.
TEST(CatalogueLoader, ABrokenGameCatalogueLoadsNone) {
    const auto result = LoadGameCatalogues(kFolder + "/lint_data");
    EXPECT_FALSE(result.catalogues);
    ASSERT_EQ(result.problems.size(), 1u) << Lines(result.problems);
    EXPECT_EQ(result.problems[0].file, kFolder + "/lint_data/questions/multiplayer.json");
}

// ---- the lint command --------------------------------------------------------------------------------

struct LintRun {
    // What CheckCatalogues returns: 0 when there are no problems, 1 when there are some.
    int status;
    std::vector<std::string> lines;
};

// Runs the check inside the test process and captures its report through a string stream, so no
// separate program has to be started.
LintRun Lint(const std::string& dir) {
    std::ostringstream out;
    const int status = CheckCatalogues(dir, out);
    LintRun run{status, {}};
    std::istringstream lines(out.str());
    // The newline that ends the report adds no empty last entry, because getline fails once
    // nothing is left to read.
    for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
    return run;
}

TEST(CatalogueLint, TheGamesDataFolderPasses) {
    const auto games = LoadGameCatalogues(ZONKO_SOURCE_DIR "/data");
    ASSERT_TRUE(games.catalogues);
    // The expected number is counted from the loaded catalogues, unique questions included, so
    // adding questions does not break this test. The number of files is fixed at 3 in the expected
    // line.
    const size_t questions =
        games.catalogues->Questions.Questions.size() + games.catalogues->Questions.UniqueQuestions.size() +
        games.catalogues->TestQuestions.Questions.size() + games.catalogues->TestQuestions.UniqueQuestions.size() +
        games.catalogues->MultiplayerQuestions.Questions.size() +
        games.catalogues->MultiplayerQuestions.UniqueQuestions.size();
    const auto run = Lint(ZONKO_SOURCE_DIR "/data");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.lines, std::vector<std::string>{"Catalogues: 3 files, " + std::to_string(questions) +
                                                  " questions, no problems."});
}

TEST(CatalogueLint, EveryProblemGetsALineAndTheSummaryCountsThem) {
    const auto run = Lint(kFolder + "/lint_mixed");
    EXPECT_EQ(run.status, 1);
    const std::string file = kFolder + "/lint_mixed/broken.json";
    // The summary counts the files checked and the files with problems separately: two were read,
    // and both problems are in broken.json.
    const std::vector<std::string> expected = {
        file + R"(: question 1 ("Which weighs more?"): field Options: exactly one option must be correct, found 0)",
        file + R"(: question 2 ("Is this true?"): field Optoins: unknown field (did you mean Options?))",
        "Catalogues: 2 files, 2 problems in 1 file.",
    };
    EXPECT_EQ(run.lines, expected);
}

// What the game would play but an author must fix: each named by file, position and field.
TEST(CatalogueLint, ContentAPlayerWouldTripOverIsRefused) {
    const auto run = Lint(kFolder + "/lint_content");
    EXPECT_EQ(run.status, 1);
    const std::string file = kFolder + "/lint_content/content.json";
    // The first and third of these rules belong to the lint alone: Quiz() has no Explanation and
    // its text is repeated in the tests above, yet ParseCatalogue takes it. Questions are numbered
    // from 1, but options from 0, so Options[3] is the fourth option and "option 0" the first.
    const std::vector<std::string> expected = {
        file + R"(: question 2 ("What can you hold…"): field Explanation: missing: every question says why it was a trick)",
        file + R"(: question 3 ("Which weighs more: a…"): field Options[3].text: "The bricks" is already the label of option 0)",
        file + R"(: question 4 ("How many months have…"): field Question: the same text as question 1)",
        "Catalogues: 1 file, 3 problems in 1 file.",
    };
    EXPECT_EQ(run.lines, expected);
}

// A match plays five in a row from any start 0, 5, … 160, so a two-player list with a short last set, or
// one that stops before question 165, would leave a match unplayable.
TEST(CatalogueLint, ATwoPlayerListHoldsWholeSetsOfFiveUpToTheLastStart) {
    TempFolder folder;
    // Writes a list of `count` valid questions over the one from the call before, so that its
    // length is the only thing that varies.
    const auto writeList = [&](size_t count) {
        std::string records;
        // Doubled braces are fmt's way of writing a literal brace. The single pairs take the
        // comma, which is empty before the first record, and the number in the text. That number
        // keeps the texts different, since the lint refuses a repeated one.
        for (size_t i = 0; i < count; ++i)
            records += fmt::format(R"({}{{"Question": "Question {}", "Explanation": "Numbered.", "Pattern": "TrueFalse",
                "Options": [{{"text": "True", "IsCorrect": true}}, {{"text": "False"}}]}})",
                                   i ? "," : "", i + 1);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Lint reads it.
        std::ofstream(folder.path() / "multiplayer.json") << WithQuestions(records);
    };
    // generic_string gives forward slashes on every platform, matching the paths in the report.
    const std::string file = (folder.path() / "multiplayer.json").generic_string();
    const std::string shortOf165 = " questions end before the last set a match may draw (questions 161 to 165)";
    // 163 is 32 sets and 3 over, and also stops before 165, so both rules speak. 160 is 32 full
    // sets, but the last start needs questions 161 to 165. 167 is 33 sets and 2 over and reaches
    // past 165, so just the remainder is reported.
    const std::pair<size_t, std::vector<std::string>> cases[] = {
        {163, {file + ": field Questions: 163 questions are not a whole number of sets of 5 (3 left over)",
               file + ": field Questions: 163" + shortOf165, "Catalogues: 1 file, 2 problems in 1 file."}},
        {160, {file + ": field Questions: 160" + shortOf165, "Catalogues: 1 file, 1 problem in 1 file."}},
        {167, {file + ": field Questions: 167 questions are not a whole number of sets of 5 (2 left over)",
               "Catalogues: 1 file, 1 problem in 1 file."}},
    };
    for (const auto& [count, lines] : cases) {
        writeList(count);
        const auto refused = Lint(folder.path().string());
        EXPECT_EQ(refused.lines, lines);
        EXPECT_EQ(refused.status, 1);
    }
    // 165 is exactly 33 sets and ends with the last start's set, the shortest list that passes.
    writeList(165);
    EXPECT_EQ(Lint(folder.path().string()).status, 0);
}

TEST(CatalogueLint, ADataFolderMustHoldTheGamesCatalogues) {
    const auto run = Lint(kFolder + "/lint_data");
    EXPECT_EQ(run.status, 1);
    // A catalogue the game needs is reported under the path where it should be, and it counts as
    // the one file with a problem.
    const std::vector<std::string> expected = {
        kFolder + "/lint_data/questions/multiplayer.json: missing: the game loads this catalogue",
        "Catalogues: 2 files, 1 problem in 1 file.",
    };
    EXPECT_EQ(run.lines, expected);
}

TEST(CatalogueLint, AMissingFolderFails) {
    const auto run = Lint(kFolder + "/no_such_folder");
    EXPECT_EQ(run.status, 1);
    // The problem belongs to the folder and not to a file, so the summary leaves out its "in 1
    // file" ending.
    const std::vector<std::string> expected = {kFolder + "/no_such_folder: no such folder",
                                               "Catalogues: 0 files, 1 problem."};
    EXPECT_EQ(run.lines, expected);
}

// Text no author writes: each is refused with its line and column before any record is read.
TEST(CatalogueLoader, HostileTextIsAProblemAtItsLineAndColumn) {
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    // Both numbers are beyond the range of a double. They are refused while the text is parsed, so
    // RepeatValue gets this message and not the one about whole numbers.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n  \"Questions\": " + deep + "\n}", "line 2, column 79: nested deeper than 64 levels"},
        {WithQuestions(Quiz(R"("TimeForQuestion": 1e999)")), "the number 1e999 is too large"},
        {WithQuestions(Quiz(R"("RepeatValue": -1e400)")), "the number -1e400 is too large"},
    };
    for (const auto& [text, message] : cases) {
        const auto result = ParseCatalogue("file.json", text);
        ASSERT_EQ(result.problems.size(), 1u) << Lines(result.problems);
        const std::string line = FormatProblem(result.problems[0]);
        // A line that goes straight from the file name to "line" shows that the problem carries no
        // question number.
        EXPECT_TRUE(line.starts_with("file.json: line ")) << line;
        EXPECT_NE(line.find(message), std::string::npos) << line;
    }
}

}  // namespace
