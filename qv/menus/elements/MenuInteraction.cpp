/*
 * Keeps an interaction element in step with what its menu is shown for, and turns a slot into a
 * cursor icon ID for clicks, labels and drawing. RecalculateSize comes first: it caches the cursor
 * manager and either resolves the fixed icon or fills the parallel lists iconIDs and labels, which
 * the slot lookups then read through the shared offset. The match methods show or hide a fixed
 * icon, while a list in a canvas menu is filled again for its new target. PreDisplay brings linked
 * canvas objects up to date, and Display draws through the framework. Nearly every method splits
 * on fixedIcon, since a fixed icon uses uiButton and icon where a list uses uiSlots and iconIDs.
 */
#include "qv/menus/elements/MenuInteraction.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/control/Button.h"
#include "qv/control/Hotspot.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorIcon.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvInteraction.h"
#include "qv/menus/Menu.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

// The element counts as in play while there is a current host. Outside play the labels stay
// untranslated, a list keeps its authored slot count and canvas objects are not hidden.
bool InPlay() {
    return engine::Host::Current() != nullptr;
}

// Without a state handler the state reads as Normal, so ProcessClick does not take it for a
// cutscene.
GameState CurrentState() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler ? handler->gameState() : GameState::Normal;
}

// Falls back to the icon's own label when no language data is loaded.
std::string TranslatedLabel(const CursorIcon& icon, int languageNumber) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    if (!languages) return icon.label;
    return languages->GetTranslation(icon.label, icon.lineID, languageNumber,
                                     icon.GetTranslationType());
}

// Compares cursor icon IDs and skips null entries, so an item with no enabled interactions offers
// nothing.
bool OffersIcon(const InvInstance& item, int id) {
    const auto& enabled = item.EnabledInteractions();
    return std::any_of(enabled.begin(), enabled.end(),
                       [id](const InvInteraction* i) { return i && i->icon.id == id; });
}

}  // namespace

MenuInteraction::MenuInteraction() {
    isClickable = true;
}

// The base class is reset first, so that the values set here for inherited fields such as
// isVisible and numSlots have the last word. The defaults repeat the initialisers in the class, so
// a change to one needs the same change in the other.
void MenuInteraction::Declare() {
    MenuElement::Declare();
    uiButton = nullptr;
    uiSlots.clear();
    uiPointerState = UIPointerState::PointerClick;
    isVisible = true;
    isClickable = true;
    fixedIcon = true;
    numSlots = 1;
    maxSlots = 5;
    slotSize = {5.0f, 5.0f};
    displayType = QV_DisplayType::IconOnly;
    anchor = engine::TextAnchor::MiddleCenter;
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    iconID = -1;
    uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    overrideTexture = false;
    activeTexture = nullptr;
    linkUIGraphic = LinkUIGraphic::ImageComponent;
    uiText = nullptr;
    uiImage = nullptr;
    icon = nullptr;
    labels.clear();
    isDefaultIcon = false;
    iconIDs.clear();
    cursorManager = nullptr;
}

std::unique_ptr<MenuElement> MenuInteraction::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

// Canvas links are rebuilt by hand after the general copy. Each slot is made new and takes over
// only its uiButtonID, and with ignoreEngineUI the copy has no links at all. The icon, labels and
// icon list are emptied too, so a copy has nothing to show until RecalculateSize fills them.
void MenuInteraction::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuInteraction>(source);
    uiSlots.clear();
    uiButton = nullptr;
    const auto* other = dynamic_cast<const MenuInteraction*>(&source);
    // A source of another kind leaves the button and the slots empty.
    if (!other) return;
    if (!ignoreEngineUI) {
        uiButton = other->uiButton;
        for (const UISlot& slot : other->uiSlots) {
            uiSlots.emplace_back();
            uiSlots.back().uiButtonID = slot.uiButtonID;
        }
    }
    icon = nullptr;
    labels.clear();
    iconIDs.clear();
    isDefaultIcon = false;
}

// --- Canvas links.

