#pragma once
// Raises an event in a state machine of an outside visual-scripting package on the player or
// a scene object; without the package it has no effect beyond its checks.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace engine {
class GameObject;
}

namespace QV {

class ActionVisualScript : public Action {
public:
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;
    engine::Ref<engine::GameObject> linkedObject;
    int constantID = 0;
    int parameterID = -1;
    std::string fsmName;
    int fsmNameParameterID = -1;
    std::string eventName;
    int eventNameParameterID = -1;
    engine::Ref<engine::GameObject> runtimeLinkedObject;

    ActionCategory Category() const override { return ActionCategory::ThirdParty; }
    std::string Title() const override { return "Visual script"; }
    std::string Description() const override {
        return "Calls an event in a state machine of an outside visual-scripting package (not "
               "part of this build).";
    }
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
        QV_FIELD(linkedObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(fsmName);
        QV_FIELD(fsmNameParameterID);
        QV_FIELD(eventName);
        QV_FIELD(eventNameParameterID);
    }

private:
    std::string runtimeFsmName_;
    std::string runtimeEventName_;
};

}  // namespace QV
