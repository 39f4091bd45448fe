#pragma once
// Drives the blend shapes of a skinned mesh through named groups of keys. Each frame every
// blend shape that a key feeds gets the largest contribution; a direct change of one blend
// shape (Change) is written after them and wins for its shape.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "qv/core/MoveMethod.h"
#include "qv/sceneobjects/BlendshapeValues.h"
#include "qv/sceneobjects/ShapeGroup.h"

namespace engine {
class AnimationCurve;
class SkinnedMeshRenderer;
}  // namespace engine

namespace QV {

class Shapeable : public engine::Behaviour {
public:
    std::vector<ShapeGroup> shapeGroups;

    // The direct change of one blend shape.
    bool isChanging = false;
    int shapeKey = 0;
    float targetShape = 0.0f;
    float actualShape = 0.0f;
    float originalShape = 0.0f;
    float startTime = 0.0f;
    float deltaTime = 0.0f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    void SetActiveKey(int _groupID, int _keyID, float _value, float _deltaTime,
                      MoveMethod _moveMethod, const engine::AnimationCurve* _timeCurve);
    void SetActiveKey(int _groupID, const std::string& _keyLabel, float _value, float _deltaTime,
                      MoveMethod _moveMethod, const engine::AnimationCurve* _timeCurve);
    void SetActiveKey(const std::string& _groupLabel, const std::string& _keyLabel, float _value,
                      float _deltaTime, MoveMethod _moveMethod,
                      const engine::AnimationCurve* _timeCurve);
    void DisableAllKeys(int _groupID, float _deltaTime, MoveMethod _moveMethod,
                        const engine::AnimationCurve* _timeCurve);
    void DisableAllKeys(const std::string& _groupLabel, float _deltaTime, MoveMethod _moveMethod,
                        const engine::AnimationCurve* _timeCurve);
    ShapeGroup* GetGroup(int ID);
    ShapeGroup* GetGroup(const std::string& label);

    void Change(int _shapeKey, float _targetShape, float _deltaTime);

    void SetTimelineOverride(int groupID, int keyID, int intensity);
    void SetTimelineOverride(int groupID, int keyID_A, int intensityA, int keyID_B, int intensityB);
    void ReleaseTimelineOverride(int groupID);

    // Found on first use: the object's own, else one below it. A missing one is warned about
    // once.
    engine::SkinnedMeshRenderer* SkinnedMeshRenderer();
    const BlendshapeValues& blendshapeValues() const { return blendshapeValueDict; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(shapeGroups);
    }

private:
    BlendshapeValues blendshapeValueDict;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    bool lookedUp_ = false;
};

}  // namespace QV
