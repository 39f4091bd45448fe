/*
 * Swaps the portrait texture on the resolved character and, for a player not in control, stores
 * the texture's asset ID in that player's record. AssignValues must run before Run, as it sets
 * both the character and the player ID used to find the record.
 */
#include "qv/actions/character/ActionCharPortrait.h"

#include "qv/actionlists/ActionParameter.h"
#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/core/AssetLoader.h"
#include "qv/save/records/PlayerData.h"

namespace QV {

void ActionCharPortrait::AssignValues(std::vector<ActionParameter>* parameters) {
    if (isPlayer) {
        runtimeChar = AssignPlayer(playerID, parameters, parameterID);
        const ActionParameter* p = GetParameterWithID(parameters, parameterID);
        // Run looks up the record by playerID, so the number from the parameter has to be kept
        // there.
        if (p && (p->parameterType == ParameterType::Integer ||
                  p->parameterType == ParameterType::PopUp)) {
            playerID = p->intValue;
        }
        return;
    }
    runtimeChar = AssignFile<Char>(parameters, parameterID, constantID, _char.get());
}

float ActionCharPortrait::Run() {
    engine::Texture* texture = newPortraitGraphic.get();
    if (!texture) return 0.0f;
    if (Char* character = runtimeChar.get()) character->portraitIcon.ReplaceTexture(texture);
    // A player away from the scene shows it once back.
    if (PlayerData* record = CharacterTarget::InactivePlayerRecord(playerID)) {
        record->playerPortraitGraphic = AssetLoader::GetAssetInstanceID(texture);
    }
    return 0.0f;
}

}  // namespace QV
