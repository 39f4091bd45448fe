#pragma once
// Makes a sprite (usually a character's sprite child) follow a sorting map: every late frame
// its renderers take the sorting order or layer of the band it stands in, and the character
// reads its scale and speed factor from here. It follows the scene's map or one of its own.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Renderer;
class SortingGroup;
}  // namespace engine

namespace QV {

class SortingMap;

enum class DepthAxis { Y = 0, Z = 1 };
QV_ENUM_TABLE(DepthAxis, {DepthAxis::Y, "Y"}, {DepthAxis::Z, "Z"})

class FollowSortingMap : public engine::Behaviour {
public:
    // Stop following: set while an action locks the sorting.
    bool lockSorting = false;
    // Apply to every renderer below the object, else to its own.
    bool affectChildren = true;
    // Follow the scene's map; else customSortingMap.
    bool followSortingMap = true;
    engine::Ref<SortingMap> customSortingMap;
    // Keep each renderer's authored order as an offset.
    bool offsetOriginal = false;
    bool livePreview = false;
    engine::Vector3 originalPosition{0.0f};
    DepthAxis depthAxis = DepthAxis::Z;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::SortingGroup> sortingGroup;
    std::vector<int> offsets;
    int sortingOrder = 0;
    std::string sortingLayer;
    engine::Ref<SortingMap> sortingMap;
    int sharedDepth = 0;
    bool depthSet = false;

    void Awake() override;
    // Registered with the frame driver while enabled (which also updates the map followed).
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void LateUpdate() override;

    SortingMap* GetSortingMap() const;
    // None or the scene's map: follow the scene's map; another map becomes the own one.
    void SetSortingMap(SortingMap* map);
    void UpdateSortingMap();
    void SetOriginalDepth();
    void SetOriginalOffsets();
    // The rank among followers sharing a band: pushed that many separations along the depth
    // axis.
    void SetDepth(int depth);
    void LockSortingOrder(int order);
    void LockSortingLayer(const std::string& layer);
    // The map's scale here as a factor; 0 (no scaling) when no map scales.
    float GetLocalScale() const;
    // The map's scale here as a speed factor; 1 when no map changes speed.
    float GetLocalSpeed() const;
    // Both at once, from one reading of the map.
    void GetLocalScaleAndSpeed(float& scale, float& speed) const;
    // Writes the band's order or layer to the renderers.
    void UpdateRenderers();

    int SortingOrder() const { return sortingOrder; }
    const std::string& SortingLayer() const { return sortingLayer; }
    int SharedDepth() const { return sharedDepth; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(lockSorting);
        QV_FIELD(affectChildren);
        QV_FIELD(followSortingMap);
        QV_FIELD(customSortingMap);
        QV_FIELD(offsetOriginal);
        QV_FIELD(livePreview);
        QV_FIELD(offsets);
    }

private:
    bool HasTargets() const;
    void WriteOrder(engine::Renderer& renderer, size_t index) const;
    template <class F>
    void ForEachTarget(F&& f);

    engine::ScopedConnection initialiseConnection_;
};

}  // namespace QV
