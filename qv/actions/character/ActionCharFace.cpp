/*
 * Resolves a character and the object it should face, then starts a body turn or a head turn
 * toward it, at once or over time. AssignValues must run first, because Run and Skip read only the
 * resolved character and object. Both check CanTurn and then go through Turn, which sends head
 * turns to TurnHead and works out a look vector for body turns. Run starts the turn on its first
 * call, with isRunning clear, and on later calls reports whether the movement is still going on.
 */
#include "qv/actions/character/ActionCharFace.h"

#include "engine/core/GameObject.h"
#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Marker.h"
#include "qv/characters/Player.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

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
    // A hotspot's centre point stands for it, unless it only places the icon.
    if (engine::Transform* centre = HotspotCentre(runtimeFaceObject.get())) {
        runtimeFaceObject = centre->gameObject();
    }
}

// Returning null means the object should be faced as it is: there is no object, it has no hotspot,
// the hotspot has no centre point, or that point only overrides the icon position.
engine::Transform* ActionCharFace::HotspotCentre(engine::GameObject* object) {
    const Hotspot* hotspot = object ? object->GetComponent<Hotspot>() : nullptr;
    if (!hotspot || !hotspot->centrePoint ||
        hotspot->centrePointOverrides == CentrePointOverrides::IconPositionOnly) {
        return nullptr;
    }
    return hotspot->centrePoint.get();
}

bool ActionCharFace::ReleasesHead() const {
    return faceType == CharFaceType::Head && stopLooking;
}

bool ActionCharFace::CanTurn(const Char* character) const {
    return character && (ReleasesHead() || runtimeFaceObject);
}

// With lookAtHead set, a character's neck bone replaces its root transform. If the bone is
// undefined, the message is logged and the head still turns, toward the root transform. An object
// that is not a character keeps its own transform and gets no hotspot offset.
void ActionCharFace::TurnHead(Char& character, bool instant) {
    if (stopLooking) {
        character.ClearHeadTurnTarget(instant, HeadFacing::Manual);
        return;
    }
    engine::GameObject* object = runtimeFaceObject.get();
    if (!object) return;
    engine::Transform* target = object->transform();
    engine::Vector3 offset{0.0f};
    if (lookAtHead) {
        if (Char* other = object->GetComponent<Char>()) {
            if (other->neckBone) {
                target = other->neckBone.get();
            } else {
                Log("Cannot look at " + other->gameObject()->name +
                        "'s head as their 'Neck bone' has not been defined.",
                    other);
            }
        }
    } else if (const Hotspot* hotspot = object->GetComponent<Hotspot>()) {
        offset = hotspot->GetFacingPosition(true);
    }
    character.SetHeadTurnTarget(target, offset, instant, HeadFacing::Manual);
}

// The caller must make sure runtimeFaceObject is set, as Turn does. A marker's own forward
// direction takes priority over its transform's. The plain difference is not normalised: from (1,
// 0, 2) to (4, 0, 2) it gives (3, 0, 0).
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

// The IsPlayer test also guards the cast to Player in Turn, so it must stay. Without a movement
// method the tilt applies even when lookUpDown is off.
bool ActionCharFace::TiltsPlayer(const Char& character) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!isPlayer || !character.IsPlayer() || !settings) return false;
    return (lookUpDown && settings->IsInFirstPerson()) ||
           settings->movementMethod == MovementMethod::None;
}

// Any face type other than Head turns the body.
void ActionCharFace::Turn(Char& character, bool instant) {
    if (faceType == CharFaceType::Head) {
        TurnHead(character, instant);
        return;
    }
    if (!runtimeFaceObject) return;
    // Only a gradual turn ends the current path; an instant one leaves the character walking.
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
        if (character && faceType == CharFaceType::Head && character->IsMovingHead()) {
            return defaultPauseTime;
        }
        // This is reached again on each poll, and the aim is cleared only once IsTurning is false.
        if (character && faceType == CharFaceType::Body) {
            if (character->IsTurning()) return defaultPauseTime;
            // The turn leaves no aim behind it.
            const SettingsManager* settings = KickStarter::settingsManager();
            PlayerInput* input = KickStarter::playerInput();
            if (lookUpDown && character->IsPlayer() && settings && settings->IsInFirstPerson() &&
                input) {
                input->ClearFreeAimInput();
            }
        }
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    if (!CanTurn(character)) return 0.0f;
    Turn(*character, isInstant);
    return !isInstant && willWait ? defaultPauseTime : 0.0f;
}

// The turn is made instant whatever isInstant says, so a skipped action ends with its final
// facing.
void ActionCharFace::Skip() {
    Char* character = runtimeCharToMove.get();
    if (!CanTurn(character)) return;
    Turn(*character, true);
}

}  // namespace QV
