#pragma once
// The styles the GUI calls without a style use. The built-in skin draws translucent grey
// boxes, buttons and windows with white text; a game can author its own as an asset
// ({"type": "GUISkin", "box": {...}, ...}).

#include "engine/core/ScriptableObject.h"
#include "engine/gui/GUIStyle.h"

namespace engine {

class GUISkin : public ScriptableObject {
public:
    GUIStyle box;
    GUIStyle label;
    GUIStyle button;
    GUIStyle window;

    static GUISkin* BuiltIn();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(box);
        QV_FIELD(label);
        QV_FIELD(button);
        QV_FIELD(window);
    }
};

}  // namespace engine
