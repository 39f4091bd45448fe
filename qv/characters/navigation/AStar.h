#pragma once
// A stand-alone grid search over one 2D collider, built when the component first becomes
// active. Nothing in the framework calls its search; scripts may.

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "qv/characters/navigation/Grid2D.h"
#include "qv/characters/navigation/Pathfinding.h"

namespace engine {
class Collider2D;
}

namespace QV {

class AStar : public engine::Behaviour {
public:
    engine::Ref<engine::Collider2D> navMesh;
    float cellWidth = 0.2f;

    void Start() override;

    float CellWidth() const { return cellWidth; }
    float CellHeight() const { return cellWidth; }
    Grid2D* Grid() const { return grid.get(); }
    std::vector<engine::Vector3> FindPath(const engine::Vector3& startPosition,
                                          const engine::Vector3& targetPosition);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(navMesh);
        QV_FIELD(cellWidth);
    }

private:
    Pathfinding pathfinding;
    std::unique_ptr<Grid2D> grid;
};

}  // namespace QV
