#include "qv/menus/MenuScreen.h"

#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"

namespace QV {

engine::Rect MenuScreen::GetPlayableScreenArea(bool relativeToScreenSize) {
    const engine::Rect safe = QVScreen::safeArea();
    if (!relativeToScreenSize) return safe;
    const float w = static_cast<float>(QVScreen::width());
    const float h = static_cast<float>(QVScreen::height());
    if (w <= 0.0f || h <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
    return {safe.x / w, safe.y / h, safe.width / w, safe.height / h};
}

engine::Vector2 MenuScreen::GetMainGameViewOffset() {
    const engine::Rect safe = QVScreen::safeArea();
    return {safe.x, static_cast<float>(QVScreen::height()) - safe.height - safe.y};
}

engine::Vector2 MenuScreen::ConvertToMenuSpace(const engine::Vector2& point) {
    const engine::Rect area = GetPlayableScreenArea(false);
    if (area.width <= 0.0f || area.height <= 0.0f) return {0.0f, 0.0f};
    const engine::Vector2 offset = GetMainGameViewOffset();
    return {(point.x - offset.x) / area.width, (point.y - offset.y) / area.height};
}

engine::Vector2 MenuScreen::ConvertRelativeScreenSpaceToUI(const engine::Vector2& point) {
    const engine::Rect area = GetPlayableScreenArea(false);
    return {point.x * area.width + area.x, (1.0f - point.y) * area.height + area.y};
}

engine::Vector2 MenuScreen::CorrectScreenPositionForEngineUI(
    const engine::Vector2& screenPosition) {
    return screenPosition;
}

engine::Rect MenuScreen::LimitMenuToAspect(const engine::Rect& rect) {
    return rect;
}

void MenuScreen::RecalculateRects() {
    if (MainCamera* camera = KickStarter::mainCamera()) camera->RecalculateRects();
}

void MenuScreen::SetCameraRect() {
    if (MainCamera* camera = KickStarter::mainCamera()) camera->SetCameraRect();
}

}  // namespace QV
