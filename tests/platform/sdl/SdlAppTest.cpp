// The window and the frame loop, on SDL's offscreen video driver (a window without a display).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/sdl/SdlApp.h"
#include "platform/services/ScopedEnv.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

using namespace Engine;

namespace {

namespace fs = std::filesystem;

// Counts down once per Update and asks the world to quit on the frame that reaches zero. The test
// for equality means the request is made once; a further Update would take the count to -1, which
// is how a test can tell that the loop ran too long.
class QuitAfterFrames : public Component {
public:
    int frames = 3;
    bool quitSeen = false;

protected:
    void Update() override {
        if (--frames == 0) world().Quit();
    }
    void OnApplicationQuit() override { quitSeen = true; }
};

// Opens a fresh app for each test and closes it afterwards. An app that fails to open stops the
// test in SetUp, so the bodies can use the pointer without checking it.
class OffscreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        app = SdlApp::Open({}, error);
        ASSERT_TRUE(app) << error;
    }
    void TearDown() override {
        app.reset();
        // Tests that save no picture come through here too; removing a file that does not exist is
        // not an error.
        fs::remove(shot);
    }

    // As a member this is set before SetUp opens the app and outlives the reset in TearDown. SDL
    // reads the variable when its video subsystem starts, so setting it after Open would be too
    // late.
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    std::unique_ptr<SdlApp> app;
    // The process id keeps test processes that run at the same time from overwriting each other's
    // picture.
    fs::path shot = fs::temp_directory_path() / ("zonko-shot-" + std::to_string(::getpid()) + ".png");
};

TEST_F(OffscreenWindow, RunSavesAScreenshotOfTheSceneAfterTheAskedTimeAndQuits) {
    World world;
    world.Build([&] {
        auto* panel = world.CreateGameObject("panel");
        panel->rectTransform().Place({0, 0}, {1280, 720}, {0, 0}, {0, 0});  // the lower-left quarter
        panel->AddComponent<Image>()->color = Color{1, 0, 0, 1};
    });
    int hookFrames = 0;
    float hookSeconds = 0;
    app->SetFrameHook([&](World&, float seconds) {
        ++hookFrames;
        hookSeconds += seconds;
    });

    // The first option is the running time in seconds, the second the file for the picture.
    // Nothing in this world asks to quit, so the loop ends only because the time is up.
    ASSERT_TRUE(app->Run(world, {0.2, shot.string(), {}}));
    EXPECT_TRUE(world.quitRequested());
    // A tenth of slack, because the frame times need not add up to exactly the time asked for.
    EXPECT_GE(hookSeconds, 0.2f * 0.9f);
    EXPECT_GE(hookFrames, 2);
    // At 60 frames a second 0.2 seconds holds 12 frames; two more are allowed for the start and
    // the end, so 14 at most.
    EXPECT_LE(hookFrames, 0.2 * 60 + 2) << "frames are paced to the display's refresh, not spun";

    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_TRUE(picture) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, so index 0 below
    // is red whatever format the file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    // Rows are stepped by the pitch, not by width times 4, since a surface may pad its rows.
    const auto pixel = [&](int x, int y) { return static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4; };
    EXPECT_EQ(rgba->w, 1280);
    EXPECT_EQ(rgba->h, 720);
    // Picture rows count from the top while the canvas has y up. At half scale the panel covers x
    // 0 to 640 and y 360 to 720, so (100, 600) is inside it and (1000, 100) is not.
    EXPECT_EQ(pixel(100, 600)[0], 255) << "the red quarter, bottom left";
    EXPECT_EQ(pixel(100, 600)[1], 0);
    EXPECT_EQ(pixel(1000, 100)[0], 20) << "the background elsewhere";
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
}

