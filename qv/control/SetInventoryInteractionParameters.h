#pragma once
// Writes its stored values into the list of one interaction of one inventory item just
// before it runs.

#include "engine/core/EventConnection.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/SetParametersBase.h"

namespace QV {

class InvInstance;

class SetInventoryInteractionParameters : public SetParametersBase {
public:
    enum class InteractionType { Use = 0, Examine = 1 };

    int itemID = 0;
    // Position among the item instance's enabled interactions.
    int cursorIndex = 0;
    InteractionType interactionType = InteractionType::Use;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(SetParametersBase);
        QV_FIELD(itemID);
        QV_FIELD(cursorIndex);
        QV_FIELD(interactionType);
    }

private:
    void OnInventoryInteract(InvInstance* invInstance, int iconID);
    engine::EventConnection inventoryInteract_;
};

QV_ENUM_TABLE(SetInventoryInteractionParameters::InteractionType,
              {SetInventoryInteractionParameters::InteractionType::Use, "Use"},
              {SetInventoryInteractionParameters::InteractionType::Examine, "Examine"})

}  // namespace QV
