/*
 * Declares a hook that pairs a mode with an optional container filter. The constructor takes the
 * mode before the container, and the fields are declared in that order too, which is the order in
 * which C++ initialises them.
 */
#pragma once
// Runs when a container is opened or closed, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Container;

class EventContainerOpenClose : public EventBase {
public:
    enum class OpenClose { Open = 0, Close = 1 };

    OpenClose openClose = OpenClose::Open;
    // Unset means that the hook answers for any container.
    engine::Ref<Container> container;

    EventContainerOpenClose();
    EventContainerOpenClose(int _id, std::string _label, ActionListAsset* _actionListAsset,
                            std::vector<int> _parameterIDs, OpenClose _openClose,
                            Container* _container);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // The settings are listed by hand for the visitor, so a new field has to be added here as
    // well.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(openClose);
        QV_FIELD(container);
    }

private:
    void OnOpenClose(Container* _container, OpenClose mode);
};
QV_ENUM_TABLE(EventContainerOpenClose::OpenClose,
              {EventContainerOpenClose::OpenClose::Open, "Open"},
              {EventContainerOpenClose::OpenClose::Close, "Close"})

}  // namespace QV
