/*
 * Shows a window of slots over the player's profiles and switches profile on a click.
 * RecalculateSize sets the number of slots and keeps offset in range, PreDisplay fills labels, and
 * Display or the canvas slots show them. Names and clicks both use offset + slot together with
 * showActive, so a click reaches the profile whose name is shown. With fixedOption the element is
 * a single slot tied to one profile ID, and offset plays no part.
 */
#include "qv/menus/elements/MenuProfilesList.h"

#include <algorithm>

#include "engine/core/Host.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/save/Options.h"

namespace QV {

MenuProfilesList::MenuProfilesList() {
    isClickable = true;
}

void MenuProfilesList::Declare() {
    MenuElement::Declare();
    uiSlots.clear();
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    slotSize = {20.0f, 5.0f};
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    anchor = engine::TextAnchor::MiddleCenter;
    maxSlots = 5;
    actionListOnClick = nullptr;
    showActive = true;
    uiHideStyle = UIHideStyle::DisableObject;
    autoHandle = true;
    linkUIGraphic = LinkUIGraphic::ImageComponent;
    fixedOption = false;
    optionToShow = 0;
    parameterID = -1;
    labels.clear();
}

std::unique_ptr<MenuElement> MenuProfilesList::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuProfilesList::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuProfilesList>(source);
    // Drops whatever slots CopyKind brought over. Only the button IDs are put back below, and
    // LoadEngineUI links the new slots by them. With ignoreEngineUI the copy ends up without
    // slots.
    uiSlots.clear();
    const auto* list = dynamic_cast<const MenuProfilesList*>(&source);
    if (!list || ignoreEngineUI) return;
    for (const UISlot& slot : list->uiSlots) {
        uiSlots.emplace_back();
        uiSlots.back().uiButtonID = slot.uiButtonID;
    }
}

int MenuProfilesList::NumListed() const {
    const Options* options = KickStarter::options();
    const int profiles = options ? options->GetNumProfiles() : 0;
    // Leaving out the active profile takes one off: 4 profiles list 3. The lower bound keeps the
    // count at 0 when there are no options or no profiles.
    return showActive ? profiles : std::max(0, profiles - 1);
}

int MenuProfilesList::GetMaxOffset() const {
    if (fixedOption) return 0;
    // The furthest the window may move: 8 listed profiles in 5 slots give 3, so the last position
    // shows entries 3 to 7. A list that fits gives 0.
    return std::max(0, NumListed() - maxSlots);
}

void MenuProfilesList::RecalculateSize(MenuSource source) {
    // Outside a running host there are no profiles to count, so numSlots keeps its set value for
    // the preview.
    if (engine::Host::Current()) {
        if (fixedOption) {
            numSlots = 1;
        } else {
            numSlots = std::min(NumListed(), maxSlots);
            // The list may have become shorter since the last call. With 5 slots and offset 3, a
            // drop from 8 to 6 profiles pulls offset back to 1, so no slot points past the end.
            offset = std::max(0, std::min(offset, GetMaxOffset()));
        }
    }
    // Empties the texts for PreDisplay to fill again. The bound at 0 matters because a negative
    // count cast to size_t would become a huge size.
    labels.assign(static_cast<size_t>(std::max(0, numSlots)), std::string());
    if (!IsVisible()) HideAllUISlots();
    MenuElement::RecalculateSize(source);
}

std::string MenuProfilesList::GetLabel(int slot, int /*languageNumber*/) {
    // Without a running host the label is a placeholder: the profile ID in fixed mode, otherwise
    // the bare slot number without offset.
    if (!engine::Host::Current()) {
        return fixedOption ? "Profile ID " + std::to_string(optionToShow)
                           : "Profile " + std::to_string(slot);
    }
    const Options* options = KickStarter::options();
    if (!options) return {};
    return fixedOption ? options->GetProfileIDName(optionToShow)
                       : options->GetProfileName(offset + slot, showActive);
}

