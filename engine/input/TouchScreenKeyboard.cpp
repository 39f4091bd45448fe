/*
 * Edits the text of the on-screen keyboard that belongs to the current input system. Open finds
 * that system and restarts its one keyboard object through Reopen; Type and Backspace then change
 * the text until Close or active(false) ends the edit. The status gates all this: once it is no
 * longer Visible, typing, erasing and closing do nothing.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/input/InputSystem.h"
#include "engine/formats/Utf8.h"

namespace engine {

namespace {

// Bytes of the first `limit` UTF-8 characters of text (continuation bytes do not count).
size_t PrefixBytes(std::string_view text, int limit) {
    // With "aéb" and a limit of 2 the lead byte of b, at index 3, is the third character, so 3 is
    // returned and é stays whole.
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80 && characters++ == limit) return i;
    }
    return text.size();
}

}  // namespace

TouchScreenKeyboard* TouchScreenKeyboard::Open(std::string_view text, TouchScreenKeyboardType type,
                                               int characterLimit) {
    InputSystem* s = InputSystem::Current();
    if (!s) return nullptr;
    TouchScreenKeyboard& k = s->keyboard();
    k.Reopen(text, type, characterLimit);
    return &k;
}

bool TouchScreenKeyboard::isSupported() {
    const InputSystem* s = InputSystem::Current();
    return s && s->onScreenKeyboardSupported;
}

void TouchScreenKeyboard::isSupported(bool value) {
    if (InputSystem* s = InputSystem::Current()) s->onScreenKeyboardSupported = value;
}

void TouchScreenKeyboard::text(std::string_view value) {
    text_.assign(
        value.substr(0, characterLimit_ > 0 ? PrefixBytes(value, characterLimit_) : value.size()));
}

void TouchScreenKeyboard::active(bool value) {
    if (value) {
        // Shows the keyboard again with its old text and limit; only Reopen replaces those.
        status_ = TouchScreenKeyboardStatus::Visible;
    } else if (active()) {
        // Reached only from Visible, so hiding a finished keyboard keeps its Done or Canceled.
        status_ = TouchScreenKeyboardStatus::LostFocus;
    }
}

void TouchScreenKeyboard::Type(char32_t character) {
    if (!active()) return;
    if (characterLimit_ > 0 && Utf8CharacterCount(text_) >= characterLimit_) return;
    AppendUtf8(text_, character);
}

void TouchScreenKeyboard::Backspace() {
    if (!active() || text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a multi-byte character goes as a
    // whole.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
}

void TouchScreenKeyboard::Close(TouchScreenKeyboardStatus status) {
    // The first close wins; a later one cannot change the result.
    if (active()) status_ = status;
}

void TouchScreenKeyboard::Reopen(std::string_view text, TouchScreenKeyboardType type,
                                 int characterLimit) {
    type_ = type;
    characterLimit_ = characterLimit > 0 ? characterLimit : 0;
    status_ = TouchScreenKeyboardStatus::Visible;
    // Must follow the new limit, which text() uses to cut.
    this->text(text);
}

}  // namespace engine
