/*
 * Turns authored JSON question catalogues into question records and gathers the mistakes as
 * located problems instead of stopping at the first wrong field. CatalogueReader parses the text
 * and hands each record to ReadQuestion, where tables of named fields choose a ReadValue overload
 * by the member's type; a record that reads cleanly then faces its pattern's rules. A catalogue
 * comes back only when its file gave no problem. CheckCatalogues loads files along the same path,
 * adds content checks for those that load, prints one line per problem and returns 0 or 1.
 */
#include "questions/CatalogueLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>

#include "platform/services/AuthoredFiles.h"
#include "platform/services/JsonText.h"
#include "questions/CatalogueRules.h"
#include "questions/TextLabels.h"

namespace Tavrix::Game {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;  // keeps the file's key order, so problems come in file order
using Problems = std::vector<FieldProblem>;
using Tavrix::Core::Extension::EnumTraits;
using Tavrix::Core::Extension::NamedEnum;

// The minimum for fields without one: no number from a file is below minus infinity, so the
// `number < least` tests do not fire.
constexpr double kAnyNumber = -std::numeric_limits<double>::infinity();

// Where a value sits in its record ("Options[2].Sprite"), spelled out only when a problem names it: a
// record's fields are read far more often than they are wrong.
class FieldPath {
public:
    FieldPath() = default;
    // A path holds its parent's address and a view of the key, so it must not outlive either. The
    // temporaries made in ReadObject and the list reader last until the nested read returns, which
    // is long enough.
    FieldPath(const FieldPath& parent, std::string_view key) : _parent(&parent), _key(key) {}
    FieldPath(const FieldPath& parent, size_t index) : _parent(&parent), _index(index) {}

    // Recursion spells the path from the record outward: the root gives an empty text, then
    // "Options", then "Options[2]", then "Options[2].Sprite". The test for an empty text keeps a
    // dot from leading the first key.
    std::string Text() const {
        if (!_parent) return {};
        std::string text = _parent->Text();
        if (_index) return fmt::format("{}[{}]", text, *_index);
        return text.empty() ? std::string(_key) : text + "." + std::string(_key);
    }

private:
    const FieldPath* _parent = nullptr;  // none at the record itself
    std::string_view _key;
    std::optional<size_t> _index;
};

// The path is spelled out here, so the stored problem owns its text and keeps no pointer to a path
// that is about to go.
void Add(Problems& out, const FieldPath& field, std::string message) {
    out.push_back({field.Text(), std::move(message)});
}

void Add(Problems& out, std::string field, std::string message) {
    out.push_back({std::move(field), std::move(message)});
}

// ---- messages ------------------------------------------------------------------------------------------

// A text from the file in quotes, cut short at a character boundary.
std::string Quoted(std::string_view text) {
    constexpr size_t kLongest = 40;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the loop below steps back to
    // that character's first byte. With a two-byte character at offsets 39 and 40, `end` goes from
    // 40 to 39 and the whole character is left out. A text of exactly 40 bytes is shown in full,
    // without dots.
    size_t end = std::min(text.size(), kLongest);
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    const std::string shown = std::string(text.substr(0, end)) + (end < text.size() ? "..." : "");
    // Dumping as JSON adds the quotes and escapes line breaks, which keeps a message on one line.
    // The replace handler matters for broken UTF-8: the default one would throw while an error is
    // being reported.
    return Json(shown).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Lists and objects are only named, since their contents could swamp the message; numbers and
// booleans reach the default case and appear as JSON text.
std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::string:
            return Quoted(value.get_ref<const std::string&>());
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return value.dump();
    }
}

// Levenshtein distance, ignoring the case of ASCII letters, so "questions" and "Questions" are 0
// apart. One row is enough: before step i, row[j] is the distance between the first i-1 characters
// of `a` and the first j of `b`.
size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> row(b.size() + 1);
    // Making the first j characters of `b` out of an empty text takes j insertions.
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        // The upper-left cell has to be saved, because row[j - 1] already holds the new row's
        // value by the time row[j] is worked out.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            // The casts to unsigned char are needed: tolower is undefined for negative values,
            // which bytes of non-ASCII names can be where char is signed.
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The cheapest of dropping a character of `a`, inserting one of `b`, or replacing one,
            // which costs nothing when the two already match.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// " (did you mean X?)" for the closest name within a few typos, else nothing.
