#pragma once
// Runs one use, examine or inventory interaction of a hotspot as if the player had chosen it,
// optionally without the player walking or turning to it first.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/control/Hotspot.h"

namespace QV {

class ActionInteractionRun : public Action {
public:
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Hotspot> hotspot;
    InteractionType interactionType = InteractionType::Use;
    // Into the use or inventory buttons.
    int index = 0;
    bool ignorePlayerAction = false;
    // An inventory interaction runs only while its item is carried or selected.
    bool requireItemHeld = false;

    engine::Ref<Hotspot> runtimeHotspot;

    ActionCategory Category() const override { return ActionCategory::Hotspot; }
    std::string Title() const override { return "Run interaction"; }
    std::string Description() const override {
        return "Runs individual Interactions on a Hotspot.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
        QV_FIELD(hotspot);
        QV_FIELD(interactionType);
        QV_FIELD(index);
        QV_FIELD(ignorePlayerAction);
        QV_FIELD(requireItemHeld);
    }

private:
    void RunButton(Hotspot& target, Button& button);
};

}  // namespace QV
