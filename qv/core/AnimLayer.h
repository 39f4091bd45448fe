#pragma once
// The body layers that legacy clips play on (see QuelGame::GetAnimLayerInt for the clip
// player's layer numbers).

#include "engine/core/Reflect.h"

namespace QV {

enum class AnimLayer {
    Base = 0,
    UpperBody = 1,
    LeftArm = 2,
    RightArm = 3,
    Neck = 4,
    Head = 5,
    Face = 6,
    Mouth = 7
};
QV_ENUM_TABLE(AnimLayer, {AnimLayer::Base, "Base"}, {AnimLayer::UpperBody, "UpperBody"},
              {AnimLayer::LeftArm, "LeftArm"}, {AnimLayer::RightArm, "RightArm"},
              {AnimLayer::Neck, "Neck"}, {AnimLayer::Head, "Head"}, {AnimLayer::Face, "Face"},
              {AnimLayer::Mouth, "Mouth"})

}  // namespace QV