std::string Suggestion(std::string_view typed, const std::vector<std::string_view>& names) {
    std::string_view best;
    // One more than the largest distance accepted, because the test below is strict. An 8-letter
    // key gives 3, so up to 2 typos pass; a 16-letter key gives 5, so up to 4 pass. On a tie the
    // earlier name stays.
    size_t bestDistance = std::max<size_t>(2, typed.size() / 4) + 1;
    for (std::string_view name : names) {
        const size_t distance = EditDistance(typed, name);
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best.empty() ? "" : fmt::format(" (did you mean {}?)", best);
}

// ---- values --------------------------------------------------------------------------------------------

// Every reader leaves `out` as it was when the value is wrong, and adds one problem at `path`.
// `least` is the smallest number allowed; the other readers ignore it.
void ReadValue(const Json& v, const FieldPath& path, bool& out, Problems& p, double least);
// The type of `out` picks the overload, so the C++ type of a record's member decides which JSON
// its field accepts.
void ReadValue(const Json& v, const FieldPath& path, int32_t& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, float& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, std::string& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, Engine::Color& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, SequenceOfClick& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, BaseSpriteHolder& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, AnswerSpriteHolder& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, IntroForQuestion& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, IfElsePattern& out, Problems& p, double least);
void ReadValue(const Json& v, const FieldPath& path, ObjectsInPreviousPattern& out, Problems& p, double least);

// The enumerations' own names, for messages.
template <typename E>
constexpr std::string_view kEnumName = "";
// An enumeration without a specialisation keeps the empty name, and the static_assert in the
// enumeration reader then stops the build.
template <>
constexpr std::string_view kEnumName<QPattern> = "pattern";
template <>
constexpr std::string_view kEnumName<::QuestionType> = "QuestionType";
template <>
constexpr std::string_view kEnumName<SpriteID> = "SpriteID";
template <>
constexpr std::string_view kEnumName<AnswerID> = "AnswerID";
template <>
constexpr std::string_view kEnumName<IfElseAppear> = "IfElseAppear";
template <>
constexpr std::string_view kEnumName<OptionOrder> = "OptionOrder";
template <>
constexpr std::string_view kEnumName<ObjectsInPrevious> = "ObjectsInPrevious";

template <NamedEnum E>
void ReadValue(const Json& v, const FieldPath& path, E& out, Problems& p, double) {
    static_assert(!kEnumName<E>.empty(), "name the enumeration for messages");
    // A number is refused even where it equals an enumerator's value.
    if (!v.is_string()) {
        Add(p, path, fmt::format("{} values are written by name, found {}", kEnumName<E>, Describe(v)));
        return;
    }
    const auto& name = v.get_ref<const std::string&>();
    if (Tavrix::Core::Extension::EnumUtil::TryParse(name, out)) return;
    // The list of names serves only the suggestion, so it is built after the lookup has failed.
    std::vector<std::string_view> names;
    for (const auto& entry : EnumTraits<E>::entries) names.push_back(entry.name);
    Add(p, path, fmt::format("\"{}\" is not among the {} names{}", name, kEnumName<E>, Suggestion(name, names)));
}

template <typename T>
void ReadValue(const Json& v, const FieldPath& path, std::vector<T>& out, Problems& p, double least) {
    if (!v.is_array()) {
        Add(p, path, fmt::format("must be a list [ … ], found {}", Describe(v)));
        return;
    }
    // The list is sized first so that a wrong element still takes up its slot: later elements keep
    // the index they have in the file, and each bad one adds its own problem.
    std::vector<T> items(v.size());
    // The minimum is passed on, so a bound given for a list field applies to each of its numbers.
    for (size_t i = 0; i < v.size(); ++i) ReadValue(v[i], FieldPath(path, i), items[i], p, least);
    out = std::move(items);
}

template <typename T>
void ReadValue(const Json& v, const FieldPath& path, std::optional<T>& out, Problems& p, double least) {
    // The inner reader needs an existing object to write to, and the optional may still be empty,
    // so the value is read apart and then moved in.
    T value{};
    ReadValue(v, path, value, p, least);
    out = std::move(value);
}

void ReadValue(const Json& v, const FieldPath& path, bool& out, Problems& p, double) {
    if (v.is_boolean())
        out = v.get<bool>();
    else
        Add(p, path, fmt::format("must be true or false, found {}", Describe(v)));
}

// A minimum of 0 gets its own wording: -3 is reported as "must not be negative, found -3", while
// other minimums are quoted next to the value.
std::string TooSmall(double least, const Json& v) {
    return least == 0 ? fmt::format("must not be negative, found {}", v.dump())
                      : fmt::format("must be at least {}, found {}", least, v.dump());
}

// The value is judged as a double, which holds each 32-bit whole number exactly. So 3.0 is
// accepted as 3, and 2.5 is refused.
void ReadValue(const Json& v, const FieldPath& path, int32_t& out, Problems& p, double least) {
    const double number = v.is_number() ? v.get<double>() : 0;
    if (!v.is_number() || std::floor(number) != number) {
        Add(p, path, fmt::format("must be a whole number, found {}", Describe(v)));
        return;
    }
    // The range must be settled before the cast below, as converting an out-of-range double to
    // int32_t is undefined. Unsigned values are compared as 64-bit integers, without rounding:
    // 2147483647 fits and 2147483648 does not.
    const bool fits =
        v.is_number_unsigned()
            ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
            : number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    if (!fits)
        Add(p, path, fmt::format("{} does not fit a 32-bit whole number", v.dump()));
    else if (number < least)
        Add(p, path, TooSmall(least, v));
    else
        out = static_cast<int32_t>(number);
}

void ReadValue(const Json& v, const FieldPath& path, float& out, Problems& p, double least) {
    if (!v.is_number()) {
        Add(p, path, fmt::format("must be a number, found {}", Describe(v)));
        return;
    }
    const double number = v.get<double>();
    // This test comes before the cast for the same reason as with whole numbers: 1e39 is a valid
    // double but beyond float's range. Values within range are rounded to a float, so 0.1 is
    // stored as its nearest neighbour.
    if (std::fabs(number) > std::numeric_limits<float>::max())
        Add(p, path, fmt::format("{} is too large", v.dump()));
    else if (number < least)
        Add(p, path, TooSmall(least, v));
    else
        out = static_cast<float>(number);
}

void ReadValue(const Json& v, const FieldPath& path, std::string& out, Problems& p, double) {
    if (v.is_string())
        out = v.get<std::string>();
    else
        Add(p, path, fmt::format("must be a text in quotes, found {}", Describe(v)));
}

void ReadValue(const Json& v, const FieldPath& path, Engine::Color& out, Problems& p, double) {
    // The type test has to come first, because get_ref throws when the value is not a string.
    if (!v.is_string() || !Engine::Color::TryParseHtml(v.get_ref<const std::string&>(), out))
        Add(p, path, fmt::format("must be a colour \"#RRGGBBAA\", found {}", Describe(v)));
}

// ---- records -------------------------------------------------------------------------------------------

template <typename Record>
struct Field {
    // Only a view: the tables below pass string literals, which last as long as the program.
    std::string_view name;
    // The member pointer and the minimum are hidden inside the function, so one table can hold
    // fields of different types.
    std::function<void(const Json&, const FieldPath&, Record&, Problems&)> read;
};

// A field read into `member` (of Record or one of its bases); numbers below `least` are refused.
template <typename Record, typename Owner, typename Value>
Field<Record> F(std::string_view name, Value Owner::*member, double least = kAnyNumber) {
    // Owner may be a base of Record: the answer table names members of BaseSpriteHolder, and
    // `record.*member` then reaches the base part of the answer.
    static_assert(std::is_base_of_v<Owner, Record>);
    return {name, [member, least](const Json& v, const FieldPath& path, Record& record, Problems& p) {
                ReadValue(v, path, record.*member, p, least);
            }};
}

// Reads the object's fields, in the file's order; unknown keys are problems (they are usually typos).
template <typename Record>
void ReadObject(const Json& v, const FieldPath& path, Record& record, const std::vector<Field<Record>>& fields,
                Problems& p) {
    // A value of the wrong kind gives one problem here and leaves the record untouched.
    if (!v.is_object()) {
        Add(p, path, fmt::format("must be an object {{ … }}, found {}", Describe(v)));
        return;
    }
    // The file's keys drive the loop, not the table, so a field left out of the file is no problem
    // here and keeps the value the record was constructed with.
    for (const auto& item : v.items()) {
        const std::string& key = item.key();
        // Names must match exactly, case included. A key that differs only in case is therefore
        // unknown, but Suggestion still finds the right name because its distance ignores case.
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const Field<Record>& f) { return f.name == key; });
        if (field != fields.end()) {
            field->read(item.value(), FieldPath(path, key), record, p);
            continue;
        }
        std::vector<std::string_view> names;
        for (const auto& f : fields) names.push_back(f.name);
        Add(p, FieldPath(path, key), fmt::format("unknown field{}", Suggestion(key, names)));
    }
}

