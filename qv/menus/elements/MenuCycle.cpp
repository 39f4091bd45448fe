/*
 * Shows one option out of a list, as text, a texture or a linked button or dropdown, and moves
 * through the list on clicks. The options come from the enabled languages, a linked variable or a
 * fixed array. PreDisplay reads the current index back from the language setting or variable,
 * builds the text and passes it to the linked UI, and Display draws the same state without one.
 * ProcessClick reads the index again, moves it and writes it back through ApplySelection.
 * LoadEngineUI has to find the dropdown before OnMenuTurnOn can subscribe to it.
 */
#include "qv/menus/elements/MenuCycle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/UISlotClickRight.h"
#include "qv/save/Options.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

MenuCycle::MenuCycle() {
    isClickable = true;
}

MenuCycle::~MenuCycle() = default;

void MenuCycle::Declare() {
    // The base sets its defaults first, so the values assigned below replace them.
    MenuElement::Declare();
    uiButton = nullptr;
    uiDropdown = nullptr;
    uiText = nullptr;
    rawImage = nullptr;
    actionListOnClick = nullptr;
    label = "Cycle";
    labelSuffix = " : ";
    selected = 0;
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    SetSize({15.0f, 5.0f});
    anchor = engine::TextAnchor::MiddleLeft;
    cycleType = QV_CycleType::CustomScript;
    splitLanguageType = SplitLanguageType::TextAndVoice;
    varID = -1;
    optionsArray.clear();
    cycleUIBasis = CycleUIBasis::Button;
    optionTextures.clear();
    rightClickGoesBack = false;
    uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    linkedVariable = nullptr;
}

std::unique_ptr<MenuElement> MenuCycle::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuCycle::Copy(const MenuElement& source, bool /*fromEditor*/, bool /*ignoreEngineUI*/) {
    CopyKind<MenuCycle>(source);
    // The links found at run time must not be shared with the source: LoadEngineUI finds the UI
    // objects again and CalculateValue looks the variable up again. Resetting the text language
    // makes the next UpdateText with a real language number rebuild the text.
    uiButton = nullptr;
    uiDropdown = nullptr;
    uiText = nullptr;
    rawImage = nullptr;
    linkedVariable = nullptr;
    textLanguage_ = -1;
}

engine::Selectable* MenuCycle::LinkedSelectable() const {
    // Gives the one control that stands for this element, chosen by the UI basis. It is null when
    // no such control has been linked, so the callers here test it or pass it to helpers as it is.
    if (cycleUIBasis == CycleUIBasis::Dropdown) return uiDropdown.get();
    return uiButton.get();
}

void MenuCycle::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    // Earlier events and links are dropped first, so that loading again cannot leave a click
    // handler on a previous button or a pointer to it.
    ClearUIEvents();
    buttonClicked_ = engine::ScopedConnection();
    uiButton = nullptr;
    uiDropdown = nullptr;
    uiText = nullptr;
    rawImage = nullptr;
    if (cycleUIBasis == CycleUIBasis::Dropdown) {
        uiDropdown = LinkUIElement<engine::Dropdown>(canvas);
        if (uiDropdown && addEventListeners) CreateHoverSoundHandler(uiDropdown.get(), menu, 0);
        return;
    }
    uiButton = LinkUIElement<engine::Button>(canvas);
    if (!uiButton) return;
    engine::GameObject* object = uiButton->gameObject();
    rawImage = object->GetComponentInChildren<engine::RawImage>(true);
    uiText = object->GetComponentInChildren<engine::Text>(true);
    if (!addEventListeners) return;
    engine::Ref<Menu> menuRef(menu);
    engine::Ref<MenuElement> self(this);
    // The handler holds references and tests both when a click arrives, since the menu or element
    // may be gone by then. The mouse state is also read at that moment, with a single click
    // assumed when there is no player input.
    buttonClicked_ = uiButton->onClick.Subscribe([menuRef, self]() {
        if (!menuRef || !self) return;
        const PlayerInput* input = KickStarter::playerInput();
        self->ProcessClickUI(menuRef.get(), 0,
                             input ? input->GetMouseState() : MouseState::SingleClick);
    });
    if (rightClickGoesBack) {
        // Its right clicks step back; the handler also plays the hover sound.
        auto* right = object->GetComponent<UISlotClickRight>();
        // A handler already on the object is reused, so loading the same button again does not add
        // a second one.
        if (!right) right = object->AddComponent<UISlotClickRight>();
        right->Setup(menu, this, 0);
    } else {
        CreateHoverSoundHandler(uiButton.get(), menu, 0);
    }
}

engine::GameObject* MenuCycle::GetObjectToSelect(int /*slot*/) {
    return SelectableObject(LinkedSelectable());
}

engine::RectTransform* MenuCycle::GetRectTransform(int /*slot*/) {
    return SelectableRect(LinkedSelectable());
}

bool MenuCycle::IsSelectedByEventSystem(int /*slot*/) const {
    return SelectableSelected(LinkedSelectable());
}

bool MenuCycle::IsSelectableInteractable(int /*slot*/) const {
    return SelectableInteractable(LinkedSelectable());
}

