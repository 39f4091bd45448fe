/*
 * Moves a character that is not under direct control: an update may start a sidestep away from the
 * player, re-path to a follow target, and settle charState for the active path before BaseUpdate
 * runs. Following and evading share route_, the follow timer and isEvadingPlayer, which stops the
 * follow checks from cancelling a sidestep. The rest turns this state into save records and back
 * through CharRecordFields, whose members are written through a const reference and so reach the
 * record behind them. SaveData and LoadData drive that half, and loading restores the follow
 * target before the path.
 */
#include "qv/characters/NPC.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/VectorMath.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "qv/characters/CharRecordFields.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NPCData.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/core/AssetLoader.h"
#include "qv/core/ConstantID.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/save/Serializer.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

using engine::Vector3;

namespace {

float Distance(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

// The save system's remember component of that name sits on the object.
bool HasComponentNamed(const engine::GameObject* object, const char* typeName) {
    if (!object) return false;
    for (const auto& c : object->components()) {
        // The match is on the registered name of the component's actual type, so a class derived
        // from the named one does not count.
        if (engine::TypeRegistry::NameOf(typeid(*c)) == typeName) return true;
    }
    return false;
}

}  // namespace

// Layers are looked up before _Awake runs, and not for a player, whose LayerOn and LayerOff are
// left alone here. A negative lookup result is raised to 0, so TurnOn and TurnOff do not assign a
// negative layer from it.
void NPC::Awake() {
    if (!IsPlayer()) {
        if (const SettingsManager* settings = KickStarter::settingsManager()) {
            LayerOn = std::max(0, engine::LayerMask::NameToLayer(settings->hotspotLayer));
            LayerOff = std::max(0, engine::LayerMask::NameToLayer(settings->deactivatedLayer));
        }
    }
    _Awake();
}

void NPC::_Update() {
    // An idle character has finished its sidestep, so the flag drops and the follow checks may end
    // paths again. A new sidestep is tried only when no path is being walked, which keeps a
    // running path from being interrupted.
    if (moveOutOfPlayersWay && charState == CharState::Idle) {
        isEvadingPlayer = false;
        if (!activePath || pausePath) StayAwayFromPlayer();
    }
    if (followTarget) {
        followUpdateTimer -= engine::Time::deltaTime();
        if (followUpdateTimer <= 0.0f) FollowUpdate();
    }
    // The path is tested only now because the sidestep or FollowUpdate above may just have started
    // or ended one.
    if (activePath && followTarget) {
        FollowCheckDistance();
        FollowCheckDistanceMax();
    }
    if (activePath && !pausePath) {
        // Walking a path means Move, except while the character still has to turn before setting
        // off. Then Custom drops to Idle, and Move either stops at once with retroPathfinding or
        // slows down through Decelerate.
        if (!IsTurningBeforeWalking()) {
            charState = CharState::Move;
        } else if (charState == CharState::Custom) {
            charState = CharState::Idle;
        } else if (charState == CharState::Move) {
            if (retroPathfinding) {
                moveSpeed = 0.0f;
                exactDestination = defaultExactDestination;
                charState = CharState::Idle;
            } else {
                charState = CharState::Decelerate;
            }
        }
    }
    BaseUpdate();
}

// In native 2D the screen's y becomes the z of the look direction and depth is dropped: from (1,
// 1) toward (3, 2) gives (2, 0, 1). Elsewhere the height difference stays in, and the result is
// not normalized in either case.
Vector3 NPC::LookVectorTo(const Vector3& point) const {
    const Vector3 d = point - Transform()->position();
    return SceneSettings::IsNative2D() ? Vector3(d.x, 0.0f, d.y) : d;
}

// ---- Following ----

void NPC::FollowAssign(Char* target, bool followPlayer, float frequency, float distance,
                       float distanceMax, bool faceWhenIdle, bool randomDirection,
                       bool acrossScenes) {
    // followPlayer overrides the passed target, so a caller may pass null with it, as
    // LoadFollowing can. A missing player then counts as no target.
    if (followPlayer) target = KickStarter::player();
    const char* refusal = nullptr;
    if (!target) {
        refusal = " cannot follow because no target was set.";
    } else if (!(frequency > 0.0f)) {
        refusal = " cannot follow because frequency was zero.";
    } else if (!(distance > 0.0f)) {
        refusal = " cannot follow because distance was zero.";
    } else if (!(distanceMax > 0.0f)) {
        refusal = " cannot follow because max distance was zero.";
    }
    // A refused request also ends any earlier following instead of leaving the old target in
    // force.
    if (refusal) {
        StopFollowing();
        QVDebug::LogWarning("NPC " + gameObject()->name + refusal, this);
        return;
    }
    followTarget = target;
    followTargetIsPlayer = followPlayer;
    followFrequency = frequency;
    // The timer starts full, so the first timed re-path comes one interval after the request.
    followUpdateTimer = frequency;
    followDistance = distance;
    followDistanceMax = distanceMax;
    // With distance 2 and distanceMax 6 the middle is 4: the character starts running beyond 6 and
    // goes back to walking below 4. The gap keeps it from switching gait back and forth around a
    // single threshold.
    followDistanceMed = (distance + distanceMax) / 2.0f;
    followFaceWhenIdle = faceWhenIdle;
    followRandomDirection = randomDirection;
    const Player* self =
        IsPlayer() ? static_cast<const Player*>(static_cast<const Char*>(this)) : nullptr;
    // Following across scenes is kept only when a player that is not the local one follows the
    // active player. A plain NPC gets false here whatever the caller asked for.
    followAcrossScenes =
        acrossScenes && target == KickStarter::player() && self && !self->IsLocalPlayer();
}

// Without a follow target the current path was not started by following, so it is left alone.
void NPC::FollowStop() {
    if (followTarget) EndPath();
}

void NPC::StopFollowing() {
    // This must come before followTarget is cleared, because FollowStop tests it to decide whether
    // to end the path.
    FollowStop();
    followTarget = nullptr;
    followTargetIsPlayer = false;
    followFrequency = 0.0f;
    followDistance = 0.0f;
}

// Returns the distance to the target, or 0 without one, and also ends the walk once the target is
// nearer than followDistance. A sidestep is exempt because it may start right beside the target,
// and a random-direction follower because it heads for a point near the target rather than the
// target itself.
float NPC::FollowCheckDistance() {
    const Char* target = followTarget.get();
    if (!target) return 0.0f;
    const Vector3 at = target->transform()->position();
    const float dist = Distance(Transform()->position(), at);
    if (dist < followDistance && !isEvadingPlayer && !followRandomDirection) EndPath();
    // This is tested after EndPath so that a character whose walk has just ended can turn to its
    // target in the same call.
    if (!activePath && followFaceWhenIdle) SetLookDirection(LookVectorTo(at));
    return dist;
}

void NPC::FollowCheckDistanceMax() {
    const float dist = FollowCheckDistance();
    // Re-paths ahead of the timer when the gait no longer suits the distance. With a middle of 4
    // and a maximum of 6, that is a walker at 7 or a runner at 3.
    if ((dist > followDistanceMax && !isRunning) || (dist < followDistanceMed && isRunning)) {
        FollowUpdate();
    }
}

void NPC::FollowUpdate() {
    // Refilled before the early returns below, so an attempt that finds nothing to do also waits a
    // full interval before the timer triggers the next one.
    followUpdateTimer = followFrequency;
    const float dist = FollowCheckDistance();
    // A distance equal to followDistance counts as arrived here, while FollowCheckDistance ends a
    // walk only strictly below it.
    if (dist <= followDistance || !followTarget) return;
    if (!ownPath) {
        QVDebug::LogWarning("Cannot move a character with no Paths component", this);
        return;
    }
    ownPath->pathType = QV_PathType::ForwardOnly;
    ownPath->affectY = true;

    Vector3 destination = followTarget->transform()->position();
    if (SceneSettings::ActInScreenSpace()) destination = QuelGame::GetScreenNavMesh(destination);
    NavigationManager* manager = KickStarter::navigationManager();
    NavigationEngine* navigation = manager ? manager->navigationEngine.get() : nullptr;
    route_.clear();
    if (!navigation) {
        // Without a navigation engine the route is a single straight leg to the target, with no
        // way around obstacles.
        route_.push_back(destination);
    } else {
        if (followRandomDirection) {
            // Asks for a point near the target, with the two follow distances as the range, so the
            // route need not end on the target itself.
            destination = navigation->GetPointNear(destination, followDistance, followDistanceMax);
        }
        route_ = navigation->GetPointsArray(Transform()->position(), destination, this);
    }
    bool run = isRunning;
    if (dist > followDistanceMax) {
        run = true;
    } else if (dist < followDistanceMed) {
        run = false;
    }
    MoveAlongPoints(route_, run, true);
    // The follow route replaces any sidestep, so the arrival check in FollowCheckDistance applies
    // again.
    isEvadingPlayer = false;
}

// ---- Out of the player's way ----

void NPC::StayAwayFromPlayer() {
    const Player* player = KickStarter::player();
    // Player derives from this class, so the active player can reach this code and must not try to
    // avoid itself.
    if (!player || static_cast<const Char*>(player) == this) return;
    const Vector3 position = Transform()->position();
    Vector3 away = position - player->transform()->position();
    // Standing exactly on the player leaves no direction to normalize, so a tiny offset along x
    // supplies one and dist becomes 0.01.
    if (away == Vector3(0.0f)) away = Vector3(0.01f, 0.0f, 0.0f);
    const float dist = glm::length(away);
    if (!(dist < minPlayerDistance)) return;
    // Sideways is across the plane the character walks in.
    const Vector3 normal = SceneSettings::IsNative2D() ? Vector3(0.0f, 0.0f, 1.0f) : upDirection;
    // The cross product with the plane's normal lies in that plane at right angles to away. In
    // native 2D an away of (1, 0, 0) gives (0, -1, 0), and its negation covers the other side.
    const Vector3 side = glm::cross(away, normal);
    // The order is the preference: straight away, the two sides, then past the player. The first
    // direction with a usable route wins; if none has one, the character stays where it is and a
    // later update tries again.
    const Vector3 directions[] = {away, side, -side, -away};
    for (size_t i = 0; i < 4; ++i) {
        if (!TryNavPoint(directions[i], dist)) continue;
        // Only straight away walks the route found; the others head for its end.
        if (i == 0) {
            MoveAlongPoints(route_, false, true);
        } else {
            MoveToPoint(route_.back(), false, false);
        }
        isEvadingPlayer = true;
        // A follow re-path would lead straight back to the player when that is the target, so the
        // next timed one is put off by a full interval.
        followUpdateTimer = followFrequency;
        return;
    }
}

// Leaves its result in route_, which StayAwayFromPlayer walks afterwards. The goal lies 1.2 times
// the missing distance away: with minPlayerDistance 1 and dist 0.4 that is 0.6 * 1.2 = 0.72.
bool NPC::TryNavPoint(const Vector3& direction, float dist) {
    const Vector3 position = Transform()->position();
    Vector3 goal =
        position + engine::VectorMath::Normalized(direction) * (minPlayerDistance - dist) * 1.2f;
    if (SceneSettings::ActInScreenSpace()) goal = QuelGame::GetScreenNavMesh(goal);
    NavigationManager* manager = KickStarter::navigationManager();
    NavigationEngine* navigation = manager ? manager->navigationEngine.get() : nullptr;
    route_.clear();
    if (navigation) {
        route_ = navigation->GetPointsArray(position, goal, this);
    } else {
        route_.push_back(goal);
    }
    // The end of the route is measured rather than the goal, since navigation may end somewhere
    // else. With minPlayerDistance 1, a route ending 0.72 away passes the limit of 0.6, while one
    // cut short at 0.5 is refused.
    return !route_.empty() && !(Distance(route_.back(), position) < minPlayerDistance * 0.6f);
}

// ---- Presence ----

void NPC::HideFromView(Player* player) {
    // Movement is halted before the teleport so that an active path does not carry on from the new
    // place. The offset is relative to the current position, so hiding twice moves the character
    // twice as far.
    Halt(true);
    Teleport(Transform()->position() + Vector3(100.0f, -100.0f, 100.0f));
    if (player) {
        QVDebug::Log("NPC '" + gameObject()->name +
                         "' was moved out of the way to make way for the associated Player '" +
                         player->gameObject()->name + "'.",
                     this);
    }
}

// Only the object's layer changes; the component is not disabled.
void NPC::TurnOn() {
    gameObject()->layer = LayerOn;
}

void NPC::TurnOff() {
    gameObject()->layer = LayerOff;
}

std::string NPC::ToString() const {
    return "NPC " + (speechLabel.empty() ? gameObject()->name : speechLabel);
}

// ---- Record helpers shared with players ----

bool NPC::InCustomStateToSave() {
    // A Custom state without a remembered animator is saved as not custom, and LoadData then puts
    // the character in Idle.
    if (charState != CharState::Custom) return false;
    const engine::Animator* animator = GetAnimator();
    return animator && HasComponentNamed(animator->gameObject(), "RememberAnimator");
}

// A sprite child that has no renderer falls through to the character's own, and the result is null
// when neither has one.
engine::Renderer* NPC::SortingRenderer() const {
    if (const engine::Transform* child = spriteChild.get()) {
        if (auto* renderer = child->gameObject()->GetComponent<engine::Renderer>()) return renderer;
    }
    return GetComponent<engine::Renderer>();
}

void NPC::SaveHeadTarget(const CharRecordFields& record, const std::string& ownerText) {
    const engine::Transform* target = headTurnTarget.get();
    // Writing the empty values explicitly clears what an earlier save may have left in the same
    // record.
    if (headFacing != HeadFacing::Manual || !target) {
        record.isHeadTurning = false;
        record.headTargetID = 0;
        record.headTargetX = record.headTargetY = record.headTargetZ = 0.0f;
        return;
    }
    record.isHeadTurning = true;
    record.headTargetID = Serializer::GetConstantID(target->gameObject(), false);
    if (record.headTargetID == 0) {
        QVDebug::LogWarning(ownerText + "head-turning target Transform, " +
                                target->gameObject()->name +
                                ", was not saved because it has no Constant ID",
                            this);
    }
    record.headTargetX = headTurnTargetOffset.x;
    record.headTargetY = headTurnTargetOffset.y;
    record.headTargetZ = headTurnTargetOffset.z;
}

void NPC::LoadHeadTarget(const CharRecordFields& record) {
    // A target that cannot be found by its ID is treated like no head turning, so the present head
    // target is cleared rather than kept.
    const ConstantID* id =
        record.isHeadTurning ? ConstantID::GetComponent(record.headTargetID) : nullptr;
    if (id) {
        const Vector3 offset(record.headTargetX, record.headTargetY, record.headTargetZ);
        SetHeadTurnTarget(id->transform(), offset, true, HeadFacing::Manual);
    } else {
        ClearHeadTurnTarget(true);
    }
}

void NPC::SaveLooks(const CharRecordFields& record) {
    record.walkSound = AssetLoader::GetAssetInstanceID(walkSound.get());
    record.runSound = AssetLoader::GetAssetInstanceID(runSound.get());
    record.portraitGraphic = AssetLoader::GetAssetInstanceID(portraitIcon.texture.get());
    record.speechLabel = GetName(0);
    record.displayLineID = displayLineID;
    record.walkSpeed = walkSpeedScale;
    record.runSpeed = runSpeedScale;
    record.lockDirection = lockDirection;
    record.spriteDirection = GetSpriteDirectionToSave();
    const FollowSortingMap* follower = followSortingMap.get();
    record.lockSorting = follower && follower->lockSorting;
    record.lockScale = lockScale;
    record.spriteScale = spriteScale;
    // Without a renderer, sortingOrder and sortingLayer keep what the record already held.
    if (const engine::Renderer* renderer = SortingRenderer()) {
        record.sortingOrder = renderer->sortingOrder;
        record.sortingLayer = renderer->sortingLayerName;
    }
}

namespace {

void LoadClip(engine::Ref<engine::AudioClip>& clip, const std::string& id) {
    if (id.empty()) return;
    if (engine::AudioClip* found = AssetLoader::RetrieveAudioClip(id)) clip = found;
}

}  // namespace

void NPC::LoadLooks(const CharRecordFields& record, bool renameWhenBlank) {
    LoadClip(walkSound, record.walkSound);
    LoadClip(runSound, record.runSound);
    portraitIcon.ReplaceTexture(
        AssetLoader::RetrieveAsset(portraitIcon.texture.get(), record.portraitGraphic));
    if (renameWhenBlank || !record.speechLabel.empty()) {
        SetName(record.speechLabel, record.displayLineID);
    }
    walkSpeedScale = record.walkSpeed;
    runSpeedScale = record.runSpeed;
    lockDirection = record.lockDirection;
    lockScale = record.lockScale;
    // The lock or release comes before the SetSorting calls below, so that a release does not undo
    // the sorting a saved lock brings back.
    if (FollowSortingMap* follower = followSortingMap.get()) {
        follower->lockSorting = record.lockSorting;
    } else {
        ReleaseSorting();
    }
    // An unlocked direction is not restored, so the character keeps the one it has. For a locked
    // one the direction is set before the frame flipping is updated to match.
    if (lockDirection) {
        spriteDirection = record.spriteDirection;
        UpdateFrameFlipping(true);
    }
    if (lockScale) spriteScale = record.spriteScale;
    if (record.lockSorting) {
        SetSorting(record.sortingOrder);
        SetSorting(record.sortingLayer);
    }
}

void NPC::SaveSortingMapRecord(const CharRecordFields& record, const std::string& ownerText) {
    // Both fields are reset first because the early returns below rely on it: no follower,
    // following the scene's map, or no map of its own.
    record.followSortingMap = false;
    record.customSortingMapID = 0;
    const FollowSortingMap* follower = GetComponentInChildren<FollowSortingMap>(true);
    if (!follower) return;
    record.followSortingMap = follower->followSortingMap;
    const SortingMap* own = follower->customSortingMap.get();
    if (record.followSortingMap || !own) return;
    record.customSortingMapID = Serializer::GetConstantID(own->gameObject(), false);
    if (record.customSortingMapID == 0) {
        QVDebug::LogWarning(ownerText + "SortingMap, " + own->gameObject()->name +
                                ", was not saved because it has no Constant ID",
                            this);
    }
}

void NPC::LoadSortingMapRecord(const CharRecordFields& record) {
    const bool followScenesMap = record.followSortingMap;
    const int customMapID = record.customSortingMapID;
    // The custom map counts only when the scene's map is not followed. If its ID finds nothing,
    // own stays null and the loop falls back to the scene's map, or to null without scene
    // settings.
    SortingMap* own = followScenesMap || customMapID == 0
                          ? nullptr
                          : ConstantID::GetComponent<SortingMap>(customMapID);
    const SceneSettings* scene = KickStarter::sceneSettings();
    std::vector<FollowSortingMap*> followers;
    gameObject()->GetComponentsInChildren<FollowSortingMap>(followers, true);
    for (FollowSortingMap* follower : followers) {
        follower->followSortingMap = followScenesMap;
        follower->SetSortingMap(own ? own : (scene ? scene->sortingMap.get() : nullptr));
    }
}

void NPC::SaveLimbsAndDirections(std::string& leftHand, std::string& rightHand,
                                 std::string& directions) {
    leftHand = leftHandIKController.CreateSaveData();
    rightHand = rightHandIKController.CreateSaveData();
    directions = spriteDirectionData().SaveData();
}

void NPC::LoadLimbsAndDirections(std::string_view leftHand, std::string_view rightHand,
                                 std::string_view directions) {
    // Saving writes the hand data regardless of IK, while loading skips it when the engine has IK
    // off; the sprite directions are restored either way.
    if (animEngine && animEngine->IKEnabled()) {
        leftHandIKController.LoadData(leftHand);
        rightHandIKController.LoadData(rightHand);
    }
    spriteDirectionData().LoadData(directions);
}

void NPC::ClearFollowSettings(const CharRecordFields& record) {
    record.followTargetID = 0;
    record.followTargetIsPlayer = false;
    record.followFrequency = record.followDistance = record.followDistanceMax = 0.0f;
    record.followFaceWhenIdle = record.followRandomDirection = false;
}

void NPC::SaveFollowSettings(const CharRecordFields& record) const {
    record.followTargetIsPlayer = followTargetIsPlayer;
    record.followFrequency = followFrequency;
    record.followDistance = followDistance;
    record.followDistanceMax = followDistanceMax;
    record.followFaceWhenIdle = followFaceWhenIdle;
    record.followRandomDirection = followRandomDirection;
}

void NPC::LoadFollowing(const CharRecordFields& record, bool acrossScenes) {
    Char* target = nullptr;
    if (record.followTargetID != 0) {
        if (const ConstantID* id = ConstantID::GetComponent(record.followTargetID)) {
            target = id->GetComponent<Char>();
        }
    }
    // A target ID that finds nothing ends following, unless the record names the player.
    // FollowAssign checks the numbers again, so a saved frequency of 0 also ends in StopFollowing,
    // with a warning.
    if (target || (record.followTargetIsPlayer && KickStarter::player())) {
        FollowAssign(target, record.followTargetIsPlayer, record.followFrequency,
                     record.followDistance, record.followDistanceMax, record.followFaceWhenIdle,
                     record.followRandomDirection, acrossScenes);
    } else {
        StopFollowing();
    }
}

bool NPC::RestorePath(Paths* path, int target, int previous, const bool* affectY) {
    // A null path counts as having no nodes, so it fails the range test with any index. A path of
    // 3 nodes accepts 0 to 2 for both target and previous.
    const int count = path ? static_cast<int>(path->nodes.size()) : 0;
    if (target < 0 || target >= count || previous < 0 || previous >= count) {
        QVDebug::LogWarning("Cannot restore the path of " + gameObject()->name + " - node " +
                                std::to_string(target) + " or " + std::to_string(previous) +
                                " is not one of its " + std::to_string(count) + " nodes.",
                            this);
        return false;
    }
    if (affectY) {
        SetPath(path, target, previous, *affectY);
    } else {
        SetPath(path, target, previous);
    }
    return true;
}

bool NPC::RestoreOwnPath(const std::string& pathData, int target, int previous, bool affectY) {
    // The nodes are rebuilt from the text first, because RestorePath checks the saved indices
    // against the new node count.
    if (!ownPath || !Serializer::RestorePathData(ownPath.get(), pathData)) return false;
    return RestorePath(ownPath.get(), target, previous, &affectY);
}

// ---- The record ----

NPCData& NPC::SaveData(NPCData& data) {
    const Vector3 angles = engine::EulerFromQuaternion(TransformRotation());
    data.RotX = angles.x;
    data.RotY = angles.y;
    data.RotZ = angles.z;
    data.inCustomCharState = InCustomStateToSave();
    // The animation engine may hand back a different record, so everything after this goes into
    // record, and callers must use the returned reference rather than data.
    NPCData& record = animEngine ? animEngine->SaveNPCData(data, this) : data;
    const CharRecordFields fields = CharRecordFields::Of(record);
    SaveLooks(fields);
    SavePathData(record);
    SaveFollowData(record);
    const std::string owner = "The NPC " + gameObject()->name + "'s ";
    SaveHeadTarget(fields, owner);
    SaveSortingMapRecord(fields, owner);
    SaveLimbsAndDirections(record.leftHandIKState, record.rightHandIKState,
                           record.spriteDirectionData);
    return record;
}

void NPC::SavePathData(NPCData& data) {
    // Clearing these marks the record as having no path. Node numbers from an earlier save may
    // remain, but LoadPathData reads them only when an ID or the text is set.
    data.pathID = 0;
    data.lastPathID = 0;
    data.pathData.clear();
    if (Paths* path = activePath.get()) {
        data.targetNode = targetNode;
        data.prevNode = prevNode;
        data.isRunning = isRunning;
        data.pathAffectY = path->affectY;
        // The character's own path is rebuilt while it moves, so its nodes are saved as text;
        // another path is saved as a reference by constant ID.
        if (path == ownPath.get()) {
            data.pathData = Serializer::CreatePathData(path);
        } else {
            data.pathID = Serializer::GetConstantID(path->gameObject(), false);
            if (data.pathID == 0) {
                QVDebug::LogWarning(
                    "Want to save path data for " + gameObject()->name + " but path has no ID!",
                    this);
            }
        }
    }
    if (Paths* last = lastPathActivePath.get()) {
        data.lastTargetNode = lastPathTargetNode;
        data.lastPrevNode = lastPathPrevNode;
        data.lastPathID = Serializer::GetConstantID(last->gameObject(), false);
        if (data.lastPathID == 0) {
            QVDebug::LogWarning("Want to save previous path data for " + gameObject()->name +
                                    " but path has no ID!",
                                this);
        }
    }
}

void NPC::SaveFollowData(NPCData& data) {
    const Char* target = followTarget.get();
    if (!target) {
        ClearFollowSettings(CharRecordFields::Of(data));
        return;
    }
    // The player is recorded by the flag alone and needs no constant ID, so 0 is no failure in
    // that case.
    data.followTargetID =
        followTargetIsPlayer ? 0 : Serializer::GetConstantID(target->gameObject(), false);
    if (!followTargetIsPlayer && data.followTargetID == 0) {
        QVDebug::LogWarning("Want to save follow data for " + gameObject()->name + " but " +
                                target->gameObject()->name + " has no ID!",
                            this);
        return;
    }
    SaveFollowSettings(CharRecordFields::Of(data));
}

void NPC::LoadData(NPCData& data) {
    charState = data.inCustomCharState ? CharState::Custom : CharState::Idle;
    EndPath();
    if (animEngine) animEngine->LoadNPCData(data, this);
    const CharRecordFields fields = CharRecordFields::Of(data);
    LoadLooks(fields, false);
    // Followers stay in their scene.
    LoadFollowing(fields, false);
    // The path comes after the follow settings because StopFollowing ends the current path when a
    // target was set, which could drop a route that had just been restored.
    LoadPathData(data);
    LoadHeadTarget(fields);
    LoadSortingMapRecord(fields);
    LoadLimbsAndDirections(data.leftHandIKState, data.rightHandIKState, data.spriteDirectionData);
}

void NPC::LoadPathData(NPCData& data) {
    Halt(true);
    // The own route takes precedence over a path ID. Its gait is applied only once the route has
    // been rebuilt and its nodes accepted.
    if (!data.pathData.empty() && ownPath) {
        if (RestoreOwnPath(data.pathData, data.targetNode, data.prevNode, data.pathAffectY)) {
            isRunning = data.isRunning;
        }
    } else if (data.pathID != 0) {
        if (Paths* path = ConstantID::GetComponent<Paths>(data.pathID)) {
            RestorePath(path, data.targetNode, data.prevNode);
        } else {
            QVDebug::LogWarning("Trying to assign a path for NPC " + gameObject()->name +
                                    ", but the path was not found - was it deleted?",
                                this);
        }
    }
    // The previous path is restored independently, whether or not the current one could be.
    if (data.lastPathID != 0) {
        if (Paths* last = ConstantID::GetComponent<Paths>(data.lastPathID)) {
            SetLastPath(last, data.lastTargetNode, data.lastPrevNode);
        } else {
            QVDebug::LogWarning("Trying to assign the previous path for NPC " + gameObject()->name +
                                    ", but the path was not found - was it deleted?",
                                this);
        }
    }
}

engine::MessageTable NPC::GetMessageTable() const {
    // The array is static, so it outlives the call however the returned table refers to it.
    static const engine::MessageHandler kHandlers[] = {QV_MESSAGE(NPC, TurnOn),
                                                       QV_MESSAGE(NPC, TurnOff)};
    return kHandlers;
}

}  // namespace QV
