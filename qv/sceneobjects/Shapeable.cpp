/*
 * Collects blend-shape weights from the key groups and writes them to a skinned mesh. Update
 * empties the shared value table and lets the groups offer their contributions; LateUpdate writes
 * the touched entries to the renderer, then applies a direct change on top. The activation methods
 * only find a group and pass the request on, so their effect shows at the next Update. Timeline
 * overrides instead write into the table at once.
 */
#include "qv/sceneobjects/Shapeable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/time/Time.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"

namespace QV {

engine::SkinnedMeshRenderer* Shapeable::SkinnedMeshRenderer() {
    if (!lookedUp_) {
        // Set before the search, so a failed one is not repeated: a renderer added later is not
        // picked up by this component.
        lookedUp_ = true;
        skinnedMeshRenderer = GetComponent<engine::SkinnedMeshRenderer>();
        if (!skinnedMeshRenderer)
            skinnedMeshRenderer =
                gameObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
        if (!skinnedMeshRenderer)
            QVDebug::LogWarning("No Skinned Mesh Renderer found on Shapeable GameObject!", this);
    }
    return skinnedMeshRenderer.get();
}

void Shapeable::Awake() {
    if (!SkinnedMeshRenderer()) return;
    blendshapeValueDict.Clear();
    for (ShapeGroup& group : shapeGroups) {
        // Current values start at 0, but targets are untouched, so the first Update moves keys to
        // whatever targets they hold.
        for (ShapeKey& key : group.shapeKeys) key.SetValue(0.0f, blendshapeValueDict);
    }
}

void Shapeable::Update() {
    if (!SkinnedMeshRenderer()) return;
    // The largest offer wins, so last frame's entries must go first; otherwise a falling key would
    // be held at its old height.
    blendshapeValueDict.Clear();
    for (ShapeGroup& group : shapeGroups) group.UpdateKeys(blendshapeValueDict);
}

void Shapeable::LateUpdate() {
    engine::SkinnedMeshRenderer* renderer = SkinnedMeshRenderer();
    if (!renderer) return;
    for (int index : blendshapeValueDict.Touched())
        renderer->SetBlendShapeWeight(index, blendshapeValueDict.Get(index));
    if (!isChanging) return;
    const float t =
        std::clamp(QuelGame::Interpolate(startTime, deltaTime, MoveMethod::Linear), 0.0f, 1.0f);
    // A change from 20 to 100 gives 40 when t is 0.25.
    actualShape = originalShape + (targetShape - originalShape) * t;
    if (engine::Time::time() > startTime + deltaTime) {
        isChanging = false;
        // Ends exactly on the target, whatever the last interpolated step gave.
        actualShape = targetShape;
    }
    // Written after the loop so that it replaces a key's weight for the same shape. Once the
    // change ends, a key that feeds this shape takes it back on the next frame; with no such key
    // the weight stays.
    renderer->SetBlendShapeWeight(shapeKey, actualShape);
}

// Returns the first group with this ID, or null. The pointer goes into shapeGroups, so it must not
// be kept across a change to that vector.
ShapeGroup* Shapeable::GetGroup(int ID) {
    for (ShapeGroup& group : shapeGroups) {
        if (group.ID == ID) return &group;
    }
    return nullptr;
}

ShapeGroup* Shapeable::GetGroup(const std::string& label) {
    for (ShapeGroup& group : shapeGroups) {
        if (group.label == label) return &group;
    }
    return nullptr;
}

void Shapeable::SetActiveKey(int _groupID, int _keyID, float _value, float _deltaTime,
                             MoveMethod _moveMethod, const engine::AnimationCurve* _timeCurve) {
    if (ShapeGroup* group = GetGroup(_groupID))
        group->SetActive(_keyID, _value, _deltaTime, _moveMethod, _timeCurve);
}

void Shapeable::SetActiveKey(int _groupID, const std::string& _keyLabel, float _value,
                             float _deltaTime, MoveMethod _moveMethod,
                             const engine::AnimationCurve* _timeCurve) {
    if (ShapeGroup* group = GetGroup(_groupID))
        group->SetActive(_keyLabel, _value, _deltaTime, _moveMethod, _timeCurve);
}

void Shapeable::SetActiveKey(const std::string& _groupLabel, const std::string& _keyLabel,
                             float _value, float _deltaTime, MoveMethod _moveMethod,
                             const engine::AnimationCurve* _timeCurve) {
    if (ShapeGroup* group = GetGroup(_groupLabel))
        group->SetActive(_keyLabel, _value, _deltaTime, _moveMethod, _timeCurve);
}

void Shapeable::DisableAllKeys(int _groupID, float _deltaTime, MoveMethod _moveMethod,
                               const engine::AnimationCurve* _timeCurve) {
    // No key is expected to have the ID -1, so nothing matches: every key blends to 0 and the
    // group has no active key.
    if (ShapeGroup* group = GetGroup(_groupID))
        group->SetActive(-1, 0.0f, _deltaTime, _moveMethod, _timeCurve);
}

void Shapeable::DisableAllKeys(const std::string& _groupLabel, float _deltaTime,
                               MoveMethod _moveMethod, const engine::AnimationCurve* _timeCurve) {
    if (ShapeGroup* group = GetGroup(_groupLabel))
        group->SetActive(-1, 0.0f, _deltaTime, _moveMethod, _timeCurve);
}

void Shapeable::Change(int _shapeKey, float _targetShape, float _deltaTime) {
    targetShape = _targetShape;
    isChanging = true;
    deltaTime = _deltaTime;
    startTime = engine::Time::time();
    shapeKey = _shapeKey;
    // The start is read from the mesh, not from the keys, so the change begins at the weight now
    // applied. Without a renderer the old start remains, but LateUpdate returns before using it.
    if (engine::SkinnedMeshRenderer* renderer = SkinnedMeshRenderer())
        originalShape = renderer->GetBlendShapeWeight(_shapeKey);
}

void Shapeable::SetTimelineOverride(int groupID, int keyID, int intensity) {
    // The values go into the table that Update empties, and Update skips overridden groups. To
    // reach the mesh, an override has to be set after Update and before LateUpdate, and again in
    // each frame it should drive.
    if (ShapeGroup* group = GetGroup(groupID))
        group->SetTimelineOverride(keyID, intensity, blendshapeValueDict);
}

void Shapeable::SetTimelineOverride(int groupID, int keyID_A, int intensityA, int keyID_B,
                                    int intensityB) {
    if (ShapeGroup* group = GetGroup(groupID))
        group->SetTimelineOverride(keyID_A, intensityA, keyID_B, intensityB, blendshapeValueDict);
}

void Shapeable::ReleaseTimelineOverride(int groupID) {
    // The keys' targets were not altered by the override, so the next Update resumes from them, or
    // from a blend whose time is still running.
    if (ShapeGroup* group = GetGroup(groupID)) group->ReleaseTimelineOverride();
}

}  // namespace QV
