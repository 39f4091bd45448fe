#include "qv/actions/character/CharacterTarget.h"

#include "qv/actionlists/Action.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"

namespace QV {

Char* CharacterTarget::Resolve(std::vector<ActionParameter>* parameters, bool isPlayer,
                               int playerID, int playerParameterID, int charParameterID,
                               int charConstantID, Char* field) {
    if (isPlayer) return Action::AssignPlayer(playerID, parameters, playerParameterID);
    return Action::AssignFile<Char>(parameters, charParameterID, charConstantID, field);
}

}  // namespace QV
