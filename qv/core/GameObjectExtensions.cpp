/*
 * Judges by its scene whether an object outlives scene loads; a null object, or one without a
 * scene, does not.
 */
#include "qv/core/GameObjectExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace QV {

bool GameObjectExtensions::IsPersistent(const engine::GameObject* gameObject) {
    if (!gameObject) return false;
    const engine::Scene* scene = gameObject->scene();
    if (!scene) return false;
    return scene->IsPersistent() || (scene->name.empty() && scene->buildIndex() == -1);
}

}  // namespace QV
