#pragma once
// A text file in the resource store (.txt, .csv, .xml, .bytes).

#include <string>

#include "engine/core/ScriptableObject.h"

namespace engine {

class TextAsset : public ScriptableObject {
public:
    std::string text;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(text);
    }
};

}  // namespace engine
