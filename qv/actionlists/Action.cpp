/*
 * Implements what the action kinds share: outputs, creation by class name, comment logging and
 * parameter binding. Outputs live in endings, which Upgrade can fill from the single-output fields
 * and SetOutputs replaces outright. The binding functions look a parameter up by ID, check that
 * its type suits the request, and generally hand back the authored field when it does not. They
 * return the value and leave storing it to the caller. Scene objects are resolved through constant
 * IDs ahead of direct references.
 */
#include "qv/actionlists/Action.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "qv/actionlists/ActionList.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actions/ActionsManager.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/ActionDescription.h"
#include "qv/core/QuelGame.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/settings/SettingsManager.h"
#include "qv/characters/Player.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/Objective.h"
#include "qv/inventory/SceneItem.h"
#include "qv/save/Options.h"

namespace QV {

namespace {

// Asks the manager for the label and, without one, builds "Category: Title" from the action's own
// virtual methods.
std::string ActionTypeLabel(const Action* action) {
    if (ActionsManager* manager = KickStarter::actionsManager()) {
        return manager->GetActionTypeLabel(action);
    }
    return std::string(engine::EnumName(action->Category())) + ": " + action->Title();
}

}  // namespace

// Names the target by reference; ResolveSkipIndex can turn it into an index once a list of actions
// is at hand.
ActionEnd::ActionEnd(Action* skipTo)
    : resultAction(ResultAction::Skip), skipActionActual(skipTo) {}
// Cutscene and asset endings carry the same ResultAction, so the link that is set tells them
// apart.
ActionEnd::ActionEnd(Cutscene* cutscene)
    : resultAction(ResultAction::RunCutscene), linkedCutscene(cutscene) {}
ActionEnd::ActionEnd(ActionListAsset* asset)
    : resultAction(ResultAction::RunCutscene), linkedAsset(asset) {}

// Moves the single-output fields into one ending. Either -99 in skipAction or an ending already
// present stops it, so calling it again adds nothing.
void Action::Upgrade() {
    if (skipAction == -99 || !endings.empty()) return;
    ActionEnd ending;
    ending.resultAction = endAction;
    ending.skipAction = skipAction;
    ending.skipActionActual = skipActionActual;
    ending.linkedCutscene = linkedCutscene;
    ending.linkedAsset = linkedAsset;
    endings.push_back(ending);
    // Written after the copy above, since the ending would otherwise carry -99 as its skip index.
    skipAction = -99;
}

void Action::SetOutput(const ActionEnd& ending) { SetOutputs({ending}); }

// Stores every ending given, even when NumSockets is smaller; a mismatch only draws a warning.
void Action::SetOutputs(const std::vector<ActionEnd>& newEndings) {
    endings = newEndings;
    const int count = static_cast<int>(newEndings.size());
    if (NumSockets() < count) {
        LogWarning("Ending mismatch - setting " + std::to_string(count) +
                   " outputs for Action, but only " + std::to_string(NumSockets()) +
                   " are supported");
    }
}

// typeid of the dereferenced object gives its dynamic type, so a call through an Action pointer
// still names the derived class.
std::string Action::ClassName() const { return engine::TypeRegistry::NameOf(typeid(*this)); }

// The reference wins over the number. With the target at index 4 and skipAction 2 the answer is 4;
// if the target is not in the list, it is 2. Numbers other than -1 are returned unchanged.
int Action::ResolveSkipIndex(const ActionEnd& ending,
                             const std::vector<std::unique_ptr<Action>>& actions) {
    if (Action* target = ending.skipActionActual.get()) {
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i].get() == target) return static_cast<int>(i);
        }
    }
    return ending.skipAction == -1 ? 0 : ending.skipAction;
}

ActionEnd Action::GenerateActionEnd(ResultAction resultAction, ActionListAsset* linkedAsset,
                                    Cutscene* linkedCutscene, int skipAction,
                                    Action* skipActionActual,
                                    const std::vector<std::unique_ptr<Action>>& actions) {
    ActionEnd ending;
    ending.resultAction = resultAction;
    ending.linkedAsset = linkedAsset;
    ending.linkedCutscene = linkedCutscene;
    // The skip fields are filled for a Skip result only. Both must be set before ResolveSkipIndex
    // runs, because it reads them from the ending.
    if (resultAction == ResultAction::Skip) {
        ending.skipAction = skipAction;
        ending.skipActionActual = skipActionActual;
        ending.skipAction = ResolveSkipIndex(ending, actions);
    }
    return ending;
}

// Returns null both for an unregistered name and for a registered type that is not an Action, so
// callers must test the result. "QV.ActionPause" and "ActionPause" look up the same entry.
std::unique_ptr<Action> Action::CreateNew(const std::string& className) {
    std::string_view name = className;
    if (name.starts_with("QV.")) name.remove_prefix(3);
    const engine::TypeInfo* info = engine::TypeRegistry::Find(name);
    if (!info || !engine::TypeRegistry::IsA<Action>(*info)) return nullptr;
    return engine::TypeRegistry::CreateAs<Action>(name);
}

