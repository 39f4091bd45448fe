#pragma once
// Whether a GameObject value names a stored template or a scene instance found through its
// persistent identity; shared by action parameters and variables.

#include "engine/core/Reflect.h"

namespace QV {

enum class GameObjectParameterReferences { ReferencePrefab = 0, ReferenceSceneInstance = 1 };
QV_ENUM_TABLE(GameObjectParameterReferences,
              {GameObjectParameterReferences::ReferencePrefab, "ReferencePrefab"},
              {GameObjectParameterReferences::ReferenceSceneInstance, "ReferenceSceneInstance"})

}  // namespace QV
