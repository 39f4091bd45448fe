/*
 * Turns an object's placement, scale and parent into a TransformData record and applies such a
 * record again. The parent is stored in one of three ways: a player's hand, an NPC's hand, or an
 * object with a Constant ID. Loading attaches the object first and places it afterwards, since
 * local values count from the parent. transformSpace must be the same at save and load, because
 * the record doesn't say which space its numbers are in. Spawned copies get fresh identities
 * through OnSpawn.
 */
#include "qv/save/remember/RememberTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/characters/Char.h"
#include "qv/characters/NPC.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/save/remember/RememberNPC.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// fmod keeps the sign of its input, so negative results are shifted up by a turn: -90 becomes 270,
// and 725 becomes 5.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d;
}

// The nearest ancestor of the object (its parent upwards) that is a character.
Char* HoldingCharacter(engine::Transform* parent) {
    for (engine::Transform* t = parent; t; t = t->parent()) {
        if (Char* character = t->gameObject()->GetComponent<Char>()) return character;
    }
    return nullptr;
}

int ConstantIDOf(engine::GameObject* object) {
    ConstantID* id = object ? object->GetComponent<ConstantID>() : nullptr;
    return id ? id->constantID : 0;
}

}  // namespace

// Fields that are not set here keep the defaults of TransformData; this holds for all parent
// fields when saveParent is off.
TransformData RememberTransform::SaveTransformData() {
    TransformData data;
    data.objectID = constantID;
    data.savePrevented = savePrevented;
    data.loadOrder = loadOrder;

    engine::Transform* t = transform();
    engine::Vector3 location, rotation;
    if (transformSpace == GlobalLocal::Local) {
        location = t->localPosition();
        rotation = t->localEulerAngles();
    } else {
        location = t->position();
        rotation = t->eulerAngles();
        // A character's facing is taken from its own TransformRotation rather than from the
        // transform, with its angles wrapped to one turn. This applies in global space only.
        if (Char* character = GetComponent<Char>()) {
            const engine::Vector3 e = engine::EulerFromQuaternion(character->TransformRotation());
            rotation = engine::Vector3(Wrap360(e.x), Wrap360(e.y), Wrap360(e.z));
        }
    }
    const engine::Vector3 scale = t->localScale();
    data.LocX = location.x;
    data.LocY = location.y;
    data.LocZ = location.z;
    data.RotX = rotation.x;
    data.RotY = rotation.y;
    data.RotZ = rotation.z;
    data.ScaleX = scale.x;
    data.ScaleY = scale.y;
    data.ScaleZ = scale.z;

    // A scene item's own record brings it back.
    data.bringBack = saveScenePresence && !GetComponent<RememberSceneItem>();
    // The template ID is stored only together with bringBack, so a record that isn't to be
    // respawned carries 0.
    data.linkedPrefabID = data.bringBack ? linkedPrefabID : 0;

    if (!saveParent) return data;
    engine::Transform* parent = t->parent();
    if (!parent) {
        data.parentID = 0;
        return data;
    }
    Char* holder = HoldingCharacter(parent);
    const int holderID = holder ? ConstantIDOf(holder->gameObject()) : 0;
    // The hand form needs the object to hang directly on a hand bone; anything deeper in the
    // character is stored by its immediate parent's ID below. An NPC also needs a Constant ID to
    // be found again, while a player doesn't.
    if (holder && (holder->IsPlayer() || holderID != 0) &&
        (parent == holder->leftHandBone.get() || parent == holder->rightHandBone.get())) {
        if (holder->IsPlayer()) {
            data.parentIsPlayer = true;
            data.parentIsNPC = false;
            data.parentID = 0;
            // -1 stands for whichever player is current at load. With switching allowed, an item
            // held by player 2 while another player is active stores 2 instead.
            data.parentPlayerID = -1;
            const SettingsManager* settings = KickStarter::settingsManager();
            if (settings && settings->playerSwitching == PlayerSwitching::Allow &&
                holder != static_cast<Char*>(KickStarter::player())) {
                data.parentPlayerID = static_cast<Player*>(holder)->ID();
            }
        } else {
            data.parentIsNPC = true;
            data.parentIsPlayer = false;
            data.parentPlayerID = -1;
            data.parentID = holderID;
        }
        data.heldHand = parent == holder->leftHandBone.get() ? Hand::Left : Hand::Right;
        return data;
    }
    data.parentID = ConstantIDOf(parent->gameObject());
    // The record is still returned with parent ID 0; the warning is the only sign that the parent
    // was not stored.
    if (data.parentID == 0) {
        QVDebug::LogWarning(
            "Could not save " + gameObject()->name + "'s parent since it has no Constant ID",
            gameObject());
    }
    return data;
}

