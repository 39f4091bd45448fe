#include "qv/actions/character/ActionCharAnim.h"

#include "engine/core/GameObject.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"
#include "qv/core/QVDebug.h"

namespace QV {

AnimEngine* ActionCharAnim::Engine() const {
    Char* character = runtimeAnimChar.get();
    return character ? character->GetAnimEngine() : nullptr;
}

void ActionCharAnim::AssignValues(std::vector<ActionParameter>* parameters) {
    enteredCorrectState = false;
    runtimeAnimChar = isPlayer
                          ? static_cast<Char*>(AssignPlayer(playerID, parameters, parameterID))
                          : AssignFile<Char>(parameters, parameterID, constantID, animChar.get());
    if (AnimEngine* engine = Engine()) engine->ActionCharAnimAssignValues(this, parameters);
}

float ActionCharAnim::Run() {
    AnimEngine* engine = Engine();
    return engine ? engine->ActionCharAnimRun(this) : 0.0f;
}

void ActionCharAnim::Skip() {
    if (AnimEngine* engine = Engine()) engine->ActionCharAnimSkip(this);
}

void ActionCharAnim::ReportWarning(const std::string& message) const {
    QVDebug::LogWarning(message, nullptr, this);
}

}  // namespace QV
