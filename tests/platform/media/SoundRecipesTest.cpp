// The game's recipe book as a whole: every name is its own sound, and every loop repeats without a seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "platform/audio/SoundRecipes.h"

using namespace Engine;

namespace {

TEST(SoundRecipeBook, EveryRecipeHasItsOwnNameAndItsOwnSound) {
    std::set<std::string> names;
    std::set<std::vector<float>> sounds;
    for (const auto& recipe : SoundRecipes::All()) {
        names.insert(std::string(recipe.name));
        sounds.insert(recipe.make().samples());
    }
    EXPECT_EQ(names.size(), SoundRecipes::All().size());
    EXPECT_EQ(sounds.size(), SoundRecipes::All().size());
}

TEST(SoundRecipeBook, EveryLoopLastsWholeBarsAndItsEndMeetsItsStart) {
    int loops = 0;
    for (const auto& recipe : SoundRecipes::All()) {
        if (!recipe.loops) continue;
        SCOPED_TRACE(std::string(recipe.name));
        ++loops;
        const AudioClip clip = recipe.make();
        EXPECT_EQ(clip.samples().size(), static_cast<size_t>(4 * clip.sampleRate));
        float largestStep = 0;
        for (size_t i = 1; i < clip.samples().size(); ++i)
            largestStep = std::max(largestStep, std::fabs(clip.samples()[i] - clip.samples()[i - 1]));
        EXPECT_LE(std::fabs(clip.samples().front() - clip.samples().back()), largestStep);
    }
    EXPECT_GE(loops, 2);  // the regular music and the celebration
}

}  // namespace
