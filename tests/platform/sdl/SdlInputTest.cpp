// SDL events as the game receives them: pointers on the canvas, keys, text, and the app's life.

#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/sdl/SdlInput.h"

using namespace Engine;

namespace {

// Keeps every pause notice in order, so a test can check the number of notices as well as the
// final state.
class PauseProbe : public Component {
public:
    std::vector<bool> pauses;

protected:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// Builds SDL events by hand and passes them straight to the translator, so no window is needed.
// The results are read back from the world's input, where they pile up until EndFrame.
class SdlInputTranslation : public ::testing::Test {
protected:
    // A 1280 × 720 window drawn at 1 pixel per point unless a test says otherwise.
    PointerMapping mapping = WindowOf(1280, 720, 1);

    // Takes the size in points but fits the letterbox in pixels. 1280 × 1000 points at density 2
    // become 2560 × 2000 pixels: scale 1, with bars of 280 pixels, which are 140 points.
    static PointerMapping WindowOf(int pointWidth, int pointHeight, float density) {
        PointerMapping m;
        m.pixelsPerPoint = {density, density};
        m.outputSize = {pointWidth * density, pointHeight * density};
        m.letterbox = Letterbox::Fit(static_cast<int>(m.outputSize.x), static_cast<int>(m.outputSize.y));
        return m;
    }
    // Uses the mapping as it stands at the time of the call, so a test that wants another window
    // must replace it before sending.
    void Send(const SDL_Event& event) { translator.Translate(event, mapping, world); }

    // The position is in window points from the top left. SDL marks mouse events it makes up from
    // touches by setting the last argument to SDL_TOUCH_MOUSEID.
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
        return e;
    }
    // Unlike the mouse, SDL gives finger positions as fractions of the window from 0 to 1, with y
    // still counted from the top.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event Simple(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }

    World world;
    // Remembers things between events, such as which fingers are down and whether the window has
    // focus, so each test starts with a new one.
    SdlInputTranslator translator;
};

void ExpectAt(const PointerEvent& event, PointerEvent::Type type, Vector2 canvas, int pointer) {
    EXPECT_EQ(event.type, type);
    EXPECT_NEAR(event.position.x, canvas.x, 0.01f);
    EXPECT_NEAR(event.position.y, canvas.y, 0.01f);
    EXPECT_EQ(event.pointerId, pointer);
}

TEST_F(SdlInputTranslation, MouseEventsArriveInCanvasUnitsWithYUp) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0));
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 640;
    move.motion.y = 360;
    Send(move);
    // One step past the last point in both directions, which is exactly the canvas's lower-right
    // corner: 1280 / 0.5 = 2560 across and 0 up.
    Send(MouseButton(SDL_MOUSEBUTTONUP, 1280, 720));
    const auto& events = world.input().pointerEvents();
    ASSERT_EQ(events.size(), 3u);
    ExpectAt(events[0], PointerEvent::Type::Down, {0, 1440}, 0);  // the window's top-left is the canvas's top-left
    ExpectAt(events[1], PointerEvent::Type::Move, {1280, 720}, 0);
    ExpectAt(events[2], PointerEvent::Type::Up, {2560, 0}, 0);
}

TEST_F(SdlInputTranslation, DenseScreensAndLetterboxBarsAreUndone) {
    // Twice as many pixels as points, and a window taller than 16:9: bars of 140 points above and below.
    mapping = WindowOf(1280, 1000, 2);
    // 140 points are 280 pixels, the viewport's top edge, so this lands on the canvas's upper
    // border at 1440.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 640, 140));
    // 20 points are 40 pixels, 240 above the viewport. At scale 1 that gives a canvas y of 1680;
    // positions in the bars are passed on and not clamped.
    Send(MouseButton(SDL_MOUSEBUTTONUP, 640, 20));
    const auto& events = world.input().pointerEvents();
    ASSERT_EQ(events.size(), 2u);
    ExpectAt(events[0], PointerEvent::Type::Down, {1280, 1440}, 0);
    EXPECT_GT(events[1].position.y, 1440);  // in the bar: above the canvas, hits nothing
}