void ReadValue(const Json& v, const FieldPath& path, SequenceOfClick& out, Problems& p, double) {
    // The tables in these readers are static, so they are built on the first read and then shared
    // by later ones. Sequence numbers start at 1, while clicks and time may be 0.
    static const std::vector<Field<SequenceOfClick>> fields = {
        F<SequenceOfClick>("SequenceNumber", &SequenceOfClick::SequenceNumber, 1),
        F<SequenceOfClick>("RequiredClicks", &SequenceOfClick::RequiredClicks, 0),
        F<SequenceOfClick>("ClickOnTime", &SequenceOfClick::ClickOnTime, 0),
    };
    ReadObject(v, path, out, fields, p);
}

template <typename Holder>
std::vector<Field<Holder>> PictureFields() {
    // A template rather than one shared table, because a Field<BaseSpriteHolder> is a different
    // type from a Field<AnswerSpriteHolder> and cannot go into the same list.
    return {
        F<Holder>("text", &BaseSpriteHolder::text),
        F<Holder>("Sprite", &BaseSpriteHolder::Sprite),
        F<Holder>("SecondarySprites", &BaseSpriteHolder::SecondarySprites),
        F<Holder>("TextColor", &BaseSpriteHolder::TextColor),
    };
}

void ReadValue(const Json& v, const FieldPath& path, BaseSpriteHolder& out, Problems& p, double) {
    static const std::vector<Field<BaseSpriteHolder>> fields = PictureFields<BaseSpriteHolder>();
    ReadObject(v, path, out, fields, p);
}

void ReadValue(const Json& v, const FieldPath& path, AnswerSpriteHolder& out, Problems& p, double) {
    // The lambda runs once, when the static is first needed. It starts from the shared picture
    // fields, so a field added to PictureFields becomes readable in both kinds of holder.
    static const std::vector<Field<AnswerSpriteHolder>> fields = [] {
        auto all = PictureFields<AnswerSpriteHolder>();
        all.push_back(F<AnswerSpriteHolder>("IsCorrect", &AnswerSpriteHolder::IsCorrect));
        all.push_back(F<AnswerSpriteHolder>("ID", &AnswerSpriteHolder::ID));
        all.push_back(F<AnswerSpriteHolder>("SequenceInfo", &AnswerSpriteHolder::SequenceInfo));
        return all;
    }();
    ReadObject(v, path, out, fields, p);
}

