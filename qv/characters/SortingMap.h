#pragma once
// Fakes depth on a 2D floor: bands (sorting areas) along the map's forward direction, each
// giving its followers a sorting order or layer, and optionally a scale in percent (growing or
// shrinking characters as they walk into the picture) and a speed factor.

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

namespace engine {
class Transform;
}

namespace QV {

class FollowSortingMap;

// What the areas give their followers.
enum class SortingMapType { SortingLayer = 0, OrderInLayer = 1 };
QV_ENUM_TABLE(SortingMapType, {SortingMapType::SortingLayer, "SortingLayer"},
              {SortingMapType::OrderInLayer, "OrderInLayer"})

enum class SortingMapScaleType { Linear = 0, AnimationCurve = 1 };
QV_ENUM_TABLE(SortingMapScaleType, {SortingMapScaleType::Linear, "Linear"},
              {SortingMapScaleType::AnimationCurve, "AnimationCurve"})

struct SortingArea {
    // Distance from the map's origin along its forward direction.
    float z = 0.0f;
    int order = 0;
    std::string layer;
    // Shown by the authoring tools.
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int scale = 100;
    std::string orderAsString;

    SortingArea() = default;
    SortingArea(float _z, int _order);
    // One further on than the previous one, with its scale.
    static SortingArea After(const SortingArea& previous);
    // Halfway between two.
    static SortingArea Between(const SortingArea& a, const SortingArea& b);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(z);
        QV_FIELD(order);
        QV_FIELD(layer);
        QV_FIELD(color);
        QV_FIELD(scale);
        QV_FIELD(orderAsString);
    }

private:
    static engine::Color RandomColor();
};

class SortingMap : public engine::Behaviour {
public:
    bool affectSorting = true;
    SortingMapType mapType = SortingMapType::OrderInLayer;
    // In increasing distance.
    std::vector<SortingArea> sortingAreas;
    bool affectScale = false;
    bool affectSpeed = true;
    int originScale = 100;
    SortingMapScaleType sortingMapScaleType = SortingMapScaleType::Linear;
    // Over 0 (the origin) to 1 (the last area).
    engine::AnimationCurve scalingAnimationCurve;

    engine::Transform* Transform() const;

    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    engine::Vector3 GetAreaPosition(int index) const;
    // Of a point along the map's forward direction from its origin (NaN without a direction).
    float GetDistance(const engine::Vector3& position) const { return Distance(position); }
    // In percent.
    float GetScale(const engine::Vector3& position) const;
    // Spreads the scales of the areas before the last evenly between origin and last.
    void SetInBetweenScales();
    // Spreads the followers that share an area apart in depth, lower on screen first.
    void UpdateSimilarFollowers();
    // Screen y through the main camera: negative when a is lower than b.
    static int SortByScreenPosition(const FollowSortingMap* a, const FollowSortingMap* b);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(affectSorting);
        QV_FIELD(mapType);
        QV_FIELD(sortingAreas);
        QV_FIELD(affectScale);
        QV_FIELD(affectSpeed);
        QV_FIELD(originScale);
        QV_FIELD(sortingMapScaleType);
        QV_FIELD(scalingAnimationCurve);
    }

private:
    // Distance of a point along the forward direction from the origin; NaN for a degenerate
    // direction.
    float Distance(const engine::Vector3& position) const;

    mutable engine::Ref<engine::Transform> _transform;
    // The origin and unit forward direction, worked out once a frame (maps do not move while
    // their followers read them).
    struct Frame {
        int frame = -1;
        engine::Vector3 origin{0.0f};
        engine::Vector3 forward{0.0f};
        bool degenerate = true;
    };
    const Frame& ThisFrame() const;
    // A follower's height through a camera's projection (0 without a camera).
    static float ProjectedY(const glm::mat4& worldToClip, const FollowSortingMap* follower,
                            bool haveCamera);
    mutable Frame frame_;
    // Reused every frame: the followers of one area with their screen heights.
    struct Ranked {
        float screenY;
        int order;
        FollowSortingMap* follower;
    };
    std::vector<Ranked> similar_;
};

}  // namespace QV
