/*
 * Turns a conversation's options into slot entries, shows them and runs the one clicked, as a
 * scrolling list or as a single fixed option. OnMenuTurnOn links the conversation, then
 * RecalculateSize rebuilds optionReferences and numSlots from it, and PreDisplay and Display read
 * those entries for linked UI slots and for direct drawing. In a list, entry i holds the option at
 * offset + i, so a changed offset reaches the labels only with the next fill. ProcessClick works
 * out the same sum, so offset and entries must agree when a click arrives.
 */
#include "qv/menus/elements/MenuDialogList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/speech/ButtonDialog.h"
#include "qv/speech/Conversation.h"

namespace QV {

// An entry made here counts as filled even if its label is an empty string. A null icon is allowed
// and leaves Icon at its default.
DialogueOptionReference::DialogueOptionReference(std::string label, const CursorIconBase* icon,
                                                 bool chosen)
    : Label(std::move(label)), Chosen(chosen), isEmpty(false) {
    if (icon) Icon.Copy(*icon);
}

// Sets only members that come from the base class; the element's own fields get their defaults
// from the initialisers in the class.
MenuDialogList::MenuDialogList() {
    isClickable = true;
    numSlots = 0;
}

void MenuDialogList::Declare() {
    MenuElement::Declare();
    uiSlots.clear();
    isVisible = true;
    isClickable = true;
    fixedOption = false;
    displayType = ConversationDisplayType::TextOnly;
    testIcon = nullptr;
    optionToShow = 1;
    numSlots = 0;
    slotSize = {20.0f, 5.0f};
    maxSlots = 10;
    anchor = engine::TextAnchor::MiddleLeft;
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    markAlreadyChosen = false;
    alreadyChosenFontColour = engine::Color::white();
    alreadyChosenFontHighlightedColour = engine::Color::white();
    showIndexNumbers = false;
    showWhenDisabled = false;
    indexPrefixDisplay = IndexPrefixDisplay::None;
    autoRunOption = true;
    uiHideStyle = UIHideStyle::DisableObject;
    linkUIGraphic = LinkUIGraphic::ImageComponent;
    resetOffsetWhenRestart = true;
    limitMaxScroll = true;
    elementSlotMapping = ElementSlotMapping::List;
    linkedConversation = nullptr;
    overrideConversation = nullptr;
    numOptions = 0;
    optionReferences.clear();
}

std::unique_ptr<MenuElement> MenuDialogList::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuDialogList::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuDialogList>(source);
    // The slots are rebuilt instead of kept: each new one takes over just the button ID, so
    // nothing else from the source's slots comes along. The source must be another element, as its
    // slots are read after this clear.
    uiSlots.clear();
    const auto* list = dynamic_cast<const MenuDialogList*>(&source);
    if (!list) return;
    if (!ignoreEngineUI) {
        for (const UISlot& slot : list->uiSlots) {
            uiSlots.emplace_back();
            uiSlots.back().uiButtonID = slot.uiButtonID;
        }
    }
    Upgrade();
}

void MenuDialogList::Initialise(Menu* menu) {
    Upgrade();
    MenuElement::Initialise(menu);
}

// Clearing each old switch once it is converted makes repeated calls harmless: a mapping or prefix
// chosen later is not overwritten by the next Copy or Initialise.
void MenuDialogList::Upgrade() {
    if (fixedOption) {
        elementSlotMapping = ElementSlotMapping::FixedSlotIndex;
        fixedOption = false;
    }
    if (showIndexNumbers) {
        indexPrefixDisplay = IndexPrefixDisplay::GlobalOrder;
        showIndexNumbers = false;
    }
}

// Leaves linkedConversation alone, so the change takes effect at the next OnMenuTurnOn. Null
// removes the override.
void MenuDialogList::OverrideConversation(Conversation* conversation) {
    overrideConversation = conversation;
}

ButtonDialog* MenuDialogList::GetDialogueOption(int slot) {
    return linkedConversation ? linkedConversation->GetOption(offset + slot) : nullptr;
}

// i is the number to print, counted from 1 in a list. With offset 3, the first slot passes 4:
// GlobalOrder gives "4. " and DisplayOrder gives 4 - 3, so "1. ".
std::string MenuDialogList::AddIndexNumber(const std::string& label, int i) const {
    switch (indexPrefixDisplay) {
        case IndexPrefixDisplay::GlobalOrder:
            return std::to_string(i) + ". " + label;
        case IndexPrefixDisplay::DisplayOrder:
            return std::to_string(i - offset) + ". " + label;
        case IndexPrefixDisplay::None:
            break;
    }
    return label;
}

