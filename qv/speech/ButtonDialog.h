#pragma once
// One dialogue option of a conversation: its label and icon, whether it shows, what runs
// when it is chosen (a scene list, an asset, or a named message to an object) and what
// happens after that list.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/cursors/CursorIconBase.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class ActionListAsset;
class Conversation;
class DialogueOption;

// What follows the option's list: the same conversation again, nothing, or another one.
enum class ConversationAction { ReturnToConversation = 0, Stop = 1, RunOtherConversation = 2 };
QV_ENUM_TABLE(ConversationAction,
              {ConversationAction::ReturnToConversation, "ReturnToConversation"},
              {ConversationAction::Stop, "Stop"},
              {ConversationAction::RunOtherConversation, "RunOtherConversation"})

class ButtonDialog {
public:
    std::string label;
    // The label's line in the text database; -1 when it has none.
    int lineID = -1;
    // Older data kept the icon's texture here; Upgrade moves it into cursorIcon.
    engine::Ref<engine::Object> icon;
    CursorIconBase cursorIcon;
    bool isOn = true;
    // The toggle operations leave a locked option as it is.
    bool isLocked = false;
    ConversationAction conversationAction = ConversationAction::ReturnToConversation;
    engine::Ref<Conversation> newConversation;
    int ID = 0;
    bool hasBeenChosen = false;
    // The option switches itself off once chosen.
    bool autoTurnOff = false;
    // The option shows only while the player carries that item.
    bool linkToInventory = false;
    int linkedInventoryID = 0;
    engine::Ref<DialogueOption> dialogueOption;
    engine::Ref<ActionListAsset> assetFile;
    engine::Ref<engine::GameObject> customScriptObject;
    std::string customScriptFunction;

    ButtonDialog() = default;
    // A new option whose ID is 1, raised past each existing ID met in array order.
    explicit ButtonDialog(const std::vector<int>& idArray);
    ButtonDialog(int ID, std::string label, bool startEnabled, DialogueOption* dialogueOption,
                 bool endsConversation);
    ButtonDialog(int ID, std::string label, bool startEnabled, ActionListAsset* actionListAsset,
                 bool endsConversation);
    // An option that ends the conversation.
    ButtonDialog(int ID, std::string label, bool isOn);

    bool CanShow() const;
    // Moves an older icon into cursorIcon when that has no texture yet (true), else drops it.
    bool Upgrade();

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(lineID);
        QV_FIELD(icon);
        QV_FIELD(cursorIcon);
        QV_FIELD(isOn);
        QV_FIELD(isLocked);
        QV_FIELD(conversationAction);
        QV_FIELD(newConversation);
        QV_FIELD(ID);
        QV_FIELD(hasBeenChosen);
        QV_FIELD(autoTurnOff);
        QV_FIELD(linkToInventory);
        QV_FIELD(linkedInventoryID);
        QV_FIELD(dialogueOption);
        QV_FIELD(assetFile);
        QV_FIELD(customScriptObject);
        QV_FIELD(customScriptFunction);
    }
};

}  // namespace QV