void ReadValue(const Json& v, const FieldPath& path, IntroForQuestion& out, Problems& p, double) {
    // Fields are checked one at a time, not against each other: a TimerValue without HasTimer
    // reads without a problem here.
    static const std::vector<Field<IntroForQuestion>> fields = {
        F<IntroForQuestion>("IntroText", &IntroForQuestion::IntroText),
        F<IntroForQuestion>("HasTimer", &IntroForQuestion::HasTimer),
        F<IntroForQuestion>("TimerValue", &IntroForQuestion::TimerValue, 0),
        F<IntroForQuestion>("HideOkButton", &IntroForQuestion::HideOkButton),
    };
    ReadObject(v, path, out, fields, p);
}

void ReadValue(const Json& v, const FieldPath& path, IfElsePattern& out, Problems& p, double) {
    static const std::vector<Field<IfElsePattern>> fields = {
        F<IfElsePattern>("QuestionAppear", &IfElsePattern::QuestionAppear),
        F<IfElsePattern>("IfFirst", &IfElsePattern::IfFirst),
        F<IfElsePattern>("IfSecond", &IfElsePattern::IfSecond),
    };
    ReadObject(v, path, out, fields, p);
}

void ReadValue(const Json& v, const FieldPath& path, ObjectsInPreviousPattern& out, Problems& p, double) {
    static const std::vector<Field<ObjectsInPreviousPattern>> fields = {
        F<ObjectsInPreviousPattern>("Mode", &ObjectsInPreviousPattern::Mode),
    };
    ReadObject(v, path, out, fields, p);
}

// The complete set of keys a question may use. A new member of BaseQuestion has to be entered
// here, or its key is refused as an unknown field. RepeatValue and the three time fields may not
// be negative; QuestionData_Float and QuestionData_Int have no minimum.
const std::vector<Field<BaseQuestion>>& QuestionFields() {
    using Q = BaseQuestion;
    static const std::vector<Field<Q>> fields = {
        F<Q>("Question", &Q::Question),
        F<Q>("Explanation", &Q::Explanation),
        F<Q>("SecondaryQuestion", &Q::SecondaryQuestion),
        F<Q>("IgnoreClickCount", &Q::IgnoreClickCount),
        F<Q>("IgnoreClickTime", &Q::IgnoreClickTime),
        F<Q>("HasSequenceAnswer", &Q::HasSequenceAnswer),
        F<Q>("CountSequenceIgnoreValue", &Q::CountSequenceIgnoreValue),
        F<Q>("HasBoolValue", &Q::HasBoolValue),
        F<Q>("HasTimerValue", &Q::HasTimerValue),
        F<Q>("HasSequentialQuestions", &Q::HasSequentialQuestions),
        F<Q>("RepeatValue", &Q::RepeatValue, 0),
        F<Q>("Pattern", &Q::Pattern),
        F<Q>("QuestionType", &Q::QuestionType),
        F<Q>("TimeForQuestion", &Q::TimeForQuestion, 0),
        F<Q>("IntrosForQuestion", &Q::IntrosForQuestion),
        F<Q>("QuestionData_Float", &Q::QuestionData_Float),
        F<Q>("QuestionData_Int", &Q::QuestionData_Int),
        F<Q>("ReturnValue_Bool", &Q::ReturnValue_Bool),
        F<Q>("DelayTimeAfterQuestionShow", &Q::DelayTimeAfterQuestionShow, 0),
        F<Q>("QuestionSprite", &Q::QuestionSprite),
        F<Q>("Options", &Q::Options),
        F<Q>("WaitTimeAfterAnswer", &Q::WaitTimeAfterAnswer, 0),
        F<Q>("AllowMultipleAnswers", &Q::AllowMultipleAnswers),
        F<Q>("sortOrder", &Q::sortOrder),
        F<Q>("IfElseData", &Q::IfElseData),
        F<Q>("ObjectsInPreviousData", &Q::ObjectsInPreviousData),
    };
    return fields;
}

// The record's problems: its fields first; the rules of its pattern once the fields read cleanly (on a
// half-read record they would only repeat the field problems).
BaseQuestion ReadQuestion(const Json& v, Problems& p) {
    BaseQuestion question;
    // The empty path stands for the record itself, so field names in problems start at the record
    // and not at the file.
    ReadObject(v, FieldPath(), question, QuestionFields(), p);
    // Every field but this one may be left out: the zero pattern would turn a forgotten name into a
    // monkey chase with a page of baffling problems.
    if (v.is_object() && !v.contains("Pattern")) Add(p, "Pattern", "missing: every question names its pattern");
    // Assigning over `p` loses nothing, as it is empty at this point. The test also means that `p`
    // must come in empty: problems from another record would switch the pattern's rules off.
    if (p.empty()) p = CheckQuestion(question);
    return question;
}

// ---- the file ------------------------------------------------------------------------------------------

std::string_view ListName(CatalogueList list) {
    // Whatever is not UniqueQuestions is written as "Questions", None included, so callers should
    // pass one of the two real lists; ReadList does.
    return list == CatalogueList::UniqueQuestions ? "UniqueQuestions" : "Questions";
}

// A key written twice in one object: the parser keeps the last silently, which loses an author's edit.
// The JSON reader finds each one; this names the record it is in.
class RepeatedKeyPlaces {
public:
    explicit RepeatedKeyPlaces(std::string_view file) : _file(file) {}

