#pragma once
// How the character kinds name the character they act on: a player (the active one, or the
// scene instance of a player ID) or a character from a parameter, Constant ID or the link.

#include <vector>

namespace QV {

class ActionParameter;
class Char;
class PlayerData;

class CharacterTarget {
public:
    static Char* Resolve(std::vector<ActionParameter>* parameters, bool isPlayer, int playerID,
                         int playerParameterID, int charParameterID, int charConstantID,
                         Char* field);
    // The stored record of a player who is not the one in control, with player switching
    // allowed; none for a negative ID or without a record.
    static PlayerData* InactivePlayerRecord(int playerID);
};

}  // namespace QV
