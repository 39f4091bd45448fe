/*
 * Resolves where a cast starts and points, performs it in 2D or 3D, and reports what it hit.
 * AssignValues must run first: it fills the runtime fields and the output parameters that
 * CheckCondition relies on. CheckCondition then picks the direction and length, casts, and passes
 * a hit to Report, which writes the results out.
 */
#include "qv/actions/physics/ActionRaycast.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Debug.h"
#include "qv/characters/Marker.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

namespace {

// Lengths up to 0.00001 give a zero vector, which avoids dividing by almost nothing. (0, 3, 4) has
// length 5 and becomes (0, 0.6, 0.8).
engine::Vector3 Normalised(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? engine::Vector3(0.0f, 0.0f, 0.0f) : v / length;
}

// A marker in a native 2D scene points along its up axis, the way it faces on screen.
engine::Vector3 OriginDirection(const engine::Transform& origin) {
    if (origin.gameObject()->GetComponent<Marker>() && SceneSettings::IsNative2D()) {
        return origin.up();
    }
    return origin.forward();
}

}  // namespace

void ActionRaycast::AssignValues(std::vector<ActionParameter>* parameters) {
    const ActionParameter* originParameter = GetParameterWithID(parameters, originParameterID);
    // A bare position has no facing, so this case takes its direction from the direction field or
    // its parameter. A transform origin supplies its own direction instead.
    if (originParameter && originParameter->parameterType == ParameterType::Vector3) {
        runtimeOrigin = originParameter->vector3Value;
        runtimeDirection = Normalised(AssignVector3(parameters, directionParameterID, direction));
    } else {
        const engine::Transform* origin = AssignFile<engine::Transform>(
            parameters, originParameterID, originConstantID, originTransform.get());
        runtimeOrigin = origin ? origin->position() : engine::Vector3(0.0f, 0.0f, 0.0f);
        // Without an origin transform the cast starts at the world origin and runs along positive
        // z.
        runtimeDirection = origin ? OriginDirection(*origin) : engine::Vector3(0.0f, 0.0f, 1.0f);
    }
    runtimeDistance = AssignFloat(parameters, distanceParameterID, distance);
    radius = AssignFloat(parameters, radiusParameterID, radius);
    detectedGameObjectParameter = GetParameterWithID(parameters, detectedGameObjectParameterID);
    // A parameter of the wrong type is dropped here, so Report needs no more than a null check
    // before it writes.
    if (detectedGameObjectParameter &&
        detectedGameObjectParameter->parameterType != ParameterType::GameObject) {
        detectedGameObjectParameter = nullptr;
    }
    detectedPositionParameter = GetParameterWithID(parameters, detectedPositionParameterID);
    if (detectedPositionParameter &&
        detectedPositionParameter->parameterType != ParameterType::Vector3) {
        detectedPositionParameter = nullptr;
    }
    // Cleared on each call because CheckCondition takes a set destination, not directionMode, as
    // its cue to aim at one. A destination left from an earlier run would otherwise still steer
    // the cast.
    runtimeDestinationTransform = nullptr;
    if (directionMode == DirectionMode::ToSetDestination) {
        runtimeDestinationTransform = AssignFile<engine::Transform>(
            parameters, destinationTransformParameterID, destinationTransformConstantID,
            destinationTransform.get());
    }
}

void ActionRaycast::Report(engine::GameObject* hitObject, const engine::Vector3& point) const {
    if (detectedGameObjectParameter) detectedGameObjectParameter->SetValue(hitObject);
    if (detectedPositionParameter) detectedPositionParameter->SetValue(point);
}

bool ActionRaycast::CheckCondition() {
    engine::Vector3 castDirection = runtimeDirection;
    float length = runtimeDistance;
    // A destination replaces both direction and length, so runtimeDistance no longer counts. From
    // (0, 0, 0) to (0, 3, 4) the cast runs along (0, 0.6, 0.8) for 5 units and stops at the
    // destination.
    if (const engine::Transform* destination = runtimeDestinationTransform.get()) {
        const engine::Vector3 offset = destination->position() - runtimeOrigin;
        castDirection = Normalised(offset);
        length = glm::length(offset);
    }
    if (debugDrawDuration > 0.0f) {
        engine::Debug::DrawRay(runtimeOrigin, castDirection * length, engine::Color::red(),
                               debugDrawDuration);
    }
    // The 2D cast drops z from the origin and direction, takes no radius, and reports its point
    // with z = 0.
    if (SceneSettings::IsNative2D()) {
        const engine::RaycastHit2D hit = EngineVersionHandler::Perform2DRaycast(
            engine::Vector2(runtimeOrigin.x, runtimeOrigin.y),
            engine::Vector2(castDirection.x, castDirection.y), length, layerMask);
        if (!hit) return false;
        Report(hit.collider->gameObject(), engine::Vector3(hit.point.x, hit.point.y, 0.0f));
        return true;
    }
    const auto hit =
        radius <= 0.0f
            ? engine::Physics::Raycast(engine::Ray{runtimeOrigin, castDirection}, length, layerMask)
            : engine::Physics::SphereCast(runtimeOrigin, radius, castDirection, length, layerMask);
    // On a miss Report is not called, so the output parameters keep the values they had before.
    if (!hit || !hit->collider) return false;
    Report(hit->collider->gameObject(), hit->point);
    return true;
}

}  // namespace QV
