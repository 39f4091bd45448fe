/*
 * Runs a one-slot button from linking to click. Initialise and OnMenuTurnOn look up the element it
 * shifts, and PreDisplay then refreshes effectiveness and fullText, which either goes to the
 * canvas text or is drawn by Display. ProcessClick starts the flash, carries out the one action
 * chosen by buttonClickType and ends in the base class. Visibility and interactability both depend
 * on shiftButtonIsEffective, so the methods that touch them have to agree on the hide style.
 */
#include "qv/menus/elements/MenuButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

MenuButton::MenuButton() {
    isClickable = true;
}

void MenuButton::Declare() {
    MenuElement::Declare();
    label = "Button";
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    anchor = engine::TextAnchor::MiddleCenter;
    buttonClickType = QV_ButtonClickType::TurnOffMenu;
    hotspotLabelID = -1;
}

std::unique_ptr<MenuElement> MenuButton::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

// The canvas button is carried over only when engine UI is wanted, and a flash in progress on the
// source does not continue in the copy.
void MenuButton::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuButton>(source);
    if (const auto* button = dynamic_cast<const MenuButton*>(&source); button && !ignoreEngineUI) {
        uiButton = button->uiButton;
    }
    clickAlpha = 0.0f;
}

bool MenuButton::ShiftsSomething() const {
    return buttonClickType == QV_ButtonClickType::OffsetElementSlot ||
           buttonClickType == QV_ButtonClickType::OffsetJournal;
}

void MenuButton::FindElementToShift(Menu* menu) {
    // Cleared first, so that a failed lookup or a changed click type leaves null and not a pointer
    // to an earlier element.
    elementToShift = nullptr;
    if (menu && ShiftsSomething() && !inventoryBoxTitle.empty()) {
        elementToShift = menu->GetElementWithName(inventoryBoxTitle);
    }
}

void MenuButton::Initialise(Menu* menu) {
    MenuElement::Initialise(menu);
    FindElementToShift(menu);
}

void MenuButton::OnMenuTurnOn(Menu* menu) {
    MenuElement::OnMenuTurnOn(menu);
    // Looked up again at each turn-on, before SetEffectiveVisibility, which does nothing without a
    // target.
    FindElementToShift(menu);
    SetEffectiveVisibility(true);
}

void MenuButton::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    // Earlier listeners go before the button is linked again, so that loading twice does not leave
    // two sets of them.
    ClearUIEvents();
    uiButton = LinkUIElement<engine::Button>(canvas);
    uiText = nullptr;
    if (!uiButton) return;
    uiText = uiButton->gameObject()->GetComponentInChildren<engine::Text>(true);
    if (addEventListeners) {
        CreateUIEvent(uiButton.get(), menu, 0, uiPointerState);
        CreateHoverSoundHandler(uiButton.get(), menu, 0);
    }
}

engine::GameObject* MenuButton::GetObjectToSelect(int /*slot*/) {
    return uiButton ? uiButton->gameObject() : nullptr;
}

engine::RectTransform* MenuButton::GetRectTransform(int /*slot*/) {
    return uiButton ? uiButton->GetComponent<engine::RectTransform>() : nullptr;
}

bool MenuButton::IsSelectedByEventSystem(int /*slot*/) const {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && uiButton && events->currentSelectedGameObject() == uiButton->gameObject();
}

bool MenuButton::IsSelectableInteractable(int /*slot*/) const {
    return uiButton && uiButton->IsInteractable();
}

void MenuButton::SetUIInteractableState(bool state) {
    if (!uiButton) return;
    if (uiSelectableHideStyle == UISelectableHideStyle::DisableInteractability) {
        // disabledUI records what the caller asked for, before the line below mixes in visibility
        // and effectiveness. A request for true on an ineffective button thus leaves disabledUI
        // false and the button still not interactable.
        disabledUI = !state;
        state = state && isVisible && shiftButtonIsEffective;
    }
    uiButton->interactable = state;
}

void MenuButton::HideAllUISlots() {
    if (uiButton && engine::Host::Current() && uiButton->gameObject()->activeSelf()) {
        uiButton->gameObject()->SetActive(false);
    }
}

bool MenuButton::IsVisible() const {
    // On a canvas that dims its controls, an ineffective button stays but is not interactable.
    if (uiButton && uiSelectableHideStyle == UISelectableHideStyle::DisableInteractability) {
        return isVisible;
    }
    return isVisible && shiftButtonIsEffective;
}

