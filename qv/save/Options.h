#pragma once
// The options of the active profile, kept on the persistent engine object. Inert until
// options land: the language is always the original one and nothing is stored.

#include "engine/core/Behaviour.h"

namespace QV {

class Options : public engine::Behaviour {
public:
    // The current language; 0 while there is no options record.
    static int GetLanguage();
    void OnInitPersistentEngine();
    // Stores the active profile's options record.
    static void SavePrefs(bool saveVariables = false);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
