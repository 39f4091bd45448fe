#pragma once
// Tests whether a menu is visible or locked, or whether one of its elements is visible.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

class LocalVariables;

enum class MenuCheckType { MenuIsVisible = 0, MenuIsLocked = 1, ElementIsVisible = 2 };
QV_ENUM_TABLE(MenuCheckType, {MenuCheckType::MenuIsVisible, "MenuIsVisible"},
              {MenuCheckType::MenuIsLocked, "MenuIsLocked"},
              {MenuCheckType::ElementIsVisible, "ElementIsVisible"})

class ActionMenuCheck : public ActionCheck {
public:
    MenuCheckType checkType = MenuCheckType::MenuIsVisible;
    std::string menuToCheck;
    int menuToCheckParameterID = -1;
    std::string elementToCheck;
    int elementToCheckParameterID = -1;

    // The names bound and their tokens replaced; the authored ones keep their tokens.
    std::string _menuToCheck;
    std::string _elementToCheck;
    engine::Ref<LocalVariables> localVariables;

    ActionCategory Category() const override { return ActionCategory::Menu; }
    std::string Title() const override { return "Check state"; }
    std::string Description() const override {
        return "Queries the visibility of menu elements, and the enabled or locked state of "
               "menus.";
    }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(checkType);
        QV_FIELD(menuToCheck);
        QV_FIELD(menuToCheckParameterID);
        QV_FIELD(elementToCheck);
        QV_FIELD(elementToCheckParameterID);
    }
};

}  // namespace QV
