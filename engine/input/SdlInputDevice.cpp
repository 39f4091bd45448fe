/*
 * Turns SDL's event queue into calls on the current InputSystem. Each sample applies the requested
 * cursor state, then drains the queue through Handle, which converts key codes, button numbers and
 * coordinates to the engine's own. Between samples the device keeps the finger numbers it
 * assigned, the controllers it opened and the cursor state it last applied. Create starts the SDL
 * subsystems and the destructor shuts them down, so the device must outlive any use of them that
 * relies on it.
 */
#include "engine/input/SdlInputDevice.h"

#include <SDL.h>

#include <algorithm>
#include <iterator>

#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/formats/Utf8.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// One row for a key whose SDL code lies outside ASCII and so cannot simply be cast.
struct KeyPair {
    SDL_Keycode sdl;
    KeyCode key;
};

// clang-format off
constexpr KeyPair kKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},      {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},      {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},      {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},      {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},      {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},     {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply}, {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},         {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},     {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},         {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},     {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},             {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},             {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},             {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},             {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},             {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},           {SDLK_F12, KeyCode::F12},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},       {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},      {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},  {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},      {SDLK_PAUSE, KeyCode::Pause},
};
// clang-format on

KeyCode ToKeyCode(SDL_Keycode sdl) {
    // Printable keys share their ASCII codes.
    if (sdl > 0 && sdl < 128) {
        // The cast alone proves nothing: a code without a name in the key table becomes None.
        const auto key = static_cast<KeyCode>(sdl);
        return KeyCodeName(key).empty() ? KeyCode::None : key;
    }
    for (const KeyPair& k : kKeys) {
        if (k.sdl == sdl) return k.key;
    }
    return KeyCode::None;
}

// SDL numbers the middle button before the right one, while the engine has right as 1 and middle
// as 2, so subtracting one would swap them. Other buttons give -1, which Handle passes on.
int ToMouseButton(Uint8 sdl) {
    switch (sdl) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// Window pixels to screen pixels: the screen may be larger or smaller than the window, and
// its origin is at the bottom left.
Vector2 ScaleOf(Uint32 windowId) {
    int w = 0, h = 0;
    // An unknown window leaves both sizes at 0, and the scale then falls back to 1 instead of
    // dividing by zero.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return Vector2(1, 1);
    return Vector2(static_cast<float>(Screen::width()) / static_cast<float>(w),
                   static_cast<float>(Screen::height()) / static_cast<float>(h));
}

// Scales first, then flips y. With a 960x540 window and a 1920x1080 screen, (100, 40) becomes
// (200, 1000).
Vector2 ToScreen(Uint32 windowId, float x, float y) {
    const Vector2 s = ScaleOf(windowId);
    return Vector2(x * s.x, static_cast<float>(Screen::height()) - y * s.y);
}

}  // namespace

// Returns null and fills error when events or video cannot start; on success error is left
// untouched.
std::unique_ptr<SdlInputDevice> SdlInputDevice::Create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL cannot start: ") + SDL_GetError();
        return nullptr;
    }
    // Controllers are optional: a machine without them still plays.
    const bool controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // The device remembers whether controllers started, so that it later quits just what was
    // initialized.
    return std::unique_ptr<SdlInputDevice>(new SdlInputDevice(controllers));
}

// The support flags are written to the system that is current now, so it must be set before the
// device is created; otherwise they keep their defaults.
SdlInputDevice::SdlInputDevice(bool controllers) : controllers_(controllers) {
    SDL_StartTextInput();
    if (InputSystem* input = InputSystem::Current()) {
        input->touchSupported = SDL_GetNumTouchDevices() > 0;
        input->onScreenKeyboardSupported = SDL_HasScreenKeyboardSupport() == SDL_TRUE;
    }
}

SdlInputDevice::~SdlInputDevice() {
    // Controllers are closed while their subsystem is still running. The lookup by instance id
    // gives null for one that is no longer open.
    for (int id : openControllers_) {
        if (SDL_GameController* c = SDL_GameControllerFromInstanceID(id))
            SDL_GameControllerClose(c);
    }
    SDL_StopTextInput();
    // SDL counts subsystem starts, so a quit without a matching successful start could end another
    // user's.
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_VIDEO);
}

void SdlInputDevice::SampleInput() {
    InputSystem* input = InputSystem::Current();
    // Comes before polling because Handle chooses between relative motion and absolute position by
    // the mouse mode set here.
    if (input) ApplyCursor(input->cursor);
    SDL_Event e;
    // The queue is drained even without an input system; its events are then discarded rather than
    // piling up for a later sample.
    while (SDL_PollEvent(&e)) {
        if (input) Handle(*input, e);
    }
}