void MenuButton::IsVisible(bool value) {
    if (isVisible == value) return;
    // Raised before the base class changes the visibility, while the event system can still report
    // this button as its selection.
    if (!value && IsSelectedByEventSystem(0)) {
        EventManager::Call_OnHideSelectedElement(parentMenu, this, 0);
    }
    MenuElement::IsVisible(value);
}

// Recomputes whether the target can still move in this button's direction. Without
// onlyShowWhenEffective, a running host or a found target, the last value stays, which is true at
// the start. A looping journal is exempt as well, so its button is not hidden at either end.
void MenuButton::SetEffectiveVisibility(bool /*fromMenuChange*/) {
    if (!onlyShowWhenEffective || !engine::Host::Current()) return;
    const bool relevant = buttonClickType == QV_ButtonClickType::OffsetElementSlot ||
                          (buttonClickType == QV_ButtonClickType::OffsetJournal && !loopJournal);
    if (!relevant || !elementToShift) return;
    const bool effective = elementToShift->CanBeShifted(shiftInventory);
    // Interactability is touched only when the answer changes; PreDisplay calls this at each pass.
    if (effective == shiftButtonIsEffective) return;
    shiftButtonIsEffective = effective;
    if (uiButton && uiSelectableHideStyle == UISelectableHideStyle::DisableInteractability) {
        SetUIInteractableState(parentMenu ? parentMenu->IsClickable() : true);
    }
}

// Effectiveness comes first because the interactable test further down reads it. fullText is built
// even without a canvas button, since Display draws it.
void MenuButton::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/) {
    SetEffectiveVisibility();
    ConvertTokensInto(TranslateLabel(languageNumber), languageNumber, fullText);
    if (!uiButton) return;
    UpdateUISelectable(uiButton.get(), uiSelectableHideStyle);
    if (uiSelectableHideStyle == UISelectableHideStyle::DisableInteractability && parentMenu) {
        disabledUI = !parentMenu->IsClickable();
        // With this hide style IsVisible() ignores effectiveness, so it has to be tested
        // separately here.
        const bool interactable = IsVisible() && shiftButtonIsEffective && !disabledUI;
        // Both this and the text below are compared before writing, so an unchanged button causes
        // no canvas update.
        if (uiButton->interactable != interactable) uiButton->interactable = interactable;
    }
    if (uiText && uiText->text != fullText) uiText->text = fullText;
}

void MenuButton::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    // The menu's style serves as it is unless this button asks for more.
    engine::GUIStyle adjusted;
    // The style is copied only for a different alignment or a zoom below 1. A font size of 20 at
    // zoom 0.5 becomes 10, while at zoom 1.5 it stays 20.
    const bool own = anchor != textStyle.alignment || zoom < 1.0f;
    if (own) {
        adjusted = textStyle;
        adjusted.alignment = anchor;
        if (zoom < 1.0f)
            adjusted.fontSize = static_cast<int>(static_cast<float>(adjusted.fontSize) * zoom);
    }
    const engine::GUIStyle& style = own ? adjusted : textStyle;
    if (textEffects != TextEffects::None) {
        QuelGame::DrawTextEffect(r, fullText, style, effectColour, style.normal.textColor,
                                 outlineSize, textEffects);
    } else {
        engine::GUI::Label(r, fullText, style);
    }
    if (clickAlpha <= 0.0f) return;
    if (clickTexture) {
        // The drawing colour is shared by whatever is drawn next, so it is put back once the
        // tinted texture is done.
        const engine::Color before = engine::GUI::color();
        engine::Color tint = before;
        tint.a *= clickAlpha;
        engine::GUI::color(tint);
        engine::GUI::DrawTexture(r, clickTexture.get());
        engine::GUI::color(before);
    }
    // The flash fades on real frames, so it also fades while the game is paused.
    const StateHandler* handler = KickStarter::stateHandler();
    const bool paused = handler && handler->gameState() == GameState::Paused;
    // Unpaused, the flash goes from 1 to 0 in about one second. Paused, it loses 0.02 per draw and
    // lasts about 50 draws, whatever the frame rate.
    clickAlpha -= paused ? 0.02f : engine::Time::deltaTime();
    if (clickAlpha < 0.0f) clickAlpha = 0.0f;
}

std::string MenuButton::GetLabel(int /*slot*/, int languageNumber) {
    return TranslateLabel(languageNumber);
}

void MenuButton::OverrideLabel(const std::string& newLabel, int newLineID) {
    label = newLabel;
    lineID = newLineID;
    // Dropped along with the old text, so that no cached label outlives the one it was made from.
    cachedLabel.clear();
}