// A null record changes nothing. The savePrevented flag is taken over first, and when it is set
// the parent and the placement stay untouched.
void RememberTransform::LoadTransformData(const TransformData* data) {
    if (!data) return;
    savePrevented = data->savePrevented;
    if (savePrevented) return;

    engine::Transform* t = transform();
    if (data->parentIsPlayer) {
        Player* player = nullptr;
        SettingsManager* settings = KickStarter::settingsManager();
        // An ID of 0 or more names a specific player, looked up through its prefab entry; a
        // negative one means the current player. If the player or the hand can't be found, the
        // object keeps its present parent.
        if (data->parentPlayerID >= 0) {
            PlayerPrefab* entry =
                settings ? settings->GetPlayerPrefab(data->parentPlayerID) : nullptr;
            player = entry ? entry->GetSceneInstance() : nullptr;
        } else {
            player = KickStarter::player();
        }
        if (player) {
            if (engine::Transform* bone = player->GetHandTransform(data->heldHand))
                t->SetParent(bone);
        }
    } else if (data->parentID != 0) {
        if (ConstantID* parent = ConstantID::GetComponent(data->parentID)) {
            if (data->parentIsNPC) {
                // The ID may now belong to something that isn't an NPC, or to an NPC acting as the
                // player; in both cases the parent is left as it is.
                NPC* npc = parent->GetComponent<NPC>();
                if (npc && !npc->IsPlayer()) {
                    if (engine::Transform* bone = npc->GetHandTransform(data->heldHand))
                        t->SetParent(bone);
                }
            } else {
                t->SetParent(parent->transform());
            }
        }
    } else if (saveParent) {
        // With saveParent off, a parent ID of 0 says nothing about the parent, so the object is
        // detached only when the option is on.
        t->SetParent(nullptr);
    }

    // A remembered character places itself (its record also carries the transform), so the
    // two records never fight over where it stands.
    if (GetComponent<NPC>() && GetComponent<RememberNPC>()) return;
    const engine::Vector3 location(data->LocX, data->LocY, data->LocZ);
    const engine::Vector3 rotation(data->RotX, data->RotY, data->RotZ);
    if (transformSpace == GlobalLocal::Global) {
        t->position(location);
        t->eulerAngles(rotation);
    } else {
        t->localPosition(location);
        t->localEulerAngles(rotation);
    }
    // Scale is local in both spaces, matching what was saved.
    t->localScale(engine::Vector3(data->ScaleX, data->ScaleY, data->ScaleZ));
}

void RememberTransform::OnSpawn() {
    if (linkedPrefabID == 0) return;
    // Spawned copies are numbered below zero, where authored identities never are, so a
    // copy can never take the number of an object placed in a scene.
    const int newID = -gameObject()->GetInstanceID();
    std::vector<ConstantID*> identities;
    gameObject()->GetComponents<ConstantID>(identities);
    // This component is a ConstantID too, so it is in the list and gets the same number as the
    // others: instance ID 4210 gives them all -4210.
    for (ConstantID* identity : identities) identity->SetManualID(newID);
    QVDebug::Log("Spawned new instance of " + gameObject()->name +
                     ", given new ID: " + std::to_string(newID),
                 gameObject());
}

}  // namespace QV
