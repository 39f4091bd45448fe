#pragma once
// A curve of values over time through keys joined by cubic Hermite segments. Outside its keys
// the curve holds the first or last key's value.

#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    // Slopes (value per second) entering and leaving the key; an infinite slope makes the
    // segment a step that holds the earlier key's value.
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(time);
        QV_FIELD(value);
        QV_FIELD(inTangent);
        QV_FIELD(outTangent);
    }
};

class AnimationCurve {
public:
    // Kept in time order by AddKey; authored data is sorted when first evaluated.
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) {}

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    int length() const { return static_cast<int>(keys.size()); }
    // Inserts in time order; returns the key's index, or -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void RemoveKey(int index);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                    float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(keys);
    }
};

}  // namespace engine
