/*
 * Copies one value between an inventory item property and a variable, in the direction that method
 * picks. AssignParentList stores the local variables that AssignValues may search, and
 * AssignValues resolves the item ID, variable and container that Run depends on. Towards a
 * variable, SourceStack supplies one stack to read; towards a property, several stacks may be
 * written. TypesMatch guards both directions, except that a string variable accepts a property of
 * another type as display text.
 */
#include "qv/actions/inventory/ActionInvProperty.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionList.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InvVar.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/save/Options.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/Variables.h"

namespace QV {

namespace {

std::string LocationName(VariableLocation location) {
    switch (location) {
        case VariableLocation::Global:
            return "Global";
        case VariableLocation::Local:
            return "Local";
        case VariableLocation::Component:
            return "Component";
    }
    return "";
}

}  // namespace

void ActionInvProperty::Upgrade() {
    // The flag is folded into itemSource once; clearing it keeps a second call from overwriting a
    // source chosen afterwards.
    if (useLiveValues) {
        itemSource = ItemSource::PlayerInventory;
        useLiveValues = false;
    }
    Action::Upgrade();
}

void ActionInvProperty::AssignParentList(ActionList* list) {
    LocalVariables* own =
        list ? EngineVersionHandler::GetLocalVariablesOfGameObject(list->gameObject()) : nullptr;
    // The list's own local variables win. The ones from KickStarter serve when the list is null or
    // its object has none.
    localVariables = own ? own : KickStarter::localVariables();
}

void ActionInvProperty::AssignValues(std::vector<ActionParameter>* parameters) {
    invID = AssignInvItemID(parameters, invParameterID, invID);
    // Cleared first, so a lookup that is not made leaves null and Run stops, rather than writing
    // through a pointer from an earlier call.
    runtimeVariable = nullptr;
    switch (varLocation) {
        case VariableLocation::Component: {
            Variables* component = AssignFile<Variables>(variablesConstantID, variables.get());
            // Here the variable itself is found by variableID and passed on with the parameter,
            // whereas the other two locations assign the ID first and then look the variable up.
            GVar* own = component ? component->GetVariable(variableID) : nullptr;
            runtimeVariable = AssignVariable(parameters, varParameterID, own);
            break;
        }
        case VariableLocation::Local:
            // In an asset file a local variable is not resolved at all, so Run does nothing.
            if (!isAssetFile) {
                variableID = AssignVariableID(parameters, varParameterID, variableID);
                runtimeVariable = LocalVariables::GetVariable(variableID, localVariables.get());
            }
            break;
        case VariableLocation::Global:
            variableID = AssignVariableID(parameters, varParameterID, variableID);
            runtimeVariable = GlobalVariables::GetVariable(variableID);
            break;
    }
    // Stays null for the other item sources, even when a container is set in the data.
    runtimeContainer = nullptr;
    if (itemSource == ItemSource::Container) {
        runtimeContainer = AssignFile<Container>(parameters, containerParameterID,
                                                 containerConstantID, container.get());
    }
}

// Gives null only after logging a warning, so the caller can simply stop.
std::shared_ptr<InvInstance> ActionInvProperty::SourceStack() const {
    // Used below without a null test, because Run has already returned when there is no inventory.
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const Container* from = runtimeContainer.get();
    if (itemSource == ItemSource::Container && !from) LogWarning("Container not set");
    const auto fromContainer = [from](int itemID) -> std::shared_ptr<InvInstance> {
        return from ? from->invCollection->GetFirstInstance(itemID) : nullptr;
    };
    // Builds a stack of one that belongs to no collection, which lets an item's properties be read
    // without anyone carrying it.
    const auto fresh = [](int itemID) { return std::make_shared<InvInstance>(itemID, 1); };
    std::shared_ptr<InvInstance> stack;
    if (setVarAsPropertyMethod == SetVarAsPropertyMethod::SpecificItem) {
        switch (itemSource) {
            case ItemSource::NoSource:
                stack = fresh(invID);
                break;
            case ItemSource::PlayerInventory:
                stack = inventory->GetInstance(invID);
                break;
            case ItemSource::Container:
                stack = fromContainer(invID);
                break;
        }
        if (InvInstance::IsValid(stack)) return stack;
        const std::string base = "Cannot find Inventory item with ID " + std::to_string(invID);
        if (itemSource == ItemSource::NoSource) {
            LogWarning(base);
        } else if (itemSource == ItemSource::PlayerInventory) {
            LogWarning(base + " in the Player's inventory");
        } else if (from) {
            LogWarning(base + " in Container " + from->gameObject()->name, from);
        }
        return nullptr;
    }
    const std::shared_ptr<InvInstance>& chosen =
        setVarAsPropertyMethod == SetVarAsPropertyMethod::SelectedItem
            ? inventory->selectedInstance
            : inventory->lastSelectedInstance;
    if (InvInstance::IsValid(chosen)) {
        switch (itemSource) {
            case ItemSource::NoSource:
                stack = chosen;
                break;
            case ItemSource::PlayerInventory:
                stack = fresh(chosen->itemID);
                break;
            case ItemSource::Container:
                stack = fromContainer(chosen->itemID);
                break;
        }
    }
    if (InvInstance::IsValid(stack)) return stack;
    if (itemSource == ItemSource::NoSource) {
        LogWarning("Cannot find Inventory item with ID " + std::to_string(invID));
    } else {
        LogWarning("No Inventory item currently selected");
    }
    return nullptr;
}

bool ActionInvProperty::TypesMatch(const InvVar& property) const {
    // The types must be identical: an integer property is not converted for a float variable, for
    // example.
    if (property.type == runtimeVariable->type) return true;
    LogWarning("Cannot assign " + LocationName(varLocation) + " Variable " +
               runtimeVariable->label + "'s value from '" + property.label +
               "' property because their types do not match.");
    return false;
}

void ActionInvProperty::PropertyToVariable() {
    // Held until the method ends, since a newly built stack has no other owner while its property
    // is being read.
    const std::shared_ptr<InvInstance> stack = SourceStack();
    if (!stack) return;
    InvVar* property = stack->GetProperty(propertyID);
    if (!property) {
        LogWarning("Cannot find property with ID " + std::to_string(propertyID) +
                   " on Inventory item " + std::to_string(stack->itemID));
        return;
    }
    GVar& variable = *runtimeVariable;
    // With multiplyByItemCount, an integer property of 5 on a stack of 3 gives 15. Without it, or
    // with no source, the count is 1 and the result is 5.
    const int count = itemSource != ItemSource::NoSource && multiplyByItemCount ? stack->count : 1;
    // Strings are handled ahead of the type test because any property can be turned into display
    // text.
    if (variable.type == VariableType::String) {
        if (property->type == VariableType::String && variable.canTranslate) {
            // Keeps the line ID with the raw text, so the variable can still be translated later.
            // The other branch stores text already made for the current language, with the count
            // applied by GetDisplayValue.
            variable.SetStringValue(property->textVal, property->textValLineID);
        } else {
            variable.SetStringValue(property->GetDisplayValue(Options::GetLanguage(), count));
        }
        return;
    }
    if (!TypesMatch(*property)) return;
    switch (variable.type) {
        case VariableType::Integer:
            variable.IntegerValue(property->val * count);
            break;
        case VariableType::Float:
            variable.FloatValue(property->floatVal * static_cast<float>(count));
            break;
        // The count has no bearing on vectors or object references, which are copied as they are.
        case VariableType::Vector3:
            variable.Vector3Value(property->vector3Val);
            break;
        case VariableType::GameObject:
            variable.GameObjectValue(property->gameObjectVal.get());
            break;
        case VariableType::EngineObject:
            variable.EngineObjectValue(property->objectVal.get());
            break;
        // The remaining types are copied through val, also without the count.
        default:
            variable.IntegerValue(property->val);
            break;
    }
}

// Writes to stacks from the runtime inventory only; itemSource and the container play no part in
// this direction.
void ActionInvProperty::VariableToProperty() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    std::vector<std::shared_ptr<InvInstance>> stacks;
    if (setVarAsPropertyMethod == SetVarAsPropertyMethod::SpecificItem) {
        // Every stack of the item receives the value. When there are none, the loop below has
        // nothing to do and no warning is logged.
        stacks = inventory->GetInstances(invID);
    } else {
        const std::shared_ptr<InvInstance>& chosen =
            setVarAsPropertyMethod == SetVarAsPropertyMethod::SelectedItem
                ? inventory->selectedInstance
                : inventory->lastSelectedInstance;
        if (!InvInstance::IsValid(chosen)) {
            LogWarning("No Inventory item currently selected");
            return;
        }
        // A list of one lets the same loop serve a selected item.
        stacks.push_back(chosen);
    }
    const GVar& variable = *runtimeVariable;
    for (const auto& stack : stacks) {
        if (!InvInstance::IsValid(stack)) continue;
        InvVar* property = stack->GetProperty(propertyID);
        if (!property) {
            LogWarning("Cannot find property with ID " + std::to_string(propertyID) +
                       " on Inventory item ID " + std::to_string(stack->itemID));
            // A stack without the property, or with one of another type, is passed over so that
            // the others are still written.
            continue;
        }
        if (!TypesMatch(*property)) continue;
        switch (property->type) {
            case VariableType::String:
                // Passing -1 when the variable is not translatable keeps its text from being tied
                // to a translation line.
                property->SetStringValue(variable.textVal,
                                         variable.canTranslate ? variable.textValLineID : -1);
                break;
            case VariableType::Float:
                property->FloatValue(variable.floatVal);
                break;
            case VariableType::Vector3:
                property->Vector3Value(variable.vector3Val);
                break;
            case VariableType::GameObject:
                property->GameObjectValue(variable.GameObjectValue());
                break;
            case VariableType::EngineObject:
                property->EngineObjectValue(variable.EngineObjectValue());
                break;
            // Integers land here together with the types not named above, since all of them are
            // copied through val.
            default:
                property->IntegerValue(variable.val);
                break;
        }
    }
}

float ActionInvProperty::Run() {
    // Both directions use the inventory and the variable without testing them again, so this guard
    // has to stay ahead of them.
    if (!KickStarter::runtimeInventory() || !runtimeVariable) return 0.0f;
    if (method == Method::PropertyToVariable) {
        PropertyToVariable();
    } else {
        VariableToProperty();
    }
    return 0.0f;
}

}  // namespace QV
