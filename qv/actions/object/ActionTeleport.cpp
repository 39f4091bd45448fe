#include "qv/actions/object/ActionTeleport.h"

#include "engine/core/Transform.h"
#include "qv/characters/Player.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/GVar.h"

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
    relativeVector = AssignVector3(parameters, relativeVectorParameterID, relativeVector);
    if (positionRelativeTo == PositionRelativeTo::VectorVariable)
        vectorVariable.Assign(parameters, isAssetFile);
}

const engine::Transform* ActionTeleport::Reference() const {
    switch (positionRelativeTo) {
        case PositionRelativeTo::RelativeToActiveCamera:
            return KickStarter::CameraMainTransform();
        case PositionRelativeTo::RelativeToPlayer: {
            if (isPlayer) return nullptr;
            const Player* player = KickStarter::player();
            return player ? player->transform() : nullptr;
        }
        case PositionRelativeTo::RelativeToGameObject:
            return runtimeRelativeGameObject ? runtimeRelativeGameObject->transform() : nullptr;
        default:
            return nullptr;
    }
}

float ActionTeleport::Run() {
    engine::GameObject* object = runtimeObToMove.get();
    if (!object) return 0.0f;
    engine::Transform* t = object->transform();
    const Marker* marker = runtimeTeleporter.get();
    engine::Vector3 position = marker ? marker->Position() : t->position();
    engine::Quaternion rotation = marker ? marker->Rotation() : t->rotation();
    if (const engine::Transform* r = Reference()) {
        position = r->position() + r->forward() * position.z + r->right() * position.x +
                   r->up() * position.y;
        rotation =
            engine::QuaternionFromEuler(r->eulerAngles() + engine::EulerFromQuaternion(rotation));
    } else if (positionRelativeTo == PositionRelativeTo::EnteredValue) {
        position += relativeVector;
    } else if (positionRelativeTo == PositionRelativeTo::VectorVariable &&
               vectorVariable.runtimeVariable) {
        position += vectorVariable.runtimeVariable->Vector3Value();
    }
    Char* character = object->GetComponent<Char>();
    if (copyRotation) {
        if (character) {
            character->SetRotation(rotation);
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
    EventManager::Call_OnTeleport(object);
    return 0.0f;
}

}  // namespace QV
