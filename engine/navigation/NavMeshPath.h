#pragma once
// A route over the navigation mesh: how far it got and its corner points, start to end.

#include <vector>

#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };
QV_ENUM_TABLE(NavMeshPathStatus, {NavMeshPathStatus::PathComplete, "PathComplete"},
              {NavMeshPathStatus::PathPartial, "PathPartial"},
              {NavMeshPathStatus::PathInvalid, "PathInvalid"})

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // Reused between searches, so a path kept by its owner stops allocating.
    std::vector<Vector3> corners;

    void ClearCorners() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
};

}  // namespace engine
