#pragma once
// Shared by the catalogue tests: the valid sample of every pattern, read from the fixture catalogue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "questions/CatalogueLoader.h"

namespace CatalogueTest {

inline const std::string kFolder = ZONKO_FIXTURES_DIR "/catalogues";

// Every problem as its one line, for failure messages.
inline std::string Lines(const std::vector<Tavrix::Game::CatalogueProblem>& problems) {
    std::string lines;
    for (const auto& problem : problems) lines += Tavrix::Game::FormatProblem(problem) + "\n";
    return lines;
}

// The fixture catalogue whose UniqueQuestions hold one valid sample per pattern.
inline const QuestionHolder& EveryPattern() {
    static const QuestionHolder catalogue = [] {
        auto loaded = Tavrix::Game::LoadCatalogueFile(kFolder + "/every_pattern.json");
        EXPECT_TRUE(loaded.catalogue) << Lines(loaded.problems);
        return loaded.catalogue.value_or(QuestionHolder{});
    }();
    return catalogue;
}

// A copy of the valid sample of `pattern`.
inline BaseQuestion Sample(QPattern pattern) {
    for (const auto& question : EveryPattern().UniqueQuestions)
        if (question.Pattern == pattern) return question;
    ADD_FAILURE() << "no sample of " << Tavrix::Core::Extension::EnumUtil::ToString(pattern);
    return {};
}

}  // namespace CatalogueTest
