#pragma once
// A timeline track whose clips make its bound character's own animation follow the
// timeline's movement of it.

#include "engine/timeline/TrackAsset.h"

namespace QV {

class CharacterAnimation3DTrack : public engine::TrackAsset {
public:
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::TrackAsset);
    }
};

}  // namespace QV
