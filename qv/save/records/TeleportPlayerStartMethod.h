#pragma once
// How a player start is chosen for a player arriving in a scene.

#include "engine/core/Reflect.h"
#include "engine/formats/NrbfRecord.h"

namespace QV {

enum class TeleportPlayerStartMethod { SceneDefault = 0, BasedOnPrevious = 1, EnteredHere = 2 };
QV_ENUM_TABLE(TeleportPlayerStartMethod, {TeleportPlayerStartMethod::SceneDefault, "SceneDefault"},
              {TeleportPlayerStartMethod::BasedOnPrevious, "BasedOnPrevious"},
              {TeleportPlayerStartMethod::EnteredHere, "EnteredHere"})
QV_NRBF_ENUM(TeleportPlayerStartMethod, "QV.TeleportPlayerStartMethod")

}  // namespace QV
