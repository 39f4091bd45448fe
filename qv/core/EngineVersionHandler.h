#pragma once
// Scene questions about objects, searches in a given scene, 2D ray casts, the hardware
// cursor lock and folder objects, answered in one place.

#include <span>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/RaycastHit2D.h"
#include "engine/scene/Scene.h"

namespace QV {

class LocalVariables;
class SceneSettings;

class EngineVersionHandler {
public:
    EngineVersionHandler() = delete;

    // In the active scene, or (when allowed) kept across scene loads.
    static bool ObjectIsInActiveScene(const engine::GameObject* gameObject,
                                      bool persistentIsValid = true);
    // -1 and "" for no object or an object outside any scene.
    static int GetSceneIndexFromGameObject(const engine::GameObject* gameObject);
    static std::string GetSceneNameFromGameObject(const engine::GameObject* gameObject);
    // The scene that holds the current SceneSettings.
    static std::string GetCurrentSceneName();
    static LocalVariables* GetLocalVariablesOfGameObject(const engine::GameObject* gameObject);
    static SceneSettings* GetSceneSettingsOfGameObject(const engine::GameObject* gameObject);

    template <class T>
    static T* GetOwnSceneInstance(const engine::GameObject* gameObject) {
        return gameObject ? GetSceneInstance<T>(gameObject->scene()) : nullptr;
    }
    // The first live component of type T whose object lies in the scene.
    template <class T>
    static T* GetSceneInstance(const engine::Scene* scene);

    static engine::RaycastHit2D Perform2DRaycast(engine::Vector2 origin, engine::Vector2 direction,
                                                 float length, int layerMask);
    static engine::RaycastHit2D Perform2DRaycast(engine::Vector2 origin, engine::Vector2 direction,
                                                 float length);
    // A zero direction asks which colliders hold the origin: they come in the order they were
    // enabled, each a hit at the origin with distance 0.
    // Every hit into the caller's buffer; returns how many.
    static int Perform2DRaycasts(engine::Vector2 origin, engine::Vector2 direction, float length,
                                 int layerMask, std::vector<engine::RaycastHit2D>& raycastHits);
    // As many hits as the fixed buffer holds, without allocating; returns how many there are in
    // all, which may exceed the buffer.
    static int Perform2DRaycasts(engine::Vector2 origin, engine::Vector2 direction, float length,
                                 int layerMask, std::span<engine::RaycastHit2D> raycastHits);

    static bool CursorLock();
    static void CursorLock(bool value);

    static bool CanUseJson() { return true; }
    // Files the object under a folder object: one of that name, with "_" in it, at the world
    // origin and in the active scene.
    static bool PutInFolder(engine::GameObject* ob, const std::string& folderName);
};

template <class T>
T* EngineVersionHandler::GetSceneInstance(const engine::Scene* scene) {
    if (!scene) return nullptr;
    for (const auto& root : scene->roots()) {
        if (T* found = root->template GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

}  // namespace QV
