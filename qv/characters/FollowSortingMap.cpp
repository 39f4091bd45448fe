/*
 * Sets an object's sorting order or layer in each late update from the area of a sorting map that
 * its position falls in, and hands out the map's scale and speed ratios for that place. Awake
 * collects the targets, a sorting group if there is one and renderers otherwise. UpdateSortingMap
 * picks the map when the scene is initialised or a map is set. The original position and sorting
 * orders are captured as the base for later writes, and locking the sorting stops the writes made
 * per frame.
 */
#include "qv/characters/FollowSortingMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "qv/characters/Char.h"
#include "qv/characters/SortingMap.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

bool InLoadingScene() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->IsInLoadingScene();
}

}  // namespace

void FollowSortingMap::Awake() {
    if (InLoadingScene()) return;
    sortingGroup = GetComponentInChildren<engine::SortingGroup>(true);
    if (!sortingGroup) {
        std::vector<engine::Renderer*> found;
        gameObject()->GetComponentsInChildren<engine::Renderer>(found, true);
        renderers.assign(found.begin(), found.end());
        _renderer = GetComponent<engine::Renderer>();
        if (!_renderer && !affectChildren) {
            QVDebug::LogWarning("FollowSortingMap on " + gameObject()->name +
                                    " must be attached alongside a Renderer component.",
                                this);
        }
    }
    if (GetComponent<Char>()) {
        QVDebug::LogWarning(
            "The 'Follow Sorting Map' component attached to the character '" + gameObject()->name +
                " is on the character's root - it should instead be placed on their sprite "
                "child.  To prevent movement locking, the Follow Sorting Map has been disabled.",
            this);
        enabled(false);
    }
    SetOriginalDepth();
}

void FollowSortingMap::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    // The handler captures this, so OnDisable has to drop the connection before the component
    // goes.
    initialiseConnection_ = EventManager::OnInitialiseScene.Subscribe([this] {
        UpdateSortingMap();
        SetOriginalOffsets();
    });
}

void FollowSortingMap::Start() {
    if (InLoadingScene()) return;
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
    SetOriginalOffsets();
    const SceneSettings* scene = KickStarter::sceneSettings();
    const bool hasMap = followSortingMap ? (scene && scene->sortingMap) : bool(customSortingMap);
    if (!hasMap)
        engine::Log::Info(gameObject()->name + " cannot find Sorting Map to follow!", this);
}

void FollowSortingMap::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
    initialiseConnection_.Disconnect();
}

void FollowSortingMap::LateUpdate() {
    UpdateRenderers();
}

SortingMap* FollowSortingMap::GetSortingMap() const {
    if (!followSortingMap && customSortingMap) return customSortingMap.get();
    return sortingMap.get();
}

void FollowSortingMap::SetSortingMap(SortingMap* map) {
    const SceneSettings* scene = KickStarter::sceneSettings();
    // Passing null, or the scene's own map, goes back to following the scene; another map becomes
    // the custom one.
    if (!map || (scene && scene->sortingMap.get() == map)) {
        followSortingMap = true;
    } else {
        customSortingMap = map;
        followSortingMap = false;
    }
    UpdateSortingMap();
}

void FollowSortingMap::UpdateSortingMap() {
    SortingMap* wanted = nullptr;
    if (followSortingMap) {
        const SceneSettings* scene = KickStarter::sceneSettings();
        wanted = scene ? scene->sortingMap.get() : nullptr;
    } else {
        wanted = customSortingMap.get();
    }
    // When no map is wanted or found, the last one stays in use.
    if (wanted && wanted != sortingMap.get()) {
        sortingMap = wanted;
        SetOriginalDepth();
    }
}

void FollowSortingMap::SetOriginalDepth() {
    // Captured once: after SetDepth has shifted the object, a second capture would take the
    // shifted place as the original and the shifts would add up.
    if (depthSet) return;
    depthSet = true;
    depthAxis = SceneSettings::IsTopDown() ? DepthAxis::Y : DepthAxis::Z;
    engine::Transform* t = transform();
    originalPosition = t->parent() ? t->localPosition() : t->position();
}

void FollowSortingMap::SetOriginalOffsets() {
    // Offsets must be read before the map's orders are written and not again after. A renderer of
    // order 2 in an area of order 10 is set to 12; read again, 12 would become the offset and give
    // 22. A sorting group takes the order as a whole and needs none.
    if (!offsets.empty() || sortingGroup) return;
    offsets.clear();
    if (!offsetOriginal) return;
    if (!affectChildren) {
        if (engine::Renderer* own = _renderer.get()) offsets.push_back(own->sortingOrder);
        return;
    }
    for (const auto& ref : renderers) {
        if (engine::Renderer* renderer = ref.get()) offsets.push_back(renderer->sortingOrder);
    }
}

