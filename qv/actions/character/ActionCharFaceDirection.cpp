/*
 * Turns a character to a look vector derived from a named direction, a given vector or a given
 * position. AssignValues resolves the character and the vector, and must come before Run or Skip.
 * LookVector is evaluated only when the turn starts, so a position is measured from where the
 * character then stands.
 */
#include "qv/actions/character/ActionCharFaceDirection.h"

#include <glm/geometric.hpp>

#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/core/QuelGame.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

namespace {

// Very short vectors become zero, which avoids dividing by almost nothing. For example, (3, 0, 4)
// has length 5 and gives (0.6, 0, 0.8).
engine::Vector3 Normalised(const engine::Vector3& v) {
    const float length = glm::length(v);
    return length <= 0.00001f ? engine::Vector3(0.0f, 0.0f, 0.0f) : v / length;
}

}  // namespace

void ActionCharFaceDirection::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeCharToMove =
        CharacterTarget::Resolve(parameters, isPlayer, playerID, playerParameterID,
                                 charToMoveParameterID, charToMoveID, charToMove.get());
    if (directionParameterID >= 0) {
        // The parameter holds the enum's number, from 0 to 9, so 5 selects DownLeft. The result
        // overwrites direction itself, not a separate runtime field.
        direction = static_cast<Direction>(
            AssignInteger(parameters, directionParameterID, static_cast<int>(direction)));
    }
    runtimeVector = AssignVector3(parameters, vectorParameterID, vector);
    const bool usesVector =
        direction == Direction::SetDirection || direction == Direction::SetPosition;
    if (usesVector && SceneSettings::IsNative2D()) {
        runtimeVector = engine::Vector3(vector.x, 0.0f, vector.y);
    }
}

engine::Vector3 ActionCharFaceDirection::LookVector(Char& character) const {
    switch (direction) {
        case Direction::SetPosition:
            return Normalised(runtimeVector - character.Transform()->position());
        case Direction::SetDirection:
            return Normalised(runtimeVector);
        // The eight named directions are passed on by number. A null character asks for the
        // camera-relative reading.
        default:
            return QuelGame::GetCharLookVector(
                static_cast<CharDirection>(direction),
                relativeTo == RelativeTo::Character ? &character : nullptr);
    }
}

float ActionCharFaceDirection::Run() {
    Char* character = runtimeCharToMove.get();
    if (isRunning) {
        if (character && character->IsTurning()) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    if (!character) return 0.0f;
    // A gradual turn ends the current path first, while an instant turn leaves it in place.
    if (!isInstant && character->GetPath()) character->EndPath();
    character->SetLookDirection(LookVector(*character), isInstant);
    return !isInstant && willWait ? defaultPauseTime : 0.0f;
}

void ActionCharFaceDirection::Skip() {
    if (Char* character = runtimeCharToMove.get()) {
        character->SetLookDirection(LookVector(*character), true);
    }
}

}  // namespace QV