void MenuInteraction::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    if (!fixedIcon) {
        LinkUISlots(uiSlots, menu, canvas, linkUIGraphic, addEventListeners);
        return;
    }
    // Events are cleared before the button is looked up again. The text and image are reset as
    // well, so a failed lookup leaves no links to the previous button's children.
    ClearUIEvents();
    uiButton = LinkUIElement<engine::Button>(canvas);
    uiText = nullptr;
    uiImage = nullptr;
    if (!uiButton) return;
    uiText = uiButton->gameObject()->GetComponentInChildren<engine::Text>(true);
    uiImage = uiButton->gameObject()->GetComponentInChildren<engine::Image>(true);
    if (addEventListeners) {
        CreateUIEvent(uiButton.get(), menu, 0, uiPointerState);
        CreateHoverSoundHandler(uiButton.get(), menu, 0);
    }
}

// Gives null for a slot outside the list, so callers test the result instead of the range.
UISlot* MenuInteraction::SlotAt(int slot) {
    if (slot < 0 || slot >= static_cast<int>(uiSlots.size())) return nullptr;
    return &uiSlots[static_cast<size_t>(slot)];
}

// Casting away const is sound here because the other overload only reads the list.
const UISlot* MenuInteraction::SlotAt(int slot) const {
    return const_cast<MenuInteraction*>(this)->SlotAt(slot);
}

// A fixed icon has one canvas object, so the slot number is ignored here and in the similar
// lookups below.
engine::GameObject* MenuInteraction::GetObjectToSelect(int slot) {
    if (fixedIcon) return uiButton ? uiButton->gameObject() : nullptr;
    return UISlotObject(uiSlots, slot);
}

engine::RectTransform* MenuInteraction::GetRectTransform(int slot) {
    if (fixedIcon) return uiButton ? uiButton->GetComponent<engine::RectTransform>() : nullptr;
    return UISlotRect(uiSlots, slot);
}

bool MenuInteraction::IsSelectedByEventSystem(int slot) const {
    if (!fixedIcon) return UISlotSelected(uiSlots, slot);
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && uiButton && events->currentSelectedGameObject() == uiButton->gameObject();
}

bool MenuInteraction::IsSelectableInteractable(int slot) const {
    if (!fixedIcon) return UISlotInteractable(uiSlots, slot);
    return uiButton && uiButton->IsInteractable();
}

bool MenuInteraction::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    if (!fixedIcon) return UISlotsReference(uiSlots, gameObject, id);
    if (uiButton && gameObject && uiButton->gameObject() == gameObject) return true;
    // An ID of 0 never matches; otherwise an element whose linkedUiID is 0 would answer to it.
    return linkedUiID == id && id != 0;
}

int MenuInteraction::GetSlotIndex(const engine::GameObject* gameObject) const {
    if (!fixedIcon) return UISlotIndex(uiSlots, gameObject);
    // A fixed icon answers 0 for whatever object is passed, so the result does not prove that the
    // object belongs to this element. ReferencesObjectOrID answers that.
    return 0;
}

void MenuInteraction::HideAllUISlots() {
    if (!fixedIcon) {
        for (UISlot& slot : uiSlots) slot.HideUIElement(uiSelectableHideStyle);
        return;
    }
    // Only an object that is itself active is switched off, and only in play, so authored objects
    // stay as they are outside it.
    if (uiButton && InPlay() && uiButton->gameObject()->activeSelf()) {
        uiButton->gameObject()->SetActive(false);
    }
}

void MenuInteraction::SetUIInteractableState(bool state) {
    if (!fixedIcon) {
        SetUISlotsInteractableState(uiSlots, state);
        return;
    }
    if (uiButton) uiButton->interactable = state;
}

// --- Filling.

void MenuInteraction::RecalculateSize(MenuSource source) {
    // Labels and slot count are settled before the base class works out the size, because AutoSize
    // measures a label. Without a cursor manager there are no icons to look up, and only the base
    // class runs.
    cursorManager = KickStarter::cursorManager();
    if (!cursorManager) {
        MenuElement::RecalculateSize(source);
        return;
    }
    const bool inPlay = InPlay();
    if (fixedIcon) {
        icon = cursorManager->GetCursorIconFromID(iconID);
        if (icon) {
            labels.assign(1, inPlay ? TranslatedLabel(*icon, Options::GetLanguage()) : icon->label);
            icon->Reset();
        }
    } else {
        FillList(inPlay);
    }
    if (!fixedIcon || icon) LimitOffset();
    MenuElement::RecalculateSize(source);
}

