#include "engine/physics2d/Collider2DIndex.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_dynamic_tree.h>

#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

b2AABB Box(Vector2 lo, Vector2 hi) {
    b2AABB box;
    box.lowerBound.Set(lo.x, lo.y);
    box.upperBound.Set(hi.x, hi.y);
    return box;
}

// Gathers the slots of the tree's leaves that a query meets.
struct Gather {
    const std::vector<int>* slotOfProxy;
    std::vector<int>* found;
    bool QueryCallback(int32 proxy) {
        found->push_back((*slotOfProxy)[static_cast<std::size_t>(proxy)]);
        return true;
    }
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        found->push_back((*slotOfProxy)[static_cast<std::size_t>(proxy)]);
        return input.maxFraction;
    }
};

}  // namespace

Collider2DIndex::Collider2DIndex() : tree_(std::make_unique<b2DynamicTree>()) {}
Collider2DIndex::~Collider2DIndex() = default;

void Collider2DIndex::Listed() {
    entries_.emplace_back();
    stale_ = true;
}

void Collider2DIndex::Unlisted(std::size_t slot) {
    if (slot < entries_.size()) Drop(entries_[slot]);
    stale_ = true;
}

void Collider2DIndex::Moved(std::size_t from, std::size_t to) {
    if (from >= entries_.size() || to >= entries_.size()) return;
    Drop(entries_[to]);
    entries_[to] = entries_[from];
    entries_[from] = Entry();
    if (entries_[to].proxy >= 0) slotOfProxy_[static_cast<std::size_t>(entries_[to].proxy)] = static_cast<int>(to);
    stale_ = true;
}

void Collider2DIndex::Resized(std::size_t size) {
    for (std::size_t i = size; i < entries_.size(); ++i) Drop(entries_[i]);
    entries_.resize(size);
    stale_ = true;
}

void Collider2DIndex::Drop(Entry& e) {
    if (e.proxy >= 0) tree_->DestroyProxy(e.proxy);
    e = Entry();
}

bool Collider2DIndex::Current(const Entry& e, const Collider2D& c) const {
    return (e.proxy >= 0 || e.loose) && e.transform == c.transform() &&
           e.stamp == c.transform()->worldStamp() && e.key == c.shapeKey();
}

void Collider2DIndex::Refresh(Entry& e, const Collider2D& c, int slot) {
    const Transform* t = c.transform();
    const Bounds b = c.bounds();
    e.transform = t;
    // Making the box read the transform's matrix, so its stamp now stands for that matrix.
    t->localToWorldMatrix();
    e.stamp = t->worldStamp();
    e.key = c.shapeKey();
    e.lo = Vector2(b.min());
    e.hi = Vector2(b.max());
    e.loose = !Finite(e.lo) || !Finite(e.hi);
    if (e.loose) {
        if (e.proxy >= 0) tree_->DestroyProxy(e.proxy);
        e.proxy = -1;
        return;
    }
    if (e.proxy < 0) {
        e.proxy = tree_->CreateProxy(Box(e.lo, e.hi), nullptr);
        if (slotOfProxy_.size() <= static_cast<std::size_t>(e.proxy))
            slotOfProxy_.resize(static_cast<std::size_t>(e.proxy) + 1, -1);
        slotOfProxy_[static_cast<std::size_t>(e.proxy)] = slot;
    } else {
        tree_->MoveProxy(e.proxy, Box(e.lo, e.hi), b2Vec2(0.0f, 0.0f));
    }
}

void Collider2DIndex::Sync(const std::vector<Ref<Collider2D>>& colliders) {
    const int frame = Time::frameCount();
    if (!stale_ && seenChanges_ == Transform::worldChanges() && seenFrame_ == frame) return;
    loose_.clear();
    bool any = false;
    for (std::size_t slot = 0; slot < entries_.size() && slot < colliders.size(); ++slot) {
        Entry& e = entries_[slot];
        const Collider2D* c = colliders[slot].get();
        if (!c) {
            if (e.proxy >= 0 || e.loose) Drop(e);
            continue;
        }
        if (!Current(e, *c)) Refresh(e, *c, static_cast<int>(slot));
        if (e.loose) {
            loose_.push_back(static_cast<int>(slot));
            continue;
        }
        worldLo_ = any ? glm::min(worldLo_, e.lo) : e.lo;
        worldHi_ = any ? glm::max(worldHi_, e.hi) : e.hi;
        any = true;
    }
    if (!any) worldLo_ = worldHi_ = Vector2(0.0f);
    stale_ = false;
    seenChanges_ = Transform::worldChanges();
    seenFrame_ = frame;
}

void Collider2DIndex::Finish() {
    found_.insert(found_.end(), loose_.begin(), loose_.end());
    std::sort(found_.begin(), found_.end());
}

const std::vector<int>& Collider2DIndex::Near(const std::vector<Ref<Collider2D>>& colliders,
                                              Vector2 lo, Vector2 hi) {
    Sync(colliders);
    found_.clear();
    Gather gather{&slotOfProxy_, &found_};
    tree_->Query(&gather, Box(lo, hi));
    Finish();
    return found_;
}

const std::vector<int>& Collider2DIndex::Along(const std::vector<Ref<Collider2D>>& colliders,
                                               Vector2 origin, Vector2 unit, float length) {
    Sync(colliders);
    // Nothing lies past the far corner of the world box, so an endless ray stops there.
    const Vector2 far = glm::max(glm::abs(worldLo_ - origin), glm::abs(worldHi_ - origin));
    const float reach = std::min(length, glm::length(far) + 1.0f);
    // The tree's own test of a ray against its boxes rounds at the scale of the coordinates;
    // far out its margin would not cover that, so such a ray asks for the boxes its own box
    // meets instead.
    const Vector2 tip = origin + unit * reach;
    const bool near = std::max({std::fabs(origin.x), std::fabs(origin.y), std::fabs(tip.x),
                                std::fabs(tip.y)}) < 1e4f;
    if (!Finite(origin) || !Finite(unit) || !(reach > 1e-3f) || !std::isfinite(reach) || !near) {
        // A ray the tree cannot take (too short, too far out, or not finite): every box it
        // may touch.
        const Vector2 end = origin + unit * (std::isfinite(reach) ? std::max(reach, 0.0f) : 0.0f);
        if (!Finite(origin) || !Finite(end)) {
            found_.clear();
            for (std::size_t slot = 0; slot < colliders.size(); ++slot) {
                if (colliders[slot]) found_.push_back(static_cast<int>(slot));
            }
            return found_;
        }
        const Vector2 margin(1e-3f + 1e-4f * glm::length(far));
        return Near(colliders, glm::min(origin, end) - margin, glm::max(origin, end) + margin);
    }
    found_.clear();
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(tip.x, tip.y);
    input.maxFraction = 1.0f;
    Gather gather{&slotOfProxy_, &found_};
    tree_->RayCast(&gather, input);
    Finish();
    return found_;
}

}  // namespace engine
