#include "qv/actions/object/ActionEvent.h"

#include "qv/actions/object/ActionSendMessage.h"

namespace QV {

void ActionEvent::Invoke(const engine::MessageEvent& event) {
    // A call to an active object that no component answers was set up for something that is
    // not there: say so, once for each object and method.
    for (const engine::MessageCall& call : event.calls) {
        const engine::GameObject* target = call.target.get();
        if (!target || !target->activeInHierarchy() ||
            ActionSendMessage::HasReceiver(*target, call.method, false))
            continue;
        if (missed_.emplace(target->GetInstanceID(), call.method).second) {
            LogWarning("Cannot call '" + call.method + "' on " + target->name +
                           " - it has no component with a method of that name.",
                       target);
        }
    }
    event.Invoke();
}

float ActionEvent::Run() {
    Invoke(engineEvent);
    return 0.0f;
}

void ActionEvent::Skip() {
    Invoke(ignoreWhenSkipping ? skipEvent : engineEvent);
}

}  // namespace QV
