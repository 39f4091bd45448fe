#include "qv/actions/character/ActionCharFace.h"

#include "engine/core/GameObject.h"
#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Marker.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/SettingsManager.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

void ActionCharFace::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeCharToMove =
        CharacterTarget::Resolve(parameters, isPlayer, playerID, playerParameterID,
                                 charToMoveParameterID, charToMoveID, charToMove.get());
    if (facePlayer) {
        Player* player = AssignPlayer(facePlayerID, parameters, faceObjectParameterID);
        runtimeFaceObject = player ? player->gameObject() : nullptr;
    } else {
        runtimeFaceObject =
            AssignFile(parameters, faceObjectParameterID, faceObjectID, faceObject.get());
    }
}

engine::Vector3 ActionCharFace::LookVector(const Char& character) const {
    engine::GameObject* object = runtimeFaceObject.get();
    if (copyRotation) {
        if (const Marker* marker = object->GetComponent<Marker>())
            return marker->ForwardDirection();
        return object->transform()->forward();
    }
    const engine::Vector3 from = character.Transform()->position();
    const engine::Vector3 to = object->transform()->position();
    if (SceneSettings::ActInScreenSpace()) return QuelGame::GetScreenDirection(from, to);
    return to - from;
}

bool ActionCharFace::TiltsPlayer(const Char& character) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!isPlayer || !character.IsPlayer() || !settings) return false;
    return (lookUpDown && settings->IsInFirstPerson()) ||
           settings->movementMethod == MovementMethod::None;
}

void ActionCharFace::Turn(Char& character, bool instant) {
    if (faceType == CharFaceType::Head) {
        if (stopLooking) {
            character.ClearHeadTurnTarget(instant, HeadFacing::Manual);
            return;
        }
        // Characters have no neck bone to aim at yet, so the head looks at the object itself.
        character.SetHeadTurnTarget(runtimeFaceObject->transform(), {0.0f, 0.0f, 0.0f}, instant,
                                    HeadFacing::Manual);
        return;
    }
    if (!instant && character.GetPath()) character.EndPath();
    if (TiltsPlayer(character)) {
        static_cast<Player&>(character).SetTilt(runtimeFaceObject->transform()->position(),
                                                instant);
    }
    character.SetLookDirection(LookVector(character), instant);
}

float ActionCharFace::Run() {
    Char* character = runtimeCharToMove.get();
    if (isRunning) {
        if (character && faceType == CharFaceType::Body && character->IsTurning()) {
            return defaultPauseTime;
        }
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    const bool needsObject = faceType == CharFaceType::Body || !stopLooking;
    if (!character || (needsObject && !runtimeFaceObject)) return 0.0f;
    Turn(*character, isInstant);
    return !isInstant && willWait ? defaultPauseTime : 0.0f;
}

void ActionCharFace::Skip() {
    Char* character = runtimeCharToMove.get();
    const bool needsObject = faceType == CharFaceType::Body || !stopLooking;
    if (!character || (needsObject && !runtimeFaceObject)) return;
    Turn(*character, true);
}

}  // namespace QV
