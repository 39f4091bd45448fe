#pragma once
// The base of the scene's navigation engines: a data object that turns a start and a
// destination into the waypoints that follow the start, and answers a few related queries.
// Engines are made by class name from a closed list: the built-in ones register under
// "NavigationEngine_" + the method's name, custom ones under their own.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/math/MathTypes.h"

namespace QV {

class Char;
class NavigationMesh;

class NavigationEngine : public engine::ScriptableObject {
public:
    bool is2D = false;
    std::vector<engine::Vector3> vertexData;

    // The engine registered under the class name, or none (nothing is logged).
    static std::unique_ptr<NavigationEngine> Create(std::string_view className);

    virtual void OnReset(NavigationMesh* navMesh);
    // The waypoints after the start, the last being the destination or the reachable point put
    // in its place; empty when the engine finds no route. The character is the one that moves.
    virtual std::vector<engine::Vector3> GetPointsArray(const engine::Vector3& startPosition,
                                                        const engine::Vector3& targetPosition,
                                                        Char* _char = nullptr);
    virtual engine::Vector3 GetPointNear(const engine::Vector3& point, float minDistance,
                                         float maxDistance);
    virtual std::string GetPrefabName() const;
    virtual void TurnOn(NavigationMesh* navMesh);
    virtual void ResetHoles(NavigationMesh* navMesh);
    virtual void SceneSettingsGUI();
    virtual bool RequiresNavMeshGameObject() const;

    // A route through several targets in turn, without repeated points.
    std::vector<engine::Vector3> GetPointsArray(const engine::Vector3& startPosition,
                                                const std::vector<engine::Vector3>& targetPositions,
                                                Char* _char = nullptr);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(is2D);
    }
};

}  // namespace QV
