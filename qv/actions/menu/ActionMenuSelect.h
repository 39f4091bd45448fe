/*
 * Describes a selection by menu, element and slot, each of which can be bound to a parameter.
 * AssignValues writes the bound values back into these same fields, and Run works from them.
 */
#pragma once
// Selects an element of a menu for keyboard or controller navigation, and may click it.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

class ActionMenuSelect : public Action {
public:
    std::string menuName;
    int menuNameParameterID = -1;
    std::string elementName;
    int elementNameParameterID = -1;
    // Used with elementName; selecting the first visible element passes slot 0 instead.
    int slotIndex = 0;
    int slotIndexParameterID = -1;
    // Takes precedence over elementName when the selection is made, so the name is tried only if
    // this is false.
    bool selectFirstVisible = false;
    bool simulateClick = false;

    ActionCategory Category() const override { return ActionCategory::Menu; }
    std::string Title() const override { return "Select element"; }
    std::string Description() const override {
        return "Selects an element within an enabled menu, for keyboard or controller "
               "navigation.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(menuName);
        QV_FIELD(menuNameParameterID);
        QV_FIELD(elementName);
        QV_FIELD(elementNameParameterID);
        QV_FIELD(slotIndex);
        QV_FIELD(slotIndexParameterID);
        QV_FIELD(selectFirstVisible);
        QV_FIELD(simulateClick);
    }
};

}  // namespace QV
