#pragma once
// Tests whether a given item, an item of a category, or nothing is selected.

#include <string>

#include "qv/actionlists/ActionCheck.h"

namespace QV {

enum class SelectedCheckMethod { SpecificItem = 0, InSpecificCategory = 1, NoneSelected = 2 };
QV_ENUM_TABLE(SelectedCheckMethod, {SelectedCheckMethod::SpecificItem, "SpecificItem"},
              {SelectedCheckMethod::InSpecificCategory, "InSpecificCategory"},
              {SelectedCheckMethod::NoneSelected, "NoneSelected"})

class ActionInventoryCheckSelected : public ActionCheck {
public:
    SelectedCheckMethod selectedCheckMethod = SelectedCheckMethod::SpecificItem;
    int parameterID = -1;
    int invID = 0;
    int binID = 0;
    // Test the last selected item rather than the selected one.
    bool includeLast = false;
    int selectedItemParameterID = -1;
    bool checkNothing = false;

    // The list parameter that receives the selected item's ID; not owned.
    ActionParameter* runtimeSelectedItemParameter = nullptr;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Check selected"; }
    std::string Description() const override {
        return "Queries whether or not the chosen item, or no item, is currently selected.";
    }

    void Upgrade() override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(selectedCheckMethod);
        QV_FIELD(parameterID);
        QV_FIELD(invID);
        QV_FIELD(binID);
        QV_FIELD(includeLast);
        QV_FIELD(selectedItemParameterID);
        QV_FIELD(checkNothing);
    }
};

}  // namespace QV
