/*
 * Answers questions about an object's scene and wraps the engine's 2D ray casts, cursor lock and
 * folder parenting in static functions. Per-scene components come from KickStarter when the object
 * counts as being in the active scene, and otherwise from a search of the object's own scene. The
 * ray casts split on the direction: a real one goes to the physics ray cast, a zero one ends up in
 * the point test of the span overload. The many-hit queries share one contact filter, which is set
 * up again before each use.
 */
#include "qv/core/EngineVersionHandler.h"

#include <algorithm>
#include <array>

#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/input/Cursor.h"
#include "engine/physics2d/ContactFilter2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/SceneManager.h"
#include "qv/core/GameObjectExtensions.h"
#include "qv/core/KickStarter.h"
#include "qv/cursors/CursorManager.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

namespace {

// The most colliders a point test reports into a growing buffer.
constexpr int kPointHits = 64;

// An exact comparison: a direction as short as (0.0001, 0) still casts a ray.
bool IsZero(engine::Vector2 v) { return v.x == 0.0f && v.y == 0.0f; }

// The filter is a single static object that keeps what the last query set, so a user must set the
// layer mask and clear the depth range before passing it on.
engine::ContactFilter2D& SharedFilter() {
    static engine::ContactFilter2D filter;
    return filter;
}

// The scene's own component when the object is in the active scene (kept objects count),
// else the one in the object's own scene.
template <class T>
T* OfObjectScene(const engine::GameObject* gameObject, T* activeOne) {
    if (!gameObject) return nullptr;
    // The active component is returned as it is, even when null; the search below is only for
    // objects of other scenes.
    if (EngineVersionHandler::ObjectIsInActiveScene(gameObject, true)) return activeOne;
    return EngineVersionHandler::GetOwnSceneInstance<T>(gameObject);
}

}  // namespace

bool EngineVersionHandler::ObjectIsInActiveScene(const engine::GameObject* gameObject,
                                                 bool persistentIsValid) {
    if (!gameObject) return false;
    // The first test matters: without it, an object outside any scene would match whenever there
    // is no current scene either, since both pointers would be null.
    if (gameObject->scene() && gameObject->scene() == SceneChanger::CurrentScene()) return true;
    return persistentIsValid && GameObjectExtensions::IsPersistent(gameObject);
}

int EngineVersionHandler::GetSceneIndexFromGameObject(const engine::GameObject* gameObject) {
    return gameObject && gameObject->scene() ? gameObject->scene()->buildIndex() : -1;
}

std::string EngineVersionHandler::GetSceneNameFromGameObject(const engine::GameObject* gameObject) {
    return gameObject && gameObject->scene() ? gameObject->scene()->name : std::string();
}

std::string EngineVersionHandler::GetCurrentSceneName() {
    // The name comes from the scene that holds the settings object, so it is empty while there are
    // no scene settings.
    SceneSettings* settings = KickStarter::sceneSettings();
    return settings ? GetSceneNameFromGameObject(settings->gameObject()) : std::string();
}

LocalVariables* EngineVersionHandler::GetLocalVariablesOfGameObject(
    const engine::GameObject* gameObject) {
    // The conditional skips the KickStarter lookup for a null object, yet still has the pointer
    // type from which T is deduced.
    return OfObjectScene(gameObject, gameObject ? KickStarter::localVariables() : nullptr);
}

SceneSettings* EngineVersionHandler::GetSceneSettingsOfGameObject(
    const engine::GameObject* gameObject) {
    return OfObjectScene(gameObject, gameObject ? KickStarter::sceneSettings() : nullptr);
}

engine::RaycastHit2D EngineVersionHandler::Perform2DRaycast(engine::Vector2 origin,
                                                            engine::Vector2 direction, float length,
                                                            int layerMask) {
    if (IsZero(direction)) {
        engine::RaycastHit2D hit;
        // The one local hit serves as a buffer of size 1. The count can be ignored: if no collider
        // holds the origin, the hit keeps its default state and is returned as the miss.
        Perform2DRaycasts(origin, direction, length, layerMask, std::span<engine::RaycastHit2D>(&hit, 1));
        return hit;
    }
    return engine::Physics2D::Raycast(origin, direction, length, layerMask);
}

engine::RaycastHit2D EngineVersionHandler::Perform2DRaycast(engine::Vector2 origin,
                                                            engine::Vector2 direction,
                                                            float length) {
    return Perform2DRaycast(origin, direction, length, engine::Physics2D::AllLayers);
}