// Needs cursorManager to be set, which both callers check first. With auto-hiding in play, the
// list holds what the hotspot offers, or what the item offers if there is no hotspot, and is empty
// with neither. Otherwise it holds every cursor icon in the manager's order. Two enabled buttons
// with the same icon give two entries.
void MenuInteraction::FillList(bool inPlay) {
    iconIDs.clear();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->autoHideInteractionIcons && inPlay) {
        const Hotspot* forHotspot = parentMenu ? parentMenu->forHotspot.get() : nullptr;
        const InvInstance* forItem = parentMenu ? parentMenu->forInvInstance.get() : nullptr;
        if (forHotspot) {
            for (const Button& button : forHotspot->useButtons) {
                if (!button.isDisabled) iconIDs.push_back(button.iconID);
            }
        } else if (InvInstance::IsValid(forItem)) {
            for (const InvInteraction* interaction : forItem->EnabledInteractions()) {
                if (interaction) iconIDs.push_back(interaction->icon.id);
            }
        }
    } else {
        for (const CursorIcon& cursorIcon : cursorManager->cursorIcons) {
            iconIDs.push_back(cursorIcon.id);
        }
    }
    labels.clear();
    const int language = Options::GetLanguage();
    for (const int id : iconIDs) {
        const CursorIcon* listed = cursorManager->GetCursorIconFromID(id);
        if (!listed) {
            // An ID with no cursor icon still gets an empty label, so that labels and iconIDs keep
            // the same length and one index serves both.
            labels.emplace_back();
        } else {
            labels.push_back(inPlay ? TranslatedLabel(*listed, language) : listed->label);
        }
    }
    // With maxSlots 5, three icons give 3 slots and eight give 5, the rest being reached by
    // shifting. An empty list gives 0 slots.
    if (inPlay) numSlots = std::min(maxSlots, static_cast<int>(iconIDs.size()));
}

void MenuInteraction::AutoSize() {
    // Icons keep the slot's authored size; texts are measured.
    if (displayType == QV_DisplayType::IconOnly) return;
    // For a list this is the label at the current offset, not necessarily the first in the list.
    // With no label, an empty text is measured.
    const std::string* label = LabelAt(0);
    MenuElement::AutoSize(label ? *label : std::string());
}

// --- Matching what the menu is shown for.

void MenuInteraction::MatchInteractions(Hotspot* hotspot, bool /*includeInventory*/) {
    // A null hotspot leaves a fixed icon's visibility as it was. The refill that follows reads the
    // target from parentMenu, not from this argument, so the menu's own target must be set before
    // this call.
    if (hotspot) MatchInteractions(hotspot->useButtons);
    RefillCanvasList();
}

void MenuInteraction::MatchInteractions(const std::shared_ptr<InvInstance>& item,
                                        bool /*includeInventory*/) {
    // An invalid item leaves a fixed icon's visibility alone, though a canvas list is still
    // refilled.
    if (InvInstance::IsValid(item)) MatchInteractions(*item);
    RefillCanvasList();
}

void MenuInteraction::RefillCanvasList() {
    // A canvas menu does not lay its elements out again, so a list follows its new target here.
    if (fixedIcon || !parentMenu || !parentMenu->IsEngineUI()) return;
    cursorManager = KickStarter::cursorManager();
    if (!cursorManager) return;
    FillList(InPlay());
    LimitOffset();
}

void MenuInteraction::MatchInteractions(const InvInstance& item) {
    if (fixedIcon) IsVisible(OffersIcon(item, iconID));
}

// For iconID 2, a disabled button with icon 2 beside an enabled one with icon 5 hides the element.
// An empty list of buttons hides it too.
void MenuInteraction::MatchInteractions(const std::vector<Button>& buttons) {
    if (!fixedIcon) return;
    IsVisible(std::any_of(buttons.begin(), buttons.end(),
                          [this](const Button& b) { return !b.isDisabled && b.iconID == iconID; }));
}

void MenuInteraction::HideInteractions() {
    IsVisible(false);
    isClickable = false;
}

void MenuInteraction::MatchUseInteraction(Button* button) {
    if (button) MatchUseInteraction(*button);
}

// A button that does not match changes nothing, so calls for several buttons add up and a later
// one cannot undo an earlier match. An icon that should vanish must therefore be hidden
// beforehand.
void MenuInteraction::MatchUseInteraction(const Button& button) {
    if (fixedIcon && !button.isDisabled && button.iconID == iconID) IsVisible(true);
}

