#pragma once
// The agent size and the voxel grid a navigation mesh is baked with.

#include "engine/core/Reflect.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    // The highest step an agent walks up.
    float agentClimb = 0.4f;
    // The steepest walkable slope, degrees.
    float agentSlope = 45.0f;
    float voxelSize = 0.1f;
    float voxelHeight = 0.05f;
    // Islands of fewer cells than this (squared) are dropped.
    float minRegionArea = 8.0f;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(agentRadius);
        QV_FIELD(agentHeight);
        QV_FIELD(agentClimb);
        QV_FIELD(agentSlope);
        QV_FIELD(voxelSize);
        QV_FIELD(voxelHeight);
        QV_FIELD(minRegionArea);
    }
};

}  // namespace engine
