#pragma once
// Invokes a designer's event: a list of method calls set up with the action.

#include <set>
#include <string>
#include <utility>

#include "engine/core/MessageEvent.h"
#include "qv/actionlists/Action.h"

namespace QV {

class ActionEvent : public Action {
public:
    engine::MessageEvent engineEvent;
    engine::MessageEvent skipEvent;
    bool ignoreWhenSkipping = false;

    ActionCategory Category() const override { return ActionCategory::Object; }
    std::string Title() const override { return "Call event"; }
    std::string Description() const override {
        return "Fires an event. Events can be used to call functions on objects in the scene.";
    }

    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(engineEvent);
        QV_FIELD(skipEvent);
        QV_FIELD(ignoreWhenSkipping);
    }

private:
    void Invoke(const engine::MessageEvent& event);
    // The objects (by instance ID) and methods already warned about.
    std::set<std::pair<int, std::string>> missed_;
};

}  // namespace QV