std::string MenuButton::GetHotspotLabel(int languageNumber) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    return languages ? languages->GetTranslation(hotspotLabel, hotspotLabelID, languageNumber)
                     : hotspotLabel;
}

std::string MenuButton::GetHotspotLabelOverride(int /*slot*/, int languageNumber) {
    // A canvas button that cannot be used offers no label, even if hotspotLabel is set.
    if (uiButton && !uiButton->interactable) return {};
    if (hotspotLabel.empty()) return {};
    return GetHotspotLabel(languageNumber);
}

void MenuButton::ShowClick() {
    clickAlpha = 1.0f;
}

// Moves the target, then lays out again. The menu must not be null, which ProcessClick has
// checked. The stored target is preferred; the lookup by name covers a click made before one was
// found.
void MenuButton::ShiftTarget(Menu* menu) {
    MenuElement* target = elementToShift;
    if (!target) target = menu->GetElementWithName(inventoryBoxTitle);
    bool shifted = false;
    if (target) {
        if (buttonClickType == QV_ButtonClickType::OffsetElementSlot) {
            target->Shift(shiftInventory, shiftAmount);
            shifted = true;
        } else {
            // ProcessClick calls this for the two offset types only, so this branch is the
            // journal.
            shifted = target->ShiftPage(shiftInventory, loopJournal, shiftAmount);
        }
    }
    // Reached when no element has the name, or when ShiftPage reports false; sizes are then left
    // alone.
    if (!shifted) {
        QVDebug::LogWarning("Cannot find '" + inventoryBoxTitle + "' inside '" + menu->title + "'");
        return;
    }
    // The element's size is brought up to date before the menu is recalculated around it.
    target->RecalculateSize(menu->menuSource);
    menu->Recalculate();
}

bool MenuButton::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    // Refusing here has no side effects: no flash, no action and no call to the base class.
    if (!menu || !menu->IsClickable() || mouseState != MouseState::SingleClick) return false;
    if (isClickable) ShowClick();
    switch (buttonClickType) {
        case QV_ButtonClickType::TurnOffMenu:
            menu->TurnOff(doFade);
            break;
        case QV_ButtonClickType::Crossfade: {
            PlayerMenus* menus = KickStarter::playerMenus();
            Menu* target = menus ? menus->GetMenuWithName(switchMenuTitle) : nullptr;
            if (target) {
                menus->CrossFade(target);
            } else {
                QVDebug::LogWarning("Cannot find any menu of name '" + switchMenuTitle + "'");
            }
            break;
        }
        case QV_ButtonClickType::OffsetElementSlot:
        case QV_ButtonClickType::OffsetJournal:
            ShiftTarget(menu);
            break;
        case QV_ButtonClickType::RunActionList:
            if (actionList) {
                // Unless the list may run more than once at a time, a running copy is ended first,
                // so a second click restarts it.
                if (!actionList->canRunMultipleInstances) {
                    if (ActionListAssetManager* lists = KickStarter::actionListAssetManager()) {
                        lists->EndAssetList(actionList.get());
                    }
                }
                QuelGame::RunActionListAsset(actionList.get(), parameterID, parameterValue);
            }
            break;
        case QV_ButtonClickType::CustomScript:
            MenuSystem::OnElementClick(menu, this, slot, 1);
            break;
        case QV_ButtonClickType::SimulateInput:
            if (PlayerInput* input = KickStarter::playerInput()) {
                input->SimulateInput(simulateInput, inputAxis, simulateValue);
            }
            break;
    }
    // Reached after each action, even one that found no menu, target or list, so what the base
    // class does on a click still happens.
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

bool MenuButton::ProcessContinuousClick(Menu* menu, MouseState /*mouseState*/) {
    if (buttonClickType == QV_ButtonClickType::SimulateInput) {
        // A canvas button set to PointerClick simulates its input once, in ProcessClick, and does
        // not repeat it while held.
        if (uiButton && uiPointerState == UIPointerState::PointerClick) return false;
        if (PlayerInput* input = KickStarter::playerInput()) {
            input->SimulateInput(simulateInput, inputAxis, simulateValue);
        }
        return true;
    }
    if (buttonClickType == QV_ButtonClickType::CustomScript && allowContinuousClick) {
        MenuSystem::OnElementClick(menu, this, 0, 1);
        return true;
    }
    return false;
}

void MenuButton::AutoSize() {
    // Measures the label in the current language, since a translation may be longer than the
    // original.
    MenuElement::AutoSize(TranslateLabel(Options::GetLanguage()));
}

}  // namespace QV