TEST_F(SdlInputTranslation, OnlyTheLeftButtonIsThePointerAndTouchCopiesOfTheMouseAreDropped) {
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // The touch itself arrives as a finger event, so accepting this copy as well would count one
    // tap twice.
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(world.input().pointerEvents().empty());
}

TEST_F(SdlInputTranslation, FingersGetSmallPointerIdsThatAreReusedAfterLifting) {
    Send(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    // 0.25 of 1280 is 320 pixels, or 640 units at scale 0.5. 0.75 of 720 is 540 from the top, so
    // 180 from the bottom, or 360 units.
    Send(Finger(SDL_FINGERDOWN, 42, 0.25f, 0.75f));
    Send(Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    // Pointer 1 is free again since finger 9001 lifted, while finger 42 still holds 2. Pointer 0
    // belongs to the mouse.
    Send(Finger(SDL_FINGERDOWN, 7, 0, 0));
    Send(Finger(SDL_FINGERMOTION, 555, 0, 0));  // touched down before the game saw it: ignored
    const auto& events = world.input().pointerEvents();
    ASSERT_EQ(events.size(), 5u);
    ExpectAt(events[0], PointerEvent::Type::Down, {1280, 720}, 1);
    ExpectAt(events[1], PointerEvent::Type::Down, {640, 360}, 2);
    ExpectAt(events[2], PointerEvent::Type::Move, {1280, 1080}, 1);
    ExpectAt(events[3], PointerEvent::Type::Up, {1280, 1080}, 1);
    ExpectAt(events[4], PointerEvent::Type::Down, {0, 1440}, 1);
}

TEST_F(SdlInputTranslation, KeysBecomeBackBackspaceSubmitAndTypedText) {
    Send(Key(SDLK_ESCAPE));
    EXPECT_TRUE(world.input().backPressed());
    // Clears the press of this frame; without it the next check would still see the first press
    // and prove nothing about the repeat.
    world.input().EndFrame();
    Send(Key(SDLK_ESCAPE, true));  // held down: not a second press
    EXPECT_FALSE(world.input().backPressed());
    Send(Key(SDLK_AC_BACK));  // the phone's back key
    EXPECT_TRUE(world.input().backPressed());

    Send(Key(SDLK_BACKSPACE));
    Send(Key(SDLK_BACKSPACE, true));  // held down: keeps deleting
    EXPECT_EQ(world.input().backspaces(), 2);
    Send(Key(SDLK_KP_ENTER));
    EXPECT_TRUE(world.input().submitted());

    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // The two escaped bytes are one accented letter in UTF-8, so the test also shows that text
    // beyond ASCII arrives whole.
    SDL_strlcpy(typed.text.text, "h\xC3\xA9", sizeof typed.text.text);
    Send(typed);
    // A second event in the same frame is added to the first and does not replace it.
    Send(typed);
    EXPECT_EQ(world.input().text(), "h\xC3\xA9h\xC3\xA9");
}

TEST_F(SdlInputTranslation, MinimisingLosingFocusOrGoingToTheBackgroundPausesTheApp) {
    auto* probe = world.CreateGameObject("probe")->AddComponent<PauseProbe>();
    Send(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(world.applicationPaused());
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    // Minimising and losing focus are separate reasons to pause. Restoring the window ends only
    // the first, so the app resumes when focus returns too.
    Send(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(world.applicationPaused()) << "still without focus";
    Send(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(world.applicationPaused());
    Send(Simple(SDL_APP_DIDENTERBACKGROUND));
    Send(Simple(SDL_APP_DIDENTERFOREGROUND));
    // Six events but four notices: losing focus while already minimised, and restoring without
    // focus, change nothing and must not be reported.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(translator.quitRequested());
}

TEST_F(SdlInputTranslation, ClosingTheWindowOrQuittingAsksToQuit) {
    Send(Window(SDL_WINDOWEVENT_CLOSE));
    EXPECT_TRUE(translator.quitRequested());
    // A new translator, because the first one already reports a quit and could not show that
    // SDL_QUIT causes one.
    SdlInputTranslator other;
    other.Translate(Simple(SDL_QUIT), mapping, world);
    EXPECT_TRUE(other.quitRequested());
}

}  // namespace
