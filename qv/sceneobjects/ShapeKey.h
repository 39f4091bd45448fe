#pragma once
// One key of a shape group: a value (0..100 by convention) that feeds one or more blend
// shapes, each by its relative intensity.

#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

class BlendshapeValues;

class ShapeKeyBlendshape {
public:
    int index = 0;
    float relativeIntensity = 100.0f;

    ShapeKeyBlendshape() = default;
    ShapeKeyBlendshape(int _index, float _relativeIntensity)
        : index(_index), relativeIntensity(_relativeIntensity) {}

    void Update(float value, BlendshapeValues& values) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(index);
        QV_FIELD(relativeIntensity);
    }
};

class ShapeKey {
public:
    int ID = 0;
    std::string label;
    std::vector<ShapeKeyBlendshape> blendshapes;
    // The single blend-shape index of older data; -1 once moved into the list.
    int index = -1;
    float value = 0.0f;
    float targetValue = 0.0f;
    float initialValue = 0.0f;

    void SetValue(float _value, BlendshapeValues& values);
    float InitialValue() const { return initialValue; }
    void ResetInitialValue();
    // Older data names one blend shape by index: it becomes a full-strength entry of the list.
    void Upgrade();

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(blendshapes);
        QV_FIELD(index);
        QV_FIELD(value);
        QV_FIELD(targetValue);
        QV_FIELD(initialValue);
    }
};

}  // namespace QV
