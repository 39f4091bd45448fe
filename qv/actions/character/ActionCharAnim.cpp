/*
 * Hands a character animation action over to the character's animation engine, which assigns its
 * own values, runs the action and skips it. AssignValues finds the character first; Run and Skip
 * then reach the engine through it. The engine's run result is returned unchanged, so the engine
 * decides on any wait.
 */
#include "qv/actions/character/ActionCharAnim.h"

#include "engine/core/GameObject.h"
#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/QVDebug.h"

namespace QV {

// Null when there is no character or it has no engine, so callers test the result.
AnimEngine* ActionCharAnim::Engine() const {
    Char* character = runtimeAnimChar.get();
    return character ? character->GetAnimEngine() : nullptr;
}

void ActionCharAnim::AssignValues(std::vector<ActionParameter>* parameters) {
    // Cleared so that a value from an earlier run does not carry over.
    enteredCorrectState = false;
    newSound = AssignObject<engine::AudioClip>(parameters, newSoundParameterID, newSound.get());
    newSpeed = AssignFloat(parameters, newSpeedParameterID, newSpeed);
    parameterName = AssignString(parameters, parameterNameID, parameterName);
    clip2D = AssignString(parameters, clip2DParameterID, clip2D);
    // One parameter names either the player or the character.
    runtimeAnimChar = CharacterTarget::Resolve(parameters, isPlayer, playerID, parameterID,
                                               parameterID, constantID, animChar.get());
    // Comes last, as Engine() goes through the character resolved just above and the engine is
    // handed this action with its fields already set.
    if (AnimEngine* engine = Engine()) engine->ActionCharAnimAssignValues(this, parameters);
}

float ActionCharAnim::Run() {
    Char* character = runtimeAnimChar.get();
    if (!character) {
        LogWarning("No character found!");
        return 0.0f;
    }
    AnimEngine* engine = character->GetAnimEngine();
    if (!engine) {
        LogWarning("Could not create animation engine for " + character->gameObject()->name,
                   character);
        return 0.0f;
    }
    return engine->ActionCharAnimRun(this);
}

// Unlike Run, gives no warning here when the character or engine is missing.
void ActionCharAnim::Skip() {
    if (AnimEngine* engine = Engine()) engine->ActionCharAnimSkip(this);
}

void ActionCharAnim::ReportWarning(const std::string& message) const {
    QVDebug::LogWarning(message, nullptr, this);
}

}  // namespace QV
