/*
 * Writes one size to the listed cameras, skipping unset references and cameras that are not
 * orthographic.
 */
#include "game/CameraSizeAdjuster.h"

#include "engine/render/Camera.h"

namespace Game {

void CameraSizeAdjuster::SetSizes(float size) {
    for (const engine::Ref<engine::Camera>& camera : cameras) {
        if (camera && camera->orthographic) camera->orthographicSize = size;
    }
}

}  // namespace Game