void MenuProfilesList::PreDisplay(int slot, int languageNumber, bool /*isActive*/) {
    if (slot < 0) return;
    // PreDisplay may be asked for a slot beyond what RecalculateSize prepared, so the list grows
    // to make the index valid.
    if (static_cast<size_t>(slot) >= labels.size()) labels.resize(static_cast<size_t>(slot) + 1);
    std::string label = GetLabel(slot, languageNumber);
    if (labels[static_cast<size_t>(slot)] != label)
        labels[static_cast<size_t>(slot)] = std::move(label);
    // The text is stored before this test, because framework drawing needs it even when there is
    // no canvas slot to fill.
    if (!engine::Host::Current() || slot >= static_cast<int>(uiSlots.size())) return;
    LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle);
    uiSlots[static_cast<size_t>(slot)].SetText(labels[static_cast<size_t>(slot)]);
}

void MenuProfilesList::Display(const engine::GUIStyle& textStyle, int slot, float zoom,
                               bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    // A slot that PreDisplay hasn't prepared gets only the base class's drawing and no text.
    if (slot < 0 || static_cast<size_t>(slot) >= labels.size()) return;
    DrawSlotText(ZoomRect(GetSlotRectRelative(slot), zoom), labels[static_cast<size_t>(slot)],
                 textStyle, anchor, zoom, textEffects, effectColour, outlineSize);
}

void MenuProfilesList::AutoSize() {
    // Measures only the first visible slot, so longer names further down don't affect the size.
    MenuElement::AutoSize(GetLabel(0, Options::GetLanguage()));
}

void MenuProfilesList::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    LinkUISlots(uiSlots, menu, canvas, linkUIGraphic, addEventListeners);
}

engine::GameObject* MenuProfilesList::GetObjectToSelect(int slot) {
    return UISlotObject(uiSlots, slot);
}

engine::RectTransform* MenuProfilesList::GetRectTransform(int slot) {
    return UISlotRect(uiSlots, slot);
}

bool MenuProfilesList::IsSelectedByEventSystem(int slot) const {
    return UISlotSelected(uiSlots, slot);
}

bool MenuProfilesList::IsSelectableInteractable(int slot) const {
    return UISlotInteractable(uiSlots, slot);
}

bool MenuProfilesList::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    return UISlotsReference(uiSlots, gameObject, id);
}

int MenuProfilesList::GetSlotIndex(const engine::GameObject* gameObject) const {
    return UISlotIndex(uiSlots, gameObject);
}

void MenuProfilesList::HideAllUISlots() {
    // A limit of 0 leaves no slot within the visible range.
    LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
}

void MenuProfilesList::SetUIInteractableState(bool state) {
    SetUISlotsInteractableState(uiSlots, state);
}

bool MenuProfilesList::CanBeShifted(QV_ShiftInventory shiftType) const {
    if (numSlots == 0 || fixedOption) return false;
    // With 8 profiles in 5 slots, the next shift is possible at offsets 0 to 2 and stops at 3. Any
    // other shift type is taken as a move back.
    if (shiftType == QV_ShiftInventory::ShiftNext) return offset < GetMaxOffset();
    return offset > 0;
}

void MenuProfilesList::Shift(QV_ShiftInventory shiftType, int amount) {
    // Fewer slots than maxSlots means the whole list is already showing, so there is nothing to
    // shift.
    if (fixedOption || !IsVisible() || numSlots < maxSlots) return;
    MenuElement::Shift(shiftType, amount, NumListed(), maxSlots);
}

bool MenuProfilesList::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    const StateHandler* handler = KickStarter::stateHandler();
    // Clicks are ignored during a cutscene, so neither the switch nor the action list can happen
    // then.
    if (handler && handler->gameState() == GameState::Cutscene) return false;
    // The number handed to the action list is the profile ID in fixed mode, otherwise the position
    // in the list: slot 1 at offset 2 gives 3.
    const int number = fixedOption ? optionToShow : offset + slot;
    bool run = true;
    if (autoHandle) {
        Options* options = KickStarter::options();
        // A failed switch, or missing options, keeps the action list from running. Without
        // autoHandle nothing is switched and run stays true.
        run = options && (fixedOption ? options->SwitchProfileID(optionToShow)
                                      : options->SwitchProfile(offset + slot, showActive));
    }
    if (run && actionListOnClick) {
        QuelGame::RunActionListAsset(actionListOnClick.get(), parameterID, number);
    }
    // The base class handles the click even if the switch failed, and its result is what the
    // caller gets.
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

}  // namespace QV
