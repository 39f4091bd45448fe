#pragma once
// A text placed in the scene (a sign, a label on an object) as the scene describes it: its
// text, size and colour.

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class TextMesh : public Component {
public:
    std::string text;
    float characterSize = 1.0f;
    int fontSize = 0;
    Color color = Color::white();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Component);
        QV_FIELD(text);
        QV_FIELD(characterSize);
        QV_FIELD(fontSize);
        QV_FIELD(color);
    }
};

}  // namespace engine
