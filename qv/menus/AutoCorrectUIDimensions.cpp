/*
 * Refits a canvas whenever the playable screen area changes. Initialise keeps the scaler's
 * authored resolution, OnEnable subscribes to the change event and queues a first fit, and
 * OnUpdatePlayableScreenArea moves the anchors and rescales from that kept value.
 */
#include "qv/menus/AutoCorrectUIDimensions.h"

#include "engine/routines/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuScreen.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

namespace {

// The area in fractions of the screen, from the main camera when there is one.
engine::Rect RelativePlayableArea() {
    if (MainCamera* camera = KickStarter::mainCamera()) return camera->GetPlayableScreenArea(true);
    return MenuScreen::GetPlayableScreenArea(true);
}

}  // namespace

void AutoCorrectUIDimensions::Start() {
    Initialise();
}

// Must run before the first rescale, because it takes the scaler's current resolution as the
// original.
void AutoCorrectUIDimensions::Initialise() {
    canvasScaler = GetComponent<engine::CanvasScaler>();
    if (canvasScaler) originalReferenceResolution = canvasScaler->referenceResolution;
    if (updateScale && !canvasScaler) {
        QVDebug::LogWarning(
            "The AutoCorrectUIDimensions component must be attached to the root canvas object - "
            "the one that carries the Canvas Scaler component.",
            gameObject());
    }
}

void AutoCorrectUIDimensions::OnEnable() {
    areaConnection_ = EventManager::OnUpdatePlayableScreenArea.Subscribe(
        [this]() { OnUpdatePlayableScreenArea(); });
    // The first fit waits for the end of the frame, since without Initialise there is no scaler to
    // work on.
    StartRoutine(UpdateAtEndOfFrame());
}

void AutoCorrectUIDimensions::OnDisable() {
    areaConnection_ = engine::ScopedConnection();
}

engine::Routine AutoCorrectUIDimensions::UpdateAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    OnUpdatePlayableScreenArea();
}

void AutoCorrectUIDimensions::OnUpdatePlayableScreenArea() {
    // Looked up until found, then kept; a transform assigned by hand is not replaced.
    if (!transformToControl) {
        if (PlayerMenus* menus = KickStarter::playerMenus()) {
            const Menu* menu = menus->GetMenuWithCanvas(GetComponent<engine::Canvas>());
            if (menu) transformToControl = menu->rectTransform.get();
        }
    }
    if (updatePosition) {
        if (!transformToControl) {
            QVDebug::LogWarning(
                "Cannot find the RectTransform to reposition - either assign the 'Transform to "
                "control' field, or link the Canvas to a Menu that has a RectTransform boundary.",
                gameObject());
        } else {
            transformToControl->anchorMin = ConvertToPlayableSpace(minAnchorPoint);
            transformToControl->anchorMax = ConvertToPlayableSpace(maxAnchorPoint);
        }
    }
    if (updateScale && canvasScaler) {
        const engine::Rect area = RelativePlayableArea();
        // An empty area would divide by zero, so the last resolution stays.
        if (area.width > 0.0f && area.height > 0.0f) {
            // Worked from the original, so repeated updates do not add up: 1920 x 1080 with a
            // playable width of 0.75 and full height gives 2560 x 1080.
            canvasScaler->referenceResolution = {originalReferenceResolution.x / area.width,
                                                 originalReferenceResolution.y / area.height};
        }
    }
}

// With the area starting at 0.125 and 0.75 wide, 0 maps to 0.125, 0.5 to 0.5 and 1 to 0.875.
engine::Vector2 AutoCorrectUIDimensions::ConvertToPlayableSpace(
    const engine::Vector2& point) const {
    const engine::Rect area = RelativePlayableArea();
    return {area.x + point.x * area.width, area.y + point.y * area.height};
}

}  // namespace QV
