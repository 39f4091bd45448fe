#pragma once
// The character the user controls. Several may exist; the one held by KickStarter::player is
// the active player, and the others behave as non-player characters. A player jumps, turns on
// the spot, can be locked to a path, hides, leaves a scene and keeps a save record.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "qv/characters/NPC.h"
#include "qv/save/records/PlayerData.h"

namespace engine {
class AnimationClip;
class MeshRenderer;
class Transform;
}  // namespace engine

namespace QV {

class DetectHotspots;
class FirstPersonCamera;
class InvCollection;

// Where a player locked to a path starts on it.
enum class PathSnapping { None = 0, SnapToStart = 1, SnapToNode = 2, SnapToNearest = 3 };
QV_ENUM_TABLE(PathSnapping, {PathSnapping::None, "None"},
              {PathSnapping::SnapToStart, "SnapToStart"}, {PathSnapping::SnapToNode, "SnapToNode"},
              {PathSnapping::SnapToNearest, "SnapToNearest"})

class Player : public NPC {
public:
    // 0 and above: an entry of the settings' player list; -1: placed by hand, not yet
    // assigned; -2 and below: a local player bound to one scene.
    int id = -1;
    engine::Ref<engine::AnimationClip> jumpAnim;
    float jumpSpeed = 4.0f;
    bool prepareToJump = false;
    bool jumpingLocked = false;
    engine::Ref<DetectHotspots> hotspotDetector;
    bool lockedPath = false;
    bool lockedPathCanReverse = false;
    float tankTurnFloat = 0.0f;
    bool toggleRun = false;
    engine::Ref<engine::Transform> directMovementTargetLock;
    bool lockHotspotHeadTurning = false;
    engine::Ref<engine::Transform> firstPersonCameraTransform;
    bool autoSyncHotspotState = true;
    // The drawn meshes in its children, which Hide and Show switch.
    std::vector<engine::Ref<engine::MeshRenderer>> skinnedMeshRenderers;
    PlayerMoveLock runningLocked = PlayerMoveLock::Free;
    bool upMovementLocked = false;
    bool downMovementLocked = false;
    bool leftMovementLocked = false;
    bool rightMovementLocked = false;
    bool freeAimLocked = false;
    bool autoStickToNavMesh = false;

    // ---- Engine callbacks and the character's virtual operations ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool IsPlayer() const override { return true; }
    bool IsCapableOfJumping() const override;
    void _Update() override;
    void _LateUpdate() override;
    void _FixedUpdate() override;
    void Accelerate() override;
    void StopTankTurning() override;
    void EndPath() override;
    using Char::EndPath;
    void SetHeadTurnTarget(engine::Transform* target, const engine::Vector3& offset, bool isInstant,
                           HeadFacing facing = HeadFacing::Manual) override;
    bool CanBeDirectControlled() const override;
    float GetTurnFloat() const override;
    virtual void Hide();
    virtual void Show();

    // ---- Identity ----
    int ID() const { return id; }
    // Assigns the ID, then hands the player its stored record.
    void ID(int value);
    engine::Routine SetID(int value);
    bool IsLocalPlayer() const { return id < -1; }
    bool IsFollowingActivePlayerAcrossScenes() const;
    std::string ToString() const;
    std::shared_ptr<InvCollection> Inventory() const;

    // ---- Movement ----
    // False when the jump is refused (mid-jump, on a path, not grounded, no body).
    bool Jump(bool mustBeGrounded = true, bool mustNotBeMidJump = true);
    void TankTurnLeft(float intensity = 1.0f);
    void TankTurnRight(float intensity = 1.0f);
    void ForceTurnFloat(float value) { turnFloat = value; }
    void CancelPathfindRecalculations() { pathfindUpdateTime = 0.0f; }
    void SetLockedPath(Paths* path, bool canReverse = false,
                       PathSnapping pathSnapping = PathSnapping::None, int startingNode = 0);
    void ReverseDirectPathDirection();
    bool IsLockedToPath() const { return lockedPath; }
    bool AllDirectionsLocked() const;
    engine::Transform* DirectMovementTargetLock() const { return directMovementTargetLock.get(); }
    void DirectMovementTargetLock(engine::Transform* value);

    // ---- First person ----
    engine::Transform* FirstPersonCamera() const { return firstPersonCameraTransform.get(); }
    void FirstPersonCamera(engine::Transform* value);
    // The first-person camera's component, when the player has one.
    QV::FirstPersonCamera* FirstPersonCameraComponent() const;
    bool IsTilting() const;
    float GetTilt() const;
    void SetTilt(const engine::Vector3& lookAtPosition, bool isInstant);
    void SetTilt(float pitchAngle, bool isInstant);

    // ---- Hotspots, presence ----
    void SetHotspotHeadTurnLock(bool state) { lockHotspotHeadTurning = state; }
    // Inactive players keep their own hotspots on, so that they can be clicked.
    void AutoSyncHotspot();
    void RemoveFromScene(bool immediately = false);

    // ---- The record ----
    // The character's fields of its save record, with the records of the remembered
    // components under it, and applying them.
    PlayerData& SaveData(PlayerData& playerData);
    engine::Routine LoadData(PlayerData* playerData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NPC);
        QV_FIELD(id);
        QV_FIELD(jumpAnim);
        QV_FIELD(jumpSpeed);
        QV_FIELD(hotspotDetector);
        QV_FIELD(lockedPathCanReverse);
        QV_FIELD(lockHotspotHeadTurning);
        QV_FIELD(firstPersonCameraTransform);
        QV_FIELD(autoSyncHotspotState);
        QV_FIELD(runningLocked);
        QV_FIELD(upMovementLocked);
        QV_FIELD(downMovementLocked);
        QV_FIELD(leftMovementLocked);
        QV_FIELD(rightMovementLocked);
        QV_FIELD(freeAimLocked);
        QV_FIELD(autoStickToNavMesh);
    }

private:
    void CheckHotspotDetector();
    void SnapToNavMesh2D();
    void SetPlayerState();
    void SavePathData(PlayerData& data);
    void SaveFollowData(PlayerData& data);
    // Steps of LoadData that need no waiting, in their order.
    void RestoreRecord(PlayerData& data);
    void RestorePathRecord(PlayerData& data);
    // Held objects that stand for inventory stacks.
    static int HeldSceneItemID(const engine::GameObject* held);
    void DestroyHeldSceneItems();
    engine::GameObject* SpawnHeldSceneItem(const PlayerData& data, Hand hand, int sceneItemID);

    bool jumpedThisFrame_ = false;
    engine::ScopedConnection setPlayerConnection_;
    engine::ScopedConnection beforeLoadingConnection_;
};

}  // namespace QV
