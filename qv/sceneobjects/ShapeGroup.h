#pragma once
// A group of shape keys of which one at a time is active: activating a key blends it to a
// value over time while every other key of the group blends to 0. A timeline track can take
// the group over while a sequence plays.

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Reflect.h"
#include "qv/core/MoveMethod.h"
#include "qv/sceneobjects/ShapeKey.h"

namespace QV {

class BlendshapeValues;

class ShapeGroup {
public:
    int ID = 0;
    std::string label;
    std::vector<ShapeKey> shapeKeys;

    // The position of the active key in shapeKeys, -1 for none (a position, so the group can
    // be copied and its keys can grow).
    int activeKey = -1;
    float startTime = 0.0f;
    float changeTime = 0.0f;
    MoveMethod moveMethod = MoveMethod::Linear;
    std::optional<engine::AnimationCurve> timeCurve;
    bool isTimelineOverride = false;

    void SetActive(int _ID, float _intensity, float _changeTime, MoveMethod _moveMethod,
                   const engine::AnimationCurve* _timeCurve);
    void SetActive(const std::string& _label, float _intensity, float _changeTime,
                   MoveMethod _moveMethod, const engine::AnimationCurve* _timeCurve);
    void UpdateKeys(BlendshapeValues& values);
    void SetTimelineOverride(int keyID, int intensity, BlendshapeValues& values);
    void SetTimelineOverride(int keyID_A, int intensityA, int keyID_B, int intensityB,
                             BlendshapeValues& values);
    void ReleaseTimelineOverride() { isTimelineOverride = false; }
    // The active key's ID, -1 when there is none.
    int GetActiveKeyID() const;
    // The active key's target value, 0 when there is none.
    float GetActiveKeyValue() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(shapeKeys);
    }

private:
    template <class Match>
    void Activate(Match matches, float _intensity, float _changeTime, MoveMethod _moveMethod,
                  const engine::AnimationCurve* _timeCurve);
};

}  // namespace QV
