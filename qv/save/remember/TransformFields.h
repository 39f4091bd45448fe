#pragma once
// The position, Euler angles and scale fields that several records share by name
// (LocX .. ScaleZ).

#include "engine/math/MathTypes.h"

namespace QV {

template <class D>
void WriteTransformFields(D& data, const engine::Vector3& position, const engine::Vector3& angles,
                          const engine::Vector3& scale) {
    data.LocX = position.x;
    data.LocY = position.y;
    data.LocZ = position.z;
    data.RotX = angles.x;
    data.RotY = angles.y;
    data.RotZ = angles.z;
    data.ScaleX = scale.x;
    data.ScaleY = scale.y;
    data.ScaleZ = scale.z;
}

}  // namespace QV
