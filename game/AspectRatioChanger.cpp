/*
 * Start reads the saved ratio and passes it through SetAspectRatio, the same path a player's
 * choice takes, so even the 16:9 default is written back to the preferences.
 */
#include "game/AspectRatioChanger.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ScreenShape.h"

namespace Game {

void AspectRatioChanger::Start() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    SetAspectRatio(engine::Preferences::GetFloat(AspectRatioKey, 1.7777778f));
}

void AspectRatioChanger::SetAspectRatio(float targetAspectRatio) {
    const int height = engine::Screen::height();
    // The height stays fixed: at 1080, a ratio of 1.6 gives a width of 1728.
    engine::Screen::SetResolution(RoundHalfEven(static_cast<float>(height) * targetAspectRatio),
                                  height, true);
    if (mainCamera) mainCamera->aspect(targetAspectRatio);
    engine::Preferences::SetFloat(AspectRatioKey, targetAspectRatio);
    engine::Preferences::Save();
}

}  // namespace Game
