/*
 * Declares a check whose authored settings all pass through Reflect, while the hotspot resolved at
 * run time sits in a field of its own. AssignValues and CheckCondition override the base class, so
 * the caller needs to know only ActionCheck.
 */
#pragma once
// Tests whether one use, examine or inventory interaction of a hotspot is enabled.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"
#include "qv/control/Hotspot.h"

namespace QV {

class ActionInteractionCheck : public ActionCheck {
public:
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Hotspot> hotspot;
    InteractionType interactionType = InteractionType::Use;
    // Into the use or inventory buttons.
    int number = 0;

    // Absent from Reflect, unlike the authored reference in hotspot.
    engine::Ref<Hotspot> runtimeHotspot;

    ActionCategory Category() const override { return ActionCategory::Hotspot; }
    std::string Title() const override { return "Check interaction enabled"; }
    std::string Description() const override {
        return "Checks the enabled state of individual Interactions on a Hotspot.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    // An authored field added to the class needs a line here to be visited.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
        QV_FIELD(hotspot);
        QV_FIELD(interactionType);
        QV_FIELD(number);
    }
};

}  // namespace QV
