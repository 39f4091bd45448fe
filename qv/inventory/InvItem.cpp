#include "qv/inventory/InvItem.h"

#include <algorithm>

#include "qv/inventory/TranslatedText.h"

namespace QV {

std::string InvItem::GetLabel(int language) const {
    return TranslatedText(label, lineID, language);
}

bool InvItem::DoesHaveInventoryInteraction(const InvItem* invItem) const {
    if (!invItem) return false;
    return std::find(combineID.begin(), combineID.end(), invItem->id) != combineID.end();
}

}  // namespace QV
