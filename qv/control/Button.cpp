/*
 * Tells whether a hotspot interaction has been set up, and builds the texts that describe it.
 * GetFullLabel makes the localised line from a prefix and the hotspot's name, while ToString makes
 * a plain description from the icon or item label and the linked list.
 */
#include "qv/control/Button.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Mathf.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Interaction.h"
#include "qv/control/Hotspot.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"

namespace QV {

// The IDs and selectItemMode play no part, so a button that differs from a new one only in iconID
// or invID counts as unmodified.
bool Button::IsButtonModified() const {
    return interaction || assetFile || customScriptObject || !customScriptFunction.empty() ||
           isDisabled || playerAction != PlayerAction::DoNothing ||
           doubleClickDoesNotSnapPlayerToMarker || setProximity || faceAfter ||
           !engine::Mathf::Approximately(proximity, 1.0f) || isBlocking;
}

std::string Button::GetFullLabel(Hotspot* hotspot, const std::shared_ptr<InvInstance>& invInstance,
                                 int language) const {
    if (!hotspot) return std::string();
    CursorManager* cursors = KickStarter::cursorManager();
    std::string prefix;
    // The hotspot decides which kind this button is, and the kind decides the prefix; a missing
    // cursor manager leaves it empty but keeps the name.
    const HotspotInteractionType type = hotspot->GetButtonInteractionType(this);
    if (type == HotspotInteractionType::Examine) {
        if (cursors) prefix = cursors->GetLabelFromID(cursors->lookCursor_ID, language);
    } else if (type == HotspotInteractionType::Use ||
               type == HotspotInteractionType::UnhandledUse) {
        if (cursors) prefix = cursors->GetLabelFromID(iconID, language);
    } else if (type == HotspotInteractionType::Inventory && InvInstance::IsValid(invInstance)) {
        prefix = invInstance->GetHotspotPrefixLabel(language, false);
    } else {
        // Reached for other kinds, and for an inventory button without a valid item instance.
        return std::string();
    }
    std::string name = hotspot->GetName(language);
    // A name with no prefix in front starts the label, so it keeps its capitals.
    if (hotspot->canBeLowerCase && !prefix.empty()) {
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return QuelGame::CombineLanguageString(prefix, name, language, true);
}

std::string Button::ToString() const {
    std::string text;
    // An icon ID of 0 or more wins over the item ID; if the icon is not found, ID 3 reads "Icon ID
    // 3".
    if (iconID >= 0) {
        CursorManager* cursors = KickStarter::cursorManager();
        const CursorIcon* icon = cursors ? cursors->GetCursorIconFromID(iconID) : nullptr;
        text = icon ? icon->label : "Icon ID " + std::to_string(iconID);
    } else {
        InventoryManager* items = KickStarter::inventoryManager();
        const InvItem* item = items ? items->GetItem(invID) : nullptr;
        text = item ? item->label : "Inv ID " + std::to_string(invID);
    }
    if (interaction) {
        text += "; " + interaction->gameObject()->name;
    } else if (assetFile) {
        text += "; " + assetFile->name;
    }
    return text;
}

}  // namespace QV
