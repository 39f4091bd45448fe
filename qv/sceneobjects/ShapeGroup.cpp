/*
 * Blends the keys of a group towards their targets and offers the results to a shared
 * BlendshapeValues. Activate only records targets, starting values and timing; UpdateKeys, called
 * once a frame, does the moving. A timeline override bypasses both and writes key values directly
 * until it is released.
 */
#include "qv/sceneobjects/ShapeGroup.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "qv/core/QuelGame.h"
#include "qv/sceneobjects/BlendshapeValues.h"

namespace QV {

// Shared by both SetActive overloads, which differ only in how they recognise a key. As a private
// template used only here, it can be defined in this source file.
template <class Match>
void ShapeGroup::Activate(Match matches, float _intensity, float _changeTime,
                          MoveMethod _moveMethod, const engine::AnimationCurve* _timeCurve) {
    // A negative time leaves the group as it was, including a blend in progress.
    if (_changeTime < 0.0f) return;
    activeKey = -1;
    for (size_t i = 0; i < shapeKeys.size(); ++i) {
        ShapeKey& key = shapeKeys[i];
        if (matches(key)) {
            // If several keys match, they all get the intensity and the last one counts as active.
            // If none matches, the whole group blends to 0 and activeKey stays -1.
            activeKey = static_cast<int>(i);
            key.targetValue = _intensity;
        } else {
            key.targetValue = 0.0f;
        }
        // Starting from the current value lets a new activation interrupt a running blend without
        // a jump.
        key.ResetInitialValue();
    }
    if (_timeCurve) {
        // The curve is copied, so the caller's pointer is not needed after this call.
        timeCurve = *_timeCurve;
    } else {
        timeCurve.reset();
    }
    moveMethod = _moveMethod;
    changeTime = _changeTime;
    startTime = engine::Time::time();
}

void ShapeGroup::SetActive(int _ID, float _intensity, float _changeTime, MoveMethod _moveMethod,
                           const engine::AnimationCurve* _timeCurve) {
    Activate([_ID](const ShapeKey& key) { return key.ID == _ID; }, _intensity, _changeTime,
             _moveMethod, _timeCurve);
}

void ShapeGroup::SetActive(const std::string& _label, float _intensity, float _changeTime,
                           MoveMethod _moveMethod, const engine::AnimationCurve* _timeCurve) {
    Activate([&_label](const ShapeKey& key) { return key.label == _label; }, _intensity,
             _changeTime, _moveMethod, _timeCurve);
}

void ShapeGroup::UpdateKeys(BlendshapeValues& values) {
    // An overridden group offers nothing here; its values come from SetTimelineOverride alone.
    if (isTimelineOverride) return;
    for (ShapeKey& key : shapeKeys) {
        if (changeTime > 0.0f) {
            const float t = std::clamp(QuelGame::Interpolate(startTime, changeTime, moveMethod,
                                                             timeCurve ? &*timeCurve : nullptr),
                                       0.0f, 1.0f);
            // A key going from 20 to 80 stands at 50 when t is 0.5. The clamp on t keeps a curve
            // that overshoots from carrying the key past its target.
            key.SetValue(key.InitialValue() + (key.targetValue - key.InitialValue()) * t, values);
            // The keys after this one take their targets directly once the blend is over.
            if (engine::Time::time() > startTime + changeTime) changeTime = 0.0f;
        } else {
            key.SetValue(key.targetValue, values);
        }
    }
}

void ShapeGroup::SetTimelineOverride(int keyID, int intensity, BlendshapeValues& values) {
    isTimelineOverride = true;
    for (ShapeKey& key : shapeKeys)
        key.SetValue(key.ID == keyID ? static_cast<float>(intensity) : 0.0f, values);
}

void ShapeGroup::SetTimelineOverride(int keyID_A, int intensityA, int keyID_B, int intensityB,
                                     BlendshapeValues& values) {
    isTimelineOverride = true;
    for (ShapeKey& key : shapeKeys) {
        float value = 0.0f;
        // If both IDs are the same, the first intensity is used.
        if (key.ID == keyID_A) {
            value = static_cast<float>(intensityA);
        } else if (key.ID == keyID_B) {
            value = static_cast<float>(intensityB);
        }
        key.SetValue(value, values);
    }
}

int ShapeGroup::GetActiveKeyID() const {
    // The position is checked against the current size because shapeKeys is public and may have
    // shrunk since the activation.
    if (activeKey < 0 || activeKey >= static_cast<int>(shapeKeys.size())) return -1;
    return shapeKeys[static_cast<size_t>(activeKey)].ID;
}

float ShapeGroup::GetActiveKeyValue() const {
    if (activeKey < 0 || activeKey >= static_cast<int>(shapeKeys.size())) return 0.0f;
    return shapeKeys[static_cast<size_t>(activeKey)].targetValue;
}

}  // namespace QV
