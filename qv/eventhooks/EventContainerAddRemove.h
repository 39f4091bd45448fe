/*
 * Declares a hook whose two settings, a container and a direction, decide which inventory changes
 * it answers. A default-built object answers additions to any container once Register has run.
 */
#pragma once
// Runs when an item is added to or removed from a container, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Container;
class InvInstance;

class EventContainerAddRemove : public EventBase {
public:
    enum class AddRemove { Add = 0, Remove = 1 };

    // Unset lets events from any container through.
    engine::Ref<Container> container;
    AddRemove addRemove = AddRemove::Add;

    EventContainerAddRemove();
    EventContainerAddRemove(int _id, std::string _label, ActionListAsset* _actionListAsset,
                            std::vector<int> _parameterIDs, Container* _container,
                            AddRemove _addRemove);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // The base part comes first, then the two settings; a new setting must be added here to be
    // visited.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(container);
        QV_FIELD(addRemove);
    }

private:
    void OnChange(Container* _container, InvInstance* containerItem, AddRemove mode);
};
// Holds one text per enumerator, so a new enumerator needs an entry too.
QV_ENUM_TABLE(EventContainerAddRemove::AddRemove, {EventContainerAddRemove::AddRemove::Add, "Add"},
              {EventContainerAddRemove::AddRemove::Remove, "Remove"})

}  // namespace QV
