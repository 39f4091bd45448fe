/*
 * Passes the character to a scene list or an asset list, and starts the list when the character
 * need not wait for it. The source picks the branch, and a source whose list is unset does
 * nothing. The parameter is written before the list runs, so that the run sees the new value.
 */
#include "qv/characters/NodeCommand.h"

#include "engine/core/GameObject.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/core/ConstantID.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"

namespace QV {

void NodeCommand::SetParameter(ActionListSource source, engine::GameObject* characterOb) {
    if (source == ActionListSource::InScene && cutscene) {
        Cutscene* list = cutscene.get();
        // The default parameterID of -1 fails this test, so a list that takes no character still
        // runs, with no value set.
        if (parameterID >= 0 && parameterID < list->NumParameters()) {
            list->parameters[static_cast<size_t>(parameterID)].SetValue(characterOb);
        }
        if (!pausesCharacter) list->Interact();
    } else if (source == ActionListSource::AssetFile && actionListAsset) {
        ActionListAsset* asset = actionListAsset.get();
        std::vector<ActionParameter>* parameters = asset->GetParameters();
        if (parameters && parameterID >= 0 && parameterID < static_cast<int>(parameters->size())) {
            // An asset's parameter receives the character's constant ID, not the object; 0 is
            // written when there is no character or it has no ConstantID.
            int idNumber = 0;
            const ConstantID* id = characterOb ? characterOb->GetComponent<ConstantID>() : nullptr;
            if (id) {
                idNumber = id->constantID;
            } else if (characterOb) {
                QVDebug::LogWarning(characterOb->name + " requires a ConstantID script component!",
                                    characterOb);
            }
            (*parameters)[static_cast<size_t>(parameterID)].SetValue(idNumber);
        }
        if (!pausesCharacter) QuelGame::RunActionListAsset(asset);
    }
}

}  // namespace QV
