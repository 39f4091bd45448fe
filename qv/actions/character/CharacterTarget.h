#pragma once
// How the character kinds name the character they act on: a player (the active one, or the
// scene instance of a player ID) or a character from a parameter, Constant ID or the link.

#include <vector>

namespace QV {

class ActionParameter;
class Char;

class CharacterTarget {
public:
    static Char* Resolve(std::vector<ActionParameter>* parameters, bool isPlayer, int playerID,
                         int playerParameterID, int charParameterID, int charConstantID,
                         Char* field);
};

}  // namespace QV