    // Called by the JSON parser for each event. In a catalogue the root's keys come at depth 1,
    // the records at depth 2 and the records' own keys at depth 3. The result must be true, since
    // false tells the parser to drop the value.
    bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            // An object or a list counts when it starts; its end event falls to the default case,
            // or the same record would be counted twice.
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
            case Json::parse_event_t::value:
                CountEntry(depth);
                break;
            case Json::parse_event_t::key:
                // Only the root's keys choose a list. A key with the same name deeper down leaves
                // the current list and position alone.
                if (depth == 1) EnterList(parsed.get<std::string>());
                break;
            default:
                break;
        }
        return true;
    }

    // Relies on the parser events seen so far: `_list` and `_position` then describe the record
    // being read. Keys above depth 3, or under an unknown root key, are reported against the file
    // with position 0. The question's text is not known yet, so it is left empty for Finish to
    // fill in.
    void Repeated(int depth, std::string_view key) {
        const bool inRecord = depth >= 3 && _list != CatalogueList::None;
        found.push_back({_file, inRecord ? _list : CatalogueList::None, inRecord ? _position : 0, "", std::string(key),
                         "written twice in the same object; only the last one would count"});
    }

    std::vector<CatalogueProblem> found;

private:
    // Entries of a list sit at depth 2, whatever their kind: that keeps the positions of the records.
    void CountEntry(int depth) {
        // Counting on entry makes positions start at 1: the first record moves `_position` from 0
        // to 1 before its keys are read.
        if (depth == 2 && _list != CatalogueList::None) ++_position;
    }

    void EnterList(const std::string& key) {
        // An unknown root key selects None, so the entries below it do not count as questions.
        _list = key == "Questions"         ? CatalogueList::Questions
                : key == "UniqueQuestions" ? CatalogueList::UniqueQuestions
                                           : CatalogueList::None;
        // Each list numbers its records afresh.
        _position = 0;
    }

    std::string _file;
    CatalogueList _list = CatalogueList::None;
    int32_t _position = 0;
};

// Each pattern's first sample is the one a test run gets; a second one would never be played.
void CheckUniqueSamples(const std::vector<BaseQuestion>& samples, std::vector<Problems>& perRecord) {
    // samples.size() stands for "no sample yet", as no index can equal it. There is one slot for
    // each value up to Default, so patterns must not be numbered above Default.
    std::vector<size_t> firstOf(static_cast<size_t>(QPattern::Default) + 1, samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        size_t& first = firstOf[static_cast<size_t>(samples[i].Pattern)];
        if (first == samples.size()) {
            first = i;
            continue;
        }
        // The later record gets the problem and the message names the first, counted from 1: if
        // records 0 and 2 share a pattern, record 2 is told that unique question 1 already is the
        // sample.
        perRecord[i].push_back(
            {"Pattern", fmt::format("unique question {} is already the sample of {}; only the first is used", first + 1,
                                    Tavrix::Core::Extension::EnumUtil::ToString(samples[i].Pattern))});
    }
}

// Serves a single Read: the members collect records and problems along the way, and Finish moves
// them out, leaving nothing useful for a second call.
class CatalogueReader {
public:
    explicit CatalogueReader(std::string_view file) : _file(file) {}

    CatalogueLoadResult Read(std::string_view text) {
        RepeatedKeyPlaces repeated(_file);
        auto parsed = Engine::ParseJsonText<Json>(text);
        // A key written twice is an author's slip: only then is the text read again with a callback on
        // every value, a third of the reading, to name the record each repeated key is in.
        if (parsed.problem && parsed.problem->kind == Engine::JsonTextProblem::Kind::RepeatedKey) {
            // The second pass lets repeated keys through so that parsing can go on to the end. Its
            // two callbacks share `repeated`: one follows the position, the other uses that
            // position when a key turns up again.
            const Engine::JsonTextRules rules{.refuseRepeatedKeys = false, .repeatedKey = [&](int depth, std::string_view key) {
                                                  repeated.Repeated(depth, key);
                                              }};
            // std::ref is essential: a copied callback would follow positions in the copy, while
            // Repeated reads them from the object here.
            parsed = Engine::ParseJsonText<Json>(text, rules, std::ref(repeated));
        }
        // Covers both passes. Without a parsed value there are no records to look at, so the
        // parser's problem is the only one reported.
        if (parsed.problem) {
            FileProblem("", parsed.problem->Text());
            return Finish();
        }
        const Json root = std::move(parsed.value);
        // Repeated keys go in first. Their presence alone makes Finish withhold the catalogue,
        // even when the records read without a problem.
        _problems = std::move(repeated.found);
        if (!root.is_object()) {
            FileProblem("",
                        fmt::format("a catalogue is an object {{\"Questions\": [ … ], \"UniqueQuestions\": [ … ]}}, "
                                    "found {}",
                                    Describe(root)));
            return Finish();
        }
        for (const auto& [key, value] : root.items()) {
            if (key == "Questions")
                ReadList(value, CatalogueList::Questions, _catalogue.Questions);
            else if (key == "UniqueQuestions")
                ReadList(value, CatalogueList::UniqueQuestions, _catalogue.UniqueQuestions);
            else
                FileProblem(key, fmt::format("unknown field{}", Suggestion(key, {"Questions", "UniqueQuestions"})));
        }
        // Only Questions is required; UniqueQuestions may be left out or empty. A Questions value
        // that is not a list has already been reported by ReadList, which is why emptiness is
        // asked only of lists.
        if (!root.contains("Questions"))
            FileProblem("Questions", "missing: a catalogue needs its list of questions");
        else if (root.at("Questions").is_array() && root.at("Questions").empty())
            FileProblem("Questions", "the list is empty");
        return Finish();
    }

private:
    // None and position 0 mark a problem of the file as a whole; FormatProblem then prints no
    // question number.
    void FileProblem(std::string field, std::string message) {
        _problems.push_back({_file, CatalogueList::None, 0, "", std::move(field), std::move(message)});
    }

