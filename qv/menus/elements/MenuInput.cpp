/*
 * Takes typed text in one of two ways. With a canvas input field linked, the field does the
 * editing and GetContents reads its text; without one, CheckForInput receives key names, filters
 * them through Accepts, turns them into text with KeyText and edits label, which Display draws.
 * Enter clicks the linked button, if one is named. The label is UTF-8, so the limit and deletion
 * work on characters, and in right-to-left languages it grows and shrinks at the front.
 */
#include "qv/menus/elements/MenuInput.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

bool IsReturn(const std::string& keycode) {
    return keycode == "KeypadEnter" || keycode == "Return" || keycode == "Enter";
}

bool IsContinuation(char c) {
    // Continuation bytes have the bits 10xxxxxx. The two bytes of é are C3 A9: A9 & C0 gives 80, a
    // continuation, while C3 & C0 gives C0, the start of a character.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters, not bytes: the text is UTF-8.
size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text) {
        if (!IsContinuation(c)) ++count;
    }
    return count;
}

}  // namespace

MenuInput::MenuInput() {
    isClickable = true;
}

MenuInput::~MenuInput() = default;

void MenuInput::Declare() {
    MenuElement::Declare();
    uiInput = nullptr;
    label = "Element";
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    anchor = engine::TextAnchor::MiddleCenter;
    SetSize({10.0f, 5.0f});
    inputType = QV_InputType::AlphaNumeric;
    characterLimit = 10;
    linkedButton.clear();
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    allowSpaces = false;
    allowDecimals = false;
    uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    requireSelection = false;
    isSelected = false;
}

std::unique_ptr<MenuElement> MenuInput::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuInput::Copy(const MenuElement& source, bool /*fromEditor*/, bool /*ignoreEngineUI*/) {
    CopyKind<MenuInput>(source);
    // The copy is unlinked whatever ignoreEngineUI says; until LoadEngineUI links it, it works
    // from its own label.
    uiInput = nullptr;
    isSelected = false;
}

void MenuInput::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    // Old listeners go first, so linking again does not leave two hover handlers on the field.
    ClearUIEvents();
    uiInput = LinkUIElement<engine::InputField>(canvas);
    if (uiInput && addEventListeners) CreateHoverSoundHandler(uiInput.get(), menu, 0);
}

engine::GameObject* MenuInput::GetObjectToSelect(int /*slot*/) {
    return SelectableObject(uiInput.get());
}

engine::RectTransform* MenuInput::GetRectTransform(int /*slot*/) {
    return SelectableRect(uiInput.get());
}

bool MenuInput::IsSelectedByEventSystem(int /*slot*/) const {
    return SelectableSelected(uiInput.get());
}

bool MenuInput::IsSelectableInteractable(int /*slot*/) const {
    return SelectableInteractable(uiInput.get());
}

void MenuInput::SetUIInteractableState(bool state) {
    if (uiInput) uiInput->interactable = state;
}

void MenuInput::HideAllUISlots() {
    if (uiInput && uiInput->gameObject()->activeSelf()) uiInput->gameObject()->SetActive(false);
}

void MenuInput::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/) {
    if (uiInput) UpdateUISelectable(uiInput.get(), uiSelectableHideStyle);
}

void MenuInput::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    DrawSlotText(ZoomRect(GetSlotRectRelative(slot), zoom), label, textStyle, anchor, zoom,
                 textEffects, effectColour, outlineSize);
}

std::string MenuInput::GetLabel(int /*slot*/, int /*languageNumber*/) {
    return GetContents();
}

void MenuInput::AutoSize() {
    // Qualified because this override hides the base overload that measures a string.
    MenuElement::AutoSize(label);
}

std::string MenuInput::GetContents() const {
    // The field's text wins: typing in it is not written back to label here, so label may be out
    // of date.
    return uiInput ? uiInput->text : label;
}

void MenuInput::SetLabel(const std::string& text) {
    // Sets the text as given, without the input type or character limit that typing goes through.
    label = text;
    if (uiInput && uiInput->text != text) uiInput->text = text;
}

bool MenuInput::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    if (!menu || !menu->IsClickable()) return false;
    // Outside a canvas there is no field to take the focus, so the box is made the selected one
    // before the ordinary click runs.
    if (!menu->IsEngineUI()) {
        if (PlayerMenus* menus = KickStarter::playerMenus()) menus->SelectInputBox(this);
    }
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

