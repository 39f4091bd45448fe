/*
 * Moves one object in a single Run that returns 0, so the list goes straight on. AssignValues
 * first settles what moves, the marker and the offset. Run then starts from the marker's pose, or
 * the object's own without one, and lets RelativePlacement shift it. Characters receive the result
 * through their own methods, other objects through their transform, and the camera and event calls
 * come last, when the object is already in place.
 */
#include "qv/actions/object/ActionTeleport.h"

#include "engine/core/Transform.h"
#include "qv/actions/object/RelativePlacement.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionTeleport::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        Player* player = AssignPlayer(playerID, parameters, playerParameterID);
        runtimeObToMove = player ? player->gameObject() : nullptr;
    } else {
        runtimeObToMove = AssignFile(parameters, obToMoveParameterID, obToMoveID, obToMove.get());
    }
    runtimeTeleporter =
        AssignFile<Marker>(parameters, markerParameterID, markerID, teleporter.get());
    runtimeRelativeGameObject = AssignFile(parameters, relativeGameObjectParameterID,
                                           relativeGameObjectID, relativeGameObject.get());
    // The result replaces the field itself, while the references above go to separate runtime
    // fields.
    relativeVector = AssignVector3(parameters, relativeVectorParameterID, relativeVector);
    if (positionRelativeTo == PositionRelativeTo::VectorVariable)
        vectorVariable.Assign(parameters, isAssetFile);
}

void ActionTeleport::SnapCameraTo(const engine::GameObject* moved) {
    // Only the player's own move, seen by a camera that follows the player.
    const Player* player = KickStarter::player();
    // Objects are compared, so moving a character that is not the current player leaves the camera
    // alone.
    if (!player || player->gameObject() != moved) return;
    const MainCamera* mainCamera = KickStarter::mainCamera();
    _Camera* following = mainCamera ? mainCamera->attachedCamera() : nullptr;
    if (following && following->Target() == player->transform()) following->MoveCameraInstant();
}

float ActionTeleport::Run() {
    engine::GameObject* object = runtimeObToMove.get();
    if (!object) return 0.0f;
    engine::Transform* t = object->transform();
    const Marker* marker = runtimeTeleporter.get();
    // Without a marker an entered offset is a step: from (1, 0, 3), an offset of (0, 2, 0) ends at
    // (1, 2, 3).
    engine::Vector3 position = marker ? marker->Position() : t->position();
    engine::Quaternion rotation = marker ? marker->Rotation() : t->rotation();
    RelativePlacement::Apply(
        positionRelativeTo,
        RelativePlacement::Reference(positionRelativeTo, isPlayer, runtimeRelativeGameObject.get()),
        relativeVector, vectorVariable.runtimeVariable, position, rotation);
    Char* character = object->GetComponent<Char>();
    // When this is off, the rotation worked out by Apply is dropped and only the position is used.
    if (copyRotation) {
        if (character) {
            character->SetRotation(rotation);
            // Only a marker supplies a look direction; without one the character gets just the
            // rotation.
            if (marker) character->SetLookDirection(marker->ForwardDirection(), true);
            character->Halt();
        } else {
            t->rotation(rotation);
        }
    }
    if (character) {
        character->Teleport(position, recalculateActivePathFind);
    } else {
        t->position(position);
    }
    if (snapCamera) SnapCameraTo(object);
    EventManager::Call_OnTeleport(object);
    return 0.0f;
}

}  // namespace QV
