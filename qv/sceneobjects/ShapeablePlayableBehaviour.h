#pragma once
// The run-time copy of a blend-shape clip: the group, key and intensity it drives.

#include "engine/timeline/PlayableBehaviour.h"

namespace QV {

class ShapeablePlayableBehaviour : public engine::PlayableBehaviour {
public:
    int groupID = 0;
    int keyID = 0;
    int intensity = 100;

    bool IsValid() const { return true; }
};

}  // namespace QV
