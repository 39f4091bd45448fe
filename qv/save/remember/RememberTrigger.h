#pragma once
// Remembers whether a trigger's collider (3D, else 2D) is enabled.

#include "engine/core/Ref.h"
#include "qv/core/QV_OnOff.h"
#include "qv/save/remember/Remember.h"

namespace engine {
class Behaviour;
}  // namespace engine

namespace QV {

class QV_Trigger;

class RememberTrigger : public Remember {
public:
    QV_OnOff startState = QV_OnOff::On;
    // The one on the object when unset.
    engine::Ref<QV_Trigger> triggerToSave;

    void OnInitialiseScene() override;
    std::string SaveData() override;
    void LoadData(const std::string& stringData) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Remember);
        QV_FIELD(startState);
        QV_FIELD(triggerToSave);
    }

private:
    QV_Trigger* Target();
    engine::Behaviour* TriggerCollider();
};

}  // namespace QV