void MenuInteraction::MatchLookInteraction() {
    // The look interaction has no button to compare, so the icon is matched against the cursor
    // manager's look cursor ID.
    if (const CursorManager* cursors = KickStarter::cursorManager()) {
        MatchInteraction(cursors->lookCursor_ID);
    }
}

void MenuInteraction::MatchInteraction(int _iconID) {
    if (fixedIcon && _iconID == iconID) IsVisible(true);
}

// --- Slots.

int MenuInteraction::GetIconIDAtSlot(int slot) const {
    if (fixedIcon) return iconID;
    const int index = offset + slot;
    // With offset 2, slot 1 reads entry 3. The slot is tested apart from the index because slot -1
    // with offset 2 would give index 1, a valid entry for a slot that does not exist.
    if (slot < 0 || index < 0 || index >= static_cast<int>(iconIDs.size())) return -1;
    return iconIDs[static_cast<size_t>(index)];
}

// The pointer is borrowed from the cursor manager and must not be freed. A fixed icon returns what
// RecalculateSize last found, which is null before the first run. A list looks the icon up each
// time, and a slot past its end gives null.
CursorIcon* MenuInteraction::GetIconAtSlot(int slot) const {
    if (fixedIcon) return icon;
    CursorManager* cursors = cursorManager ? cursorManager : KickStarter::cursorManager();
    const int id = GetIconIDAtSlot(slot);
    return cursors && id >= 0 ? cursors->GetCursorIconFromID(id) : nullptr;
}

// The pointer leads into labels and is good only until the list is next filled, so it should be
// used at once and not kept.
const std::string* MenuInteraction::LabelAt(int slot) const {
    const int index = fixedIcon ? 0 : offset + slot;
    if (index < 0 || index >= static_cast<int>(labels.size())) return nullptr;
    return &labels[static_cast<size_t>(index)];
}

// The language number is ignored because labels are translated when they are filled. A change of
// language shows after the next fill.
std::string MenuInteraction::GetLabel(int slot, int /*languageNumber*/) {
    const std::string* label = LabelAt(slot);
    return label ? *label : std::string();
}

int MenuInteraction::MaxSlotsForOffset() const {
    return fixedIcon ? 0 : static_cast<int>(iconIDs.size());
}

bool MenuInteraction::CanBeShifted(QV_ShiftInventory shiftType) const {
    if (fixedIcon || numSlots == 0) return false;
    if (shiftType == QV_ShiftInventory::ShiftNext) {
        // With seven icons and maxSlots 5, offset 0 can move on since 5 is less than 7, while
        // offset 2 cannot since it already reaches the last icon.
        return offset + maxSlots < static_cast<int>(iconIDs.size());
    }
    return offset > 0;
}

void MenuInteraction::Shift(QV_ShiftInventory shiftType, int amount) {
    // Fewer slots than the maximum means that every icon is already in view, so there is nothing
    // to shift to.
    if (!IsVisible() || numSlots < maxSlots) return;
    MenuElement::Shift(shiftType, amount, static_cast<int>(iconIDs.size()), maxSlots);
}

void MenuInteraction::OnMenuTurnOn(Menu* menu) {
    MenuElement::OnMenuTurnOn(menu);
    // The offset left from an earlier showing may lie beyond a list that has since become shorter.
    if (!fixedIcon) LimitOffset();
}

// --- Clicks and labels.

bool MenuInteraction::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    if (!menu || CurrentState() == GameState::Cutscene) return false;
    // A framework-drawn menu reacts to a single click only, while a canvas menu lets any mouse
    // state through.
    if (mouseState != MouseState::SingleClick && !menu->IsEngineUI()) return false;
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        // The ID is worked out from the present offset and handed over before the base class
        // handles the click. The base class still runs, and gives the result, when there is no
        // interaction system.
        interaction->ClickInteractionIcon(menu, GetIconIDAtSlot(slot));
    }
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

