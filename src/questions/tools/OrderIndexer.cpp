/*
 * Reads a question catalogue as raw JSON records, rearranges or edits them, and writes them back
 * as text. ReadArrangedCatalogue fills the two lists, the operations work on Questions alone, and
 * ArrangedCatalogueText prints both lists. AssembleRun is the largest step: it sorts record
 * positions into groups, orders some of them by the plan, then fills each slot from the matching
 * group without using a record twice. PatternOf decides the pattern wherever one is needed, so
 * grouping, numbering and sampling agree.
 */
#include "questions/tools/OrderIndexer.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include <fmt/format.h>

#include "foundation/EnumUtil.h"

namespace Tavrix::Game::Tools {

using Json = nlohmann::ordered_json;
using Tavrix::Core::Extension::EnumUtil::ToString;
using Tavrix::Core::Extension::EnumUtil::TryParse;

namespace {

struct CodeRow {
    std::string_view code;
    QPattern pattern;
};

// Codes are compared whole and by case, so "T", "TA" and "TAf" are three different rows. Keep the
// size equal to the number of rows: a spare element would have an empty code, which a blank slot
// would match.
constexpr std::array<CodeRow, 18> kCodes{{
    {"M", QPattern::CatchMonkey},         {"C", QPattern::ConfusionTouch},     {"H", QPattern::Homophone},
    {"E", QPattern::IfElse},              {"O", QPattern::ObjectInPrevious},   {"P", QPattern::PictureAnd4Answers},
    {"Q", QPattern::QuestionAnd4Answers}, {"F", QPattern::SlowFast},           {"S", QPattern::SpeedTouch},
    {"Y", QPattern::TestYourSight},       {"TA", QPattern::TouchAppearOrder3}, {"TAf", QPattern::TouchAppearOrder5},
    {"TF", QPattern::TouchFiveMen},       {"TO", QPattern::TouchOneManQuickly}, {"X", QPattern::XYZSeconds},
    {"T", QPattern::TrueFalse},           {"B", QPattern::SmallestAndBiggest}, {"A", QPattern::TextAnd4Answers},
}};

// A record's pattern as the loader reads it: CatchMonkey when the field is absent.
QPattern PatternOf(const Json& record) {
    QPattern pattern = QPattern::CatchMonkey;
    if (const auto it = record.find("Pattern"); it != record.end() && it->is_string())
        TryParse(it->get_ref<const std::string&>(), pattern);
    return pattern;
}

bool IsNoBase(const Json& record) {
    const auto it = record.find("QuestionType");
    return it != record.end() && it->is_string() && *it == "NoBase";
}

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep; going on would call substr with npos, which
    // throws.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// A pattern group in the order the run takes its questions: positions into the source list.
using Group = std::vector<size_t>;

// Gives the group's questions sortOrder = positions[i] + offset and orders the group by it; questions
// the list has no position for keep their order after the numbered ones.
void OrderGroup(Group& group, std::vector<Json>& records, const std::vector<int32_t>& positions, int32_t offset) {
    // Keyed by record position, not by place in the group, because the sort moves the places. The
    // 64-bit key lets INT64_MAX stand after every 32-bit order.
    std::map<size_t, int64_t> key;
    for (size_t i = 0; i < group.size(); ++i) {
        if (i < positions.size()) {
            const int32_t order = positions[i] + offset;
            records[group[i]]["sortOrder"] = order;
            key[group[i]] = order;
        } else {
            key[group[i]] = INT64_MAX;
        }
    }
    // Stable, so equal keys keep catalogue order. For the group {4, 9, 12} with positions {3, 1}
    // and offset -1, records 4 and 9 get 2 and 0, and the group becomes {9, 4, 12}.
    std::stable_sort(group.begin(), group.end(), [&key](size_t a, size_t b) { return key[a] < key[b]; });
}

// ---- the authors' layout ---------------------------------------------------------------------------------

// One value on one line, with a space after every colon and comma.
std::string Inline(const Json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, item] : value.items()) {
            // Dumping the key as a JSON value adds its quotes and escapes.
            out += fmt::format("{}{}: {}", first ? "" : ", ", Json(key).dump(), Inline(item));
            first = false;
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < value.size(); ++i) out += (i ? ", " : "") + Inline(value[i]);
        return out + "]";
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::strict);
}

