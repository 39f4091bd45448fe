#pragma once
// A scene's walkable surface for navigation-mesh agents: it bakes a navigation mesh, when the
// scene has loaded (or when first asked), from the meshes and box colliders of the objects on
// its layers. Several surfaces may be live; searches take the first that answers.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace engine {

class NavMeshData;
struct NavMeshSolid;

class NavMeshSurface : public Behaviour {
public:
    NavMeshSurface();
    ~NavMeshSurface() override;

    // The layers whose geometry is baked (all by default).
    int layerMask = -1;
    NavMeshBuildSettings buildSettings;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Bakes again from the scene as it stands; false (with a warning) when nothing walkable
    // comes out.
    bool BuildNavMesh();
    // The baked mesh, baking it first when needed; none when baking failed.
    NavMeshData* Data();
    // The live surfaces, in the order they were enabled.
    static const std::vector<Ref<NavMeshSurface>>& All();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(layerMask);
        QV_FIELD(buildSettings);
    }

private:
    void CollectGeometry(std::vector<Vector3>& vertices, std::vector<int>& triangles,
                         std::vector<NavMeshSolid>& solids) const;

    std::unique_ptr<NavMeshData> data_;
    bool baked_ = false;
};

}  // namespace engine
