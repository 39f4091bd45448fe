#include "qv/actions/character/ActionCharRender.h"

#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/animation/AnimEngine.h"

namespace QV {

void ActionCharRender::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeChar = isPlayer ? static_cast<Char*>(AssignPlayer(playerID, parameters, parameterID))
                           : AssignFile<Char>(parameters, parameterID, constantID, _char.get());
    runtimeSortingMap = AssignFile<SortingMap>(parameters, sortingMapParameterID,
                                               sortingMapConstantID, sortingMap.get());
}

float ActionCharRender::Run() {
    Char* character = runtimeChar.get();
    AnimEngine* engine = character ? character->GetAnimEngine() : nullptr;
    return engine ? engine->ActionCharRenderRun(this) : 0.0f;
}

}  // namespace QV
