#pragma once
// Opens a conversation. With overrideOptions the action has one output per option (in the
// conversation's option order, each output kept with its option's ID): the list stops here
// while the options show, and the conversation runs it again from this action with the
// chosen option, which then leaves through that option's output. Without it, the options may
// show in a named dialogue list, and the list goes on from this action's first output when
// the conversation ends (when the action waits).

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class ActionList;
class Conversation;
class LocalVariables;
class Menu;
class MenuDialogList;

class ActionConversation : public Action {
public:
    engine::Ref<Conversation> conversation;
    int constantID = 0;
    int parameterID = -1;
    bool overrideOptions = false;
    // The option ID behind each output, in output order.
    std::vector<int> overrideOptionSocketIDs;
    int numSockets = 1;
    bool setElement = false;
    std::string menuName;
    std::string containerElementName;
    int menuParameterID = -1;
    int elementParameterID = -1;

    // Run state.
    engine::Ref<Conversation> runtimeConversation;
    engine::Ref<Menu> runtimeMenu;
    engine::Ref<MenuDialogList> runtimeDialogList;
    engine::Ref<ActionList> parentActionList;
    engine::Ref<LocalVariables> localVariables;

    ActionCategory Category() const override { return ActionCategory::Dialogue; }
    std::string Title() const override { return "Start conversation"; }
    std::string Description() const override {
        return "Enters Conversation mode, and displays the available dialogue options in a "
               "specified conversation.";
    }
    int NumSockets() const override { return numSockets; }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;
    int GetNextOutputIndex() override;

    // Brings overrideOptionSocketIDs and the endings in line with the conversation's options:
    // gone IDs leave with their endings, new ones come last with an ending that stops the
    // list, then each ending moves with its ID into option order.
    void AlignOutputs(const Conversation& target);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(conversation);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(overrideOptions);
        QV_FIELD(overrideOptionSocketIDs);
        QV_FIELD(numSockets);
        QV_FIELD(setElement);
        QV_FIELD(menuName);
        QV_FIELD(containerElementName);
        QV_FIELD(menuParameterID);
        QV_FIELD(elementParameterID);
    }

private:
    void FindDialogList(std::vector<ActionParameter>* parameters);
};

}  // namespace QV
