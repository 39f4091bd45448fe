/*
 * Saves, restores and initialises the enabled flag of the object's collider through the Behaviour
 * base that 3D and 2D colliders share.
 */
#include "qv/save/remember/RememberCollider.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "qv/save/remember/ColliderData.h"

namespace QV {

engine::Behaviour* RememberCollider::Target() {
    // A 3D collider is preferred over a 2D one.
    if (engine::Collider* collider = GetComponent<engine::Collider>()) return collider;
    return GetComponent<engine::Collider2D>();
}

void RememberCollider::OnInitialiseScene() {
    if (engine::Behaviour* collider = Target()) collider->enabled(startState == QV_OnOff::On);
}

std::string RememberCollider::SaveData() {
    ColliderData data;
    const engine::Behaviour* collider = Target();
    // Without a collider a record is still written, with isOn false.
    data.isOn = collider && collider->enabled();
    return SaveRecord(data);
}

void RememberCollider::LoadData(const std::string& stringData) {
    auto data = LoadRecord<ColliderData>(stringData);
    if (!data) return;
    if (engine::Behaviour* collider = Target()) collider->enabled(data->isOn);
}

}  // namespace QV