std::unique_ptr<Action> MakeStandIn(const Action*) {
    std::unique_ptr<Action> standIn = Action::CreateNew("ActionComment");
    // CreateNew returns null if ActionComment is not registered, and that null is passed on to the
    // caller.
    if (standIn) KeepFromRunning(*standIn);
    return standIn;
}

void Action::Log(const std::string& message, const engine::Object* context) {
    QVDebug::Log(message, context);
}
void Action::LogWarning(const std::string& message, const engine::Object* context) {
    QVDebug::LogWarning(message, context);
}
void Action::LogError(const std::string& message, const engine::Object* context) {
    QVDebug::LogError(message, context);
}

// A list is needed even when an asset is given, because the action's index is looked up in the
// list. The asset only changes the wording and the object attached to the log entry.
void Action::PrintComment(ActionList* list, ActionListAsset* asset) {
    if (!list || comment.empty()) return;
    std::string text = QuelGame::ConvertTokens(comment);
    text += "\n(From Action '(" + std::to_string(ActionIndexInList(list, this)) + ") " +
            ActionTypeLabel(this);
    if (asset) {
        text += "' in ActionList asset '" + asset->name + "')";
        QVDebug::Log(text, asset);
    } else {
        text += "' in ActionList '" + list->gameObject()->name + "')";
        QVDebug::Log(text, list->gameObject());
    }
}

// A negative ID means that no parameter is bound. The first match wins if IDs repeat. The result
// points into the vector, so it must not be kept across a change that may reallocate it.
ActionParameter* Action::GetParameterWithID(std::vector<ActionParameter>* parameters, int id) {
    if (!parameters || id < 0) return nullptr;
    for (ActionParameter& p : *parameters) {
        if (p.ID == id) return &p;
    }
    return nullptr;
}

