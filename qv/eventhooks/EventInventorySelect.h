/*
 * Declares a hook with two settings, a direction and an item ID, plus the enum that names the
 * direction. The handler takes the direction as an argument, so both events can share it.
 */
#pragma once
// Runs when an item is selected or deselected in any collection, optionally only one item.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class InvCollection;
class InvInstance;

class EventInventorySelect : public EventBase {
public:
    // The numbers follow the order of the names returned by EditorNames; keep the two in step when
    // adding a value.
    enum class SelectDeselect { Select = 0, Deselect = 1 };

    SelectDeselect selectDeselect = SelectDeselect::Select;
    int itemID = -1;

    EventInventorySelect();
    EventInventorySelect(int _id, std::string _label, ActionListAsset* _actionListAsset,
                         std::vector<int> _parameterIDs, SelectDeselect _selectDeselect,
                         int _itemID);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(selectDeselect);
        QV_FIELD(itemID);
    }

private:
    void OnChange(InvInstance* invInstance, SelectDeselect mode);
};
// Pairs each value with its text name. A new enumerator needs an entry here too.
QV_ENUM_TABLE(EventInventorySelect::SelectDeselect,
              {EventInventorySelect::SelectDeselect::Select, "Select"},
              {EventInventorySelect::SelectDeselect::Deselect, "Deselect"})

}  // namespace QV