TEST_F(OffscreenWindow, RunEndsWhenTheGameQuitsAndLendsTheUiTheFontsWhileItRuns) {
    World world;
    QuitAfterFrames* quitter = nullptr;
    Text* label = nullptr;
    world.Build([&] {
        quitter = world.CreateGameObject("quitter")->AddComponent<QuitAfterFrames>();
        label = world.CreateGameObject("label")->AddComponent<Text>();
        label->text = "Measure";
        label->fontSize = 48;
    });
    Vector2 measuredDuringRun;
    // Measures from inside the loop, because the fonts are lent to the world only while Run is
    // active.
    app->SetFrameHook([&](World& w, float) { measuredDuringRun = UiSystem::MeasureText(w, *label, 0); });
    EXPECT_TRUE(app->Run(world));
    EXPECT_TRUE(quitter->quitSeen);
    // Exactly zero: no Update ran after the one that asked to quit.
    EXPECT_EQ(quitter->frames, 0);
    // Quicksand at 48 pixels to the em has 60-pixel lines; the UI's own estimate knows no font.
    EXPECT_FLOAT_EQ(measuredDuringRun.y, 60);
    EXPECT_NE(UiSystem::MeasureText(world, *label, 0), measuredDuringRun) << "the measurer goes with the app";
}

TEST_F(OffscreenWindow, AScreenshotCanBeTakenOfWhatWasPresented) {
    DrawList list;
    list.background = Color{0, 0, 1, 1};
    app->Present(list);
    std::string error;
    ASSERT_TRUE(app->SaveScreenshot(shot.string(), error)) << error;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_TRUE(picture);
    SDL_FreeSurface(picture);
    // The path's folder does not exist, so writing has to fail, and the message must name the path
    // that was asked for.
    EXPECT_FALSE(app->SaveScreenshot("/no/such/folder/shot.png", error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
}

// What the benchmarks and tools drive: single frames, drawn in software when asked.
TEST(SoftwareWindow, RunOneFrameRunsTheWorldDrawsItAndLendsTheFontsUntilReleased) {
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    std::string error;
    auto app = SdlApp::Open({.vsync = false, .software = true}, error);
    ASSERT_TRUE(app) << error;
    EXPECT_EQ(app->rendererName(), "software");
    World world;
    Text* label = nullptr;
    world.Build([&] {
        label = world.CreateGameObject("label")->AddComponent<Text>();
        label->text = "Measure";
        label->fontSize = 48;
    });
    // Taken before the first frame, while no fonts are lent, so that the value after Release can
    // be compared with it exactly.
    const Vector2 estimate = UiSystem::MeasureText(world, *label, 0);
    app->RunOneFrame(world, 0.25f);
    // The step is passed in, not read from a clock: two frames of 0.25 make exactly 0.5 seconds of
    // world time, however long they took to draw.
    app->RunOneFrame(world, 0.25f);
    EXPECT_EQ(world.time().frameCount(), 2);
    EXPECT_NEAR(world.time().time(), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(UiSystem::MeasureText(world, *label, 0).y, 60) << "the window's fonts measure while lent";
    app->Release(world);
    EXPECT_EQ(UiSystem::MeasureText(world, *label, 0), estimate);
}

TEST(SdlAppWithoutADisplay, OpeningFailsWithOneLineInsteadOfACrash) {
    {
        // The inner block ends this setting before the second case sets up its own environment.
        ScopedEnv video("SDL_VIDEODRIVER", "no-such-display");
        std::string error;
        EXPECT_FALSE(SdlApp::Open({}, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
    // No display at all: not an invisible window on SDL's offscreen fallback.
    ScopedEnv x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), video("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_FALSE(SdlApp::Open({}, error));
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

TEST(SdlAppWithoutFonts, OpeningFailsNamingThePackageToInstall) {
    ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    const fs::path empty = fs::temp_directory_path() / ("zonko-nofonts-" + std::to_string(::getpid()));
    fs::create_directories(empty);
    // Points the font search at a folder that exists but is empty. The video driver works here, so
    // the missing fonts are what makes Open fail.
    ScopedEnv fonts("ZONKO_FONT_DIR", empty.c_str());
    std::string error;
    EXPECT_FALSE(SdlApp::Open({}, error));
    EXPECT_NE(error.find("fonts-quicksand"), std::string::npos) << error;
    fs::remove_all(empty);
}

}  // namespace