// The empty check matters because all_of is true for an empty list; without it "[]" would be
// spread over two lines.
bool HoldsObjects(const Json& value) {
    return value.is_array() && !value.empty() &&
           std::all_of(value.begin(), value.end(), [](const Json& item) { return item.is_object(); });
}

void WriteRecord(const Json& record, std::string& out) {
    out += "    {\n";
    size_t field = 0;
    for (const auto& [key, value] : record.items()) {
        out += fmt::format("      {}: ", Json(key).dump());
        if (HoldsObjects(value)) {
            out += "[\n";
            for (size_t i = 0; i < value.size(); ++i)
                out += fmt::format("        {}{}\n", Inline(value[i]), i + 1 < value.size() ? "," : "");
            out += "      ]";
        } else {
            out += Inline(value);
        }
        // The count goes up before the comparison, so the last field gets no comma, which JSON
        // would reject.
        out += ++field < record.size() ? ",\n" : "\n";
    }
    out += "    }";
}

void WriteList(std::string_view name, const std::vector<Json>& records, bool last, std::string& out) {
    out += fmt::format("  \"{}\": [", name);
    for (size_t i = 0; i < records.size(); ++i) {
        out += i ? ",\n" : "\n";
        WriteRecord(records[i], out);
    }
    // An empty list closes on its own line as "[]".
    out += records.empty() ? "]" : "\n  ]";
    out += last ? "\n" : ",\n";
}

}  // namespace

std::optional<QPattern> PatternOfCode(std::string_view code) {
    for (const auto& row : kCodes)
        if (row.code == code) return row.pattern;
    return std::nullopt;
}

std::optional<ArrangedCatalogue> ReadArrangedCatalogue(std::string_view text, std::string& error) {
    Json file;
    try {
        file = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        error = e.what();
        return std::nullopt;
    }
    if (!file.is_object()) {
        error = "the catalogue is not a JSON object";
        return std::nullopt;
    }
    ArrangedCatalogue catalogue;
    for (auto [name, list] : {std::pair{"Questions", &catalogue.Questions},
                              std::pair{"UniqueQuestions", &catalogue.UniqueQuestions}}) {
        const auto it = file.find(name);
        // A list the file lacks stays empty and is no error; one of another type is.
        if (it == file.end()) continue;
        if (!it->is_array()) {
            error = fmt::format("\"{}\" is not a list", name);
            return std::nullopt;
        }
        list->assign(it->begin(), it->end());
    }
    return catalogue;
}

std::string ArrangedCatalogueText(const ArrangedCatalogue& catalogue) {
    std::string out = "{\n";
    WriteList("Questions", catalogue.Questions, false, out);
    WriteList("UniqueQuestions", catalogue.UniqueQuestions, true, out);
    return out + "}\n";
}

std::vector<std::string> AssembleRun(const ArrangedCatalogue& source, const RunPlan& plan, ArrangedCatalogue& target) {
    // A copy: the new sortOrder values reach the target's records while the source stays as it was
    // read.
    std::vector<Json> records = source.Questions;
    std::map<QPattern, Group> groups;
    Group noBase;
    for (size_t i = 0; i < records.size(); ++i) {
        groups[PatternOf(records[i])].push_back(i);
        // A NoBase record is in two groups, its pattern's and this one, so both a pattern code and
        // an unknown code can reach it.
        if (IsNoBase(records[i])) noBase.push_back(i);
    }
    // The NoBase group must come last: where a record is in two ordered groups, the sortOrder from
    // uniqueIndex replaces the one its pattern gave it. Its place within the pattern group is
    // already settled by then.
    OrderGroup(groups[QPattern::QuestionAnd4Answers], records, plan.Qand4A, 0);
    OrderGroup(groups[QPattern::TrueFalse], records, plan.TrueFalse, 0);
    OrderGroup(groups[QPattern::Homophone], records, plan.Homofon, -1);
    OrderGroup(groups[QPattern::PictureAnd4Answers], records, plan.Picand4A, -1);
    OrderGroup(noBase, records, plan.uniqueIndex, -1);

    // Shared by all groups, so that a record taken through one is passed over in the other.
    std::set<size_t> used;
    const auto takeNext = [&used](const Group& group) -> std::optional<size_t> {
        for (size_t index : group)
            if (used.insert(index).second) return index;
        return std::nullopt;
    };
    std::vector<std::string> missing;
    for (size_t slot = 0; slot < plan.indexes.size(); ++slot) {
        const std::string code = Trimmed(plan.indexes[slot]);
        const auto pattern = PatternOfCode(code);
        // A pattern with no questions gets an empty group here and so ends up in the missing list.
        // With codes Q, Q, zz and a single Q question, slot 1 is filled, slot 2 is reported and zz
        // takes the first free NoBase question.
        const auto taken = takeNext(pattern ? groups[*pattern] : noBase);
        if (taken) {
            target.Questions.push_back(records[*taken]);
            continue;
        }
        // A slot without a question leaves no gap in the target: later questions move up, while
        // the message keeps the slot's own number, counted from 1.
        missing.push_back(fmt::format("slot {} (\"{}\"): no {} question is left", slot + 1, code,
                                      pattern ? std::string(ToString(*pattern)) : std::string("NoBase")));
    }
    return missing;
}

void NumberQuestionAndFourAnswers(ArrangedCatalogue& catalogue, const std::vector<int32_t>& positions) {
    size_t i = 0;
    for (auto& record : catalogue.Questions) {
        if (PatternOf(record) != QPattern::QuestionAnd4Answers) continue;
        // Positions count from 1 here, so 5 is stored as 4, whereas AssembleRun stores its Qand4A
        // values unchanged. Questions beyond the end of the list keep the sortOrder they had, and
        // no record changes place.
        if (i < positions.size()) record["sortOrder"] = positions[i] - 1;
        ++i;
    }
}

void SetOrderWaitTimes(ArrangedCatalogue& catalogue) {
    for (auto& record : catalogue.Questions) {
        const QPattern pattern = PatternOf(record);
        if (pattern != QPattern::TouchAppearOrder3 && pattern != QPattern::TouchAppearOrder5) continue;
        const auto floats = record.find("QuestionData_Float");
        // Without a leading number there is no interval to work from, and the record keeps the
        // delay it had.
        if (floats == record.end() || !floats->is_array() || floats->empty() || !(*floats)[0].is_number()) continue;
        const auto options = record.find("Options");
        const size_t count = options != record.end() && options->is_array() ? options->size() : 0;
        // An interval of 0.8 with 3 options gives 0.8 × 3 + 0.5 = 2.9; a record without an option
        // list gets 0.5. The right side is evaluated before the field is added, which matters
        // because adding a field to an ordered object can invalidate the iterators into it.
        record["DelayTimeAfterQuestionShow"] = (*floats)[0].get<double>() * static_cast<double>(count) + 0.5;
    }
}

void OnePerPattern(const ArrangedCatalogue& catalogue, ArrangedCatalogue& test) {
    std::set<QPattern> seen;
    // insert reports true only for a pattern's first record. Records without a pattern field count
    // as CatchMonkey.
    for (const auto& record : catalogue.Questions)
        if (seen.insert(PatternOf(record)).second) test.Questions.push_back(record);
}

bool SwapQuestions(ArrangedCatalogue& catalogue, size_t first, size_t second) {
    auto& list = catalogue.Questions;
    // Both positions are checked before anything changes, so a refused swap leaves the list and
    // its numbering alone.
    if (first >= list.size() || second >= list.size()) return false;
    std::swap(list[first], list[second]);
    // This also adds the field to records that had none, and happens even when both positions are
    // the same.
    for (auto& record : list) record["sortOrder"] = -1;
    return true;
}

void SetOptionTextColour(ArrangedCatalogue& catalogue, std::string_view colour) {
    for (auto& record : catalogue.Questions) {
        const auto options = record.find("Options");
        if (options == record.end() || !options->is_array()) continue;
        for (auto& option : *options)
            if (option.is_object()) option["TextColor"] = colour;
    }
}

std::string NumberedListing(const ArrangedCatalogue& catalogue) {
    std::string out;
    for (size_t i = 0; i < catalogue.Questions.size(); ++i) {
        const auto& record = catalogue.Questions[i];
        const auto text = record.find("Question");
        // A record without text still gets its number, so the numbers stay equal to list position
        // plus one.
        out += fmt::format("{})      {}\n\n", i + 1,
                           text != record.end() && text->is_string() ? text->get<std::string>() : std::string());
    }
    return out;
}

}  // namespace Tavrix::Game::Tools
