#pragma once

// The mesh-collider vertex walk as its passes are written: every vertex tested in every pass,
// passes until their count exceeds the vertex count. The engine's own walk skips work but must
// agree with it; the tests compare the two and the benchmark times them against each other.

#include <vector>

#include "qv/characters/navigation/NavigationEngine_meshCollider.h"

namespace qvtest {

inline std::vector<engine::Vector3> WrittenVertexWalk(QV::NavigationEngine_meshCollider& e,
                                                      const engine::Vector3& start,
                                                      const engine::Vector3& target, bool& failed) {
    using Engine = QV::NavigationEngine_meshCollider;
    std::vector<engine::Vector3> result{start};
    const std::vector<engine::Vector3> vertices = e.CreateVertexArray(e.GetNearestToMesh(target));
    std::vector<engine::Vector3> visited;
    failed = false;
    for (size_t passes = 0;;) {
        bool found = false;
        bool bestSees = false;
        float bestLength = 0.0f;
        engine::Vector3 best(0.0f);
        for (const engine::Vector3& v : vertices) {
            if (Engine::IsVertexImperfect(v, visited) || !e.IsLineClear(v, result.back(), false))
                continue;
            const float length = Engine::GetPathLength(result, v, target);
            const bool sees = e.IsLineClear(target, v, false);
            if (!sees) {
                if (bestSees || (found && !(length < bestLength))) continue;
            } else if (bestSees ? !(length < bestLength) : (found && bestLength <= length)) {
                continue;
            }
            best = v;
            bestLength = length;
            bestSees = sees;
            found = true;
        }
        if (found) {
            result.push_back(best);
            if (bestSees) return result;
            visited.push_back(best);
        }
        if (++passes > vertices.size()) {
            failed = true;
            return result;
        }
    }
}

}  // namespace qvtest