void MenuCycle::SetUIInteractableState(bool state) {
    if (engine::Selectable* selectable = LinkedSelectable()) selectable->interactable = state;
}

void MenuCycle::HideAllUISlots() {
    engine::Selectable* selectable = LinkedSelectable();
    if (selectable && selectable->gameObject()->activeSelf()) {
        selectable->gameObject()->SetActive(false);
    }
}

// ---- Options ----

int MenuCycle::GetNumOptions() const {
    // The count has to follow the same cases as GetOptionLabel, which uses it as its bounds check.
    // A variable that is missing, or is neither a pop-up nor a boolean, falls back to the size of
    // optionsArray.
    switch (cycleType) {
        case QV_CycleType::Language: {
            const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
            return languages ? languages->GetNumEnabledLanguages() : 0;
        }
        case QV_CycleType::Variable:
            if (linkedVariable && linkedVariable->type == VariableType::PopUp) {
                return linkedVariable->GetNumPopUpValues();
            }
            if (linkedVariable && linkedVariable->type == VariableType::Boolean) return 2;
            break;
        case QV_CycleType::CustomScript:
            break;
    }
    return static_cast<int>(optionsArray.size());
}

std::string MenuCycle::GetOptionLabel(int index) const {
    // This check also covers missing runtime languages: the count is then 0, so the pointer used
    // below cannot be null.
    if (index < 0 || index >= GetNumOptions()) return {};
    if (cycleType == QV_CycleType::Language) {
        const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
        int enabled = 0;
        // The index counts enabled languages alone. With the first and third of three enabled,
        // index 1 passes the first, skips the second and returns the name of the third.
        for (const Language& language : languages->Languages()) {
            if (language.isDisabled) continue;
            if (enabled++ == index) return language.name;
        }
        return {};
    }
    if (cycleType == QV_CycleType::Variable && linkedVariable) {
        if (linkedVariable->type == VariableType::PopUp) {
            return linkedVariable->GetPopUpForIndex(index, Options::GetLanguage());
        }
        if (linkedVariable->type == VariableType::Boolean) return index == 0 ? "False" : "True";
    }
    return optionsArray[static_cast<size_t>(index)];
}

void MenuCycle::CalculateValue() {
    // With no current host, the index is left exactly as it was, not even clamped.
    if (!engine::Host::Current()) return;
    if (cycleType == QV_CycleType::Language) {
        const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
        const SpeechManager* speech = KickStarter::speechManager();
        // The voice language is followed only when voice and text are separate and this element
        // sets voice alone. An element that sets both shows the text language.
        const bool voice = speech && speech->separateVoiceAndTextLanguages &&
                           splitLanguageType == SplitLanguageType::VoiceOnly;
        const int trueIndex = voice ? Options::GetVoiceLanguage() : Options::GetLanguage();
        if (languages) selected = languages->TrueLanguageIndexToEnabledIndex(trueIndex);
    } else if (cycleType == QV_CycleType::Variable) {
        // The variable is looked up before the options are counted, because the count depends on
        // its type. A negative ID means no variable.
        linkedVariable = varID >= 0 ? GlobalVariables::GetVariable(varID) : nullptr;
        if (linkedVariable) selected = linkedVariable->IntegerValue();
    }
    const int count = GetNumOptions();
    // A stored value may lie outside the list: with three options, 5 becomes 2 and -1 becomes 0,
    // and an empty list gives 0. The clamped index is not written back here; that waits for a
    // click.
    selected = count > 0 ? std::clamp(selected, 0, count - 1) : 0;
}

void MenuCycle::CycleOption() {
    const int count = GetNumOptions();
    // Wraps at the end: with three options, 0, 1, 2 and then 0 again. An empty list stays at 0.
    selected = count > 0 && selected + 1 < count ? selected + 1 : 0;
}

void MenuCycle::CycleOptionBack() {
    const int count = GetNumOptions();
    // Wraps at the start: with three options, 0 goes to 2. The max keeps an empty list at 0
    // instead of -1.
    selected = selected - 1 >= 0 ? selected - 1 : std::max(0, count - 1);
}

// ---- Showing ----

void MenuCycle::UpdateText(int languageNumber) {
    const int count = GetNumOptions();
    // The text is rebuilt when the language, index or option count differs from the last build,
    // which spares the translation and string work on other calls.
    if (languageNumber == textLanguage_ && selected == textSelected_ && count == textOptions_)
        return;
    textLanguage_ = languageNumber;
    textSelected_ = selected;
    textOptions_ = count;
    std::string text = TranslateLabel(languageNumber);
    // The suffix is added only after a label, so an empty label shows the bare option.
    if (!text.empty()) text += labelSuffix;
    cycleText = text + GetOptionLabel(selected);
}

void MenuCycle::RefreshDropdown() {
    engine::Dropdown* dropdown = uiDropdown.get();
    if (!dropdown) return;
    const int count = GetNumOptions();
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) texts.push_back(GetOptionLabel(i));
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
}