    void ReadList(const Json& value, CatalogueList list, std::vector<BaseQuestion>& records) {
        if (!value.is_array()) {
            FileProblem(std::string(ListName(list)), fmt::format("must be a list [ … ], found {}", Describe(value)));
            return;
        }
        // Each record has its own list because ReadQuestion must start with an empty one, and
        // because CheckUniqueSamples adds to earlier records' lists after all have been read.
        std::vector<Problems> perRecord(value.size());
        // Faulty records are stored too, so that an index in `records` matches the place in the
        // file; CheckUniqueSamples and TextOf depend on that.
        for (size_t i = 0; i < value.size(); ++i) records.push_back(ReadQuestion(value[i], perRecord[i]));
        if (list == CatalogueList::UniqueQuestions) CheckUniqueSamples(records, perRecord);
        for (size_t i = 0; i < value.size(); ++i) {
            // The tests must run in this order: on a const JSON object, operator[] may only be
            // used with a key that exists. Without a readable text the quotation is simply left
            // out of the message.
            const std::string text =
                value[i].is_object() && value[i].contains("Question") && value[i]["Question"].is_string()
                    ? value[i]["Question"].get<std::string>()
                    : std::string();
            for (auto& problem : perRecord[i])
                _problems.push_back({_file, list, static_cast<int32_t>(i) + 1, text, std::move(problem.field),
                                     std::move(problem.message)});
        }
    }

    // Problems in file order: the file's own, then record by record (duplicate keys join their record).
    CatalogueLoadResult Finish() {
        // Repeated keys were noted during parsing, before any record existed, so their question
        // texts are looked up only now, while the catalogue is still here.
        for (auto& problem : _problems)
            if (problem.list != CatalogueList::None && problem.questionText.empty())
                problem.questionText = TextOf(problem);
        // The sort has to be stable: problems of one record share a list and position, and should
        // stay in the order they were found, with repeated keys ahead of field problems.
        std::stable_sort(_problems.begin(), _problems.end(), [](const CatalogueProblem& a, const CatalogueProblem& b) {
            return std::pair(a.list, a.position) < std::pair(b.list, b.position);
        });
        // The result holds either a catalogue or problems, not both.
        if (_problems.empty()) return {std::move(_catalogue), {}};
        return {std::nullopt, std::move(_problems)};
    }

    std::string TextOf(const CatalogueProblem& problem) const {
        const auto& records =
            problem.list == CatalogueList::UniqueQuestions ? _catalogue.UniqueQuestions : _catalogue.Questions;
        // Positions count from 1. The bounds test below also covers position 0, which wraps to a
        // huge index, and a list that was never filled because its value was not an array.
        const auto index = static_cast<size_t>(problem.position - 1);
        return index < records.size() ? records[index].Question : std::string();
    }

    std::string _file;
    QuestionHolder _catalogue;
    std::vector<CatalogueProblem> _problems;
};

// A question's text cut to a readable length at a word boundary; counts characters, not bytes.
std::string ShortText(std::string_view text) {
    // Texts of up to 24 characters stay whole, and longer ones drop to at most 20, so a cut saves
    // at least five characters.
    constexpr size_t kKeep = 20, kLongest = 24;
    std::vector<size_t> starts;  // byte offset of every character
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    // starts[kKeep] is the byte where the 21st character begins, so the cut cannot split a UTF-8
    // character.
    std::string shown(text.substr(0, starts.size() <= kLongest ? text.size() : starts[kKeep]));
    if (starts.size() > kLongest) {
        // If the 21st character is a space, the first 20 already end on a whole word. Otherwise
        // the cut falls back to the last space: "What is the colour of grass" first gives "What is
        // the colour o" and then "What is the colour…".
        const bool wordEnds = text[starts[kKeep]] == ' ';
        const size_t space = shown.rfind(' ');
        // A space at offset 0 is no use as a cutting point, since nothing would be left; a single
        // long word is cut in the middle instead.
        if (!wordEnds && space != std::string::npos && space > 0) shown.resize(space);
        while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        shown += "…";
    }
    // Line breaks become spaces so that the problem stays on one printed line.
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown;
}

std::string Plural(size_t count, std::string_view word) {
    return fmt::format("{} {}{}", count, word, count == 1 ? "" : "s");
}

// ---- what the lint asks of content on top of what the game plays --------------------------------------

CatalogueProblem RecordProblem(const std::string& file, CatalogueList list, size_t index, const BaseQuestion& record,
                               std::string field, std::string message) {
    // Turns an index from 0 into the position from 1 that messages use.
    return {file, list, static_cast<int32_t>(index) + 1, record.Question, std::move(field), std::move(message)};
}

