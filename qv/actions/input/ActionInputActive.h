#pragma once
// Switches one of the settings' active inputs on or off.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

class ActionInputActive : public Action {
public:
    int activeInputID = 0;
    bool newState = true;

    ActionCategory Category() const override { return ActionCategory::Input; }
    std::string Title() const override { return "Toggle active"; }
    std::string Description() const override { return "Enables or disables an Active Input"; }

    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(activeInputID);
        QV_FIELD(newState);
    }
};

}  // namespace QV