std::vector<DialogueOptionReference> MenuDialogList::AddExtraNulls(
    std::vector<DialogueOptionReference> entries) const {
    // The test on maxSlots also keeps the modulo below from dividing by zero. An empty list stays
    // empty and does not become a page of blanks.
    if (elementSlotMapping != ElementSlotMapping::List || limitMaxScroll || entries.empty() ||
        maxSlots <= 0) {
        return entries;
    }
    const size_t page = static_cast<size_t>(maxSlots);
    const size_t remainder = entries.size() % page;
    // With 7 entries and pages of 3 the remainder is 1, so the list grows to 7 + 3 - 1 = 9. The
    // added entries are default-made, which EntryFor reports as none.
    if (remainder != 0) entries.resize(entries.size() + page - remainder);
    return entries;
}

// --- Turning on and filling.

void MenuDialogList::OnMenuTurnOn(Menu* menu) {
    MenuElement::OnMenuTurnOn(menu);
    parentMenu = menu;
    // Taken before linkedConversation is overwritten, to tell a reopened conversation from a
    // different one.
    Conversation* before = linkedConversation.get();
    Conversation* now = overrideConversation.get();
    if (!now) {
        const PlayerInput* input = KickStarter::playerInput();
        now = input ? input->activeConversation.get() : nullptr;
    }
    linkedConversation = now;
    if (now) now->linkedDialogList = this;
    // A different conversation starts at the top. The same one keeps its scroll position only if
    // resetOffsetWhenRestart is off.
    if (now != before || resetOffsetWhenRestart) offset = 0;
    if (now && elementSlotMapping == ElementSlotMapping::List) LimitOffset();
}

void MenuDialogList::RecalculateSize(MenuSource source) {
    if (engine::Host::Current()) {
        Conversation* conversation = linkedConversation.get();
        if (conversation) {
            FillList(*conversation, source);
        } else {
            numSlots = 0;
            optionReferences.clear();
        }
    } else {
        FillPreview();
    }
    // After a refill a slot may stand for another option, so a texture cached for the earlier one
    // must not be reused.
    for (UISlot& slot : uiSlots) slot.cacheTexture = nullptr;
    if (!IsVisible()) HideAllUISlots();
    // Runs last so that the base class sees the numSlots set above.
    MenuElement::RecalculateSize(source);
}

void MenuDialogList::FillList(Conversation& conversation, MenuSource source) {
    numOptions = conversation.GetCount();
    optionReferences.clear();
    if (elementSlotMapping == ElementSlotMapping::FixedOptionID) {
        // A disabled option appears only with showWhenDisabled on, and even then the conversation
        // must have an option with that ID.
        const bool shown = (showWhenDisabled && conversation.GetOptionWithID(optionToShow)) ||
                           conversation.OptionWithIDIsActive(optionToShow);
        numSlots = shown ? 1 : 0;
        if (shown) {
            optionReferences.emplace_back(
                AddIndexNumber(conversation.GetOptionNameWithID(optionToShow), optionToShow),
                conversation.GetOptionIconWithID(optionToShow),
                conversation.OptionWithIDHasBeenChosen(optionToShow));
        }
        return;
    }
    if (elementSlotMapping == ElementSlotMapping::FixedSlotIndex) {
        // optionToShow counts from 1 while the conversation counts from 0. With 3 options, 3 shows
        // position 2, whereas 0 or 4 leaves the element without a slot.
        const bool shown = optionToShow >= 1 && numOptions >= optionToShow;
        numSlots = shown ? 1 : 0;
        if (shown) {
            const int p = optionToShow - 1;
            optionReferences.emplace_back(
                AddIndexNumber(conversation.GetOptionName(p), optionToShow),
                conversation.GetOptionIcon(p), conversation.OptionHasBeenChosen(p));
        }
        return;
    }
    numSlots = std::min(numOptions, std::max(0, maxSlots));
    // Sized to all the options although only the visible ones are filled: 7 options with maxSlots
    // 3 give 7 entries, of which at most the first 3 have content. Scrolling takes its total from
    // this size.
    optionReferences.resize(static_cast<size_t>(std::max(0, numOptions)));
    for (int i = 0; i < numSlots; ++i) {
        // Entries are stored by slot, not by position: with offset 2, entry 0 holds the option at
        // position 2, numbered 3. A skipped position leaves its entry empty.
        const int position = offset + i;
        if (!conversation.SlotIsAvailable(position) ||
            position >= static_cast<int>(optionReferences.size())) {
            continue;
        }
        optionReferences[static_cast<size_t>(i)] = DialogueOptionReference(
            AddIndexNumber(conversation.GetOptionName(position), position + 1),
            conversation.GetOptionIcon(position), conversation.OptionHasBeenChosen(position));
    }
    // Colours the linked UI slots; directly drawn text gets its colour in Display. The restore is
    // needed because a slot may have shown a chosen option before the list was scrolled.
    if (source != MenuSource::Quelvane && markAlreadyChosen) {
        for (int i = 0; i < static_cast<int>(optionReferences.size()); ++i) {
            UISlot* slot = SlotAt(i);
            if (!slot) continue;
            if (optionReferences[static_cast<size_t>(i)].Chosen) {
                slot->SetColours(alreadyChosenFontColour, alreadyChosenFontHighlightedColour);
            } else {
                slot->RestoreColour();
            }
        }
    }
    // Padding comes first so that the list has its final length when the offset is checked.
    optionReferences = AddExtraNulls(std::move(optionReferences));
    LimitOffset();
}

