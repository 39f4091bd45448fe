/*
 * Turns a key's value into weights offered to its blend shapes, converting older single-index data
 * before the value is used.
 */
#include "qv/sceneobjects/ShapeKey.h"

#include "qv/sceneobjects/BlendshapeValues.h"

namespace QV {

void ShapeKeyBlendshape::Update(float value, BlendshapeValues& values) const {
    // Relative intensity is a percentage: a key at 80 feeding a shape at 50 offers 40.
    values.Offer(index, relativeIntensity * value / 100.0f);
}

void ShapeKey::Upgrade() {
    // A negative index means there is nothing to convert, so repeated calls are cheap and leave
    // the list alone.
    if (index < 0) return;
    blendshapes.clear();
    blendshapes.emplace_back(index, 100.0f);
    index = -1;
}

void ShapeKey::SetValue(float _value, BlendshapeValues& values) {
    Upgrade();
    value = _value;
    for (const ShapeKeyBlendshape& blendshape : blendshapes) blendshape.Update(value, values);
}

void ShapeKey::ResetInitialValue() {
    Upgrade();
    initialValue = value;
}

}  // namespace QV