namespace {

// Null stands for both a missing parameter and one whose type is not listed, which lets callers
// fall back to the authored field with a single test.
ActionParameter* OfType(std::vector<ActionParameter>* parameters, int id,
                        std::initializer_list<ParameterType> types) {
    ActionParameter* p = Action::GetParameterWithID(parameters, id);
    if (!p) return nullptr;
    for (ParameterType t : types) {
        if (p->parameterType == t) return p;
    }
    return nullptr;
}

// Through the identity registry, which prefers the right scene and skips destroyed objects.
engine::GameObject* ObjectWithConstantID(int constantID) {
    ConstantID* found = ConstantID::GetComponent(constantID);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

// An Integer parameter holding 7 gives 7, while a Float parameter under the same ID leaves the
// field in force.
int Action::AssignInteger(std::vector<ActionParameter>* parameters, int id, int field) {
    auto* p = OfType(parameters, id, {ParameterType::Integer, ParameterType::PopUp});
    return p ? p->intValue : field;
}

// Boolean parameters keep their value in intValue, and only 1 reads as true.
bool Action::AssignBoolean(std::vector<ActionParameter>* parameters, int id, bool field) {
    auto* p = OfType(parameters, id, {ParameterType::Boolean});
    return p ? p->intValue == 1 : field;
}

float Action::AssignFloat(std::vector<ActionParameter>* parameters, int id, float field) {
    auto* p = OfType(parameters, id, {ParameterType::Float});
    return p ? p->floatValue : field;
}

engine::Vector3 Action::AssignVector3(std::vector<ActionParameter>* parameters, int id,
                                      const engine::Vector3& field) {
    auto* p = OfType(parameters, id, {ParameterType::Vector3});
    return p ? p->vector3Value : field;
}

// Inventory, document and objective parameters hold an ID that is resolved to text here. A missing
// manager or an unknown ID falls back to the field, as do the types not listed.
std::string Action::AssignString(std::vector<ActionParameter>* parameters, int id,
                                 const std::string& field) {
    ActionParameter* p = GetParameterWithID(parameters, id);
    if (!p) return field;
    InventoryManager* inventory = KickStarter::inventoryManager();
    switch (p->parameterType) {
        case ParameterType::String: return p->stringValue;
        case ParameterType::PopUp: return p->GetValueAsString();
        case ParameterType::InventoryItem: {
            InvItem* item = inventory ? inventory->GetItem(p->intValue) : nullptr;
            return item ? item->GetLabel(Options::GetLanguage()) : field;
        }
        // Document and objective titles are read in the original language.
        case ParameterType::Document: {
            Document* document = inventory ? inventory->GetDocument(p->intValue) : nullptr;
            return document ? document->GetTitleText(0) : field;
        }
        case ParameterType::Objective: {
            Objective* objective = inventory ? inventory->GetObjective(p->intValue) : nullptr;
            return objective ? objective->GetTitle(0) : field;
        }
        default: return field;
    }
}

int Action::AssignVariableID(std::vector<ActionParameter>* parameters, int id, int field) {
    auto* p = OfType(parameters, id,
                     {ParameterType::GlobalVariable, ParameterType::LocalVariable,
                      ParameterType::ComponentVariable});
    return p ? p->intValue : field;
}

GVar* Action::AssignVariable(std::vector<ActionParameter>* parameters, int id, GVar* field) {
    ActionParameter* p = GetParameterWithID(parameters, id);
    return p ? p->GetVariable() : field;
}

// A ComponentVariable parameter answers even when its reference is null, and a GameObject
// parameter answers null if its object has no Variables. The field is used only for an absent
// parameter, another type, or a GameObject parameter with no object.
Variables* Action::AssignVariablesComponent(std::vector<ActionParameter>* parameters, int id,
                                            Variables* field) {
    ActionParameter* p = GetParameterWithID(parameters, id);
    if (!p) return field;
    if (p->parameterType == ParameterType::ComponentVariable) return p->variables.get();
    if (p->parameterType == ParameterType::GameObject && p->gameObject) {
        return p->gameObject->GetComponent<Variables>();
    }
    return field;
}

int Action::AssignInvItemID(std::vector<ActionParameter>* parameters, int id, int field) {
    ActionParameter* p = GetParameterWithID(parameters, id);
    if (!p) return field;
    if (p->parameterType == ParameterType::InventoryItem) return p->intValue;
    if (p->parameterType == ParameterType::GameObject && p->gameObject) {
        SceneItem* sceneItem = p->gameObject->GetComponent<SceneItem>();
        // The instance must be valid before its itemID is read; otherwise the authored field
        // stands.
        if (sceneItem && InvInstance::IsValid(sceneItem->linkedInvInstance)) {
            return sceneItem->linkedInvInstance->itemID;
        }
    }
    return field;
}

int Action::AssignDocumentID(std::vector<ActionParameter>* parameters, int id, int field) {
    auto* p = OfType(parameters, id, {ParameterType::Document});
    return p ? p->intValue : field;
}

int Action::AssignObjectiveID(std::vector<ActionParameter>* parameters, int id, int field) {
    auto* p = OfType(parameters, id, {ParameterType::Objective});
    return p ? p->intValue : field;
}

// A GameObject parameter tries its non-zero constant ID first, then its direct reference, then the
// ID once more, and ends with the field. So an ID of 42 that resolves beats the reference. The
// constantID argument counts only when the parameter is absent or of neither type tested here.
engine::GameObject* Action::AssignFile(std::vector<ActionParameter>* parameters, int id,
                                       int constantID, engine::GameObject* field) {
    if (auto* p = OfType(parameters, id, {ParameterType::ComponentVariable})) {
        return p->variables ? p->variables->gameObject() : field;
    }
    if (auto* p = OfType(parameters, id, {ParameterType::GameObject})) {
        if (p->intValue != 0) {
            if (engine::GameObject* found = ObjectWithConstantID(p->intValue)) return found;
        }
        if (p->gameObject) return p->gameObject.get();
        if (engine::GameObject* found = ObjectWithConstantID(p->intValue)) return found;
        return field;
    }
    return AssignFile(constantID, field);
}

// The constant ID takes precedence, and the field serves when no object is found for it.
engine::GameObject* Action::AssignFile(int constantID, engine::GameObject* field) {
    if (engine::GameObject* found = ObjectWithConstantID(constantID)) return found;
    return field;
}

Player* Action::AssignPlayer(int playerID, std::vector<ActionParameter>* parameters,
                             int parameterID) {
    // Applied before the checks below so that they judge the final ID: a parameter holding -1
    // selects KickStarter's player even if the authored ID was 2.
    playerID = AssignInteger(parameters, parameterID, playerID);
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->playerSwitching == PlayerSwitching::DoNotAllow || playerID < 0) {
        return KickStarter::player();
    }
    // With switching allowed, a known ID gives that entry's scene instance, while an unknown one
    // gives a warning and null instead of KickStarter's player.
    if (PlayerPrefab* entry = settings->GetPlayerPrefab(playerID)) return entry->GetSceneInstance();
    QVDebug::LogWarning("No Player entry was found with ID " + std::to_string(playerID));
    return nullptr;
}

// Used by the AssignFile template when a parameter's object lacks the wanted component; the object
// goes along as the log entry's context.
void Action::WarnNoComponent(const engine::GameObject& object, const std::type_info& type) {
    QVDebug::LogWarning("No " + engine::TypeRegistry::NameOf(type) + " component attached to " +
                            object.name + "!",
                        &object);
}

// Used by AssignObject when the dynamic cast fails, just before it returns null in place of the
// authored field.
void Action::WarnCannotConvert(const engine::Object& value, const std::type_info& type) {
    QVDebug::LogWarning("Cannot convert " + value.name + " to type '" +
                        engine::TypeRegistry::NameOf(type) + "'");
}

}  // namespace QV
