#pragma once
// One fade clip while its timeline plays: the texture it lays over the screen.

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/timeline/PlayableBehaviour.h"

namespace QV {

class CameraFadePlayableBehaviour : public engine::PlayableBehaviour {
public:
    engine::Ref<engine::Texture2D> overlayTexture;

    bool IsValid() const { return static_cast<bool>(overlayTexture); }
};

}  // namespace QV