// Builds the hotspot label for the icon under the pointer, such as a prefix joined to a target's
// name. Empty text is returned when the fixed button is disabled, when prefixes are switched off
// or when the interaction method does not call for a label.
std::string MenuInteraction::GetHotspotLabelOverride(int slot, int languageNumber) {
    if (fixedIcon && uiButton && !uiButton->interactable) return {};
    CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!cursors || !settings || !cursors->addHotspotPrefix) return {};
    const int id = GetIconIDAtSlot(slot);
    switch (settings->interactionMethod) {
        case QV_InteractionMethod::ChooseHotspotThenInteraction: {
            if (settings->SelectInteractionMethod() != SelectInteractions::ClickingMenu) return {};
            if (!parentMenu) return {};
            const std::string prefix = cursors->GetLabelFromID(id, languageNumber);
            // An item is tried before a hotspot, so it wins if the menu has both.
            if (InvInstance::IsValid(parentMenu->forInvInstance)) {
                return QuelGame::CombineLanguageString(
                    prefix, parentMenu->forInvInstance->ItemLabel(), languageNumber, true);
            }
            if (const Hotspot* forHotspot = parentMenu->forHotspot.get()) {
                std::string name = forHotspot->GetName(languageNumber);
                // After a prefix the name no longer starts the label: "Use" and "Old Door" join
                // with "old door". With an empty prefix the name keeps its capitals.
                if (forHotspot->canBeLowerCase && !prefix.empty()) {
                    // The characters are taken as unsigned because std::tolower is undefined for
                    // negative values, which plain char can give for bytes outside ASCII.
                    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
                        return static_cast<char>(std::tolower(c));
                    });
                }
                return QuelGame::CombineLanguageString(prefix, name, languageNumber, true);
            }
            return {};
        }
        case QV_InteractionMethod::ChooseInteractionThenHotspot: {
            const PlayerCursor* cursor = KickStarter::playerCursor();
            // The icon's label is shown alone, and only while no cursor is selected, which the ID
            // -1 stands for.
            if (settings->ShowHoverInteractionInHotspotLabel() && cursor &&
                cursor->GetSelectedCursorID() == -1) {
                return cursors->GetLabelFromID(id, languageNumber);
            }
            return {};
        }
        default:
            return {};
    }
}

void MenuInteraction::OfferHotspotLabel(HotspotLabelData& data, Menu* menu, int slot,
                                        const std::string& label) {
    // The label names what the menu is shown for, so that the menu stays with it.
    if (menu && menu->forHotspot) {
        data.SetData(this, slot, menu->forHotspot.get(), label);
    } else if (menu && InvInstance::IsValid(menu->forInvInstance)) {
        data.SetData(this, slot, menu->forInvInstance, label);
    } else {
        MenuElement::OfferHotspotLabel(data, menu, slot, label);
    }
}

bool MenuInteraction::IsActiveInCyclingMode(Menu* /*menu*/, int slot) const {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    return interaction && GetIconIDAtSlot(slot) == interaction->GetActiveUseButtonIconID();
}

// --- Showing.

void MenuInteraction::SetDefaultIcon() {
    // Cleared on every call, so that a default found for an earlier target does not outlive the
    // early return below.
    isDefaultIcon = false;
    const StateHandler* handler = KickStarter::stateHandler();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!InPlay() || !handler || !handler->IsInGameplay() || !settings || !parentMenu ||
        settings->interactionMethod != QV_InteractionMethod::ChooseInteractionThenHotspot) {
        return;
    }
    Hotspot* forHotspot = parentMenu->forHotspot.get();
    // The default is the hotspot's first use icon, or the item's first standard icon if there is
    // no hotspot. With hotspot defaults switched off, a menu shown for a hotspot has no default,
    // as the item branch also requires that there is no hotspot.
    if (settings->allowDefaultinteractions && forHotspot) {
        isDefaultIcon = forHotspot->GetFirstUseIcon() == iconID;
    } else if (settings->allowDefaultInventoryInteractions &&
               settings->InventoryInteractions() == InventoryInteractions::Multiple &&
               settings->CanSelectItems(false) && !forHotspot &&
               InvInstance::IsValid(parentMenu->forInvInstance)) {
        isDefaultIcon = parentMenu->forInvInstance->GetFirstStandardIcon() == iconID;
    }
}

void MenuInteraction::PreDisplay(int slot, int /*languageNumber*/, bool isActive) {
    if (fixedIcon) {
        // Worked out even without a canvas button, since IsDefaultIcon also feeds the idle
        // highlight.
        SetDefaultIcon();
        UpdateUIButton(isActive);
    } else {
        UpdateUISlot(slot, isActive);
    }
    // Runs after the slot has been updated, so that slot is already shown when it may be selected.
    SelectCycledIcon();
}

