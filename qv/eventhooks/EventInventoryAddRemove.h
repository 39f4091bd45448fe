#pragma once
// Runs when an item enters or leaves the player's inventory, optionally only one item.
// Additions while the scene starts or a save is applied are not heard.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class InvCollection;
class InvInstance;

class EventInventoryAddRemove : public EventBase {
public:
    enum class AddRemove { Add = 0, Remove = 1 };

    AddRemove addRemove = AddRemove::Add;
    int itemID = -1;

    EventInventoryAddRemove();
    EventInventoryAddRemove(int _id, std::string _label, ActionListAsset* _actionListAsset,
                            std::vector<int> _parameterIDs, AddRemove _addRemove, int _itemID);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(addRemove);
        QV_FIELD(itemID);
    }

private:
    void OnAdd(InvCollection* invCollection, InvInstance* invInstance, int amount);
    void OnRemove(InvCollection* invCollection, InvInstance* invInstance, int amount);
    void OnChange(InvInstance* invInstance, int amount);
};
QV_ENUM_TABLE(EventInventoryAddRemove::AddRemove, {EventInventoryAddRemove::AddRemove::Add, "Add"},
              {EventInventoryAddRemove::AddRemove::Remove, "Remove"})

}  // namespace QV
