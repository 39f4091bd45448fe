/*
 * Start compares the screen's ratio with a few known shapes and changes either the camera's view
 * size or the resolution. The static hasAdjusted makes later instances return at once, even when
 * no shape matched.
 */
#include "game/AspectRatioManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ScreenShape.h"

namespace Game {

bool AspectRatioManager::hasAdjusted = false;

void AspectRatioManager::Start() {
    if (hasAdjusted) return;
    if (!mainCamera) mainCamera = engine::Camera::main();
    const int width = engine::Screen::width();
    const float ratio = static_cast<float>(width) / static_cast<float>(engine::Screen::height());
    if (Approximately(ratio, 1.3333334f) || Approximately(ratio, 1.4285715f)) {
        if (mainCamera) mainCamera->orthographicSize = 6.73625f;
    } else if (Approximately(ratio, 2.1666667f)) {
        // The height is worked out from the width at 19.5:9, so 2340 wide gives 1080.
        engine::Screen::SetResolution(
            width, RoundHalfEven(static_cast<float>(width) / 19.5f * 9.0f), true);
    }
    hasAdjusted = true;
}

}  // namespace Game
