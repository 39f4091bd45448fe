/*
 * Builds options and answers whether one may be offered now. The constructors that take a list
 * delegate to the plain one, which sets Stop, and change that to ReturnToConversation unless the
 * option ends the conversation.
 */
#include "qv/speech/ButtonDialog.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/DialogueOption.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/speech/Conversation.h"

namespace QV {

// The single pass finds a free ID when idArray is in ascending order, as Conversation::GetIDArray
// returns it: {1, 2, 4} gives 3. In the order {2, 1} the result would be 2, which is taken.
ButtonDialog::ButtonDialog(const std::vector<int>& idArray) {
    ID = 1;
    for (int existing : idArray) {
        if (existing == ID) ++ID;
    }
}

ButtonDialog::ButtonDialog(int ID_, std::string label_, bool startEnabled,
                           DialogueOption* dialogueOption_, bool endsConversation)
    : ButtonDialog(ID_, std::move(label_), startEnabled) {
    dialogueOption = dialogueOption_;
    if (!endsConversation) conversationAction = ConversationAction::ReturnToConversation;
}

ButtonDialog::ButtonDialog(int ID_, std::string label_, bool startEnabled,
                           ActionListAsset* actionListAsset, bool endsConversation)
    : ButtonDialog(ID_, std::move(label_), startEnabled) {
    assetFile = actionListAsset;
    if (!endsConversation) conversationAction = ConversationAction::ReturnToConversation;
}

ButtonDialog::ButtonDialog(int ID_, std::string label_, bool isOn_)
    : label(std::move(label_)),
      isOn(isOn_),
      conversationAction(ConversationAction::Stop),
      ID(ID_) {}

bool ButtonDialog::CanShow() const {
    if (!isOn) return false;
    if (!linkToInventory) return true;
    // Without a runtime inventory a linked option stays hidden. Since isOn was tested first,
    // carrying the item cannot show an option that is switched off.
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory && inventory->IsCarryingItem(linkedInventoryID);
}

bool ButtonDialog::Upgrade() {
    if (icon && !cursorIcon.texture) {
        cursorIcon.texture = dynamic_cast<engine::Texture*>(icon.get());
        icon = nullptr;
        return true;
    }
    icon = nullptr;
    return false;
}

}  // namespace QV
