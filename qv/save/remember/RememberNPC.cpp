/*
 * Saves a character's hotspot state and world transform, then lets the character add the rest to
 * the same record. Loading goes the same way: hotspot, transform, then the character's own data.
 * The hotspot is switched here only if no RememberHotspot sits on the object.
 */
#include "qv/save/remember/RememberNPC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NPCData.h"
#include "qv/control/Hotspot.h"
#include "qv/save/remember/RememberHotspot.h"
#include "qv/save/remember/TransformFields.h"

namespace QV {

namespace {

void SwitchHotspot(Hotspot* hotspot, bool on) {
    if (!hotspot) return;
    if (on) {
        hotspot->TurnOn();
    } else {
        hotspot->TurnOff();
    }
}

}  // namespace

Hotspot* RememberNPC::OwnHotspot() {
    if (!ownHotspot) ownHotspot = GetComponent<Hotspot>();
    return ownHotspot.get();
}

Hotspot* RememberNPC::SwitchedHotspot() {
    // Without this check two components would set the same hotspot, and the result would depend on
    // which loaded last.
    if (GetComponent<RememberHotspot>()) return nullptr;
    return OwnHotspot();
}

void RememberNPC::OnInitialiseScene() {
    SwitchHotspot(SwitchedHotspot(), startState == QV_OnOff::On);
}

std::string RememberNPC::SaveData() {
    NPC* npc = GetComponent<NPC>();
    if (!npc) return {};
    NPCData data;
    const Hotspot* hotspot = OwnHotspot();
    // Written even when RememberHotspot is present; loading then ignores it. No hotspot counts as
    // off.
    data.isOn = hotspot && hotspot->IsOn();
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
    SwitchHotspot(SwitchedHotspot(), data->isOn);
    transform()->localScale({data->ScaleX, data->ScaleY, data->ScaleZ});
    // Position and rotation go through the character, not straight to its transform as the scale
    // does.
    npc->Teleport({data->LocX, data->LocY, data->LocZ});
    npc->SetRotation(engine::QuaternionFromEuler({data->RotX, data->RotY, data->RotZ}));
    npc->LoadData(*data);
}

}  // namespace QV
