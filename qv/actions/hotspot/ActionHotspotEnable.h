/*
 * Declares an action that resolves its hotspot in AssignValues and switches it in Run, so the two
 * must be called in that order. The setting and the resolved hotspot are kept in separate fields.
 */
#pragma once
// Turns a hotspot on or off, and optionally every hotspot on the objects below it.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/inventory/ActionInventoryInteraction.h"

namespace QV {

// Declaring the class is enough here because the header holds only references to it; the source
// file includes the full type.
class Hotspot;

class ActionHotspotEnable : public Action {
public:
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Hotspot> hotspot;
    bool affectChildren = false;
    ChangeType changeType = ChangeType::Enable;

    // Set by AssignValues and left out of Reflect, since it is worked out from the settings.
    engine::Ref<Hotspot> runtimeHotspot;

    ActionCategory Category() const override { return ActionCategory::Hotspot; }
    std::string Title() const override { return "Enable or disable"; }
    std::string Description() const override {
        return "Turns a Hotspot on or off. To record the state of a Hotspot in save games, be "
               "sure to add the RememberHotspot script to the Hotspot in question.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
        QV_FIELD(hotspot);
        QV_FIELD(affectChildren);
        QV_FIELD(changeType);
    }
};

}  // namespace QV
