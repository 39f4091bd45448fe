#pragma once
// Moves the active player from the input state by the settings' movement method: a click
// becomes a path from the scene's navigation engine; direct, drag and first-person control
// steer the player every frame; straight-to-cursor walks toward the pointer while held.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class GameObject;
}

namespace QV {

class PlayerMovement : public engine::Behaviour {
public:
    // The layers a click ray may hit; the "Ignore Raycast" layer is removed at start.
    int pointClickLayerMask = -1;
    float destinationThresholdOverride = -1.0f;
    engine::Ref<engine::GameObject> clickPrefabInstance;
    bool doubleClickRan = false;
    float moveStraightToCursorUpdateTime = 0.0f;
    float moveStraightToCursorHoldTime = 0.0f;
    bool movingFromHold = false;
    engine::Vector2 lastFrameMoveKeys{0.0f, 0.0f};
    engine::Vector3 cameraAlignedInput{0.0f, 0.0f, 0.0f};

    void Start() override;

    // The per-frame step.
    void UpdatePlayerMovement();
    virtual bool EngineUIBlocksClick() const;
    // The world point under a screen position, or none when nothing is hit.
    std::optional<engine::Vector3> ClickPoint(const engine::Vector2& screenPosition,
                                              bool onNavMesh = false) const;
    // Shows the click marker there.
    void ShowClick(const engine::Vector3& clickPoint);
    // Sends the player along the points.
    void PointMovePlayer(std::vector<engine::Vector3> pointArray, bool run);

    float DestinationThreshold() const;
    void DestinationThreshold(float value) { destinationThresholdOverride = value; }
    engine::GameObject* ClickPrefabInstance() const { return clickPrefabInstance.get(); }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(pointClickLayerMask);
        QV_FIELD(destinationThresholdOverride);
    }

private:
    void UpdateMoveStraightToCursorTime();
    void PointControlPlayer();
    bool RaycastNavMesh(const engine::Vector2& mousePosition, bool run);
    bool SearchForNavMesh2D(const engine::Vector2& mousePosition, const engine::Vector2& direction,
                            bool run);
    bool ProcessHit(const engine::Vector3& hitPoint, const engine::GameObject* hitObject, bool run);
    bool ClosestNavMeshPoint2D(bool run);
    void WalkableClickRange(const engine::Vector2& pointer, bool run);
    std::optional<engine::Vector3> GetStraightToCursorClickPoint() const;
    void MoveStraightToCursor();
    void HoldEndRule();
    void DirectControlPlayer(bool isFirstPerson, const engine::Vector2& moveKeys);
    void DirectControlPlayerPath(const engine::Vector2& moveKeys);
    void DragPlayer(bool doRotation, const engine::Vector2& moveKeys);
    void DragPlayerTouch(const engine::Vector2& moveKeys);
    void DragPlayerLook();
    void FirstPersonControlPlayer();
    void DecelerateIfMoving(bool onlyWithoutPath);
    bool ResolveRun(bool run) const;
    // The world point of a screen position in 2D navigation (perspective: at the player's depth).
    engine::Vector3 ScreenToWorld2D(const engine::Vector2& screenPosition) const;
};

}  // namespace QV
