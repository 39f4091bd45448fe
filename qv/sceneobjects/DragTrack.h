#pragma once
// A track that a draggable object follows, with snap regions along it. Inert until drag
// tracks land: only what the snap event names.

#include "engine/core/Behaviour.h"

namespace QV {

class DragTrack : public engine::Behaviour {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
