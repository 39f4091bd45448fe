/*
 * Keeps one state, isOn, equal to its source and shows it. In each frame PreDisplay reads the
 * source, remakes the text if needed and brings the canvas toggle into line; Display draws the
 * picture and text from the same fields. A click runs the other way: ProcessClick settles the new
 * state, writes it to the option or variable and then starts the action list. For CustomScript
 * there is no outside source, so isOn itself is the state.
 */
#include "qv/menus/elements/MenuToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/Menu.h"
#include "qv/save/Options.h"
#include "qv/speech/QV_TextType.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

MenuToggle::MenuToggle() {
    isClickable = true;
}

MenuToggle::~MenuToggle() = default;

void MenuToggle::Declare() {
    // The values below match the member initialisers in the header, so a default has to be changed
    // in both places.
    MenuElement::Declare();
    uiToggle = nullptr;
    uiText = nullptr;
    label = "Toggle";
    labelSuffix = " : ";
    isOn = false;
    isVisible = true;
    isClickable = true;
    toggleType = QV_ToggleType::CustomScript;
    numSlots = 1;
    varID = 0;
    SetSize({15.0f, 5.0f});
    anchor = engine::TextAnchor::MiddleLeft;
    appendState = true;
    onTexture = nullptr;
    offTexture = nullptr;
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    actionListOnClick = nullptr;
    uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    onText = "On";
    offText = "Off";
    onTextLineID = -1;
    offTextLineID = -1;
}

std::unique_ptr<MenuElement> MenuToggle::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuToggle::Copy(const MenuElement& source, bool /*fromEditor*/, bool /*ignoreEngineUI*/) {
    CopyKind<MenuToggle>(source);
    // The copy holds no canvas links until its own LoadEngineUI runs.
    uiToggle = nullptr;
    uiText = nullptr;
    // No cached language forces the text to be made again; a copied label that differs would not
    // be noticed from the language and state alone.
    textLanguage_ = -1;
}

void MenuToggle::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    ClearUIEvents();
    // The old subscription is dropped before the early returns below, or a reload that finds no
    // toggle or wants no listeners would leave it connected.
    valueChanged_ = engine::ScopedConnection();
    uiToggle = LinkUIElement<engine::Toggle>(canvas);
    uiText = nullptr;
    if (!uiToggle) return;
    uiText = uiToggle->gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!addEventListeners) return;
    // The handler can run long after this call, so it holds references that it tests rather than
    // raw pointers.
    engine::Ref<Menu> menuRef(menu);
    engine::Ref<MenuElement> self(this);
    // The canvas toggle has flipped itself; the click reads its new state.
    valueChanged_ = uiToggle->onValueChanged.Subscribe([menuRef, self](bool) {
        if (menuRef && self) self->ProcessClickUI(menuRef.get(), 0, MouseState::SingleClick);
    });
    CreateHoverSoundHandler(uiToggle.get(), menu, 0);
}

engine::GameObject* MenuToggle::GetObjectToSelect(int /*slot*/) {
    return SelectableObject(uiToggle.get());
}

engine::RectTransform* MenuToggle::GetRectTransform(int /*slot*/) {
    return SelectableRect(uiToggle.get());
}

bool MenuToggle::IsSelectedByEventSystem(int /*slot*/) const {
    return SelectableSelected(uiToggle.get());
}

bool MenuToggle::IsSelectableInteractable(int /*slot*/) const {
    return SelectableInteractable(uiToggle.get());
}

void MenuToggle::SetUIInteractableState(bool state) {
    if (uiToggle) uiToggle->interactable = state;
}

void MenuToggle::HideAllUISlots() {
    if (uiToggle && uiToggle->gameObject()->activeSelf()) uiToggle->gameObject()->SetActive(false);
}

