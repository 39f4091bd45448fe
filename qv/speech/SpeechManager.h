#pragma once
// Speech lines, their translations and the speech display options. Only what other parts
// already read is here so far.

#include "engine/core/ScriptableObject.h"

namespace QV {

class SpeechManager : public engine::ScriptableObject {
public:
    bool displayForever = false;
    bool displayNarrationForever = false;
    bool allowSpeechSkipping = false;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(displayForever);
        QV_FIELD(displayNarrationForever);
        QV_FIELD(allowSpeechSkipping);
    }
};

}  // namespace QV
