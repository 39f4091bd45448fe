#pragma once
// A character's hand, for held objects and hand IK.

#include "engine/core/Reflect.h"
#include "engine/formats/NrbfRecord.h"

namespace QV {

enum class Hand { Left = 0, Right = 1 };
QV_ENUM_TABLE(Hand, {Hand::Left, "Left"}, {Hand::Right, "Right"})
QV_NRBF_ENUM(Hand, "QV.Hand")

}  // namespace QV
