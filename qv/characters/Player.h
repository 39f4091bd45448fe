#pragma once
// The character the user controls. Only what other subsystems already read is here so far.

#include "engine/core/Ref.h"
#include "qv/characters/NPC.h"
#include "engine/routines/Routine.h"
#include "qv/save/PlayerData.h"

namespace engine {
class Transform;
}

namespace QV {

class DetectHotspots;

class Player : public NPC {
public:
    // 0 and above: an entry of the settings' player list; -1: placed by hand, not yet
    // assigned; -2 and below: a local player bound to one scene.
    int id = -1;
    float jumpSpeed = 4.0f;
    engine::Ref<engine::Transform> firstPersonCameraTransform;

    engine::Ref<DetectHotspots> hotspotDetector;

    int ID() const { return id; }
    void ID(int value) { id = value; }
    bool IsPlayer() const override { return true; }
    // Bound to one scene: a hand-placed player with an ID below -1.
    bool IsLocalPlayer() const { return id < -1; }
    void RemoveFromScene(bool immediately = false);
    engine::Transform* FirstPersonCamera() const { return firstPersonCameraTransform.get(); }
    void FirstPersonCamera(engine::Transform* value);

    // The character's fields of its save record, with the records of the remembered
    // components under it, and applying them.
    PlayerData SaveData(PlayerData playerData);
    engine::Routine LoadData(PlayerData playerData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NPC);
        QV_FIELD(id);
        QV_FIELD(jumpSpeed);
    }
};

}  // namespace QV
