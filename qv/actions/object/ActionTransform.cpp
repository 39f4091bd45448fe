/*
 * Works out a target vector and hands it to a Moveable, which carries out the change. AssignValues
 * resolves the inputs, StartMove gets the target from Aim or from the marker, and Run and Skip
 * both go through StartMove, Skip with a time of 0. While waiting, Run is called repeatedly and
 * asks the Moveable whether it is still moving. A normal run of a By change stores its target, so
 * that a later skip ends at the same place.
 */
#include "qv/actions/object/ActionTransform.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "qv/characters/Player.h"
#include "qv/variables/GVar.h"

namespace QV {

namespace {

// Two zeros mean a turn about a single axis: (0, 90, 0) gives 2, (30, 90, 0) gives 1 and (0, 0, 0)
// gives 3.
int ZeroComponents(const engine::Vector3& v) {
    int zeros = 0;
    for (int i = 0; i < 3; ++i) {
        if (engine::Mathf::Approximately(v[i], 0.0f)) ++zeros;
    }
    return zeros;
}

}  // namespace

void ActionTransform::AssignValues(std::vector<ActionParameter>* parameters) {
    // Cleared so that Run cannot name the player of an earlier assignment in its warning.
    runtimePlayer_ = nullptr;
    if (isPlayer) {
        Player* player = AssignPlayer(playerID, parameters, -1);
        runtimePlayer_ = player;
        runtimeLinkedProp = player ? player->GetComponent<Moveable>() : nullptr;
    } else {
        runtimeLinkedProp =
            AssignFile<Moveable>(parameters, parameterID, constantID, linkedProp.get());
    }
    runtimeMarker = AssignFile<Marker>(parameters, markerParameterID, markerID, marker.get());
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    newVector = AssignVector3(parameters, newVectorParameterID, newVector);
    // A By change builds its target from local values, and scale is set locally, so world space is
    // switched off for both. The field itself is overwritten.
    const bool worldAllowed = transformType == TransformType::CopyMarker ||
                              (toBy == ToBy::To && (transformType == TransformType::Translate ||
                                                    transformType == TransformType::Rotate));
    if (!worldAllowed) inWorldSpace = false;
    if (setVectorMethod == SetVectorMethod::FromVector3Variable &&
        transformType != TransformType::CopyMarker)
        vectorVariable.Assign(parameters, isAssetFile);
}

// Reads the local value that matches the transform type; the default case serves Translate.
// Callers check runtimeLinkedProp first, as it is used here without a test.
engine::Vector3 ActionTransform::Current() const {
    const engine::Transform* t = runtimeLinkedProp->transform();
    switch (transformType) {
        case TransformType::Rotate:
            return t->localEulerAngles();
        case TransformType::Scale:
            return t->localScale();
        default:
            return t->localPosition();
    }
}

engine::Vector3 ActionTransform::Aim(bool isSkipping) {
    engine::Vector3 vector = newVector;
    if (setVectorMethod == SetVectorMethod::FromVector3Variable) {
        GVar* var = vectorVariable.runtimeVariable;
        // An unresolved variable counts as zero: a To change then aims at zero and a By change
        // stays where it is.
        vector = var ? var->Vector3Value() : engine::Vector3(0.0f);
    }
    if (toBy == ToBy::To) return vector;
    // A skip after a normal run aims where that run aimed, not one step further.
    if (isSkipping && hasNonSkipTarget_) return nonSkipTargetVector;
    engine::Vector3 aim;
    engine::Transform* t = runtimeLinkedProp->transform();
    // A turn about one axis is added to the angles instead, which keeps full turns: 0 plus 360
    // aims at 360, while a rotation read back could not tell that from 0.
    if (transformType == TransformType::Rotate && ZeroComponents(vector) != 2) {
        // Turned about its own axes: read the angles, then put the rotation back.
        const engine::Quaternion before = t->localRotation();
        t->localRotation(before * engine::QuaternionFromEuler(vector));
        aim = t->localEulerAngles();
        t->localRotation(before);
    } else {
        aim = Current() + vector;
    }
    // A skip with no earlier run works out its own target but does not store it.
    if (!isSkipping) {
        nonSkipTargetVector = aim;
        hasNonSkipTarget_ = true;
    }
    return aim;
}

void ActionTransform::StartMove(float time, bool isSkipping) {
    Moveable* moveable = runtimeLinkedProp.get();
    if (transformType == TransformType::CopyMarker) {
        const Marker* target = runtimeMarker.get();
        if (!target) return;
        const engine::Transform* m = target->transform();
        // Only the first of the three moves clears what is already running. If the later two did
        // so as well, they would cancel the moves started just before them.
        moveable->Move(target->Position(), moveMethod, inWorldSpace, time, TransformType::Translate,
                       false, &timeCurve, true);
        moveable->Move(m->eulerAngles(), moveMethod, inWorldSpace, time, TransformType::Rotate,
                       false, &timeCurve, false);
        moveable->Move(m->localScale(), moveMethod, false, time, TransformType::Scale, false,
                       &timeCurve, false);
        return;
    }
    const engine::Vector3 aim = Aim(isSkipping);
    if (scaleDuration) {
        // Makes the time grow with the distance: a time of 3 becomes 6 for a move of 10 units (10
        // * 0.2) and 2.7 for a turn of 90 degrees (90 * 0.01). A skip stays at 0.
        const float factor = transformType == TransformType::Rotate ? 0.01f : 0.2f;
        time *= glm::length(aim - Current()) * factor;
    }
    moveable->Move(aim, moveMethod, inWorldSpace, time, transformType,
                   transformType == TransformType::Rotate && doEulerRotation, &timeCurve,
                   clearExisting);
}

float ActionTransform::Run() {
    Moveable* moveable = runtimeLinkedProp.get();
    if (isRunning) {
        // Each call during the wait asks again and returns another pause, until the Moveable
        // reports that this kind of change is over.
        if (moveable && moveable->IsMoving(transformType)) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    if (!moveable) {
        if (Player* player = runtimePlayer_.get()) {
            LogWarning("The player " + player->gameObject()->name +
                           " (QV.Player) requires a Moveable component to be moved.",
                       player);
        }
        return 0.0f;
    }
    const float time = transitionTime > 0.0f ? transitionTime : 0.0f;
    StartMove(time, false);
    // Tests the time before scaleDuration is applied, as StartMove scales its own copy.
    if (willWait && time > 0.0f) {
        isRunning = true;
        return defaultPauseTime;
    }
    return 0.0f;
}

void ActionTransform::Skip() {
    // Does nothing without a Moveable, and gives no warning, unlike Run.
    if (runtimeLinkedProp) StartMove(0.0f, true);
}

}  // namespace QV
