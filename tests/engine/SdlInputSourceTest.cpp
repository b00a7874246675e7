/*
 * Pushes hand-made SDL events into SDL's queue and checks what the input, the screen and the
 * runtime make of them after a step. The fixture installs the SDL source on the runtime's input
 * service, and nothing is seen until Step has run.
 */
#include "engine/SdlInputSource.h"

#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Screen.h"

#include "support/TestRuntime.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::KeyCode;
using engine::Vector2;

// SDL's event queue works without a display; events pushed here come back through the source.
struct SdlInputSourceTest : testing::Test {
    testing_support::TestRuntime test;
    engine::InputServices& services = test.runtime.Service<engine::InputServices>();
    engine::Input& input = services.GetInput();

    void SetUp() override {
        input.SetSource(std::make_unique<engine::SdlInputSource>(test.runtime));
        // Throws away events left by earlier tests or raised by SDL itself, so that a test sees
        // only what it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The source was built on the runtime, so it is removed while the runtime still exists.
    void TearDown() override { input.SetSource(nullptr); }

    // SDL_PushEvent returns 1 on success, 0 if the event was filtered out and a negative value on
    // error. SDL copies the event, so the local one may end here.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        Push(event);
    }
    static void MouseButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }
};

TEST_F(SdlInputSourceTest, TheAndroidBackKeyArrivesAsEscape) {
    Key(SDL_KEYDOWN, SDLK_AC_BACK);
    test.Step();
    EXPECT_TRUE(input.KeyDown(KeyCode::Escape));
    Key(SDL_KEYUP, SDLK_AC_BACK);
    test.Step();
    EXPECT_TRUE(input.KeyUp(KeyCode::Escape));
}

TEST_F(SdlInputSourceTest, WithoutATouchDeviceTheLeftButtonPlaysFingerZero) {
    // The left button stands in for a finger only where SDL reports no touch device.
    if (SDL_GetNumTouchDevices() > 0) GTEST_SKIP() << "this machine has a touch device";
    MouseButton(SDL_MOUSEBUTTONDOWN, 100, 20);
    test.Step();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.TouchAt(0).fingerId, 0);
    // SDL counts rows downwards and the engine upwards: 720 - 20 = 700.
    EXPECT_EQ(input.TouchAt(0).position, (Vector2{100, 700})) << "window rows count from the top";
    EXPECT_TRUE(input.MouseButtonDown(0));
    MouseButton(SDL_MOUSEBUTTONUP, 120, 20);
    test.Step();
    // A released touch is still listed in the frame of its release, with the phase Ended.
    EXPECT_EQ(input.TouchAt(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(input.MouseButtonUp(0));
}

TEST_F(SdlInputSourceTest, FingersAreNumberedFromZeroInScreenPixels) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger ids are arbitrary; the source gives out 0 and 1 in order of arrival.
    finger.tfinger.fingerId = 777;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    finger.tfinger.fingerId = 31;
    finger.tfinger.x = 0.0f;
    Push(finger);
    test.Step();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.TouchAt(0).fingerId, 0);
    // SDL reports fingers as fractions of the window measured from the top left, so x is 0.5 *
    // 1280 = 640 and y is (1 - 0.25) * 720 = 540.
    EXPECT_EQ(input.TouchAt(0).position, (Vector2{640, 540}));
    EXPECT_EQ(input.TouchAt(1).fingerId, 1);
}

TEST_F(SdlInputSourceTest, TheScreenFollowsTheWindowAndClosingItAsksToQuit) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    event.window.data1 = 960;
    event.window.data2 = 540;
    Push(event);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // One step handles both queued events, the new size and the request to quit.
    test.Step();
    EXPECT_EQ(services.GetScreen().Width(), 960);
    EXPECT_EQ(services.GetScreen().Height(), 540);
    EXPECT_TRUE(test.runtime.QuitRequested());
}

}  // namespace
