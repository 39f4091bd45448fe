/*
 * Holds the cursor settings as a scriptable object and shows them to reflection visitors.
 */
#pragma once
// Cursor icons and cursor options. Only what other parts already read is here so far.

#include <vector>

#include "engine/core/ScriptableObject.h"
#include "qv/control/CursorIcon.h"

namespace QV {

enum class CursorRendering { Software = 0, Hardware = 1, EngineUI = 2 };
// Pairs the enumerators with their text names; a new rendering mode needs an entry here too.
QV_ENUM_TABLE(CursorRendering, {CursorRendering::Software, "Software"},
              {CursorRendering::Hardware, "Hardware"}, {CursorRendering::EngineUI, "EngineUI"})

class CursorManager : public engine::ScriptableObject {
public:
    CursorRendering cursorRendering = CursorRendering::Software;
    bool allowMainCursor = false;
    bool allowWalkCursor = false;
    bool allowIconInput = true;
    std::vector<CursorIcon> cursorIcons;

    // One template serves whatever visitor V is passed in. The base class goes first, and a field
    // not listed here stays unknown to visitors.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(cursorRendering);
        QV_FIELD(allowMainCursor);
        QV_FIELD(allowWalkCursor);
        QV_FIELD(allowIconInput);
        QV_FIELD(cursorIcons);
    }
};

}  // namespace QV
