// The system clipboard through the window's video subsystem (SDL's offscreen driver keeps it in SDL).

#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/services/ScopedEnv.h"

using namespace Engine;

namespace {

TEST(SdlClipboard, ACopiedTextIsWhatThePasteGets) {
    ScopedEnv video{"SDL_VIDEODRIVER", "offscreen"};
    std::string error;
    auto app = SdlApp::Open({}, error);
    ASSERT_TRUE(app) << error;
    SdlClipboardShare clipboard;
    const std::string shared = "Beat me in two-player #Kim\nhttps://example.org/store \u2013 go!";
    ASSERT_TRUE(clipboard.Share(shared));
    char* pasted = SDL_GetClipboardText();
    EXPECT_EQ(std::string(pasted), shared);
    SDL_free(pasted);
}

}  // namespace
