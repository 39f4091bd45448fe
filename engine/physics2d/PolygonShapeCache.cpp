#include "engine/physics2d/PolygonShapeCache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {
constexpr int kMaxBands = 64;
}  // namespace

void PolygonShapeCache::Update(const Transform& transform, Vector2 offset,
                               const std::vector<std::vector<Vector2>>& paths, unsigned version) {
    if (valid_ && version == version_ && offset == offset_ && placedBy_ == &transform &&
        placedAt_ == transform.worldStamp()) {
        return;
    }
    const glm::mat4 matrix = transform.localToWorldMatrix();
    placedBy_ = &transform;
    placedAt_ = transform.worldStamp();
    Update(matrix, offset, paths, version);
}

void PolygonShapeCache::Update(const glm::mat4& localToWorld, Vector2 offset,
                               const std::vector<std::vector<Vector2>>& paths, unsigned version) {
    if (valid_ && version == version_ && offset == offset_ && localToWorld == matrix_) return;
    valid_ = true;
    matrix_ = localToWorld;
    offset_ = offset;
    version_ = version;
    points_.clear();
    ends_.clear();
    next_.clear();
    for (const auto& path : paths) {
        const int begin = static_cast<int>(points_.size());
        for (const Vector2& p : path) {
            const glm::vec4 w =
                localToWorld * glm::vec4(p.x + offset.x, p.y + offset.y, 0.0f, 1.0f);
            points_.emplace_back(w.x, w.y);
        }
        const int end = static_cast<int>(points_.size());
        ends_.push_back(end);
        for (int i = begin; i < end; ++i) {
            next_.push_back(end - begin >= 2 ? (i + 1 < end ? i + 1 : begin) : -1);
        }
    }
    if (points_.empty()) {
        bounds_ = Bounds();
    } else {
        Vector2 lo = points_.front();
        Vector2 hi = points_.front();
        for (const Vector2& p : points_) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        const float z = localToWorld[3][2];
        bounds_.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    }
    BuildBands();
}

int PolygonShapeCache::BandOf(float y) const {
    const int band = static_cast<int>(std::floor((y - minY_) / bandHeight_));
    return std::clamp(band, 0, bandCount_ - 1);
}

void PolygonShapeCache::BuildBands() {
    int edges = 0;
    for (int n : next_) edges += n >= 0 ? 1 : 0;
    bandCount_ = std::clamp(edges / 2, 1, kMaxBands);
    minY_ = bounds_.min().y;
    const float height = bounds_.size().y;
    bandHeight_ = height > 0.0f ? height / static_cast<float>(bandCount_) : 1.0f;
    bandStart_.assign(static_cast<size_t>(bandCount_) + 1, 0);
    for (int i = 0; i < static_cast<int>(next_.size()); ++i) {
        if (next_[i] < 0) continue;
        const float a = points_[i].y;
        const float b = points_[next_[i]].y;
        for (int k = BandOf(std::min(a, b)); k <= BandOf(std::max(a, b)); ++k) ++bandStart_[k + 1];
    }
    for (int k = 0; k < bandCount_; ++k) bandStart_[k + 1] += bandStart_[k];
    bandEdges_.resize(static_cast<size_t>(bandStart_[bandCount_]));
    std::vector<int>& fill = bandFill_;
    fill.assign(bandStart_.begin(), bandStart_.end() - 1);
    for (int i = 0; i < static_cast<int>(next_.size()); ++i) {
        if (next_[i] < 0) continue;
        const float a = points_[i].y;
        const float b = points_[next_[i]].y;
        for (int k = BandOf(std::min(a, b)); k <= BandOf(std::max(a, b)); ++k) {
            bandEdges_[fill[k]++] = i;
        }
    }
}

bool PolygonShapeCache::Inside(Vector2 point) const {
    if (points_.empty()) return false;
    const Vector3 lo = bounds_.min();
    const Vector3 hi = bounds_.max();
    if (point.x < lo.x || point.x > hi.x || point.y < lo.y || point.y > hi.y) return false;
    const int k = BandOf(point.y);
    bool inside = false;
    for (int e = bandStart_[k]; e < bandStart_[k + 1]; ++e) {
        const int i = bandEdges_[e];
        if (LoopGeometry::CrossesToTheRight(points_[i], points_[next_[i]], point)) inside = !inside;
    }
    return inside;
}

bool PolygonShapeCache::OutlineWithin(Vector2 point, float radius) const {
    if (points_.empty()) return false;
    const Vector3 lo = bounds_.min();
    const Vector3 hi = bounds_.max();
    if (point.x < lo.x - radius || point.x > hi.x + radius || point.y < lo.y - radius ||
        point.y > hi.y + radius) {
        return false;
    }
    const float r2 = radius * radius;
    const int last = BandOf(point.y + radius);
    for (int k = BandOf(point.y - radius); k <= last; ++k) {
        for (int e = bandStart_[k]; e < bandStart_[k + 1]; ++e) {
            const int i = bandEdges_[e];
            const Vector2 d =
                LoopGeometry::NearestOnSegment(points_[i], points_[next_[i]], point) - point;
            if (glm::dot(d, d) <= r2) return true;
        }
    }
    return false;
}

}  // namespace engine