void MenuToggle::CalculateValue() {
    // With no host running, isOn keeps the value set by the designer.
    if (!engine::Host::Current()) return;
    switch (toggleType) {
        case QV_ToggleType::Subtitles:
            // Missing options data reads as off.
            isOn = Options::optionsData && Options::optionsData->showSubtitles;
            break;
        case QV_ToggleType::Variable: {
            // A negative ID means no variable is chosen, and isOn is left alone.
            if (varID < 0) break;
            const GVar* variable = GlobalVariables::GetVariable(varID);
            if (variable && variable->type == VariableType::Boolean) {
                // Only the value 1 counts as on.
                isOn = variable->IntegerValue() == 1;
                break;
            }
            // Read every frame: the warning is given once per variable.
            if (warnedVarID_ != varID) {
                QVDebug::LogWarning("Cannot link MenuToggle " + title + " to Variable " +
                                    std::to_string(varID) + " as it is not a Boolean.");
                warnedVarID_ = varID;
            }
            // A missing or non-Boolean variable shows as off.
            isOn = false;
            break;
        }
        case QV_ToggleType::CustomScript:
            break;
    }
}

void MenuToggle::UpdateText(int languageNumber) {
    // This runs each frame, so the translation and joining are skipped while neither input has
    // changed. A label changed at run time is not picked up by this test.
    if (languageNumber == textLanguage_ && isOn == textIsOn_) return;
    textLanguage_ = languageNumber;
    textIsOn_ = isOn;
    std::string text = TranslateLabel(languageNumber);
    if (appendState) {
        // An empty label drops the suffix too: "Toggle" gives "Toggle : On", while no label gives
        // just "On".
        if (!text.empty()) text += labelSuffix;
        const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
        const std::string& state = isOn ? onText : offText;
        const int stateLineID = isOn ? onTextLineID : offTextLineID;
        text += languages ? languages->GetTranslation(state, stateLineID, languageNumber,
                                                      QV_TextType::MenuElement)
                          : state;
    }
    fullText = std::move(text);
}

void MenuToggle::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/) {
    // The value comes first because the text contains the state's name.
    CalculateValue();
    UpdateText(languageNumber);
    if (!uiToggle) return;
    // The silent setter matters: a notifying one would reach the handler from LoadEngineUI and
    // count as a player's click.
    if (uiToggle->isOn != isOn) uiToggle->SetIsOnWithoutNotify(isOn);
    if (uiText && uiText->text != fullText) uiText->text = fullText;
    UpdateUISelectable(uiToggle.get(), uiSelectableHideStyle);
}

void MenuToggle::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    if (engine::Texture2D* picture = isOn ? onTexture.get() : offTexture.get()) {
        engine::GUI::DrawTexture(r, picture, engine::ScaleMode::StretchToFill);
    }
    DrawSlotText(r, fullText, textStyle, anchor, zoom, textEffects, effectColour, outlineSize);
}

std::string MenuToggle::GetLabel(int /*slot*/, int languageNumber) {
    // The label alone, without the state that fullText may carry.
    return TranslateLabel(languageNumber);
}

bool MenuToggle::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    // A refused click returns before the state, its source or the action list is touched.
    if (!menu || !menu->IsClickable()) return false;
    // A canvas toggle has already flipped when the click arrives, so its state is taken as it is;
    // flipping again would undo the click.
    isOn = uiToggle ? uiToggle->isOn : !isOn;
    if (toggleType == QV_ToggleType::Subtitles) {
        Options::SetSubtitles(isOn);
    } else if (toggleType == QV_ToggleType::Variable && varID >= 0) {
        GVar* variable = GlobalVariables::GetVariable(varID);
        // This is the same test as in CalculateValue. If it fails nothing is written, and the next
        // PreDisplay puts isOn back to off.
        if (variable && variable->type == VariableType::Boolean) {
            variable->IntegerValue(isOn ? 1 : 0);
            variable->Upload();
        }
    }
    // The list starts after the new state has been written, so its actions can read it.
    if (actionListOnClick) actionListOnClick->Interact();
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

void MenuToggle::AutoSize() {
    // fullText is empty until the first PreDisplay, so the bare label stands in for it.
    MenuElement::AutoSize(fullText.empty() ? label : fullText);
}

}  // namespace QV
