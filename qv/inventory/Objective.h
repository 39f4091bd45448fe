#pragma once
// An objective of the inventory manager, and one of its states.

#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

enum class ObjectiveStateType { Active = 0, Complete = 1, Fail = 2 };
QV_ENUM_TABLE(ObjectiveStateType, {ObjectiveStateType::Active, "Active"},
              {ObjectiveStateType::Complete, "Complete"}, {ObjectiveStateType::Fail, "Fail"})

class ObjectiveState {
public:
    int ID = 0;
    std::string label;
    ObjectiveStateType stateType = ObjectiveStateType::Active;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(stateType);
    }
};

class Objective {
public:
    int ID = 0;
    std::string title;
    // The speech-line ID of the title's translations; -1 for none.
    int titleLineID = -1;
    int binID = -1;
    // Each player keeps their own state of it.
    bool perPlayer = false;
    std::vector<ObjectiveState> states;

    // The title in a language: 0 is the language the game was written in.
    std::string GetTitle(int language) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(title);
        QV_FIELD(titleLineID);
        QV_FIELD(binID);
        QV_FIELD(perPlayer);
        QV_FIELD(states);
    }
};

}  // namespace QV