int EngineVersionHandler::Perform2DRaycasts(engine::Vector2 origin, engine::Vector2 direction,
                                            float length, int layerMask,
                                            std::vector<engine::RaycastHit2D>& raycastHits) {
    // The point test needs a fixed buffer, so it writes to a local array first and the hits are
    // copied out. The result is the clamped number, so it equals the vector's size: with 70
    // colliders at the point, 64 are stored and 64 is returned.
    if (IsZero(direction)) {
        raycastHits.clear();
        std::array<engine::RaycastHit2D, kPointHits> hits;
        const int count = Perform2DRaycasts(origin, direction, length, layerMask, std::span(hits));
        const int kept = std::min(count, kPointHits);
        raycastHits.assign(hits.begin(), hits.begin() + kept);
        return kept;
    }
    engine::ContactFilter2D& filter = SharedFilter();
    filter.SetLayerMask(layerMask);
    filter.ClearDepth();
    return engine::Physics2D::Raycast(origin, direction, filter, raycastHits, length);
}

int EngineVersionHandler::Perform2DRaycasts(engine::Vector2 origin, engine::Vector2 direction,
                                            float length, int layerMask,
                                            std::span<engine::RaycastHit2D> raycastHits) {
    // A real direction goes through the vector overload, and only what fits is copied. With 5 hits
    // and a buffer of 3, the first 3 are copied and 5 is returned. The two overloads call each
    // other, but on opposite tests of the direction, so they cannot loop.
    if (!IsZero(direction)) {
        std::vector<engine::RaycastHit2D> all;
        const int count = Perform2DRaycasts(origin, direction, length, layerMask, all);
        std::copy_n(all.begin(), std::min(all.size(), raycastHits.size()), raycastHits.begin());
        return count;
    }
    // A ray of no direction is a point test: the colliders that hold the origin.
    std::array<engine::Collider2D*, kPointHits> colliders{};
    engine::ContactFilter2D& filter = SharedFilter();
    filter.SetLayerMask(layerMask);
    filter.ClearDepth();
    // Limits the query to the smaller of the caller's buffer and the local array: a buffer of 1
    // asks for one collider, a buffer of 100 for 64.
    const size_t room = std::min(raycastHits.size(), colliders.size());
    const int count = engine::Physics2D::OverlapPoint(
        origin, filter, std::span<engine::Collider2D*>(colliders.data(), room));
    // The count may be larger than the room, so it is clamped before it is used to index the
    // arrays.
    const size_t kept = std::min(static_cast<size_t>(count), room);
    for (size_t i = 0; i < kept; ++i) {
        engine::RaycastHit2D& hit = raycastHits[i];
        // Resetting the hit first clears whatever the caller's buffer held from an earlier query.
        hit = engine::RaycastHit2D{};
        hit.collider = colliders[i];
        hit.point = origin;
    }
    return count;
}

bool EngineVersionHandler::CursorLock() {
    return engine::Cursor::lockState() == engine::CursorLockMode::Locked;
}

void EngineVersionHandler::CursorLock(bool value) {
    // Unlocking skips the cursor settings, so a lock can be released whatever the rendering mode
    // is.
    if (!value) {
        engine::Cursor::lockState(engine::CursorLockMode::None);
        return;
    }
    CursorManager* cursor = KickStarter::cursorManager();
    // With software rendering, the system cursor is locked only if the settings ask for it;
    // otherwise the current lock state is left alone. Without a cursor manager the lock goes
    // ahead.
    if (cursor && cursor->cursorRendering == CursorRendering::Software &&
        !cursor->lockSystemCursor) {
        return;
    }
    engine::Cursor::lockState(engine::CursorLockMode::Locked);
}

bool EngineVersionHandler::PutInFolder(engine::GameObject* ob, const std::string& folderName) {
    if (!ob || folderName.find('_') == std::string::npos) return false;
    engine::GameObject* folder = engine::GameObject::Find(folderName);
    // An object that is itself the folder must be turned away, or it would become its own parent.
    if (!folder || folder == ob) return false;
    const engine::Vector3 position = folder->transform()->position();
    // Compares the squared distance from the origin, so the tolerance is 0.00001 units. A folder
    // at x = 0.001 gives 0.000001 and is refused.
    if (glm::dot(position, position) >= 1e-10f) return false;
    if (!folder->scene() || folder->scene() != SceneChanger::CurrentScene()) return false;
    ob->transform()->SetParent(folder->transform());
    return true;
}

}  // namespace QV
