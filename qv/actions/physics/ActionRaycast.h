/*
 * Describes a physics check whose inputs can come from entered values or from parameters. The
 * entered settings go through Reflect, while the runtime members hold what AssignValues worked out
 * for the next CheckCondition and are left out of it.
 */
#pragma once
// Casts a ray (or, with a radius, a sphere) and branches on whether it hits, writing the hit
// object and point into list parameters.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "qv/actionlists/ActionCheck.h"

namespace QV {

// AssignValues has to precede CheckCondition, since the runtime direction and distance start at
// zero.
class ActionRaycast : public ActionCheck {
public:
    enum class DirectionMode { FromOriginForward = 0, ToSetDestination = 1 };

    DirectionMode directionMode = DirectionMode::FromOriginForward;
    engine::Ref<engine::Transform> originTransform;
    int originConstantID = 0;
    int originParameterID = -1;
    // Read only when the origin parameter is a Vector3. It is normalised, so (2, 0, 0) and (1, 0,
    // 0) aim alike.
    engine::Vector3 direction{1.0f, 0.0f, 0.0f};
    int directionParameterID = -1;
    engine::Ref<engine::Transform> destinationTransform;
    int destinationTransformConstantID = 0;
    int destinationTransformParameterID = -1;
    // Not used when a destination is found, because the cast then ends at that destination.
    float distance = 10.0f;
    int distanceParameterID = -1;
    // In 3D, a value above 0 turns the ray into a sphere cast.
    float radius = 0.0f;
    int radiusParameterID = -1;
    // -1 has all its bits set, so by default the mask leaves no layer out.
    int layerMask = -1;
    // Seconds a debug ray stays drawn; 0 or less: none.
    float debugDrawDuration = 1.0f;
    int detectedGameObjectParameterID = -1;
    int detectedPositionParameterID = -1;

    engine::Vector3 runtimeOrigin{0.0f, 0.0f, 0.0f};
    engine::Vector3 runtimeDirection{0.0f, 0.0f, 0.0f};
    float runtimeDistance = 0.0f;
    // Set only in ToSetDestination mode; while it is empty the cast follows runtimeDirection.
    engine::Ref<engine::Transform> runtimeDestinationTransform;
    // Not owned.
    ActionParameter* detectedGameObjectParameter = nullptr;
    // Taken from the list given to AssignValues, so that list must still exist when a hit is
    // reported. Null when there is no matching Vector3 parameter.
    ActionParameter* detectedPositionParameter = nullptr;

    ActionCategory Category() const override { return ActionCategory::Physics; }
    std::string Title() const override { return "Raycast"; }
    std::string Description() const override {
        return "Performs a raycast or spherecast, and reacts according to whether or not "
               "something was hit.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(directionMode);
        QV_FIELD(originTransform);
        QV_FIELD(originConstantID);
        QV_FIELD(originParameterID);
        QV_FIELD(direction);
        QV_FIELD(directionParameterID);
        QV_FIELD(destinationTransform);
        QV_FIELD(destinationTransformConstantID);
        QV_FIELD(destinationTransformParameterID);
        QV_FIELD(distance);
        QV_FIELD(distanceParameterID);
        QV_FIELD(radius);
        QV_FIELD(radiusParameterID);
        QV_FIELD(layerMask);
        QV_FIELD(debugDrawDuration);
        QV_FIELD(detectedGameObjectParameterID);
        QV_FIELD(detectedPositionParameterID);
    }

private:
    // Either output may be absent; each is written independently of the other.
    void Report(engine::GameObject* hitObject, const engine::Vector3& point) const;
};

// Pairs each mode with its name, so a new mode needs an entry here as well.
QV_ENUM_TABLE(ActionRaycast::DirectionMode,
              {ActionRaycast::DirectionMode::FromOriginForward, "FromOriginForward"},
              {ActionRaycast::DirectionMode::ToSetDestination, "ToSetDestination"})

}  // namespace QV
