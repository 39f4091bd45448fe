/*
 * Edits a string one code point at a time and keeps the visible text in step with it. The frame's
 * key events arrive in OnUpdateSelected, which turns them into Append, Backspace or the end of
 * editing. Append and Backspace build a new string and hand it to SetText, where the limit is
 * applied, the display refreshed and onValueChanged raised. focused_ gates the key handling;
 * ActivateInputField and DeactivateInputField switch it.
 */
#include "engine/ui/InputField.h"

#include "engine/formats/Utf8.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

// Judges a character against the current text, so '-' passes in number fields only as the first
// character and '.' only once. A line break is decided before the limit test; when the field is
// full, SetText cuts it off again.
bool InputField::Accepts(char32_t c) const {
    if (c == '\n') return lineType == LineType::MultiLineNewline;
    if (c < 0x20 || c == 0x7F || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    if (characterLimit > 0 && Utf8CharacterCount(text) >= characterLimit) return false;
    switch (contentType) {
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == '-' && text.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == '-' && text.empty()) ||
                   (c == '.' && text.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsLetter(c);
        case ContentType::Pin:
            return IsDigit(c);
        default:
            return true;
    }
}

void InputField::Show() {
    if (Text* t = textComponent.get()) {
        // Masks with one '*' per character, not per byte, so "é" shows a single star.
        t->text = contentType == ContentType::Password || contentType == ContentType::Pin
                      ? std::string(static_cast<size_t>(Utf8CharacterCount(text)), '*')
                      : text;
    }
    if (Graphic* p = placeholder.get()) p->enabled(text.empty());
}

void InputField::SetText(const std::string& value, bool sendCallback) {
    std::string cut = value;
    if (characterLimit > 0 && Utf8CharacterCount(cut) > characterLimit) {
        size_t bytes = 0;
        for (int seen = 0; bytes < cut.size(); ++bytes) {
            // Counts lead bytes only, as UTF-8 continuation bytes have the form 10xxxxxx, so the
            // cut falls between characters. With limit 2, "héllo" stops at byte 3, the first 'l',
            // and keeps "hé".
            if ((static_cast<unsigned char>(cut[bytes]) & 0xC0) != 0x80 && seen++ == characterLimit)
                break;
        }
        cut.resize(bytes);
    }
    const bool changed = cut != text;
    text = std::move(cut);
    Show();
    if (changed && sendCallback) onValueChanged.Raise(text);
}

void InputField::Append(char32_t c) {
    if (readOnly || !Accepts(c)) return;
    std::string next = text;
    AppendUtf8(next, c);
    SetText(next);
}

void InputField::Backspace() {
    if (readOnly || text.empty()) return;
    std::string next = text;
    // Steps back over continuation bytes to the last lead byte, so a multi-byte character is
    // removed whole.
    size_t end = next.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(next[end]) & 0xC0) == 0x80) --end;
    next.resize(end);
    SetText(next);
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) return;
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that calls this again returns at once and onEndEdit
    // is raised once.
    focused_ = false;
    onEndEdit.Raise(text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    const BaseInputModule* module = eventData.currentInputModule();
    if (!module) return;
    for (const UIKeyEvent& key : module->input()->keyEvents()) {
        if (key.keyCode == kBackspace || key.character == '\b') {
            Backspace();
        } else if (key.keyCode == kReturn || key.keyCode == kKeypadEnter || key.character == '\n' ||
                   key.character == '\r') {
            if (lineType == LineType::MultiLineNewline) {
                Append('\n');
            } else {
                DeactivateInputField();
                // Editing is over, so the frame's remaining keys are dropped.
                break;
            }
        } else if (key.keyCode == kEscape) {
            DeactivateInputField();
            break;
        } else if (key.character != 0) {
            Append(key.character);
        }
    }
    eventData.Use();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!focused_) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

}  // namespace engine