// Stands in for FillList while the game is not running, with made-up labels in place of a
// conversation's.
void MenuDialogList::FillPreview() {
    optionReferences.clear();
    if (IsFixed()) {
        offset = 0;
        numSlots = 1;
        optionReferences.emplace_back(
            AddIndexNumber("Dialogue option " + std::to_string(optionToShow), optionToShow),
            nullptr, false);
        PreDisplay(0, 0, false);
        return;
    }
    numSlots = std::max(0, maxSlots);
    for (int s = 0; s < numSlots; ++s) {
        optionReferences.emplace_back(AddIndexNumber("Dialogue option " + std::to_string(s), s + 1),
                                      nullptr, false);
    }
}

// --- Slots.

DialogueOptionReference* MenuDialogList::EntryFor(int slot) {
    const int index = IsFixed() ? 0 : slot;
    if (index < 0 || index >= static_cast<int>(optionReferences.size())) return nullptr;
    DialogueOptionReference& entry = optionReferences[static_cast<size_t>(index)];
    // Callers cannot tell an empty entry from a slot out of range; both mean no label and nothing
    // to draw.
    return entry.isEmpty ? nullptr : &entry;
}

const DialogueOptionReference* MenuDialogList::EntryFor(int slot) const {
    // The cast relies on the other overload only looking things up, so that one must not start
    // changing members.
    return const_cast<MenuDialogList*>(this)->EntryFor(slot);
}

UISlot* MenuDialogList::SlotAt(int slot) {
    if (slot < 0 || slot >= static_cast<int>(uiSlots.size())) return nullptr;
    return &uiSlots[static_cast<size_t>(slot)];
}

const UISlot* MenuDialogList::SlotAt(int slot) const {
    return const_cast<MenuDialogList*>(this)->SlotAt(slot);
}

int MenuDialogList::ShownUISlots() const {
    if (elementSlotMapping == ElementSlotMapping::List && !limitMaxScroll && numSlots == maxSlots &&
        linkedConversation) {
        const int enabled = linkedConversation->GetNumEnabledOptions();
        // Keeps the blanks of a padded last page hidden: with 7 enabled options, 3 slots and
        // offset 6, 6 + 3 reaches 7, so 7 - 6 = 1 slot stays shown. The lower bound of 0 covers an
        // offset beyond the last option.
        if (offset + numSlots >= enabled) return std::max(0, enabled - offset);
    }
    return numSlots;
}

void MenuDialogList::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    LinkUISlots(uiSlots, menu, canvas, linkUIGraphic, addEventListeners);
}

engine::GameObject* MenuDialogList::GetObjectToSelect(int slot) {
    return UISlotObject(uiSlots, slot);
}

engine::RectTransform* MenuDialogList::GetRectTransform(int slot) {
    return UISlotRect(uiSlots, slot);
}

std::string MenuDialogList::GetLabel(int slot, int /*languageNumber*/) {
    const DialogueOptionReference* entry = EntryFor(slot);
    return entry ? entry->Label : std::string();
}

bool MenuDialogList::IsSelectedByEventSystem(int slot) const {
    return UISlotSelected(uiSlots, slot);
}

bool MenuDialogList::IsSelectableInteractable(int slot) const {
    return UISlotInteractable(uiSlots, slot);
}

bool MenuDialogList::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    return UISlotsReference(uiSlots, gameObject, id);
}

int MenuDialogList::GetSlotIndex(const engine::GameObject* gameObject) const {
    return UISlotIndex(uiSlots, gameObject);
}

void MenuDialogList::HideAllUISlots() {
    LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
}

void MenuDialogList::SetUIInteractableState(bool state) {
    SetUISlotsInteractableState(uiSlots, state);
}

std::string MenuDialogList::GetHotspotLabelOverride(int slot, int /*languageNumber*/) {
    // With the other display types the label is already meant to be visible as text, so no
    // override is given.
    if (displayType != ConversationDisplayType::IconOnly) return {};
    // Only a linked UI slot can refuse the override; a menu without one goes straight on to the
    // entry.
    if (const UISlot* ui = SlotAt(slot); ui && !ui->CanOverrideHotspotLabel()) return {};
    const DialogueOptionReference* entry = EntryFor(slot);
    return entry ? entry->Label : std::string();
}

