/*
 * Describes the copy through choices that combine: method sets its direction,
 * setVarAsPropertyMethod says how the item is found, and varLocation says where the variable is
 * kept. The calls build on each other: AssignParentList stores the local variables, AssignValues
 * fills the other runtime fields, and Run works from those. Reflect visits the authored fields
 * only.
 */
#pragma once
// Copies an item property into a variable, or a variable into the property of carried stacks.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"
#include "qv/actions/inventory/ItemSource.h"
#include "qv/variables/VariableType.h"

namespace QV {

class Container;
class GVar;
class InvInstance;
class InvVar;
class LocalVariables;
class Variables;

class ActionInvProperty : public Action {
public:
    enum class Method { PropertyToVariable = 0, VariableToProperty = 1 };
    // Applies in both directions, despite the name.
    enum class SetVarAsPropertyMethod { SpecificItem = 0, SelectedItem = 1, LastSelectedItem = 2 };

    Method method = Method::PropertyToVariable;
    SetVarAsPropertyMethod setVarAsPropertyMethod = SetVarAsPropertyMethod::SpecificItem;
    int invParameterID = -1;
    int invID = 0;
    int propertyID = 0;
    // Matters only when a property is copied to a variable.
    ItemSource itemSource = ItemSource::NoSource;
    engine::Ref<Container> container;
    int containerConstantID = 0;
    int containerParameterID = -1;
    // Scales integers and floats and is passed on for display text; it has no effect with
    // NoSource.
    bool multiplyByItemCount = false;
    VariableLocation varLocation = VariableLocation::Global;
    // For global and local variables, AssignValues overwrites this with the assigned ID.
    int variableID = 0;
    int varParameterID = -1;
    engine::Ref<Variables> variables;
    int variablesConstantID = 0;
    // Upgrade turns this into the PlayerInventory source and then clears it.
    bool useLiveValues = false;

    // Not owned.
    GVar* runtimeVariable = nullptr;
    // Must be set by AssignParentList before AssignValues looks up a local variable.
    engine::Ref<LocalVariables> localVariables;
    engine::Ref<Container> runtimeContainer;

    ActionCategory Category() const override { return ActionCategory::Inventory; }
    std::string Title() const override { return "Property to Variable"; }
    std::string Description() const override {
        return "Sets the value of a Variable as an Inventory item property.";
    }

    void Upgrade() override;
    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(method);
        QV_FIELD(setVarAsPropertyMethod);
        QV_FIELD(invParameterID);
        QV_FIELD(invID);
        QV_FIELD(propertyID);
        QV_FIELD(itemSource);
        QV_FIELD(container);
        QV_FIELD(containerConstantID);
        QV_FIELD(containerParameterID);
        QV_FIELD(multiplyByItemCount);
        QV_FIELD(varLocation);
        QV_FIELD(variableID);
        QV_FIELD(varParameterID);
        QV_FIELD(variables);
        QV_FIELD(variablesConstantID);
        QV_FIELD(useLiveValues);
    }

private:
    // The result may have no other owner, so hold it for as long as its property is in use.
    std::shared_ptr<InvInstance> SourceStack() const;
    void PropertyToVariable();
    void VariableToProperty();
    bool TypesMatch(const InvVar& property) const;
};

// The tables follow the class because the enums are nested in it; a value added to either enum
// needs an entry here too.
QV_ENUM_TABLE(ActionInvProperty::Method,
              {ActionInvProperty::Method::PropertyToVariable, "PropertyToVariable"},
              {ActionInvProperty::Method::VariableToProperty, "VariableToProperty"})
QV_ENUM_TABLE(ActionInvProperty::SetVarAsPropertyMethod,
              {ActionInvProperty::SetVarAsPropertyMethod::SpecificItem, "SpecificItem"},
              {ActionInvProperty::SetVarAsPropertyMethod::SelectedItem, "SelectedItem"},
              {ActionInvProperty::SetVarAsPropertyMethod::LastSelectedItem, "LastSelectedItem"})

}  // namespace QV
