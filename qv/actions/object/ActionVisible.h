#pragma once
// Shows or hides an object: through its visibility limit, else its renderer, canvas or canvas
// group, and with affectChildren every renderer below it too.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

enum class VisState { Visible = 0, Invisible = 1 };
QV_ENUM_TABLE(VisState, {VisState::Visible, "Visible"}, {VisState::Invisible, "Invisible"})

class ActionVisible : public Action {
public:
    engine::Ref<engine::GameObject> obToAffect;
    int constantID = 0;
    int parameterID = -1;
    VisState visState = VisState::Visible;
    bool affectChildren = false;

    engine::Ref<engine::GameObject> runtimeObToAffect;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Visibility"; }
    std::string Description() const override {
        return "Hides or shows a GameObject. Can optionally affect the GameObject's children.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(obToAffect);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(visState);
        QV_FIELD(affectChildren);
    }
};

}  // namespace QV
