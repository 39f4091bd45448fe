/*
 * Carries the values of an event into the parameters of an action-list asset and then runs that
 * asset. A hook kind's handler calls Run, which fits the authored mapping to the kind's
 * references, writes the values whose types agree and starts the asset. Subscriptions are released
 * here in the groups in which they were kept, and the text helpers at the end serve the authoring
 * descriptions. References are cached on first use, so a kind must offer the same list for the
 * whole life of the hook.
 */
#include "qv/eventhooks/EventBase.h"

#include <cctype>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/Objective.h"
#include "qv/variables/GVar.h"
#include "qv/variables/Variables.h"

namespace QV {

namespace {

// Every active Variables component that lists this very variable gets it, in the order the
// host lists them, so the last one stays.
void WriteComponentVariable(ActionParameter& parameter, GVar* variable) {
    engine::Host* host = engine::Host::Current();
    // Without a variable or a running host the parameter keeps what it held before.
    if (!variable || !host) return;
    for (engine::Behaviour* behaviour : host->BehavioursOfType(typeid(Variables))) {
        // The cast is unchecked and relies on the host returning only Variables components for
        // this type.
        auto* holder = static_cast<Variables*>(behaviour);
        if (!holder || !holder->gameObject() || !holder->gameObject()->activeInHierarchy()) {
            continue;
        }
        if (variable->IsIn(holder->vars)) parameter.SetValue(holder, variable->id);
    }
}

// The kind has to match exactly and nothing is converted: an Integer value offered to a Float
// parameter is ignored. On a mismatch the parameter keeps its earlier value.
void Write(ActionParameter& parameter, const EventValue& value) {
    using Kind = EventValue::Kind;
    switch (parameter.parameterType) {
        case ParameterType::GameObject:
            if (value.kind() == Kind::Object) parameter.SetValue(value.object());
            break;
        case ParameterType::String:
            if (value.kind() == Kind::Text) parameter.SetValue(value.text());
            break;
        case ParameterType::Float:
            if (value.kind() == Kind::Float) parameter.SetValue(value.floatValue());
            break;
        // Items, variables, documents and objectives are passed as integer IDs, so they share one
        // path. The type check in Run is what keeps a document's ID out of an item parameter.
        case ParameterType::InventoryItem:
        case ParameterType::GlobalVariable:
        case ParameterType::LocalVariable:
        case ParameterType::Integer:
        case ParameterType::Document:
        case ParameterType::Objective:
            if (value.kind() == Kind::Integer) parameter.SetValue(value.integerValue());
            break;
        case ParameterType::Boolean:
            // Boolean parameters hold their value as an integer.
            if (value.kind() == Kind::Boolean) parameter.SetValue(value.booleanValue() ? 1 : 0);
            break;
        case ParameterType::Vector3:
            if (value.kind() == Kind::Vector3) parameter.SetValue(value.vector3Value());
            break;
        case ParameterType::ComponentVariable:
            if (value.kind() == Kind::ComponentVariable) {
                WriteComponentVariable(parameter, value.componentVariable());
            }
            break;
        // Listed by name instead of under a default label, so that a compiler can warn here when a
        // new parameter type is added.
        case ParameterType::EngineObject:
        case ParameterType::PopUp:
            // No kind offers these.
            break;
    }
}

}  // namespace

EventBase::EventBase() = default;

EventBase::EventBase(int _id, std::string _label, ActionListAsset* _actionListAsset,
                     std::vector<int> _parameterIDs)
    : label(std::move(_label)),
      id(_id),
      actionListAsset(_actionListAsset),
      parameterIDs(std::move(_parameterIDs)) {}

// Subscriptions still held in registrations_ end with the hook. Handlers capture this, so they
// must not outlive it.
EventBase::~EventBase() = default;

void EventBase::Unregister() {
    // Removes one group only: after two calls of Register, one Unregister leaves the first group
    // active. The test is needed because pop_back on an empty vector is undefined.
    if (!registrations_.empty()) registrations_.pop_back();
}

// Serves the kinds that pass no values; their mapping is then empty as well.
std::vector<EventBase::ParameterReference> EventBase::GetParameterReferences() const {
    return {};
}

std::string EventBase::Label() const {
    return label.empty() ? EventName() : label;
}

const std::vector<EventBase::ParameterReference>& EventBase::ParameterReferences() const {
    // The optional tells "not asked yet" from an empty list, so a kind without values is asked
    // only once too. The call is virtual and belongs after construction, when the derived override
    // is in place.
    if (!parameterReferences_) parameterReferences_ = GetParameterReferences();
    return *parameterReferences_;
}

const std::vector<int>& EventBase::ParameterIDs() {
    // Resizing keeps the entries at their positions, drops the extra ones and maps the new
    // ones to nothing.
    const size_t count = ParameterReferences().size();
    // With two references, {5} becomes {5, -1} and {5, 6, 7} becomes {5, 6}. The member itself is
    // changed, so dropped entries do not come back.
    if (parameterIDs.size() != count) parameterIDs.resize(count, -1);
    return parameterIDs;
}

void EventBase::Run() {
    Run(std::span<const EventValue>());
}

void EventBase::Run(std::span<const EventValue> args) {
    ActionListAsset* asset = actionListAsset.get();
    if (!asset) return;

    const std::vector<ParameterReference>& references = ParameterReferences();
    // ParameterIDs gives exactly one entry for each reference, which keeps references[i] in range
    // in the loop below.
    const std::vector<int>& ids = ParameterIDs();
    // Takes the place of values that the caller did not pass. Being static, it can be bound by
    // reference in the loop without building a new one each time.
    static const EventValue kNothing;
    for (size_t i = 0; i < ids.size(); ++i) {
        ActionParameter* parameter = ids[i] == -1 ? nullptr : asset->GetParameter(ids[i]);
        // An ID may point to a parameter that is gone or now has another type. Such an entry is
        // skipped, and the asset still runs with the rest.
        if (!parameter || parameter->parameterType != references[i].Type) continue;
        Write(*parameter, i < args.size() ? args[i] : kNothing);
    }
    // The values stay on the asset's run-time parameters, which the new list reads.
    asset->Interact();
}

int EventBase::ItemIDOf(const InvInstance* invInstance) {
    return invInstance ? invInstance->itemID : -1;
}

engine::GameObject* EventBase::ObjectOf(const engine::Component* component) {
    return component ? component->gameObject() : nullptr;
}

std::string EventBase::NameOf(const engine::Component* component) {
    engine::GameObject* object = ObjectOf(component);
    return object ? object->name : std::string();
}

std::string EventBase::Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is required: tolower is undefined for negative values other than
    // EOF, and plain char may be signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

std::string EventBase::ItemText(int itemID) {
    if (itemID < 0) return "an Inventory item";
    InventoryManager* inventory = KickStarter::inventoryManager();
    // A missing inventory manager and an unknown ID both end in the numbered text, so the
    // description never fails.
    if (InvItem* item = inventory ? inventory->GetItem(itemID) : nullptr) {
        return "item '" + item->label + "'";
    }
    return "item " + std::to_string(itemID);
}

std::string EventBase::DocumentText(int documentID) {
    if (documentID < 0) return "a Document";
    InventoryManager* inventory = KickStarter::inventoryManager();
    if (Document* document = inventory ? inventory->GetDocument(documentID) : nullptr) {
        return "document '" + document->title + "'";
    }
    return "document " + std::to_string(documentID);
}

std::string EventBase::ObjectiveText(int objectiveID) {
    if (objectiveID < 0) return "an Objective";
    InventoryManager* inventory = KickStarter::inventoryManager();
    if (Objective* objective = inventory ? inventory->GetObjective(objectiveID) : nullptr) {
        return "objective '" + objective->title + "'";
    }
    return "objective " + std::to_string(objectiveID);
}

}  // namespace QV