void FollowSortingMap::SetDepth(int depth) {
    sharedDepth = depth;
    const SceneSettings* scene = KickStarter::sceneSettings();
    const float separation = scene ? scene->sharedLayerSeparationDistance : 0.0f;
    const engine::Vector3 axis =
        depthAxis == DepthAxis::Z ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
    // The shift is measured from the original position, not the present one, so repeated calls do
    // not add up: a separation of 0.01 and a depth of 3 give 0.03.
    const engine::Vector3 displacement = axis * (separation * static_cast<float>(depth));
    engine::Transform* t = transform();
    // With a parent, the recorded position is local but the shift runs along a world axis, so the
    // local place is restored first and the shift added in world space.
    if (t->parent()) {
        t->localPosition(originalPosition);
        // No push: the recorded place as it is (saves a round trip through world space).
        if (depth != 0 && separation != 0.0f) t->position(t->position() + displacement);
    } else {
        t->position(originalPosition + displacement);
    }
}

bool FollowSortingMap::HasTargets() const {
    if (sortingGroup) return true;
    return affectChildren ? !renderers.empty() : bool(_renderer);
}

template <class F>
void FollowSortingMap::ForEachTarget(F&& f) {
    if (!affectChildren) {
        // The object's own renderer gets index 0, which matches the single entry
        // SetOriginalOffsets stores for it.
        if (engine::Renderer* own = _renderer.get()) f(*own, size_t{0});
        return;
    }
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (engine::Renderer* renderer = renderers[i].get()) f(*renderer, i);
    }
}

void FollowSortingMap::LockSortingOrder(int order) {
    // With no target the lock is not taken either, so sorting can still start once there is one.
    if (!_renderer && renderers.empty() && !sortingGroup) return;
    lockSorting = true;
    if (engine::SortingGroup* group = sortingGroup.get()) {
        group->sortingOrder = order;
        return;
    }
    ForEachTarget([order](engine::Renderer& renderer, size_t) { renderer.sortingOrder = order; });
}

void FollowSortingMap::LockSortingLayer(const std::string& layer) {
    if (!_renderer && renderers.empty() && !sortingGroup) return;
    lockSorting = true;
    if (engine::SortingGroup* group = sortingGroup.get()) {
        group->sortingLayerName = layer;
        for (const auto& ref : renderers) {
            if (engine::Renderer* renderer = ref.get()) renderer->sortingLayerName = layer;
        }
        return;
    }
    ForEachTarget(
        [&layer](engine::Renderer& renderer, size_t) { renderer.sortingLayerName = layer; });
}

// GetScale is in percent, so 80 gives 0.8. Without a map that affects scale the answer is 0, not
// 1, while GetLocalSpeed answers 1; callers have to tell the two apart.
float FollowSortingMap::GetLocalScale() const {
    const SortingMap* map = GetSortingMap();
    if (!map || !map->affectScale) return 0.0f;
    return map->GetScale(transform()->position()) / 100.0f;
}

float FollowSortingMap::GetLocalSpeed() const {
    const SortingMap* map = GetSortingMap();
    if (!map || !map->affectSpeed) return 1.0f;
    return map->GetScale(transform()->position()) / 100.0f;
}

// Gives the same two answers as the methods above but asks the map for its scale just once.
void FollowSortingMap::GetLocalScaleAndSpeed(float& scale, float& speed) const {
    const SortingMap* map = GetSortingMap();
    const bool scales = map && map->affectScale;
    const bool slows = map && map->affectSpeed;
    const float ratio = scales || slows ? map->GetScale(transform()->position()) / 100.0f : 0.0f;
    scale = scales ? ratio : 0.0f;
    speed = slows ? ratio : 1.0f;
}

// Relies on UpdateRenderers having ruled out a null map. In layer mode the layer does the ranking
// and the order holds just the offset; otherwise the offset is added to the area's order.
void FollowSortingMap::WriteOrder(engine::Renderer& renderer, size_t index) const {
    const bool hasOffset = offsetOriginal && index < offsets.size();
    const SortingMap* map = GetSortingMap();
    if (map->mapType == SortingMapType::SortingLayer) {
        if (renderer.sortingLayerName != sortingLayer) renderer.sortingLayerName = sortingLayer;
        renderer.sortingOrder = hasOffset ? offsets[index] : 0;
    } else {
        renderer.sortingOrder = sortingOrder + (hasOffset ? offsets[index] : 0);
    }
}

void FollowSortingMap::UpdateRenderers() {
    const SortingMap* map = GetSortingMap();
    if (lockSorting || !map || !map->affectSorting || map->sortingAreas.empty() || !HasTargets()) {
        return;
    }
    const float d = map->GetDistance(transform()->position());
    // The first area whose z lies beyond the distance wins, so the areas must be in ascending z.
    // With z at 2, 5 and 9, a distance of 3 picks the second, 5 the third, and 12 falls back to
    // the last.
    const SortingArea* area = &map->sortingAreas.back();
    for (const SortingArea& candidate : map->sortingAreas) {
        if (d < candidate.z) {
            area = &candidate;
            break;
        }
    }
    const bool byLayer = map->mapType == SortingMapType::SortingLayer;
    if (byLayer) {
        if (sortingLayer != area->layer) sortingLayer = area->layer;
    } else {
        sortingOrder = area->order;
    }
    if (engine::SortingGroup* group = sortingGroup.get()) {
        if (byLayer) {
            if (group->sortingLayerName != sortingLayer) group->sortingLayerName = sortingLayer;
        } else {
            group->sortingOrder = sortingOrder;
        }
        return;
    }
    ForEachTarget([this](engine::Renderer& renderer, size_t i) { WriteOrder(renderer, i); });
}

}  // namespace QV
