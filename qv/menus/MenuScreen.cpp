/*
 * Forwards the menus' questions about screen space to the main camera, which is looked up again on
 * each call, so no camera is held between calls. Without a camera the area queries fall back to
 * the full screen, the offset to zero and a position to itself, while the two static conversions
 * need no camera at all. LimitMenuToAspect alone does arithmetic of its own before handing over.
 */
#include "qv/menus/MenuScreen.h"

#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

engine::Rect WholeScreen() {
    return {0.0f, 0.0f, static_cast<float>(QVScreen::width()),
            static_cast<float>(QVScreen::height())};
}

}  // namespace

engine::Rect MenuScreen::GetPlayableScreenArea(bool relativeToScreenSize) {
    if (MainCamera* camera = KickStarter::mainCamera()) {
        return camera->GetPlayableScreenArea(relativeToScreenSize);
    }
    // Without a camera the whole screen is playable, which as a fraction is the unit rectangle.
    if (relativeToScreenSize) return {0.0f, 0.0f, 1.0f, 1.0f};
    return WholeScreen();
}

engine::Vector2 MenuScreen::GetMainGameViewOffset() {
    if (const MainCamera* camera = KickStarter::mainCamera())
        return camera->GetMainGameViewOffset();
    return {0.0f, 0.0f};
}

engine::Vector2 MenuScreen::ConvertToMenuSpace(const engine::Vector2& point) {
    return MainCamera::ConvertToMenuSpace(point);
}

engine::Vector2 MenuScreen::ConvertRelativeScreenSpaceToUI(const engine::Vector2& point) {
    return MainCamera::ConvertRelativeScreenSpaceToUI(point);
}

engine::Vector2 MenuScreen::CorrectScreenPositionForEngineUI(
    const engine::Vector2& screenPosition) {
    if (const MainCamera* camera = KickStarter::mainCamera()) {
        return camera->CorrectScreenPositionForEngineUI(screenPosition);
    }
    return screenPosition;
}

engine::Rect MenuScreen::LimitMenuToAspect(const engine::Rect& rect) {
    const MainCamera* camera = KickStarter::mainCamera();
    SettingsManager* settings = KickStarter::settingsManager();
    if (!camera || !settings ||
        settings->AspectRatioEnforcement() == AspectRatioEnforcement::NoneEnforced) {
        return rect;
    }
    // Menu rectangles already include the safe area's margin, which the camera adds to the
    // rectangles it limits: take it off first, so that a barred menu is not moved by the
    // margin twice.
    const engine::Rect safe = MainCamera::SafeArea();
    // The safe area counts y from the bottom and the menu rectangle from the top, so the margin
    // above is what remains over the safe area. With a screen 1080 high and a safe area at y 30
    // that is 1000 high, it is 1080 - 30 - 1000 = 50.
    const engine::Vector2 origin(safe.x,
                                 static_cast<float>(QVScreen::height()) - safe.y - safe.height);
    return camera->LimitMenuToAspect(
        {rect.x - origin.x, rect.y - origin.y, rect.width, rect.height});
}

void MenuScreen::RecalculateRects() {
    if (MainCamera* camera = KickStarter::mainCamera()) camera->RecalculateRects();
}

void MenuScreen::SetCameraRect() {
    if (MainCamera* camera = KickStarter::mainCamera()) camera->SetCameraRect();
}

}  // namespace QV
