#pragma once
// The base of the designer event hooks. A hook binds one framework event to an action-list
// asset: when the event happens (and the hook's mode and filters agree), the event's values
// are written into the asset's parameters and the asset runs. The settings list hooks for
// every scene (registered by the scene's EventManager while it is enabled); an EventRunner
// lists a scene's own. Hooks are objects so that authored data can build each kind by its
// "type".
//
// Writing a hook kind (qv/eventhooks/Event<Subject><What>.h/.cpp):
// - The framework event it listens to is a static event of EventManager
//   (qv/core/EventManager.h), raised through its Call_ function; add one there only when no
//   event says what happened.
// - Derive from EventBase. Register() subscribes every handler the kind has and hands the
//   connections to Keep(...), so Unregister and the hook's end close exactly them:
//     Keep(EventManager::OnHotspotSelect.Subscribe([this](Hotspot* h) { OnSelect(h); }));
// - A handler tests the mode and filters (IDFilterPasses for an ID filter), then calls
//   Run({values...}) with one EventValue per entry of GetParameterReferences(), in that order
//   (each reference names the parameter type that may take the value and its label).
// - EditorNames, EventName and ConditionHelp give the authoring texts; Reflect lists the
//   kind's own fields after QV_BASE(EventBase).
// - Register the type by its class name in qv/eventhooks/EventhooksTypes.cpp, so that a
//   hook list in the settings or an EventRunner can build it from its "type".

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/eventhooks/EventValue.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace QV {

class ActionListAsset;
class InvInstance;

class EventBase : public engine::Object {
public:
    // One event value that a kind offers to the asset: the parameter type that may take it,
    // and the name shown to the designer.
    struct ParameterReference {
        ParameterReference(ParameterType type, std::string label)
            : Type(type), Label(std::move(label)) {}
        ParameterType Type;
        std::string Label;
    };

    // The designer's name for the hook.
    std::string label;
    // The hook's number within its list.
    int id = 0;
    // None: the hook does nothing.
    engine::Ref<ActionListAsset> actionListAsset;
    // Entry i: the asset parameter that takes event value i; -1 for none.
    std::vector<int> parameterIDs;

    EventBase();
    ~EventBase() override;

    // Subscribes every handler of the kind, whatever its mode: each handler tests the mode
    // itself.
    virtual void Register() = 0;
    // Ends exactly the subscriptions of the latest Register.
    virtual void Unregister();
    // The values the kind offers, in the order its handlers pass them.
    virtual std::vector<ParameterReference> GetParameterReferences() const;

    // For authoring tools: the menu path of each mode, the event listened to in the current
    // mode, and a sentence on when the hook fires.
    virtual std::vector<std::string> EditorNames() const = 0;
    virtual std::string EventName() const = 0;
    virtual std::string ConditionHelp() const = 0;

    int ID() const { return id; }
    // The label, or the event's name without one.
    std::string Label() const;

    // The kind's references, worked out on first use and kept.
    const std::vector<ParameterReference>& ParameterReferences() const;
    // The mapping, fitted to the references on every read: missing entries are -1, extra
    // ones are dropped.
    const std::vector<int>& ParameterIDs();

    // Writes each value into its mapped parameter (only into a parameter of the reference's
    // type, and only a value of exactly that kind) and runs the asset. Values beyond the list
    // count as nothing.
    void Run();
    void Run(std::span<const EventValue> args);
    void Run(std::initializer_list<EventValue> args) {
        Run(std::span<const EventValue>(args.begin(), args.size()));
    }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(id);
        QV_FIELD(actionListAsset);
        QV_FIELD(parameterIDs);
    }

protected:
    // For tools that build hooks.
    EventBase(int _id, std::string _label, ActionListAsset* _actionListAsset,
              std::vector<int> _parameterIDs);

    // Keeps the subscriptions of one registration; they end with Unregister or the hook.
    template <class... Connections>
    void Keep(Connections&&... connections) {
        std::vector<engine::ScopedConnection> group;
        group.reserve(sizeof...(connections));
        (group.emplace_back(std::move(connections)), ...);
        registrations_.push_back(std::move(group));
    }

    // An ID filter below 0 lets every ID pass.
    static bool IDFilterPasses(int filterID, int id) { return filterID < 0 || filterID == id; }
    // The stack's item ID; -1 without a stack.
    static int ItemIDOf(const InvInstance* invInstance);
    // The object that carries the component, or none.
    static engine::GameObject* ObjectOf(const engine::Component* component);

    // Shared pieces of the authoring texts.
    // The name of the component's object, or empty.
    static std::string NameOf(const engine::Component* component);
    static std::string Lower(std::string_view text);
    // "item 'Key'" (or "item 3" when the inventory settings lack it), "an Inventory item"
    // below 0; documents and objectives likewise.
    static std::string ItemText(int itemID);
    static std::string DocumentText(int documentID);
    static std::string ObjectiveText(int objectiveID);

private:
    mutable std::optional<std::vector<ParameterReference>> parameterReferences_;
    std::vector<std::vector<engine::ScopedConnection>> registrations_;
};

}  // namespace QV
