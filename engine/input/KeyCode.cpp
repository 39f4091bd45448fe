/*
 * Pairs key codes with the text of their enumerator names in one constant table, so that code and
 * spelling cannot drift apart. EnumTable hands the table out, and the two name lookups are thin
 * calls to the generic enum helpers, one for each direction.
 */
#include "engine/input/KeyCode.h"

namespace engine {

namespace {

// Builds the code and its string from a single token: K(Tab) becomes { KeyCode::Tab, "Tab" }. K(K)
// works too, since the inner K has no parenthesis after it and so is not expanded again.
#define K(name) \
    { KeyCode::name, #name }
// clang-format off
constexpr EnumEntry<KeyCode> kKeys[] = {
    K(None), K(Backspace), K(Tab), K(Return), K(Pause), K(Escape), K(Space), K(Quote), K(Comma),
    K(Minus), K(Period), K(Slash), K(Alpha0), K(Alpha1), K(Alpha2), K(Alpha3), K(Alpha4),
    K(Alpha5), K(Alpha6), K(Alpha7), K(Alpha8), K(Alpha9), K(Semicolon), K(Equals), K(LeftBracket),
    K(Backslash), K(RightBracket), K(BackQuote), K(A), K(B), K(C), K(D), K(E), K(F), K(G), K(H),
    K(I), K(J), K(K), K(L), K(M), K(N), K(O), K(P), K(Q), K(R), K(S), K(T), K(U), K(V), K(W), K(X),
    K(Y), K(Z), K(Delete), K(Keypad0), K(Keypad1), K(Keypad2), K(Keypad3), K(Keypad4), K(Keypad5),
    K(Keypad6), K(Keypad7), K(Keypad8), K(Keypad9), K(KeypadPeriod), K(KeypadDivide),
    K(KeypadMultiply), K(KeypadMinus), K(KeypadPlus), K(KeypadEnter), K(KeypadEquals), K(UpArrow),
    K(DownArrow), K(RightArrow), K(LeftArrow), K(Insert), K(Home), K(End), K(PageUp), K(PageDown),
    K(F1), K(F2), K(F3), K(F4), K(F5), K(F6), K(F7), K(F8), K(F9), K(F10), K(F11), K(F12),
    K(Numlock), K(CapsLock), K(ScrollLock), K(RightShift), K(LeftShift), K(RightControl),
    K(LeftControl), K(RightAlt), K(LeftAlt), K(Mouse0), K(Mouse1), K(Mouse2), K(Mouse3), K(Mouse4),
    K(Mouse5), K(Mouse6), K(JoystickButton0), K(JoystickButton1), K(JoystickButton2),
    K(JoystickButton3), K(JoystickButton4), K(JoystickButton5), K(JoystickButton6),
    K(JoystickButton7), K(JoystickButton8), K(JoystickButton9), K(JoystickButton10),
    K(JoystickButton11), K(JoystickButton12), K(JoystickButton13), K(JoystickButton14),
    K(JoystickButton15), K(JoystickButton16), K(JoystickButton17), K(JoystickButton18),
    K(JoystickButton19),
};
// clang-format on
#undef K

}  // namespace

// The argument's value is ignored; its type selects this overload.
std::span<const EnumEntry<KeyCode>> EnumTable(KeyCode) {
    return kKeys;
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    return EnumFromName<KeyCode>(name);
}

// ToKeyCode in the SDL device takes an empty result to mean that the code is no known key.
std::string_view KeyCodeName(KeyCode key) {
    return EnumName(key);
}

}  // namespace engine
