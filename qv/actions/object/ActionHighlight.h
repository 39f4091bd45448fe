/*
 * Holds the authored choice of target and effect, and the reference that AssignValues resolves
 * from it. whatToHighlight picks which fields matter: the Highlight reference and its ID for a
 * scene object, invID for an item. Run then applies highlightType to that one target.
 */
#pragma once
// Highlights a scene object or an inventory item: on, off, one flash or a continual pulse.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/core/HighlightType.h"
#include "qv/sceneobjects/Highlight.h"

namespace QV {

enum class WhatToHighlight { SceneObject = 0, InventoryItem = 1 };
QV_ENUM_TABLE(WhatToHighlight, {WhatToHighlight::SceneObject, "SceneObject"},
              {WhatToHighlight::InventoryItem, "InventoryItem"})

class ActionHighlight : public Action {
public:
    WhatToHighlight whatToHighlight = WhatToHighlight::SceneObject;
    HighlightType highlightType = HighlightType::Enable;
    bool isInstant = false;
    engine::Ref<Highlight> highlightObject;
    int constantID = 0;
    // Shared by both kinds of target: AssignValues looks it up as a Highlight or as an inventory
    // item, depending on whatToHighlight.
    int parameterID = -1;
    int invID = 0;
    int invNumber = 0;

    // Filled by AssignValues for scene objects only, and left out of Reflect because it is worked
    // out anew from the authored fields.
    engine::Ref<Highlight> runtimeHighlightObject;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Highlight"; }
    std::string Description() const override {
        return "Gives a glow effect to any mesh object with the Highlight script component "
               "attached to it. Can also be used to make Inventory items glow.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(whatToHighlight);
        QV_FIELD(highlightType);
        QV_FIELD(isInstant);
        QV_FIELD(highlightObject);
        QV_FIELD(constantID);
        QV_FIELD(parameterID);
        QV_FIELD(invID);
        QV_FIELD(invNumber);
    }

private:
    void HighlightItem() const;
    void HighlightObject() const;
};

}  // namespace QV
