/*
 * Declares a hook with a single setting, the item to listen for, and a private handler that takes
 * both halves of a combination.
 */
#pragma once
// Runs when an inventory item is combined with another, optionally only one item.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class InvInstance;

class EventInventoryCombine : public EventBase {
public:
    int itemID = -1;

    EventInventoryCombine();
    EventInventoryCombine(int _id, std::string _label, ActionListAsset* _actionListAsset,
                          std::vector<int> _parameterIDs, int _itemID);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // Visits the base fields before itemID. A new setting has to be added here as well, or
    // visitors will not see it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(itemID);
    }

private:
    void OnCombine(InvInstance* invInstanceA, InvInstance* invInstanceB);
};

}  // namespace QV
