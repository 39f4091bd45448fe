#include "qv/actions/character/ActionCharRename.h"

#include "qv/actions/character/CharacterTarget.h"
#include "qv/characters/Char.h"
#include "qv/characters/Player.h"
#include "qv/save/records/PlayerData.h"

namespace QV {

void ActionCharRename::AssignValues(std::vector<ActionParameter>* /*parameters*/) {
    if (isPlayer) {
        runtimeChar = AssignPlayer(playerID, nullptr, -1);
    } else {
        runtimeChar = AssignFile<Char>(_charID, _char.get());
    }
}

float ActionCharRename::Run() {
    if (newName.empty()) return 0.0f;
    if (Char* character = runtimeChar.get()) {
        character->SetName(newName, lineID);
        return 0.0f;
    }
    // A player away from the scene keeps the name in its record until it is back.
    if (!isPlayer) return 0.0f;
    if (PlayerData* record = CharacterTarget::InactivePlayerRecord(playerID)) {
        record->playerSpeechLabel = newName;
        record->playerDisplayLineID = lineID;
    }
    return 0.0f;
}

}  // namespace QV
