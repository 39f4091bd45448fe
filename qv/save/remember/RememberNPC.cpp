#include "qv/save/remember/RememberNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NPCData.h"
#include "qv/control/Hotspot.h"
#include "qv/save/remember/TransformFields.h"
#include "qv/sceneobjects/ObjectLayers.h"

namespace QV {

namespace {

// A hotspot is on while its object sits on the hotspot layer.
bool HotspotIsOn(const Hotspot* hotspot) {
    return hotspot && ObjectLayers::IsOnHotspotLayer(hotspot->gameObject());
}

bool HasComponentNamed(const engine::GameObject* object, std::string_view typeName) {
    for (const auto& c : object->components()) {
        if (engine::TypeRegistry::NameOf(typeid(*c)) == typeName) return true;
    }
    return false;
}

}  // namespace

Hotspot* RememberNPC::OwnHotspot() {
    if (!ownHotspot) ownHotspot = GetComponent<Hotspot>();
    return ownHotspot.get();
}

Hotspot* RememberNPC::SwitchedHotspot() {
    if (HasComponentNamed(gameObject(), "RememberHotspot")) return nullptr;
    return OwnHotspot();
}

void RememberNPC::OnInitialiseScene() {
    if (Hotspot* hotspot = SwitchedHotspot())
        ObjectLayers::SetOn(hotspot->gameObject(), startState == QV_OnOff::On);
}

std::string RememberNPC::SaveData() {
    NPC* npc = GetComponent<NPC>();
    if (!npc) return {};
    NPCData data;
    data.isOn = HotspotIsOn(OwnHotspot());
    const engine::Transform* t = transform();
    const engine::Vector3 position = t->position();
    const engine::Vector3 angles = t->eulerAngles();
    const engine::Vector3 scale = t->localScale();
    WriteTransformFields(data, position, angles, scale);
    npc->SaveData(data);
    return SaveRecord(data);
}

void RememberNPC::LoadData(const std::string& stringData) {
    NPC* npc = GetComponent<NPC>();
    if (!npc) return;
    auto data = LoadRecord<NPCData>(stringData);
    if (!data) return;
    if (Hotspot* hotspot = SwitchedHotspot())
        ObjectLayers::SetOn(hotspot->gameObject(), data->isOn);
    transform()->localScale({data->ScaleX, data->ScaleY, data->ScaleZ});
    npc->Teleport({data->LocX, data->LocY, data->LocZ});
    npc->SetRotation(engine::QuaternionFromEuler({data->RotX, data->RotY, data->RotZ}));
    npc->LoadData(*data);
}

}  // namespace QV