void SdlInputDevice::ApplyCursor(const CursorState& cursor) {
    // Compared with the last applied state, so SDL is called on changes and not on each sample.
    if (cursor.lockState != appliedLock_) {
        appliedLock_ = cursor.lockState;
        // Locked turns on relative motion as well as the grab; any other state but None just keeps
        // the pointer in the window.
        SDL_SetRelativeMouseMode(appliedLock_ == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        if (SDL_Window* window = SDL_GetMouseFocus()) {
            SDL_SetWindowGrab(window, appliedLock_ == CursorLockMode::None ? SDL_FALSE : SDL_TRUE);
        }
    }
    if (cursor.visible != appliedVisible_) {
        appliedVisible_ = cursor.visible;
        SDL_ShowCursor(appliedVisible_ ? SDL_ENABLE : SDL_DISABLE);
    }
}

// Maps SDL's arbitrary 64-bit finger ids to small numbers. An unknown finger gets a number if add
// is set, and -1 otherwise.
int SdlInputDevice::FingerFor(std::int64_t sdlFinger, bool add) {
    for (const auto& [sdl, id] : fingers_) {
        if (sdl == sdlFinger) return id;
    }
    if (!add || !InputSystem::Current()) return -1;
    // Handle calls TouchDown right after this, so the number is in use before another finger asks
    // for one.
    const int id = InputSystem::Current()->FreeFingerId();
    fingers_.emplace_back(sdlFinger, id);
    return id;
}

// Forgets the pairing once the touch is up, so that a reused SDL id gets a fresh number.
void SdlInputDevice::ReleaseFinger(std::int64_t sdlFinger) {
    std::erase_if(fingers_, [sdlFinger](const auto& f) { return f.first == sdlFinger; });
}

void SdlInputDevice::Handle(InputSystem& input, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            input.KeyEvent(ToKeyCode(e.key.keysym.sym), e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        // Text comes apart from key presses because layouts and input methods decide the
        // characters; one event may hold several.
        case SDL_TEXTINPUT: {
            std::u32string text;
            DecodeUtf8(e.text.text, text);
            for (char32_t c : text) input.Text(c);
            break;
        }
        case SDL_MOUSEMOTION:
            // Touches arrive as touches; the input system makes the pointer follow them.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (SDL_GetRelativeMouseMode()) {
                const Vector2 s = ScaleOf(e.motion.windowID);
                // SDL's y grows downwards, hence the sign: 5 pixels down at scale 2 is -10.
                input.MouseMotion(Vector2(static_cast<float>(e.motion.xrel) * s.x,
                                          -static_cast<float>(e.motion.yrel) * s.y));
            } else {
                input.MousePosition(ToScreen(e.motion.windowID, static_cast<float>(e.motion.x),
                                             static_cast<float>(e.motion.y)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // The pointer moves first, so the press or release lands where it happened. A locked
            // pointer stays put.
            if (!SDL_GetRelativeMouseMode()) {
                input.MousePosition(ToScreen(e.button.windowID, static_cast<float>(e.button.x),
                                             static_cast<float>(e.button.y)));
            }
            input.MouseButtonEvent(ToMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // SDL reports negated amounts for a flipped wheel; this undoes it.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.Scroll(Vector2(e.wheel.preciseX, e.wheel.preciseY) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates run from 0 to 1 from the top left, so no window size is needed: y
            // 0.25 on a 1080-pixel-high screen gives 810.
            const Vector2 at(e.tfinger.x * static_cast<float>(Screen::width()),
                             (1.0f - e.tfinger.y) * static_cast<float>(Screen::height()));
            const int id = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // A motion or release of a finger whose press was not recorded is dropped.
            if (id < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                input.TouchDown(id, at);
            } else if (e.type == SDL_FINGERMOTION) {
                input.TouchMove(id, at);
            } else {
                input.TouchUp(id, at);
                ReleaseFinger(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // Here which is a device index, but on removal it is an instance id, so the instance
            // id is what gets stored.
            if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                openControllers_.push_back(
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* c = SDL_GameControllerFromInstanceID(e.cdevice.which)) {
                SDL_GameControllerClose(c);
            }
            std::erase(openControllers_, e.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // The raw range is lopsided: -32768 / 32767 falls just below -1 and is clamped, while
            // 32767 gives exactly 1.
            float v = std::max(-1.0f, static_cast<float>(e.caxis.value) / 32767.0f);
            // Sticks read up as positive.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ||
                e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
                v = -v;
            input.JoystickAxis(e.caxis.axis, v);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The bound keeps the sum within the joystick codes, which must be consecutive: button
            // 3 becomes JoystickButton3.
            if (e.cbutton.button < kJoystickButtonCount) {
                input.KeyEvent(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) +
                                                    e.cbutton.button),
                               e.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        default:
            // Event types handled above do not reach the listener.
            if (listener_) listener_(e);
            break;
    }
}

}  // namespace engine
