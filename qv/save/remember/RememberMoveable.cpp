#include "qv/save/remember/RememberMoveable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/moveables/Moveable.h"
#include "qv/moveables/MoveableData.h"
#include "qv/save/remember/RememberNPC.h"
#include "qv/save/remember/TransformFields.h"
#include "qv/sceneobjects/ObjectLayers.h"

namespace QV {

Moveable* RememberMoveable::Target() {
    if (!moveableToSave) moveableToSave = GetComponent<Moveable>();
    return moveableToSave.get();
}

void RememberMoveable::OnInitialiseScene() {
    if (!KickStarter::settingsManager() || !isActiveAndEnabled() || !Target()) return;
    ObjectLayers::SetOn(Target()->gameObject(), startState == QV_OnOff::On);
}

std::string RememberMoveable::SaveData() {
    Moveable* moveable = Target();
    if (!moveable) return {};
    MoveableData data;
    data.isOn = ObjectLayers::IsOnHotspotLayer(moveable->gameObject());
    const engine::Transform* t = moveable->transform();
    const bool local = saveTransformInSpace == Space::LocalSpace;
    const engine::Vector3 position = local ? t->localPosition() : t->position();
    const engine::Vector3 angles = local ? t->localEulerAngles() : t->eulerAngles();
    const engine::Vector3 scale = t->localScale();
    WriteTransformFields(data, position, angles, scale);
    data = moveable->SaveData(data);
    return SaveRecord(data);
}

void RememberMoveable::LoadData(const std::string& stringData) {
    Moveable* moveable = Target();
    if (!moveable) return;
    auto data = LoadRecord<MoveableData>(stringData);
    if (!data) return;
    ObjectLayers::SetOn(moveable->gameObject(), data->isOn);
    // Players and remembered characters restore their own transforms.
    if (!GetComponent<Player>() && !GetComponent<RememberNPC>()) {
        engine::Transform* t = moveable->transform();
        const engine::Vector3 position{data->LocX, data->LocY, data->LocZ};
        const engine::Vector3 angles{data->RotX, data->RotY, data->RotZ};
        if (saveTransformInSpace == Space::LocalSpace) {
            t->localPosition(position);
            t->localEulerAngles(angles);
        } else {
            t->position(position);
            t->eulerAngles(angles);
        }
    }
    moveable->transform()->localScale({data->ScaleX, data->ScaleY, data->ScaleZ});
    moveable->LoadData(*data);
}

}  // namespace QV
