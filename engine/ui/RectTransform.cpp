/*
 * Lays out a rectangle relative to its parent's and keeps the Transform's local x and y in step
 * with it. Size is computed on demand from anchors, sizeDelta and the parent's size. Position is
 * held in anchoredPosition_, and SyncSelf reconciles it with the Transform, using written_ to
 * notice moves made there directly. Methods that need a world pose call Sync first, which does
 * this for the whole chain of ancestors.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Positive when b lies counterclockwise of a, zero when they are parallel.
float Cross(const Vector2& a, const Vector2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    const GameObject* g = gameObject();
    const GameObject* p = g ? g->parent() : nullptr;
    return p ? p->GetComponent<RectTransform>() : nullptr;
}

// Recurses up the parents. With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20,
// the width is 800 * 0.5 + 20 = 420.
Vector2 RectTransform::size() const {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2(0, 0);
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

// The pivot is the origin: a 100 by 40 rectangle with a centred pivot starts at (-50, -20).
Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::anchoredPosition() const {
    SyncSelf();
    return anchoredPosition_;
}

void RectTransform::anchoredPosition(const Vector2& value) {
    // Takes in any move made through the Transform first; otherwise the second SyncSelf would find
    // that move and overwrite the new value.
    SyncSelf();
    anchoredPosition_ = value;
    SyncSelf();
}

Vector2 RectTransform::offsetMin() const {
    SyncSelf();
    return anchoredPosition_ - sizeDelta * pivot;
}

// Moves the lower-left corner and leaves offsetMax where it was. With pivot 0.5, sizeDelta 100 and
// position 0, changing -50 to -30 gives size 80 and position 10, so the upper edge stays at 50.
void RectTransform::offsetMin(const Vector2& value) {
    const Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition_ += offset * (Vector2(1, 1) - pivot);
}

Vector2 RectTransform::offsetMax() const {
    SyncSelf();
    return anchoredPosition_ + sizeDelta * (Vector2(1, 1) - pivot);
}

void RectTransform::offsetMax(const Vector2& value) {
    const Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition_ += offset * pivot;
}

// Solves size() for sizeDelta: 420 in the example there gives back 420 - 400 = 20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = parentRect();
    const float parentSize = parent ? parent->size()[i] : 0.0f;
    sizeDelta[i] = value - parentSize * (anchorMax[i] - anchorMin[i]);
}

// The point in the parent's space from which anchoredPosition_ is measured. For a parent spanning
// -400 to 400, anchors 0 and 0.5 with pivot 0.5 give -400 + 800 * 0.25 = -200.
Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent) return {0, 0};
    const Rect pr = parent->rect();
    return pr.position() + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

// On the first call the stored position wins over the Transform's. Later, with reference 10 and
// position 5, written_ is 15; a Transform found at 22 makes the position 12. The Transform's z is
// kept.
void RectTransform::SyncSelf() const {
    Transform* t = transform();
    if (!t) return;
    const Vector3 local = t->localPosition();
    auto* self = const_cast<RectTransform*>(this);
    const Vector2 reference = AnchorReference();
    // Moved through the Transform since we last wrote it: that move wins.
    if (synced_ && Vector2(local.x, local.y) != written_)
        self->anchoredPosition_ = Vector2(local.x, local.y) - reference;
    const Vector2 target = anchoredPosition_ + reference;
    if (target != Vector2(local.x, local.y)) t->localPosition({target.x, target.y, local.z});
    written_ = target;
    synced_ = true;
}

void RectTransform::Sync() const {
    // Ancestors first: a child's reference point needs its parent's size only, but its world
    // pose needs every ancestor's Transform in place.
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

Vector3 RectTransform::localPosition() const {
    Sync();
    return transform() ? transform()->localPosition() : Vector3(0);
}

void RectTransform::localPosition(const Vector3& value) {
    Sync();
    anchoredPosition_ = Vector2(value.x, value.y) - AnchorReference();
    if (Transform* t = transform()) t->localPosition(value);
    // Recorded as our own write, so the next SyncSelf does not take it for an outside move.
    written_ = Vector2(value.x, value.y);
}

Vector3 RectTransform::position() const {
    Sync();
    return transform() ? transform()->position() : Vector3(0);
}

void RectTransform::position(const Vector3& value) {
    // Puts the ancestors in place, since the local position read back below depends on their
    // poses.
    Sync();
    Transform* t = transform();
    if (!t) return;
    t->position(value);
    const Vector3 local = t->localPosition();
    anchoredPosition_ = Vector2(local.x, local.y) - AnchorReference();
    written_ = Vector2(local.x, local.y);
}

// Goes round the perimeter from the lower left; ContainsScreenPoint relies on neighbours in the
// array sharing an edge.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Sync();
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (const Transform* t = transform()) {
        for (Vector3& c : corners) c = t->TransformPoint(c);
    }
    return corners;
}

std::array<Vector2, 4> RectTransform::GetScreenCorners(const Camera* camera) const {
    const std::array<Vector3, 4> world = GetWorldCorners();
    std::array<Vector2, 4> out{};
    for (size_t i = 0; i < 4; ++i) {
        // Without a camera, world x and y are taken as screen pixels.
        const Vector3 s = camera ? camera->WorldToScreenPoint(world[i]) : world[i];
        out[i] = {s.x, s.y};
    }
    return out;
}

bool RectTransform::ContainsScreenPoint(const Vector2& p, const Camera* camera) const {
    const std::array<Vector2, 4> c = GetScreenCorners(camera);
    // Inside a convex quad: on the same side of all four edges (either winding).
    bool positive = false;
    bool negative = false;
    for (size_t i = 0; i < 4; ++i) {
        const float side = Cross(c[(i + 1) % 4] - c[i], p - c[i]);
        if (side > 0) positive = true;
        if (side < 0) negative = true;
    }
    const Rect r = rect();
    // A point on an edge gives 0 and counts as inside. The size test is needed because a rectangle
    // of zero size gives 0 for all edges and would contain every point.
    return !(positive && negative) && r.width > 0 && r.height > 0;
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& p, const Camera* camera,
                                            Vector2& local) const {
    Sync();
    const Transform* t = transform();
    if (!t) return false;
    if (!camera) {
        const Vector3 l = t->InverseTransformPoint({p.x, p.y, t->position().z});
        local = {l.x, l.y};
        return true;
    }
    // Meets the ray with the rectangle's plane, then converts the hit to local space.
    const Ray ray = camera->ScreenPointToRay({p.x, p.y, 0});
    const Vector3 normal = t->rotation() * Vector3(0, 0, 1);
    const float denom = glm::dot(normal, ray.direction);
    // The ray runs almost parallel to the plane; local is left unchanged.
    if (std::abs(denom) < 1e-6f) return false;
    const float distance = glm::dot(t->position() - ray.origin, normal) / denom;
    const Vector3 l = t->InverseTransformPoint(ray.origin + ray.direction * distance);
    local = {l.x, l.y};
    return true;
}

}  // namespace engine
