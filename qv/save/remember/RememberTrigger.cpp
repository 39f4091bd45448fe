/*
 * Treats a trigger's on/off state as the enabled flag of its collider: sets it from startState at
 * scene start, stores it on save and writes it back on load.
 */
#include "qv/save/remember/RememberTrigger.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "qv/control/QV_Trigger.h"
#include "qv/save/remember/TriggerData.h"

namespace QV {

QV_Trigger* RememberTrigger::Target() {
    if (!triggerToSave) triggerToSave = GetComponent<QV_Trigger>();
    return triggerToSave.get();
}

// A trigger is on while its collider is enabled.
engine::Behaviour* RememberTrigger::TriggerCollider() {
    QV_Trigger* trigger = Target();
    if (!trigger) return nullptr;
    // The 3D collider wins when the object has both kinds, and every method here goes through this
    // choice, so saving and loading address the same one.
    if (auto* collider = trigger->GetComponent<engine::Collider>()) return collider;
    return trigger->GetComponent<engine::Collider2D>();
}

void RememberTrigger::OnInitialiseScene() {
    if (engine::Behaviour* collider = TriggerCollider())
        collider->enabled(startState == QV_OnOff::On);
}

std::string RememberTrigger::SaveData() {
    if (!Target()) return {};
    TriggerData data;
    const engine::Behaviour* collider = TriggerCollider();
    // A trigger without a collider still gets a record, with isOn false; only a missing trigger
    // gives an empty string.
    data.isOn = collider && collider->enabled();
    return SaveRecord(data);
}

void RememberTrigger::LoadData(const std::string& stringData) {
    if (!Target()) return;
    auto data = LoadRecord<TriggerData>(stringData);
    if (!data) return;
    if (engine::Behaviour* collider = TriggerCollider()) collider->enabled(data->isOn);
}

}  // namespace QV
