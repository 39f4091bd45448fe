// The SDL2 device under SDL's dummy video driver: events pushed into SDL's queue reach the
// input system as keys, text, pointer, wheel, touches and controller axes in screen terms.

#include "engine/input/SdlInputDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// Runs a game whose host owns the device under test, so each test can push raw SDL events, step
// one frame and read the result through the static Input calls.
class SdlDevice : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video starts, so it is set before Create; the last
        // argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The height of 600 is what pointer and touch y are flipped against, and the one axis
        // gives the controller test a name to ask for.
        game.Write("game.json", R"({"productName": "Test", "scenes": [],
            "screen": {"width": 800, "height": 600},
            "inputs": [{"name": "Vertical", "type": "JoystickAxis", "axis": 1}]})");
        ASSERT_TRUE(game.Load());
        std::string error;
        auto made = SdlInputDevice::Create(error);
        ASSERT_NE(made, nullptr) << error;
        // Taken before the move, which leaves `made` empty; from then on the host owns the device
        // and this pointer only borrows it.
        device = made.get();
        game.host().AddModule(std::move(made));
    }

    // SDL returns 1 only for an event it queued, 0 for one a filter dropped and a negative number
    // on error. It copies the event, so callers change one struct and push it again.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    qvtest::TestGame game;
    SdlInputDevice* device = nullptr;
};

TEST_F(SdlDevice, KeysTextPointerAndWheel) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    Push(key);
    key.key.keysym.sym = SDLK_KP_1;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // Three bytes of UTF-8 for two characters: C3 A9 is U+00E9, so the device has to decode the
    // text rather than pass on bytes.
    SDL_strlcpy(text.text.text, "a\xC3\xA9", sizeof(text.text.text));
    Push(text);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    Push(motion);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    // SDL numbers the right button 3, while Input calls it 1.
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 100;
    button.button.y = 50;
    Push(button);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // A flipped wheel reports the opposite sign, so 1.5 must arrive as -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(wheel);
    game.Step();

    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Keypad1));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 550));  // origin at the bottom left
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1.5f));
    std::u32string typed;
    for (const GUIEvent& e : game.host().input().guiEvents()) {
        // Events without a character are skipped, leaving only typed text.
        if (e.character) typed += e.character;
    }
    EXPECT_EQ(typed, U"a\u00e9");

    // Only A is released; Keypad1 has had no key-up, so it must still count as held a frame later.
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_a;
    Push(key);
    game.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::Keypad1));
}

TEST_F(SdlDevice, FingersControllerAxesAndQuit) {
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    // SDL's finger ids can be large; the input system is expected to hand out small ones from 0.
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    axis.caxis.value = -32768;  // pushed fully up
    Push(axis);
    game.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Finger positions are fractions from the top left: 0.5 * 800 = 400 and (1 - 0.25) * 600 =
    // 450.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(400, 450));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // SDL's stick y is negative upward, so the lowest value must come out as +1.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical").value, 1.0f);

    finger.type = SDL_FINGERUP;
    Push(finger);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    game.Step();
    // A lifted finger stays readable for the frame in which it ended.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(device->quitRequested());
}

TEST_F(SdlDevice, CursorChangesAndOtherEventsPassThrough) {
    int seen = 0;
    // Adds one for a window event and nothing for others, so unrelated events in the queue don't
    // disturb the count.
    device->SetEventListener([&seen](const SDL_Event& e) { seen += e.type == SDL_WINDOWEVENT; });
    Cursor::visible(false);
    Cursor::lockState(CursorLockMode::Locked);
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    Push(window);
    game.Step();
    EXPECT_EQ(seen, 1);
    // SDL_QUERY asks for the cursor's state without changing it.
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    Cursor::visible(true);
    game.Step();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
}  // namespace engine