void MenuCycle::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/) {
    // The index must be current before the text, picture and dropdown below are derived from it.
    CalculateValue();
    UpdateText(languageNumber);
    if (rawImage && selected >= 0 && selected < static_cast<int>(optionTextures.size())) {
        // An empty entry clears the picture, while an index beyond the texture list leaves the
        // image as it is.
        engine::Texture2D* picture = optionTextures[static_cast<size_t>(selected)].get();
        if (rawImage->texture.get() != picture) rawImage->texture = picture;
    }
    if (uiDropdown) {
        // The options are refilled before the value is set, so that the index has an entry to
        // refer to. Setting it without notifying matters: a change event would be handled as a
        // click and apply the selection.
        if (static_cast<int>(uiDropdown->options.size()) != GetNumOptions()) RefreshDropdown();
        if (uiDropdown->value != selected) uiDropdown->SetValueWithoutNotify(selected);
    }
    if (uiText && uiText->text != cycleText) uiText->text = cycleText;
    if (engine::Selectable* selectable = LinkedSelectable()) {
        UpdateUISelectable(selectable, uiSelectableHideStyle);
    }
}

void MenuCycle::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    // A texture for the current option takes the place of the text; otherwise the text built by
    // PreDisplay is drawn.
    if (selected >= 0 && selected < static_cast<int>(optionTextures.size()) &&
        optionTextures[static_cast<size_t>(selected)]) {
        engine::GUI::DrawTexture(r, optionTextures[static_cast<size_t>(selected)].get(),
                                 engine::ScaleMode::ScaleToFit);
        return;
    }
    DrawSlotText(r, cycleText, textStyle, anchor, zoom, textEffects, effectColour, outlineSize);
}

std::string MenuCycle::GetLabel(int /*slot*/, int languageNumber) {
    return TranslateLabel(languageNumber);
}

void MenuCycle::AutoSize() {
    // Sizes to the label and current option together, or to the untranslated label while no text
    // has been built.
    MenuElement::AutoSize(cycleText.empty() ? label : cycleText);
}

// ---- Clicks ----

bool MenuCycle::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    if (!menu || !menu->IsClickable()) return false;
    // Starts from the stored value, which may have changed since the last display, and refreshes
    // the variable link that ApplySelection writes to. A dropdown has already made its choice, so
    // its value replaces the index and no step is taken. A right click steps forward like other
    // clicks unless rightClickGoesBack is set.
    CalculateValue();
    if (cycleUIBasis == CycleUIBasis::Dropdown && uiDropdown) {
        selected = uiDropdown->value;
    } else if (mouseState == MouseState::RightClick && rightClickGoesBack) {
        CycleOptionBack();
    } else {
        CycleOption();
    }
    // The new value is written before the action list starts, so the list runs with it in place.
    ApplySelection(menu, slot, mouseState);
    if (actionListOnClick) actionListOnClick->Interact();
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

void MenuCycle::ApplySelection(Menu* menu, int slot, MouseState mouseState) {
    switch (cycleType) {
        case QV_CycleType::Language: {
            const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
            if (!languages || GetNumOptions() == 0) return;
            // The index among enabled languages is turned back into one among all languages. With
            // the second of three disabled, 1 becomes 2.
            const int trueIndex = languages->EnabledLanguageToTrueIndex(selected);
            const SpeechManager* speech = KickStarter::speechManager();
            if (speech && speech->separateVoiceAndTextLanguages) {
                // With separate languages, text-only and voice-only elements each change their own
                // setting, and the combined type changes both.
                if (splitLanguageType != SplitLanguageType::VoiceOnly)
                    Options::SetLanguage(trueIndex);
                if (splitLanguageType != SplitLanguageType::TextOnly) {
                    Options::SetVoiceLanguage(trueIndex);
                }
            } else {
                Options::SetLanguage(trueIndex);
            }
            return;
        }
        case QV_CycleType::Variable:
            if (linkedVariable) {
                // The value is set before Upload, so that Upload works on the new one.
                linkedVariable->IntegerValue(selected);
                linkedVariable->Upload();
            }
            return;
        case QV_CycleType::CustomScript:
            MenuSystem::OnElementClick(menu, this, slot, static_cast<int>(mouseState));
            return;
    }
}

void MenuCycle::OnMenuTurnOn(Menu* menu) {
    MenuElement::OnMenuTurnOn(menu);
    // The old connection is dropped even when there is no dropdown now, and turning the menu on
    // repeatedly leaves one subscription. The handler captures this element directly, which relies
    // on the connection being a member that ends with it.
    dropdownChanged_ = engine::ScopedConnection();
    if (!uiDropdown) return;
    dropdownChanged_ = uiDropdown->onValueChanged.Subscribe(
        [this](int index) { UIDropdownValueChangedHandler(index); });
    CalculateValue();
    // PreDisplay refills the list only when the count changes, so option texts that changed while
    // their number stayed the same are picked up here.
    RefreshDropdown();
}

void MenuCycle::UIDropdownValueChangedHandler(int /*index*/) {
    // The index passed in is not needed, because ProcessClick reads the dropdown's value itself.
    if (parentMenu) ProcessClickUI(parentMenu, 0, MouseState::SingleClick);
}

}  // namespace QV