void MenuDialogList::PreDisplay(int slot, int /*languageNumber*/, bool isActive) {
    if (!engine::Host::Current()) return;
    UISlot* ui = SlotAt(slot);
    if (!ui) return;
    // Comes before the entry lookup, so surplus slots are hidden even when this slot has nothing
    // to show.
    LimitUISlotVisibility(uiSlots, ShownUISlots(), uiHideStyle);
    DialogueOptionReference* entry = EntryFor(slot);
    if (!entry) return;
    if (displayType != ConversationDisplayType::TextOnly) {
        ui->SetImageAsSprite(entry->Icon.GetAnimatedSprite(isActive));
    }
    if (displayType != ConversationDisplayType::IconOnly) ui->SetText(entry->Label);
    ui->ShowUIElement(uiHideStyle);
}

void MenuDialogList::Display(const engine::GUIStyle& textStyle, int slot, float zoom,
                             bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    DialogueOptionReference* entry = EntryFor(slot);
    if (!entry) return;
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    if (displayType != ConversationDisplayType::TextOnly) {
        if (engine::Host::Current()) {
            entry->Icon.DrawAsInteraction(r, isActive);
        } else if (testIcon) {
            engine::GUI::DrawTexture(r, testIcon.get(), engine::ScaleMode::StretchToFill);
        }
        return;
    }
    // A copy, so that colouring this slot does not carry over to the others drawn with the same
    // textStyle.
    engine::GUIStyle style = textStyle;
    if (markAlreadyChosen && entry->Chosen) {
        style.normal.textColor =
            isActive ? alreadyChosenFontHighlightedColour : alreadyChosenFontColour;
    } else if (markAlreadyChosen) {
        style.normal.textColor = isActive ? fontHighlightColor : fontColor;
    }
    DrawSlotText(r, entry->Label, style, anchor, zoom, textEffects, effectColour, outlineSize);
}

void MenuDialogList::AutoSize() {
    if (displayType == ConversationDisplayType::IconOnly && testIcon) {
        MenuElement::AutoSize(std::string());
        return;
    }
    // Real labels are known only once a conversation is linked, so the size is based on sample
    // text like that of the preview.
    MenuElement::AutoSize("Dialogue option 0");
}

// --- Scrolling and clicks.

int MenuDialogList::MaxSlotsForOffset() const {
    // Includes the blanks added by AddExtraNulls: 7 options in pages of 3 count as 9 when
    // limitMaxScroll is off.
    return static_cast<int>(optionReferences.size());
}

bool MenuDialogList::CanBeShifted(QV_ShiftInventory shiftType) const {
    if (numSlots == 0) return false;
    // Compares with the real option count, not the padded length. With 7 options and maxSlots 3,
    // offset 3 allows a further step (6 < 7) and offset 4 does not (7 < 7 fails).
    if (shiftType == QV_ShiftInventory::ShiftNext) return offset + maxSlots < numOptions;
    return offset > 0;
}

void MenuDialogList::Shift(QV_ShiftInventory shiftType, int amount) {
    // Fewer slots than maxSlots means that the whole list fits on one page, so there is nothing to
    // scroll to.
    if (!IsVisible() || numSlots < maxSlots) return;
    MenuElement::Shift(shiftType, amount, static_cast<int>(optionReferences.size()), maxSlots);
}

bool MenuDialogList::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!menu || !handler || handler->gameState() != GameState::DialogOptions) return false;
    // Only menus drawn by the framework are held to a single click; for engine UI the mouse state
    // is not tested.
    if (!menu->IsEngineUI() && mouseState != MouseState::SingleClick) return false;
    Conversation* conversation = linkedConversation.get();
    if (autoRunOption && conversation) {
        const PlayerInput* input = KickStarter::playerInput();
        const bool showing = input && input->activeConversation;
        // An override conversation may run without being the player's active one. Without an
        // override, some conversation must be active; with an override that is not the linked one,
        // nothing is run.
        if (conversation == overrideConversation.get() || (!overrideConversation && showing)) {
            switch (elementSlotMapping) {
                case ElementSlotMapping::FixedOptionID:
                    // Passes on the same switch that FillList used to decide whether a disabled
                    // option is shown.
                    conversation->RunOptionWithID(optionToShow, showWhenDisabled);
                    break;
                case ElementSlotMapping::FixedSlotIndex:
                    conversation->RunOption(optionToShow - 1, false);
                    break;
                case ElementSlotMapping::List:
                    // The same sum as in FillList, so the option run is the one whose label the
                    // slot shows: offset 2 and slot 1 give position 3.
                    conversation->RunOption(offset + slot, false);
                    break;
            }
        }
    }
    // Reached even if no option was run, for instance with autoRunOption off, so the base class
    // still handles the click and decides the result.
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

}  // namespace QV
