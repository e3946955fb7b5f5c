// zonko-arrange: the authors' tool for the question catalogues (see docs/authoring.md). Every command
// that writes checks the result with the game's own catalogue loader first and leaves the file as it
// was when the result would not load.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/Math.h"
#include "questions/CatalogueLoader.h"
#include "questions/tools/OrderIndexer.h"
#include "questions/tools/QuestionsPage.h"

namespace {

namespace fs = std::filesystem;
using namespace Tavrix::Game;
using namespace Tavrix::Game::Tools;

// The one error type the helpers below throw. Run catches it, prints the message after the tool's
// name and exits with 1, so a message should name the file or value concerned by itself.
struct Failure {
    std::string message;
};

// Binary mode keeps the bytes as they are on disk, line endings included. An empty file gives an
// empty string and is not a failure here; judging the content is left to the caller.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Failure{fmt::format("{}: cannot be read", path.string())};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// With mayBeMissing set, an absent file counts as an empty catalogue, which is how a target given
// with --into comes into being. A file that exists but does not parse still throws, so a damaged
// target is never mistaken for a new one.
ArrangedCatalogue ReadCatalogue(const fs::path& path, bool mayBeMissing = false) {
    if (mayBeMissing && !fs::exists(path)) return {};
    std::string error;
    auto catalogue = ReadArrangedCatalogue(ReadText(path), error);
    if (!catalogue) throw Failure{fmt::format("{}: {}", path.string(), error)};
    return *catalogue;
}

// Replaces `path` with `text` (a temporary file beside it, then a rename) once the loader accepts it.
void WriteCatalogue(const fs::path& path, const ArrangedCatalogue& catalogue) {
    // The text that is checked is the very text that is written, so nothing can differ between
    // what the loader accepted and what lands on disk.
    const std::string text = ArrangedCatalogueText(catalogue);
    const auto checked = ParseCatalogue(path.string(), text);
    // Every problem is gathered before throwing, one per line, so an author sees them all in one
    // run. Nothing has been written at this point.
    if (!checked.problems.empty()) {
        std::string lines;
        for (const auto& problem : checked.problems) lines += FormatProblem(problem) + "\n";
        throw Failure{fmt::format("{}the result would not load, so {} is left as it was", lines, path.string())};
    }
    // The suffix goes after the whole name: run.json becomes run.json.arranging in the same
    // directory, which keeps the rename within one file system.
    const fs::path temporary = path.string() + ".arranging";
    {
        // The inner block closes the stream before the rename, which Windows would refuse for a
        // file still open. A failed open also leaves the stream in a failed state, so the one
        // check after flush covers opening and writing alike.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) throw Failure{fmt::format("{}: cannot be written", temporary.string())};
    }
    fs::rename(temporary, path);
}

// Listings and pages go out directly, without the loader check, since they are not catalogues. An
// empty path is what --out holds when it is not given, so it means standard output, as "-" does.
void WriteText(const std::string& path, const std::string& text) {
    if (path.empty() || path == "-") {
        std::cout << text;
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw Failure{fmt::format("{}: cannot be written", path)};
}

RunPlan ReadPlan(const fs::path& path) {
    // With exceptions switched off, malformed JSON comes back as a discarded value. That is not an
    // object, so the next check reports it together with valid JSON of the wrong kind, such as a
    // bare list.
    const auto json = nlohmann::json::parse(ReadText(path), nullptr, false);
    if (!json.is_object()) throw Failure{fmt::format("{}: a run plan is a JSON object", path.string())};
    RunPlan plan;
    // Reads one optional list. An absent name leaves the field at its default, while a present one
    // of the wrong type throws. The field's own type picks the wording: a vector of strings is
    // described as pattern codes, anything else as whole numbers.
    const auto read = [&](const char* name, auto& field) {
        if (!json.contains(name)) return;
        try {
            json.at(name).get_to(field);
        } catch (const nlohmann::json::exception&) {
            throw Failure{fmt::format("{}: \"{}\" must be a list of {}", path.string(), name,
                                      std::is_same_v<std::decay_t<decltype(field)>, std::vector<std::string>>
                                          ? "pattern codes" : "whole numbers")};
        }
    };
    read("indexes", plan.indexes);
    read("Qand4A", plan.Qand4A);
    read("TrueFalse", plan.TrueFalse);
    read("Homofon", plan.Homofon);
    read("Picand4A", plan.Picand4A);
    read("uniqueIndex", plan.uniqueIndex);
    return plan;
}

int Run(int argc, char** argv) {
    CLI::App app("zonko-arrange: assemble and tidy Zonko Test's question catalogues.", "zonko-arrange");
    // Exactly one subcommand must be given. The dispatch below relies on this, and so do the
    // variables that several subcommands bind, such as file, into and fresh.
    app.require_subcommand(1);

    std::string plan, from, into, file, out;
    bool fresh = false;
    auto* assemble = app.add_subcommand("assemble", "Append a run assembled from a plan of pattern codes");
    assemble->add_option("plan", plan, "The run plan (JSON: indexes and the group positions)")->required();
    assemble->add_option("--from", from, "The catalogue the questions come from")->required();
    assemble->add_option("--into", into, "The catalogue the run is appended to (made when missing)")->required();
    assemble->add_flag("--fresh", fresh, "Start the target's question list empty");

    std::vector<int32_t> positions;
    auto* number = app.add_subcommand("number", "Number the QuestionAnd4Answers group (sortOrder = position - 1)");
    number->add_option("file", file, "The catalogue")->required();
    // The delimiter lets one argument carry the whole list: --positions 3,1,2 arrives as three
    // numbers.
    number->add_option("--positions", positions, "One position (from 1) per question of the group")
        ->required()->delimiter(',');

    auto* waits = app.add_subcommand("wait-times", "Set the order patterns' input delay (seconds x options + 0.5)");
    waits->add_option("file", file, "The catalogue")->required();

    auto* onePer = app.add_subcommand("one-per-pattern", "Append the first question of every pattern to another catalogue");
    onePer->add_option("file", file, "The catalogue read")->required();
    onePer->add_option("--into", into, "The catalogue appended to (made when missing)")->required();
    onePer->add_flag("--fresh", fresh, "Start the target's question list empty");

    size_t first = 0, second = 0;
    auto* swap = app.add_subcommand("swap", "Exchange two questions (numbered from 1) and clear the numbering");
    swap->add_option("file", file, "The catalogue")->required();
    // Zero must be turned away here, because the unsigned value is reduced by one later and would
    // wrap round to a huge index.
    swap->add_option("first", first, "A question's number")->required()->check(CLI::PositiveNumber);
    swap->add_option("second", second, "The other question's number")->required()->check(CLI::PositiveNumber);

    // Holds the default until --colour replaces it. The help text below spells that default out by
    // hand, so a change to the constant needs one there too.
    std::string colour(kOptionTextColour);
    auto* textColour = app.add_subcommand("text-colour", "Give every option one text colour");
    textColour->add_option("file", file, "The catalogue")->required();
    textColour->add_option("--colour", colour, "HTML notation, e.g. #632C10FF (the default)");

    auto* list = app.add_subcommand("list", "The numbered listing of the questions");
    list->add_option("file", file, "The catalogue")->required();
    list->add_option("--out", out, "Write it here instead of the standard output");

    int perLevel = 10;
    auto* page = app.add_subcommand("page", "The authors' page of the whole run, level by level (Markdown)");
    page->add_option("file", file, "The catalogue")->required();
    page->add_option("--out", out, "Write it here instead of the standard output");
    page->add_option("--per-level", perLevel, "Questions in a level")->check(CLI::PositiveNumber);

    // On a parse error or --help this macro returns from Run with CLI11's exit code, so nothing
    // after it runs.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*assemble) {
            ArrangedCatalogue target = ReadCatalogue(into, true);
            // Only the questions are dropped; whatever else the target catalogue holds is kept.
            if (fresh) target.Questions.clear();
            const auto missing = AssembleRun(ReadCatalogue(from), ReadPlan(plan), target);
            // Missing entries do not stop the run: they are listed, the target is still written,
            // and the exit code is 1. That code alone therefore does not mean the file is
            // unchanged.
            for (const auto& line : missing) std::cerr << "zonko-arrange: " << line << "\n";
            WriteCatalogue(into, target);
            return missing.empty() ? 0 : 1;
        }
        if (*onePer) {
            ArrangedCatalogue target = ReadCatalogue(into, true);
            if (fresh) target.Questions.clear();
            OnePerPattern(ReadCatalogue(file), target);
            WriteCatalogue(into, target);
            return 0;
        }
        // The comma yields 0 after the void call. The text is built before WriteText opens its
        // output, so a catalogue that cannot be read leaves an existing output file untouched.
        if (*list) return WriteText(out, NumberedListing(ReadCatalogue(file))), 0;
        if (*page) return WriteText(out, QuestionsPage(ReadCatalogue(file), perLevel)), 0;

        Engine::Color parsed;
        // The parsed colour is only a test of the notation; the text itself is passed on below.
        // Checking first rejects a bad colour before the catalogue is read.
        if (*textColour && !Engine::Color::TryParseHtml(colour, parsed))
            throw Failure{fmt::format("\"{}\" is not a colour in HTML notation (#RRGGBBAA)", colour)};
        // The four remaining commands edit a catalogue in place and share this read and the write
        // at the end. Just one of the conditions below holds in a run.
        ArrangedCatalogue catalogue = ReadCatalogue(file);
        if (*number) NumberQuestionAndFourAnswers(catalogue, positions);
        if (*waits) SetOrderWaitTimes(catalogue);
        if (*textColour) SetOptionTextColour(catalogue, colour);
        // Authors count from 1 and the list from 0, so "swap file 1 3" exchanges indexes 0 and 2.
        // A refusal throws before the write, leaving the file alone.
        if (*swap && !SwapQuestions(catalogue, first - 1, second - 1))
            throw Failure{fmt::format("{}: there are {} questions", file, catalogue.Questions.size())};
        WriteCatalogue(file, catalogue);
        return 0;
    } catch (const Failure& failure) {
        std::cerr << "zonko-arrange: " << failure.message << "\n";
        return 1;
    } catch (const fs::filesystem_error& error) {
        std::cerr << "zonko-arrange: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }
