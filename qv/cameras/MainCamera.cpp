#include "qv/cameras/MainCamera.h"

namespace QV {

void MainCamera::OnInitGameEngine(bool) {}

// A forced cover counts down one frame at a time.
void MainCamera::_LateUpdate() {
    if (overlayFrames > 0) --overlayFrames;
}

void MainCamera::LoadData(const PlayerData&, bool) {}

}  // namespace QV
