#pragma once
// Shows, hides or locks one option of a conversation.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Conversation;

// On and Off change the option unless it is locked; OnForever and OffForever also lock it.
enum class SwitchType { On = 0, Off = 1, OnForever = 2, OffForever = 3 };
QV_ENUM_TABLE(SwitchType, {SwitchType::On, "On"}, {SwitchType::Off, "Off"},
              {SwitchType::OnForever, "OnForever"}, {SwitchType::OffForever, "OffForever"})

class ActionDialogOption : public Action {
public:
    SwitchType switchType = SwitchType::On;
    // The option's ID minus 1.
    int optionNumber = 0;
    engine::Ref<Conversation> linkedConversation;
    int constantID = 0;

    engine::Ref<Conversation> runtimeLinkedConversation;

    ActionCategory Category() const override { return ActionCategory::Dialogue; }
    std::string Title() const override { return "Toggle option"; }
    std::string Description() const override {
        return "Sets the display of a dialogue option. Can hide, show, and lock options.";
    }

    void AssignValues() override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(switchType);
        QV_FIELD(optionNumber);
        QV_FIELD(linkedConversation);
        QV_FIELD(constantID);
    }
};

}  // namespace QV
