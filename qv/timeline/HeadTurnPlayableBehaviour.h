#pragma once
// A head-turn clip while it plays: the target and offset its mixer blends.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/MathTypes.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace QV {

class HeadTurnPlayableBehaviour : public engine::PlayableBehaviour {
public:
    engine::Ref<engine::Transform> headTurnTarget;
    engine::Vector3 headTurnOffset{0.0f};

    bool IsValid() const { return static_cast<bool>(headTurnTarget); }
};

}  // namespace QV
