#pragma once
// The engine of scenes that walk on the host's navigation-mesh agents: routes are the corners
// of the agent system's paths, with both ends moved onto the mesh when no path is found from
// where they lie.

#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshPath.h"
#include "qv/characters/navigation/NavigationEngine.h"

namespace QV {

class NavigationEngine_AgentNavigation : public NavigationEngine {
public:
    std::vector<engine::Vector3> GetPointsArray(const engine::Vector3& startPosition,
                                                const engine::Vector3& targetPosition,
                                                Char* _char = nullptr) override;
    using NavigationEngine::GetPointsArray;
    engine::Vector3 GetPointNear(const engine::Vector3& point, float minDistance,
                                 float maxDistance) override;
    void TurnOn(NavigationMesh* navMesh) override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NavigationEngine);
    }

private:
    // The nearest mesh point within growing radii below the limit, when there is one.
    static bool SampleNear(engine::Vector3& point, float limit);
    // The point of the baked meshes' boxes nearest the point (the point itself inside one),
    // and how far from there the farthest corner of any box lies; false without a mesh.
    static bool MeshBox(const engine::Vector3& point, engine::Vector3& from, float& reach);
    // Whether a mesh point found for the point lies within the limit of it.
    static bool WithinLimit(const engine::Vector3& found, const engine::Vector3& point,
                            float limit);

    engine::NavMeshPath path_;
};

}  // namespace QV
