#include "qv/inventory/InvInstance.h"

#include <charconv>

#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/CursorManager.h"
#include "qv/core/InventoryManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"

namespace QV {

namespace {

bool ParseInt(std::string_view text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    return first != last && error == std::errc() && end == last;
}

bool Holds(const InvCollection* collection, const InvInstance* instance) {
    if (!collection) return false;
    for (const auto& slot : collection->invInstances) {
        if (slot.get() == instance) return true;
    }
    return false;
}

}  // namespace

InvInstance::InvInstance(int _itemID, int _count) : itemID(_itemID), count(_count) {
    if (InventoryManager* manager = KickStarter::inventoryManager())
        invItem = manager->GetItem(_itemID);
}

bool InvInstance::IsValid(const InvInstance* instance) {
    return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
}

std::shared_ptr<InvInstance> InvInstance::LoadData(const std::string& text) {
    if (text.empty()) return nullptr;
    const size_t colon = text.find(':');
    int id = -1;
    int amount = 1;
    const std::string_view idText = std::string_view(text).substr(0, colon);
    if (!ParseInt(idText, id) || (colon != std::string::npos &&
                                  !ParseInt(std::string_view(text).substr(colon + 1), amount))) {
        QVDebug::LogWarning("Cannot read the inventory slot '" + text + "'.");
        return nullptr;
    }
    if (id < 0) return nullptr;
    return std::make_shared<InvInstance>(id, amount);
}

InvCollection* InvInstance::GetSource() const {
    if (RuntimeInventory* runtime = KickStarter::runtimeInventory()) {
        if (Holds(runtime->playerInvCollection.get(), this))
            return runtime->playerInvCollection.get();
    }
    if (StateHandler* handler = KickStarter::stateHandler()) {
        for (Container* container : handler->Containers()) {
            if (Holds(container->invCollection.get(), this)) return container->invCollection.get();
        }
    }
    return nullptr;
}

void InvInstance::Examine() {
    if (invItem && invItem->lookActionList)
        QuelGame::RunActionListAsset(invItem->lookActionList.get());
}

void InvInstance::Use(int iconID) {
    if (!invItem) return;
    for (const InvInteraction& interaction : invItem->interactions) {
        if (interaction.icon == iconID && interaction.actionList) {
            QuelGame::RunActionListAsset(interaction.actionList.get());
            return;
        }
    }
    if (invItem->useActionList) QuelGame::RunActionListAsset(invItem->useActionList.get());
}

void InvInstance::RunDefaultInteraction() {
    if (!invItem) return;
    if (!invItem->interactions.empty()) {
        Use(invItem->interactions.front().icon);
    } else if (invItem->useActionList) {
        QuelGame::RunActionListAsset(invItem->useActionList.get());
    }
}

std::string InvInstance::GetHotspotPrefixLabel(int language, bool isGive) const {
    if (!invItem) return {};
    CursorManager* cursor = KickStarter::cursorManager();
    if (!cursor) return invItem->GetLabel(language);
    const HotspotPrefix& before = isGive ? cursor->hotspotPrefix3 : cursor->hotspotPrefix1;
    const HotspotPrefix& after = isGive ? cursor->hotspotPrefix4 : cursor->hotspotPrefix2;
    std::string text = QuelGame::CombineLanguageString(before.GetLabel(language),
                                                       invItem->GetLabel(language), language, true);
    return QuelGame::CombineLanguageString(text, after.GetLabel(language), language, true);
}

int InvInstance::GetNextInteraction() {
    const int n = invItem ? static_cast<int>(invItem->interactions.size()) : 0;
    lastInteractionIndex = n > 0 ? (lastInteractionIndex + 1) % n : 0;
    return lastInteractionIndex;
}

int InvInstance::GetPreviousInteraction() {
    const int n = invItem ? static_cast<int>(invItem->interactions.size()) : 0;
    lastInteractionIndex = n > 0 ? (lastInteractionIndex - 1 + n) % n : 0;
    return lastInteractionIndex;
}

int InvInstance::GetActiveInvButtonID() const {
    if (!invItem || lastInteractionIndex < 0 ||
        lastInteractionIndex >= static_cast<int>(invItem->interactions.size())) {
        return -1;
    }
    return invItem->interactions[static_cast<size_t>(lastInteractionIndex)].icon;
}

const CursorIconBase* InvInstance::cursorIcon() const {
    return invItem ? &invItem->cursorIcon : nullptr;
}

bool InvInstance::canBeAnimated() const {
    return invItem && invItem->canBeAnimated;
}

}  // namespace QV
