#pragma once
// A readable document of the inventory manager.

#include <string>

#include "engine/core/Reflect.h"

namespace QV {

class Document {
public:
    int ID = 0;
    std::string title;
    // The speech-line ID of the title's translations; -1 for none.
    int titleLineID = -1;
    int binID = -1;
    // Collected when the game begins.
    bool carryOnStart = false;

    // The title in a language: 0 is the language the game was written in.
    std::string GetTitleText(int language) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(title);
        QV_FIELD(titleLineID);
        QV_FIELD(binID);
        QV_FIELD(carryOnStart);
    }
};

}  // namespace QV
