/*
 * Renders the Questions list as one Markdown page, opening a new heading and table at each level
 * boundary and passing field text through Cell so that each question stays on a single table row.
 */
#include "questions/tools/QuestionsPage.h"

#include <fmt/format.h>

namespace Tavrix::Game::Tools {

namespace {

// A field's text fit for one table cell: no line breaks, no cell borders.
std::string Cell(const nlohmann::ordered_json& record, const char* field) {
    const auto it = record.find(field);
    // A missing or non-text field gives an empty cell, so the row keeps its four columns.
    if (it == record.end() || !it->is_string()) return {};
    std::string out;
    for (char c : it->get<std::string>()) {
        if (c == '|') out += "\\|";
        else if (c == '\n' || c == '\r') out += ' ';
        else out += c;
    }
    return out;
}

}  // namespace

std::string QuestionsPage(const ArrangedCatalogue& catalogue, int perLevel) {
    const auto& questions = catalogue.Questions;
    // At least 1, since the count is divided by it below.
    const size_t level = static_cast<size_t>(perLevel > 0 ? perLevel : 1);
    // The level count is rounded up: 23 questions at 10 a level make 3 levels, the last with 3.
    std::string out = fmt::format("# The questions\n\n{} questions in {} levels of {}; made by `zonko-arrange page`.\n",
                                  questions.size(), (questions.size() + level - 1) / level, level);
    for (size_t i = 0; i < questions.size(); ++i) {
        if (i % level == 0)
            out += fmt::format("\n## Level {}\n\n| # | Pattern | Question | Why it is a trick |\n|---|---|---|---|\n",
                               i / level + 1);
        const auto& record = questions[i];
        std::string pattern = Cell(record, "Pattern");
        // An empty pattern is shown as CatchMonkey, the same default the arranging tool uses.
        out += fmt::format("| {} | {} | {} | {} |\n", i + 1, pattern.empty() ? "CatchMonkey" : pattern,
                           Cell(record, "Question"), Cell(record, "Explanation"));
    }
    return out;
}

}  // namespace Tavrix::Game::Tools