// Two options with one label leave the player guessing which of them the game means.
void CheckOptionLabels(const std::string& file, CatalogueList list, size_t index, const BaseQuestion& record,
                       std::vector<CatalogueProblem>& out) {
    for (size_t i = 0; i < record.Options.size(); ++i) {
        const std::string& label = record.Options[i].text;
        if (label.empty()) continue;
        // Compares with earlier options only and stops at the first match: three equal labels give
        // two problems, both naming option 0. Options are counted from 0 here, as in the field's
        // path.
        for (size_t j = 0; j < i; ++j) {
            if (record.Options[j].text != label) continue;
            out.push_back(RecordProblem(file, list, index, record, fmt::format("Options[{}].text", i),
                                        fmt::format("\"{}\" is already the label of option {}", label, j)));
            break;
        }
    }
}

// Rounding of the font's pixel metrics may overrun a label by this much, and up to this share of the
// font size of the last line's leading may hang below it unseen (as the window draws it).
constexpr float kFitSlack = 2;
// A share of the font size rather than a fixed amount, so the allowance grows with the text.
constexpr float kFitLeading = 0.3f;

// A text longer than its label runs over the screen (or off it) where the player reads it.
void CheckFits(const std::string& file, CatalogueList list, size_t index, const BaseQuestion& record,
               const MeasureText& measure, std::vector<CatalogueProblem>& out) {
    const auto check = [&](const std::string& field, const std::string& text, const TextLabel& label) {
        if (text.empty()) return;
        const Engine::Vector2 size = measure(text, label.fontSize, label.width);
        // Width gets only the fixed slack, height the leading as well: a label 100 high with a
        // font size of 40 accepts text up to 100 + 2 + 12 = 114 high.
        if (size.x <= label.width + kFitSlack && size.y <= label.height + kFitSlack + kFitLeading * label.fontSize)
            return;
        out.push_back(RecordProblem(file, list, index, record, field,
                                    fmt::format("too long for its label: needs {:.0f} x {:.0f} at the game's font, "
                                                "the label holds {:.0f} x {:.0f}",
                                                size.x, size.y, label.width, label.height)));
    };
    check("Question", record.Question, kQuestionLabel);
    // Only the first secondary question is measured, against the same label as the question
    // itself.
    if (!record.SecondaryQuestion.empty()) check("SecondaryQuestion[0]", record.SecondaryQuestion[0], kQuestionLabel);
    check("Explanation", record.Explanation, kExplanationLabel);
}

void CheckList(const std::string& file, CatalogueList list, const std::vector<BaseQuestion>& records,
               const MeasureText& measure, std::vector<CatalogueProblem>& out) {
    // The map belongs to one call, so texts are compared within a list and not between Questions
    // and UniqueQuestions.
    std::map<std::string, size_t> firstWithText;
    for (size_t i = 0; i < records.size(); ++i) {
        const BaseQuestion& record = records[i];
        if (record.Explanation.empty())
            out.push_back(RecordProblem(file, list, i, record, "Explanation",
                                        "missing: every question says why it was a trick"));
        // `measure` may be an empty function; the fit checks are then skipped and the others still
        // run.
        if (measure) CheckFits(file, list, i, record, measure, out);
        CheckOptionLabels(file, list, i, record, out);
        // emplace leaves an existing entry alone, so repeats all point to the first: with one text
        // at questions 1, 4 and 6, both 4 and 6 name question 1.
        const auto [first, isNew] = firstWithText.emplace(record.Question, i);
        if (!isNew)
            out.push_back(RecordProblem(file, list, i, record, "Question",
                                        fmt::format("the same text as question {}", first->second + 1)));
    }
}

// A match plays five in a row from a start drawn among 0, 5, … kLastSetStart: a short last set, or a
// list that stops before the last start, leaves a match without its questions.
void CheckSets(const std::string& file, size_t questions, std::vector<CatalogueProblem>& out) {
    // With five to a set, 52 questions leave 2 over.
    const size_t leftOver = questions % kQuestionsPerSet;
    if (leftOver != 0)
        out.push_back({file, CatalogueList::None, 0, "", "Questions",
                       fmt::format("{} questions are not a whole number of sets of {} ({} left over)", questions,
                                   kQuestionsPerSet, leftOver)});
    // Tested separately because a list made of whole sets can still be too short; one list may
    // earn both problems.
    if (questions < kLastSetStart + kQuestionsPerSet)
        out.push_back({file, CatalogueList::None, 0, "", "Questions",
                       fmt::format("{} questions end before the last set a match may draw (questions {} to {})",
                                   questions, kLastSetStart + 1, kLastSetStart + kQuestionsPerSet)});
}

// The game plays these catalogues as they are; an author still wants them fixed before they ship.
std::vector<CatalogueProblem> ContentProblems(const fs::path& path, const QuestionHolder& catalogue,
                                              const MeasureText& measure) {
    const std::string file = path.generic_string();
    std::vector<CatalogueProblem> out;
    // The set rules go by file name alone, whatever the folder, and count only Questions.
    if (path.filename() == MultiplayerCatalogueFile) CheckSets(file, catalogue.Questions.size(), out);
    CheckList(file, CatalogueList::Questions, catalogue.Questions, measure, out);
    CheckList(file, CatalogueList::UniqueQuestions, catalogue.UniqueQuestions, measure, out);
    return out;
}

}  // namespace

