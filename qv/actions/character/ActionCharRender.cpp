/*
 * Resolves the character and the values that parameters may replace, then applies the overrides in
 * two steps. Sorting is set on the character directly, and the whole action is passed to its
 * animation engine, which reads the other settings from it.
 */
#include "qv/actions/character/ActionCharRender.h"

#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/characters/animation/AnimEngine.h"

namespace QV {

void ActionCharRender::AssignValues(std::vector<ActionParameter>* parameters) {
    // One parameter names either the player or the character.
    runtimeChar = CharacterTarget::Resolve(parameters, isPlayer, playerID, parameterID, parameterID,
                                           constantID, _char.get());
    sortingOrder = AssignInteger(parameters, sortingOrderParameterID, sortingOrder);
    sortingLayer = AssignString(parameters, sortingLayerParameterID, sortingLayer);
    scale = AssignInteger(parameters, scaleParameterID, scale);
    runtimeSortingMap = AssignFile<SortingMap>(parameters, sortingMapParameterID,
                                               sortingMapConstantID, sortingMap.get());
    // The enum travels through AssignInteger as an int, with the current direction as the
    // fallback.
    if (directionParameterID >= 0) {
        direction = static_cast<CharDirection>(
            AssignInteger(parameters, directionParameterID, static_cast<int>(direction)));
    }
}

void ActionCharRender::ApplySorting(Char& character) const {
    switch (renderLock_sorting) {
        case RenderLock::Set:
            // mapType decides which SetSorting overload is called: the int order or the layer
            // name.
            if (mapType == SortingMapType::OrderInLayer) {
                character.SetSorting(sortingOrder);
            } else {
                character.SetSorting(sortingLayer);
            }
            break;
        case RenderLock::Release:
            character.ReleaseSorting();
            break;
        case RenderLock::NoChange:
            break;
    }
}

float ActionCharRender::Run() {
    Char* character = runtimeChar.get();
    if (!character) return 0.0f;
    ApplySorting(*character);
    // With no animation engine, the sorting change above still holds and the rest is left out.
    if (AnimEngine* engine = character->GetAnimEngine()) engine->ActionCharRenderRun(this);
    return 0.0f;
}

}  // namespace QV
