// Finding and opening the game's fonts, and the messages when they are missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <SDL_ttf.h>

#include "platform/sdl/SdlFonts.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own to stand in for the font directory. The name holds
// both the process id and the test's name, so tests running side by side do not see each other's
// files.
class FontFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zonko-fonts-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left under the same name if it ended before
        // TearDown.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Links the installed font under its own file name, which is the name the search looks for.
    // Clearing the folder later removes the link and not the font behind it.
    void Link(const char* debianPath) { fs::create_symlink(debianPath, dir / fs::path(debianPath).filename()); }

    fs::path dir;
};

constexpr const char* kRegular = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

TEST_F(FontFolder, WithoutAnOverrideTheDebianPathsAreUsed) {
    FontFiles files;
    std::string error;
    ASSERT_TRUE(LocateFonts(files, error, nullptr)) << error;
    EXPECT_EQ(files.regular, kRegular);
    EXPECT_EQ(files.bold, kBold);
    EXPECT_EQ(files.emoji, kEmoji);
    ASSERT_TRUE(LocateFonts(files, error, "")) << "an empty override is no override";
}

TEST_F(FontFolder, AMissingFontNamesTheFileAndTheDebianPackageThatBringsIt) {
    FontFiles files;
    std::string error;
    EXPECT_FALSE(LocateFonts(files, error, dir.c_str()));
    EXPECT_NE(error.find("Quicksand-Regular.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("install the Debian package fonts-quicksand"), std::string::npos) << error;
    EXPECT_NE(error.find("ZONKO_FONT_DIR"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";

    // With both text fonts in place only the emoji font is missing, so the message has to move on
    // to the other package.
    Link(kRegular);
    Link(kBold);
    EXPECT_FALSE(LocateFonts(files, error, dir.c_str()));
    EXPECT_NE(error.find("install the Debian package fonts-noto-color-emoji"), std::string::npos) << error;

    Link(kEmoji);
    ASSERT_TRUE(LocateFonts(files, error, dir.c_str())) << error;
    EXPECT_EQ(fs::path(files.emoji).parent_path(), dir);
}

TEST_F(FontFolder, AFileThatIsNotAFontIsAnErrorNotACrash) {
    ASSERT_EQ(TTF_Init(), 0);
    Link(kRegular);
    Link(kBold);
    std::ofstream(dir / "NotoColorEmoji.ttf") << "not a font";
    FontFiles files;
    std::string error;
    // Succeeds although one file is no font: locating does not check the contents, which is left
    // to opening.
    ASSERT_TRUE(LocateFonts(files, error, dir.c_str())) << error;
    FontSet fonts;
    EXPECT_FALSE(fonts.Open(files, error));
    EXPECT_NE(error.find("NotoColorEmoji.ttf"), std::string::npos) << error;
    // The fonts must be closed while SDL_ttf is still running. Left to the end of the scope, the
    // set would be destroyed after TTF_Quit.
    fonts = {};
    TTF_Quit();
}

TEST_F(FontFolder, TextFontsChangeSizeOnDemandAndTheEmojiFontKeepsItsStrike) {
    ASSERT_EQ(TTF_Init(), 0);
    FontFiles files;
    std::string error;
    ASSERT_TRUE(LocateFonts(files, error, nullptr));
    FontSet fonts;
    ASSERT_TRUE(fonts.Open(files, error)) << error;
    // The height is read at once, because asking for the same style in another size may resize the
    // font behind the pointer.
    const int small = TTF_FontHeight(fonts.Text(FontStyle::Bold, 20));
    const int large = TTF_FontHeight(fonts.Text(FontStyle::Bold, 80));
    // Heights are whole pixels, so a rounding error of up to one pixel in the small size counts
    // four times here.
    EXPECT_NEAR(large, 4 * small, 4);
    EXPECT_NE(fonts.Text(FontStyle::Normal, 20), fonts.Text(FontStyle::Bold, 20));
    EXPECT_GT(TTF_FontHeight(fonts.Emoji()), 100);  // the 109 strike: glyphs about 128 pixels tall
    fonts = {};
    TTF_Quit();
}

}  // namespace