// Builds a line such as: file: unique question 2 ("text"): field Options[0].ID: message. Parts
// that do not apply are left out, so a problem of the whole file shrinks to the file and its
// message.
std::string FormatProblem(const CatalogueProblem& problem) {
    std::string line = problem.file;
    if (problem.list != CatalogueList::None) {
        line += fmt::format(": {}question {}", problem.list == CatalogueList::UniqueQuestions ? "unique " : "",
                            problem.position);
        if (!problem.questionText.empty()) line += fmt::format(" (\"{}\")", ShortText(problem.questionText));
    }
    if (!problem.field.empty()) line += ": field " + problem.field;
    return line + ": " + problem.message;
}

// The name serves only to label problems; nothing is opened here.
CatalogueLoadResult ParseCatalogue(std::string_view file, std::string_view text) {
    return CatalogueReader(file).Read(text);
}

// An unreadable file becomes an ordinary problem, so callers have one kind of failure to handle.
CatalogueLoadResult LoadCatalogueFile(const fs::path& path) {
    const std::string file = path.generic_string();
    if (const auto text = Engine::ReadAuthoredFile(path)) return ParseCatalogue(file, *text);
    return {std::nullopt, {{file, CatalogueList::None, 0, "", "", "cannot be read (is it there?)"}}};
}

// All or nothing: the catalogues are handed over only if the three files load without a problem.
GameCataloguesResult LoadGameCatalogues(const fs::path& dataDir) {
    GameCataloguesResult result;
    GameCatalogues catalogues;
    // The pointers lead into the local `catalogues`, so the loop must finish filling it before it
    // is moved into the result.
    const std::pair<std::string_view, QuestionHolder*> files[] = {
        {SinglePlayerCatalogueFile, &catalogues.Questions},
        {TestCatalogueFile, &catalogues.TestQuestions},
        {MultiplayerCatalogueFile, &catalogues.MultiplayerQuestions},
    };
    for (const auto& [name, holder] : files) {
        // A failed file does not end the loop, so one run reports the problems of all three.
        auto loaded = LoadCatalogueFile(dataDir / "questions" / name);
        if (loaded.catalogue) *holder = std::move(*loaded.catalogue);
        std::move(loaded.problems.begin(), loaded.problems.end(), std::back_inserter(result.problems));
    }
    if (result.problems.empty()) result.catalogues = std::move(catalogues);
    return result;
}

// Returns 0 when nothing was found and 1 otherwise. `dir` may be a data folder with a "questions"
// folder inside, or a folder that holds the catalogues directly; only the first kind is checked
// for the files the game loads.
int CheckCatalogues(const fs::path& dir, std::ostream& out, const MeasureText& measure) {
    const bool dataFolder = Engine::IsAuthoredFolder(dir / "questions");
    const fs::path folder = dataFolder ? dir / "questions" : dir;
    std::vector<std::string> problems;
    size_t questions = 0, filesWithProblems = 0;
    const auto files = Engine::ListAuthoredFiles(folder, ".json");
    for (const auto& path : files) {
        auto result = LoadCatalogueFile(path);
        if (result.catalogue) {
            questions += result.catalogue->Questions.size() + result.catalogue->UniqueQuestions.size();
            // A file that loaded has no problems yet, so the assignment overwrites nothing. Its
            // questions count towards the total even when the content checks then find fault.
            result.problems = ContentProblems(path, *result.catalogue, measure);
        }
        for (const auto& problem : result.problems) problems.push_back(FormatProblem(problem));
        if (!result.problems.empty()) ++filesWithProblems;
    }
    if (dataFolder) {
        for (std::string_view name : {SinglePlayerCatalogueFile, TestCatalogueFile, MultiplayerCatalogueFile}) {
            // Whole paths are compared, so the listing must spell them as `folder / name` does.
            if (std::find(files.begin(), files.end(), folder / name) != files.end()) continue;
            problems.push_back(
                fmt::format("{}: missing: the game loads this catalogue", (folder / name).generic_string()));
            // An absent file counts as one with problems although it is not among the files
            // listed, so the summary's second file count can exceed the first.
            ++filesWithProblems;
        }
    } else if (files.empty()) {
        // Without this branch a mistyped folder would pass with zero files and no problems.
        const bool exists = Engine::IsAuthoredFolder(folder);
        problems.push_back(fmt::format("{}: {}", folder.generic_string(),
                                       exists ? "holds no catalogue files (*.json)" : "no such folder"));
    }
    for (const auto& line : problems) out << line << '\n';
    if (problems.empty()) {
        out << fmt::format("Catalogues: {}, {}, no problems.\n", Plural(files.size(), "file"),
                           Plural(questions, "question"));
        return 0;
    }
    // A problem with the folder itself belongs to no file, so filesWithProblems is still 0 and the
    // "in … files" part is dropped.
    out << fmt::format("Catalogues: {}, {}{}.\n", Plural(files.size(), "file"), Plural(problems.size(), "problem"),
                       filesWithProblems > 0 ? " in " + Plural(filesWithProblems, "file") : "");
    return 1;
}

}  // namespace Tavrix::Game