// ---- Keys ----

bool MenuInput::ReadsRightToLeft() const {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    return languages && languages->LanguageReadsRightToLeft(Options::GetLanguage());
}

bool MenuInput::Accepts(const std::string& keycode, const std::string& key) const {
    switch (inputType) {
        case QV_InputType::AlphaNumeric:
            if (key.size() == 1 && std::isalpha(static_cast<unsigned char>(key[0]))) return true;
            if (key.find("Alpha") != std::string::npos) return true;
            return allowSpaces && key == "Space";
        case QV_InputType::NumbericOnly:
            if (key.find("Alpha") != std::string::npos) return true;
            // One decimal point at most: with "3.5" in label, a second is refused.
            return allowDecimals && label.find('.') == std::string::npos &&
                   (key == "Period" || key == "KeypadPeriod");
        case QV_InputType::AllowSpecialCharacters:
            // Typed characters come in the events without a key name.
            return keycode == "None" && (CharacterCount(key) == 1 || key == "Space");
    }
    return false;
}

std::string MenuInput::KeyText(const std::string& key, bool shift) const {
    std::string text = key;
    // Digit keys come by name, so "Alpha7" becomes "7".
    if (const size_t at = text.find("Alpha"); at != std::string::npos) text.erase(at, 5);
    if (text == "Space") text = " ";
    if (text == "KeypadPeriod" || text == "Period") text = ".";
    // Typed characters already carry their case; for the other types the key name "A" becomes "a"
    // unless shift is held.
    if (inputType == QV_InputType::AllowSpecialCharacters) return text;
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(shift ? std::toupper(u) : std::tolower(u));
    }
    return text;
}

void MenuInput::RemoveCharacter() {
    // Also covers an empty label, so size() - 1 below cannot wrap around.
    if (CharacterCount(label) < 2) {
        label.clear();
        return;
    }
    // AddText puts new characters at the front for these languages, so the latest one is there.
    // Its first byte goes together with the continuation bytes after it.
    if (ReadsRightToLeft()) {
        size_t end = 1;
        while (end < label.size() && IsContinuation(label[end])) ++end;
        label.erase(0, end);
        return;
    }
    // Steps back to the first byte of the last character: for "aé", bytes 61 C3 A9, start moves
    // from 2 to 1 and "a" is left.
    size_t start = label.size() - 1;
    while (start > 0 && IsContinuation(label[start])) --start;
    label.erase(start);
}

void MenuInput::AddText(const std::string& text) {
    // A one-character box replaces its content, so typing "b" over "a" gives "b". With a larger
    // limit, text is dropped once the box is full, and a limit of zero takes nothing.
    if (characterLimit == 1) {
        label = text;
        return;
    }
    if (static_cast<int>(CharacterCount(label)) >= characterLimit) return;
    if (ReadsRightToLeft()) {
        label.insert(0, text);
    } else {
        label += text;
    }
}

void MenuInput::CheckForInput(const std::string& keycode, const std::string& character, bool shift,
                              const std::string& menuName) {
    if (uiInput) return;
    isSelected = true;
    // Boxes for special characters go by the typed character, the others by the key name.
    // Backspace and Enter are matched by key name for every type, and handled before Accepts,
    // which would refuse them.
    const bool special = inputType == QV_InputType::AllowSpecialCharacters;
    const std::string& key =
        special && keycode != "Backspace" && !IsReturn(keycode) ? character : keycode;
    if (keycode == "Backspace") {
        RemoveCharacter();
        return;
    }
    if (IsReturn(keycode)) {
        ProcessReturn(key, menuName);
        return;
    }
    if (!Accepts(keycode, key)) {
        // The text event after each key press carries no key name: it is refused silently.
        if (keycode != "None" && !key.empty()) {
            engine::Log::Warning("Invalid character: '" + key + "'");
        }
        return;
    }
    AddText(KeyText(key, shift));
}

void MenuInput::ProcessReturn(const std::string& /*input*/, const std::string& menuName) {
    if (linkedButton.empty() || menuName.empty()) return;
    PlayerMenus* menus = KickStarter::playerMenus();
    MenuElement* button = PlayerMenus::GetElementWithName(menuName, linkedButton);
    // A button has one slot, slot 0.
    if (menus && button) menus->SimulateClick(menuName, button, 0);
}

}  // namespace QV