void MenuInteraction::UpdateUIButton(bool isActive) {
    if (!uiButton) return;
    UpdateUISelectable(uiButton.get(), uiSelectableHideStyle);
    if (displayType != QV_DisplayType::IconOnly) {
        const std::string* label = LabelAt(0);
        // The text is written only when it differs, which avoids touching the canvas component on
        // every pass.
        if (uiText && label && uiText->text != *label) uiText->text = *label;
    } else if (uiImage && icon && icon->isAnimated) {
        // Only an animated icon replaces the sprite; a still one leaves the image authored on the
        // button.
        uiImage->sprite = icon->GetAnimatedSprite(isActive);
    }
}

void MenuInteraction::UpdateUISlot(int slot, bool isActive) {
    if (uiSlots.empty() || !InPlay()) return;
    // The slots beyond the icons offered are hidden (the first slot hides them all).
    if (slot == 0) {
        // With three icons and five linked slots, the pass for slot 0 hides slots 3 and 4. With no
        // icons it hides them all, and the check below then returns.
        for (int i = numSlots; i < static_cast<int>(uiSlots.size()); ++i) {
            uiSlots[static_cast<size_t>(i)].HideUIElement(uiSelectableHideStyle);
        }
    }
    UISlot* ui = SlotAt(slot);
    if (!ui || slot >= numSlots) return;
    ui->ShowUIElement(uiSelectableHideStyle);
    if (CursorIcon* slotIcon = GetIconAtSlot(slot);
        slotIcon && displayType != QV_DisplayType::TextOnly) {
        ui->SetImageAsSprite(slotIcon->GetAnimatedSprite(isActive));
    }
    if (displayType != QV_DisplayType::IconOnly) {
        const std::string* label = LabelAt(slot);
        // A missing label is written as empty text, so the slot does not keep the label of an icon
        // it showed before.
        ui->SetText(label ? *label : std::string());
    }
}

void MenuInteraction::SelectCycledIcon() {
    const SettingsManager* settings = KickStarter::settingsManager();
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events || !settings || (!uiButton && uiSlots.empty()) ||
        settings->SelectInteractionMethod() != SelectInteractions::CyclingMenuAndClickingHotspot) {
        return;
    }
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (!interaction) return;
    const int active = interaction->GetActiveUseButtonIconID();
    // The slots offered and the slots linked on the canvas can differ in number, so the smaller
    // count is used.
    const int count = fixedIcon ? 1 : std::min(numSlots, static_cast<int>(uiSlots.size()));
    for (int i = 0; i < count; ++i) {
        if (GetIconIDAtSlot(i) != active) continue;
        engine::GameObject* target = GetObjectToSelect(i);
        // Selecting only on a change matters because this runs for every slot shown. If the active
        // icon is shifted out of view, no slot matches and the selection stays where it was.
        if (target && events->currentSelectedGameObject() != target) {
            events->SetSelectedGameObject(target);
        }
        return;
    }
}

void MenuInteraction::Display(const engine::GUIStyle& textStyle, int slot, float zoom,
                              bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    // The label is drawn before the icon, so an icon that overlaps it lies on top.
    if (displayType != QV_DisplayType::IconOnly) {
        if (const std::string* label = LabelAt(slot)) {
            DrawSlotText(r, *label, textStyle, anchor, zoom, textEffects, effectColour,
                         outlineSize);
        }
    }
    if (fixedIcon && overrideTexture && activeTexture) {
        const PlayerCursor* cursor = KickStarter::playerCursor();
        if (cursor && cursor->GetSelectedCursorID() == iconID) {
            engine::GUI::DrawTexture(r, activeTexture.get(), engine::ScaleMode::StretchToFill, true,
                                     0.0f);
            // Returning here draws the active texture in place of the icon. This comes before the
            // text-only check, so the texture appears in that mode too, over the label already
            // drawn.
            return;
        }
    }
    if (displayType == QV_DisplayType::TextOnly) return;
    if (CursorIcon* shown = GetIconAtSlot(slot)) shown->DrawAsInteraction(r, isActive);
}

}  // namespace QV
