#pragma once
// Opens a container, which turns on the menus that appear for containers, or hands it to an
// inventory box. Opening ends the list: the menu takes over.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Container;
class LocalVariables;
class MenuInventoryBox;

class ActionContainerOpen : public Action {
public:
    bool useActive = false;
    int parameterID = -1;
    int constantID = 0;
    engine::Ref<Container> container;
    // Assign the container to an inventory box instead of opening it.
    bool setElement = false;
    std::string menuName;
    int menuParameterID = -1;
    std::string containerElementName;
    int elementParameterID = -1;

    engine::Ref<LocalVariables> localVariables;
    engine::Ref<Container> runtimeContainer;
    // The named element when it is an inventory box.
    engine::Ref<MenuInventoryBox> runtimeInventoryBox;

    ActionCategory Category() const override { return ActionCategory::Container; }
    std::string Title() const override { return "Open"; }
    std::string Description() const override {
        return "Opens a chosen Container, causing any Menu of Appear type: On Container to open. "
               "To close the Container, simply close the Menu.";
    }

    int NumSockets() const override { return !useActive && setElement ? 1 : 0; }
    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(useActive);
        QV_FIELD(parameterID);
        QV_FIELD(constantID);
        QV_FIELD(container);
        QV_FIELD(setElement);
        QV_FIELD(menuName);
        QV_FIELD(menuParameterID);
        QV_FIELD(containerElementName);
        QV_FIELD(elementParameterID);
    }
};

}  // namespace QV
