#include "qv/cameras/MainCamera.h"
#include "engine/render/Screen.h"

namespace QV {

void MainCamera::OnInitGameEngine(bool) {}

// A forced cover counts down one frame at a time.
void MainCamera::_LateUpdate() {
    if (overlayFrames > 0) --overlayFrames;
}

void MainCamera::LoadData(const PlayerData&, bool) {}

PlayerData MainCamera::SaveData(PlayerData playerData) { return playerData; }

engine::Rect MainCamera::GetPlayableScreenArea(bool relativeToScreenSize, bool) const {
    if (relativeToScreenSize) return engine::Rect(0.0f, 0.0f, 1.0f, 1.0f);
    return engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                        static_cast<float>(engine::Screen::height()));
}

}  // namespace QV
