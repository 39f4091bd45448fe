/*
 * Declares an action that changes a single button of a hotspot, where ActionHotspotEnable switches
 * the hotspot as a whole. The interaction type and number together pick the button, and the change
 * type gives its new state.
 */
#pragma once
// Enables or disables one use, examine or inventory interaction of a hotspot.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/inventory/ActionInventoryInteraction.h"
#include "qv/control/Hotspot.h"

namespace QV {

class ActionInteraction : public Action {
public:
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Hotspot> hotspot;
    InteractionType interactionType = InteractionType::Use;
    ChangeType changeType = ChangeType::Enable;
    // Into the use or inventory buttons.
    int number = 0;

    // Run uses this and not the hotspot field, so AssignValues must be called first. It is derived
    // from the settings and so is not reflected.
    engine::Ref<Hotspot> runtimeHotspot;

    ActionCategory Category() const override { return ActionCategory::Hotspot; }
    std::string Title() const override { return "Change interaction"; }
    std::string Description() const override {
        return "Enables and disables individual Interactions on a Hotspot.";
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
        QV_FIELD(changeType);
        QV_FIELD(number);
    }
};

}  // namespace QV
