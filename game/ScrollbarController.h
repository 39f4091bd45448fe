/*
 * Loads the position in Start, but stores it only when SaveScrollbarValue is called; nothing here
 * watches the bar for changes.
 */
#pragma once
// Remembers a scroll bar's position between launches ("ScrollbarValue", "ScrollBarStarted").

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Scrollbar;
}

namespace Game {

class ScrollbarController : public engine::Behaviour {
public:
    // While this is empty, both methods return before touching the preferences.
    engine::Ref<engine::Scrollbar> scrollbar;

    void Start() override;
    void SaveScrollbarValue();

    QV_MESSAGES(ScrollbarController, QV_MESSAGE(ScrollbarController, SaveScrollbarValue))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(scrollbar);
    }
};

}  // namespace Game
