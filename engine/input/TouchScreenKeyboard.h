#pragma once
// The on-screen keyboard of a touch device. Each input system has one; opening it again
// starts a new edit on the same object, so a link to it stays valid for the whole run.
// While it is active, typed text, Backspace, Return (done) and Escape (cancel) go to it
// instead of the GUI's key events. Headless runs keep it as a record that input scripts type
// into; whether the device has one at all is isSupported (false unless a device says so).

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace engine {

enum class TouchScreenKeyboardType { Default = 0, NumberPad = 1 };
QV_ENUM_TABLE(TouchScreenKeyboardType, {TouchScreenKeyboardType::Default, "Default"},
              {TouchScreenKeyboardType::NumberPad, "NumberPad"})

enum class TouchScreenKeyboardStatus { Visible = 0, Done = 1, Canceled = 2, LostFocus = 3 };
QV_ENUM_TABLE(TouchScreenKeyboardStatus, {TouchScreenKeyboardStatus::Visible, "Visible"},
              {TouchScreenKeyboardStatus::Done, "Done"},
              {TouchScreenKeyboardStatus::Canceled, "Canceled"},
              {TouchScreenKeyboardStatus::LostFocus, "LostFocus"})

class TouchScreenKeyboard : public Object {
public:
    // The current input system's keyboard, shown with this text; null without an input
    // system. characterLimit 0 means no limit.
    static TouchScreenKeyboard* Open(
        std::string_view text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
        int characterLimit = 0);
    static bool isSupported();
    static void isSupported(bool value);

    const std::string& text() const { return text_; }
    // Cut to characterLimit characters (UTF-8 aware).
    void text(std::string_view value);
    bool active() const { return status_ == TouchScreenKeyboardStatus::Visible; }
    // Hiding an open keyboard loses its focus.
    void active(bool value);
    TouchScreenKeyboardStatus status() const { return status_; }
    TouchScreenKeyboardType type() const { return type_; }
    int characterLimit() const { return characterLimit_; }

    // Device side: a typed character, and the keys that edit or close the keyboard.
    void Type(char32_t character);
    void Backspace();
    void Close(TouchScreenKeyboardStatus status);
    void Reopen(std::string_view text, TouchScreenKeyboardType type, int characterLimit);

private:
    std::string text_;
    TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
    TouchScreenKeyboardStatus status_ = TouchScreenKeyboardStatus::LostFocus;
    int characterLimit_ = 0;
};

}  // namespace engine
