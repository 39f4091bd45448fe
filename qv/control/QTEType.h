/*
 * Names the kinds of input challenge; PlayerQTE stores one at each start and picks its frame
 * update and progress formula by it.
 */
#pragma once
// The kind of a quick-time event.

#include "engine/core/Reflect.h"

namespace QV {

enum class QTEType {
    SingleKeypress = 0,
    HoldKey = 1,
    ButtonMash = 2,
    SingleAxis = 3,
    ThumbstickRotation = 4
};
QV_ENUM_TABLE(QTEType, {QTEType::SingleKeypress, "SingleKeypress"},
              {QTEType::HoldKey, "HoldKey"}, {QTEType::ButtonMash, "ButtonMash"},
              {QTEType::SingleAxis, "SingleAxis"},
              {QTEType::ThumbstickRotation, "ThumbstickRotation"})

}  // namespace QV
