#pragma once
// The walkable area that the framework's own navigation engines search: the 2D polygon
// colliders (or the 3D mesh collider) of its object, with holes that can be cut at run time.
// One mesh at a time is the scene's active one.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "qv/characters/NavMeshBase.h"

namespace engine {
class Collider2D;
class PolygonCollider2D;
}  // namespace engine

namespace QV {

enum class CharacterEvasion { None = 0, OnlyStationaryCharacters = 1, AllCharacters = 2 };
QV_ENUM_TABLE(CharacterEvasion, {CharacterEvasion::None, "None"},
              {CharacterEvasion::OnlyStationaryCharacters, "OnlyStationaryCharacters"},
              {CharacterEvasion::AllCharacters, "AllCharacters"})

enum class CharacterEvasionPoints { Four = 0, Eight = 1, Sixteen = 2 };
QV_ENUM_TABLE(CharacterEvasionPoints, {CharacterEvasionPoints::Four, "Four"},
              {CharacterEvasionPoints::Eight, "Eight"},
              {CharacterEvasionPoints::Sixteen, "Sixteen"})

class NavigationMesh : public NavMeshBase {
public:
    std::vector<engine::Ref<engine::PolygonCollider2D>> polygonColliderHoles;
    CharacterEvasion characterEvasion = CharacterEvasion::OnlyStationaryCharacters;
    CharacterEvasionPoints characterEvasionPoints = CharacterEvasionPoints::Four;
    float characterEvasionYScale = 1.0f;
    float accuracy = 1.0f;
    engine::Color gizmoColour = engine::Color::white();
    engine::Vector3 upDirection{0.0f, 1.0f, 0.0f};

    void Awake() override;

    // Hands the mesh to the scene's navigation engine as the walkable area.
    void TurnOn();
    // Moves it to the layer the searches do not see.
    void TurnOff();
    void AddHole(engine::PolygonCollider2D* newHole);
    void RemoveHole(engine::PolygonCollider2D* oldHole);
    void ResetHoles();

    const engine::Vector3& UpDirection() const { return upDirection; }
    void UpDirection(const engine::Vector3& value) { upDirection = value; }
    // The object's polygon colliders and all its 2D colliders, fetched on first use.
    const std::vector<engine::PolygonCollider2D*>& PolygonCollider2Ds();
    const std::vector<engine::Collider2D*>& Collider2Ds();
    // How many paths the first polygon collider had before any hole was added (1 without one).
    int OriginalPathCount();
    // The same for the polygon collider at the index (holes are added to each collider's own
    // paths, so each keeps its own count).
    int OriginalPathCount(int colliderIndex);

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(NavMeshBase);
        QV_FIELD(polygonColliderHoles);
        QV_FIELD(characterEvasion);
        QV_FIELD(characterEvasionPoints);
        QV_FIELD(characterEvasionYScale);
        QV_FIELD(accuracy);
        QV_FIELD(gizmoColour);
        QV_FIELD(upDirection);
    }

private:
    void RecordOriginalPathCounts();

    bool fetched_ = false;
    std::vector<engine::PolygonCollider2D*> polygonCollider2Ds;
    std::vector<engine::Collider2D*> collider2Ds;
    int originalPathCount = -1;
    std::vector<int> originalPathCounts;
};

}  // namespace QV
