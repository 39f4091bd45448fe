/*
 * Measures how far a point lies along the map's forward direction, turns that into a drawing
 * scale, and ranks followers that share an area by their height on screen. GetDistance and
 * GetScale both go through Distance, which reads the origin and unit direction that ThisFrame
 * keeps for the current frame. UpdateSimilarFollowers finds its followers through the StateHandler
 * with which the map registers. GetScale treats the last area as the farthest, so sortingAreas has
 * to stay in increasing z.
 */
#include "qv/characters/SortingMap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

engine::Color SortingArea::RandomColor() {
    const float r = engine::Random::Range(0.0f, 1.0f);
    const float g = engine::Random::Range(0.0f, 1.0f);
    const float b = engine::Random::Range(0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

SortingArea::SortingArea(float _z, int _order) : z(_z), order(_order) {
    color = RandomColor();
}

SortingArea SortingArea::After(const SortingArea& previous) {
    SortingArea area(previous.z + 1.0f, previous.order + 1);
    area.scale = previous.scale;
    return area;
}

// Order and scale are halved as integers: orders 1 and 4 give 2, scales 50 and 75 give 62.
SortingArea SortingArea::Between(const SortingArea& a, const SortingArea& b) {
    SortingArea area((a.z + b.z) / 2.0f, (a.order + b.order) / 2);
    area.scale = (a.scale + b.scale) / 2;
    return area;
}

engine::Transform* SortingMap::Transform() const {
    if (!_transform) _transform = transform();
    return _transform.get();
}

void SortingMap::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

// OnEnable does nothing when there is no handler yet; this second attempt covers that case.
void SortingMap::Start() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void SortingMap::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

engine::Vector3 SortingMap::GetAreaPosition(int index) const {
    if (index < 0 || index >= static_cast<int>(sortingAreas.size())) return Transform()->position();
    return Transform()->position() +
           Transform()->forward() * sortingAreas[static_cast<size_t>(index)].z;
}

// The first call in a frame works the values out and later calls reuse them, so a move of the map
// in between is not seen until the frame count changes.
const SortingMap::Frame& SortingMap::ThisFrame() const {
    const int now = engine::Time::frameCount();
    if (frame_.frame != now) {
        frame_.frame = now;
        frame_.origin = Transform()->position();
        const engine::Vector3 forward = Transform()->forward();
        const float length = glm::length(forward);
        // The negated test also catches a NaN length. The direction is then stored undivided, and
        // Distance checks the flag before using it.
        frame_.degenerate = !(length > 0.0f);
        frame_.forward = frame_.degenerate ? forward : forward / length;
    }
    return frame_;
}

// Signed, so points behind the origin come out negative, and sideways offsets do not count: from a
// zero origin facing (0, 0, 1), the point (3, 1, 5) is at 5.
float SortingMap::Distance(const engine::Vector3& position) const {
    const Frame& f = ThisFrame();
    if (f.degenerate) return std::nanf("");
    return glm::dot(position - f.origin, f.forward);
}

// The linear mode treats the origin as an area at z 0 with originScale. With originScale 100 and
// areas at z 2, scale 80, and z 6, scale 40, a distance of 4 is halfway through the second gap,
// giving 80 + 0.5 * (40 - 80) = 60.
float SortingMap::GetScale(const engine::Vector3& position) const {
    if (sortingAreas.empty()) return static_cast<float>(originScale);
    const bool curve = sortingMapScaleType == SortingMapScaleType::AnimationCurve;
    // NaN when the map has no direction. The negated comparison below is true for NaN as well as
    // for negative distances, so neither reaches the blending.
    const float d = Distance(position);
    const float last = sortingAreas.back().z;
    auto curveScale = [this](float t) {
        // The curve holds fractions, so 0.5 becomes 50 percent; the floor of 1 keeps the scale
        // above zero.
        return std::max(scalingAnimationCurve.Evaluate(t) * 100.0f, 1.0f);
    };
    // Behind the origin (or no direction to measure along).
    if (!(d >= 0.0f)) return curve ? curveScale(0.0f) : static_cast<float>(originScale);
    // At or beyond the last area's plane.
    if (d >= last) return curve ? curveScale(1.0f) : static_cast<float>(sortingAreas.back().scale);
    if (curve) return curveScale(d / last);
    float previousZ = 0.0f;
    float previousScale = static_cast<float>(originScale);
    for (const SortingArea& area : sortingAreas) {
        if (d < area.z) {
            const float span = area.z - previousZ;
            const float t = span > 0.0f ? (d - previousZ) / span : 1.0f;
            return previousScale + t * (static_cast<float>(area.scale) - previousScale);
        }
        previousZ = area.z;
        previousScale = static_cast<float>(area.scale);
    }
    return 1.0f;
}

// Each share follows the area's z, not its index. With originScale 100 and a last area at z 10,
// scale 50, an area at z 4 gets 0.4 * (50 - 100) + 100 = 80.
void SortingMap::SetInBetweenScales() {
    if (sortingAreas.size() < 2) return;
    const SortingArea& last = sortingAreas.back();
    if (last.z == 0.0f) return;
    for (size_t i = 0; i + 1 < sortingAreas.size(); ++i) {
        const float scale =
            sortingAreas[i].z / last.z * static_cast<float>(last.scale - originScale) +
            static_cast<float>(originScale);
        sortingAreas[i].scale = static_cast<int>(std::trunc(scale));
    }
}

float SortingMap::ProjectedY(const glm::mat4& worldToClip, const FollowSortingMap* follower,
                             bool haveCamera) {
    if (!haveCamera) return 0.0f;
    const glm::vec4 clip = worldToClip * glm::vec4(follower->transform()->position(), 1.0f);
    // As the camera's own viewport conversion: a point in its plane counts as the centre.
    return std::abs(clip.w) > 1e-20f ? clip.y / clip.w : 0.0f;
}

int SortingMap::SortByScreenPosition(const FollowSortingMap* a, const FollowSortingMap* b) {
    const engine::Camera* camera = KickStarter::CameraMain();
    if (!camera || !a || !b) return 0;
    const float ya = camera->WorldToScreenPoint(a->transform()->position()).y;
    const float yb = camera->WorldToScreenPoint(b->transform()->position()).y;
    return ya < yb ? -1 : ya > yb ? 1 : 0;
}

// Without a scene, a handler or a positive separation distance nothing is touched, so earlier
// depths stay as they were.
void SortingMap::UpdateSimilarFollowers() {
    const SceneSettings* scene = KickStarter::sceneSettings();
    StateHandler* handler = KickStarter::stateHandler();
    if (!scene || !handler || !(scene->sharedLayerSeparationDistance > 0.0f)) return;
    const engine::Camera* camera = KickStarter::CameraMain();
    glm::mat4 worldToClip(1.0f);
    bool haveProjection = false;
    const bool byLayer = mapType == SortingMapType::SortingLayer;
    // Room for every follower at once, so a band that fills up later does not allocate.
    const size_t followers = static_cast<size_t>(handler->FollowSortingMapSet().Count());
    if (similar_.capacity() < followers) similar_.reserve(followers);
    for (const SortingArea& area : sortingAreas) {
        similar_.clear();
        int order = 0;
        handler->FollowSortingMapSet().ForEach([&](FollowSortingMap* follower) {
            if (follower->GetSortingMap() != this) return;
            if (byLayer ? follower->SortingLayer() != area.layer
                        : follower->SortingOrder() != area.order) {
                return;
            }
            similar_.push_back({0.0f, order++, follower});
        });
        if (similar_.size() > 1) {
            // Only followers that share a band need their height on screen; the camera's
            // projection is taken once (screen y rises with the projected y).
            if (camera && !haveProjection) {
                worldToClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
                haveProjection = true;
            }
            for (Ranked& r : similar_) r.screenY = ProjectedY(worldToClip, r.follower, haveProjection);
            // std::sort may reorder equal elements, so the visit number breaks ties and followers
            // at the same height get a repeatable order.
            std::sort(similar_.begin(), similar_.end(), [](const Ranked& a, const Ranked& b) {
                return a.screenY != b.screenY ? a.screenY < b.screenY : a.order < b.order;
            });
        }
        // Heights of 0.3, -0.5 and 0.1 give depths 2, 0 and 1; a lone follower gets 0.
        for (size_t i = 0; i < similar_.size(); ++i)
            similar_[i].follower->SetDepth(static_cast<int>(i));
    }
}

}  // namespace QV
