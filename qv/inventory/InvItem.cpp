/*
 * Resolves an item's texts, looks up its properties and combinations, and starts play actions on
 * it. Text lookups share one numbering, with 0 or less for the label and n for property n - 1, so
 * string, line ID and text type for an index belong together. The actions wrap the item in a fresh
 * stack of one unit and hand over to that stack or to a menu. Upgrade rewrites older fields into
 * the current ones.
 */
#include "qv/inventory/InvItem.h"

#include <memory>

#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InventoryTextTypes.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

std::shared_ptr<InvInstance> OneOf(InvItem* item) {
    return std::make_shared<InvInstance>(item, 1);
}

}  // namespace

// Tokens are replaced after translation, so those inside the translated text are handled too.
// Without a languages object the untranslated text still gets its tokens replaced.
std::string InvItem::GetLabel(int languageNumber) const {
    std::string text = GetTranslatableString(0);
    if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        text = languages->GetTranslation(text, lineID, languageNumber, InventoryItemTextType());
    }
    return QuelGame::ConvertTokens(text, languageNumber);
}

std::string InvItem::GetTranslatableString(int index) const {
    if (index <= 0) return altLabel.empty() ? label : altLabel;
    // Index 2 reads vars[1]; an index past the last property gives empty text here and -1 in
    // GetTranslationID.
    const size_t property = static_cast<size_t>(index - 1);
    return property < vars.size() ? vars[property].textVal : std::string();
}

int InvItem::GetTranslationID(int index) const {
    if (index <= 0) return lineID;
    const size_t property = static_cast<size_t>(index - 1);
    return property < vars.size() ? vars[property].textValLineID : -1;
}

QV_TextType InvItem::GetTranslationType(int index) const {
    return index <= 0 ? InventoryItemTextType() : InventoryItemPropertyTextType();
}

std::string InvItem::ToString() const {
    return "Item ID " + std::to_string(id) + "; " + GetTranslatableString(0);
}

const InvVar* InvItem::GetProperty(int ID) const {
    for (const InvVar& property : vars) {
        if (property.id == ID) return &property;
    }
    return nullptr;
}

const InvVar* InvItem::GetProperty(const std::string& propertyName) const {
    if (propertyName.empty()) return nullptr;
    for (const InvVar& property : vars) {
        if (property.label == propertyName) return &property;
    }
    return nullptr;
}

bool InvItem::DoesHaveInventoryInteraction(const InvItem* invItem) const {
    if (!invItem) return false;
    for (const InvCombineInteraction& interaction : combineInteractions) {
        // One direction only: the other item may list this one without this returning true.
        if (interaction.combineID == invItem->id) return true;
    }
    return false;
}

void InvItem::RunUseInteraction(int iconID) {
    if (iconID < 0) {
        OneOf(this)->Use(true);
    } else {
        OneOf(this)->Use(iconID);
    }
}

void InvItem::RunExamineInteraction() {
    OneOf(this)->Examine();
}

void InvItem::CombineWithSelf() {
    // Both sides of the combination are the same stack object, not two stacks of one unit.
    std::shared_ptr<InvInstance> stack = OneOf(this);
    stack->Combine(stack, true);
}

void InvItem::CombineWithItem(int otherItemID) {
    OneOf(this)->Combine(std::make_shared<InvInstance>(otherItemID, 1), false);
}

void InvItem::CombineWithItem(InvItem* otherItem) {
    OneOf(this)->Combine(OneOf(otherItem), false);
}

void InvItem::Select() {
    OneOf(this)->Select(SelectItemMode::Use);
}

void InvItem::ShowInteractionMenu(Menu* menu, bool includeInventoryItems) {
    if (!menu) return;
    std::shared_ptr<InvInstance> stack = OneOf(this);
    menu->MatchInteractions(stack, includeInventoryItems);
    menu->TurnOn();
}

void InvItem::ShowInteractionMenus() {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->EnableInteractionMenus(OneOf(this));
}

// The maxCount repair must come before the separate-slots step, which deliberately sets it to 1.
void InvItem::Upgrade() {
    if (maxCount <= 0) maxCount = 999;
    // An old ID of 3 with an empty list becomes {3} and -1; a list that already has entries is
    // kept as it is.
    if (carryOnStartID >= 0 && carryOnStartIDs.empty()) {
        carryOnStartIDs.push_back(carryOnStartID);
        carryOnStartID = -1;
    }
    if (canCarryMultiple && useSeparateSlots) {
        useSeparateSlots = false;
        maxCount = 1;
    }
    if (selectSingle) {
        itemStackingMode = ItemStackingMode::Single;
        selectSingle = false;
    }
    if (!combineID.empty()) {
        std::vector<InvCombineInteraction> migrated;
        migrated.reserve(combineID.size());
        // Each entry is built against the entries migrated so far and pushed before the next one,
        // so the IDs come out as 0, 1, 2 in order. An ID without a paired action list gets null.
        for (size_t i = 0; i < combineID.size(); ++i) {
            ActionListAsset* list =
                i < combineActionList.size() ? combineActionList[i].get() : nullptr;
            InvCombineInteraction entry(combineID[i], list, migrated);
            migrated.push_back(std::move(entry));
        }
        combineInteractions = std::move(migrated);
        // Clearing the old lists makes a second run skip this step instead of replacing
        // combineInteractions again.
        combineID.clear();
        combineActionList.clear();
    }
}

}  // namespace QV
