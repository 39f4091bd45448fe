#pragma once
// Writes its stored values into the parameters of the trigger on its object just before the
// trigger's list runs.

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "qv/actionlists/SetParametersBase.h"

namespace engine {
class GameObject;
}

namespace QV {

class QV_Trigger;

class SetTriggerParameters : public SetParametersBase {
public:
    // The trigger on the same object, found when enabled.
    engine::Ref<QV_Trigger> ownTrigger;

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(SetParametersBase);
    }

private:
    void OnRunTrigger(QV_Trigger* trigger, engine::GameObject* collidingObject);
    engine::EventConnection runTrigger_;
};

}  // namespace QV
