// The main camera's screen layout: the safe area, bars for a wanted aspect ratio, split
// screens and box overlays, the playable screen area in its four forms, the conversions that
// depend on it, and the drawing of bars and margins.

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "qv/cameras/BackgroundCamera.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/control/PlayerCursor.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QVScreen.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/menus/Menu.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Whole-screen size in pixels, as floats so that the divisions below keep their fractions. It is
// read afresh on each call, so a resized window needs no notice here.
float W() {
    return static_cast<float>(engine::Screen::width());
}
float H() {
    return static_cast<float>(engine::Screen::height());
}

// A pointer limited to a menu stays over it: a framework-drawn menu by its rectangle (Y from
// the top), a canvas menu by its rectangle on a screen-space-overlay canvas, whose world
// units are pixels.
engine::Vector2 KeepInsideMenu(engine::Vector2 p, const Menu& menu) {
    float left, right, bottom, top;
    if (!menu.IsEngineUI()) {
        const engine::Rect r = menu.GetRect();
        left = r.x;
        right = r.x + r.width;
        // Menu rectangles count Y from the top and the pointer counts it from the bottom. On a
        // screen 1080 high, a menu at y = 100 with height 200 spans 780 to 980 here.
        bottom = H() - r.y - r.height;
        top = H() - r.y;
    } else {
        const engine::Canvas* canvas = menu.RuntimeCanvas();
        const engine::RectTransform* area = menu.rectTransform.get();
        if (!canvas || !area) return p;
        if (canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) {
            QVDebug::LogWarning("Cannot limit the cursor's position within the boundary of Menu " +
                                canvas->gameObject()->name +
                                " as it is not set to the 'Screen Space Overlay' render mode!");
            return p;
        }
        const engine::Vector3 scale = area->transform()->lossyScale();
        const engine::Vector2 size = area->size() * engine::Vector2(scale.x, scale.y);
        const engine::Vector3 at = area->position();
        // The position is that of the pivot, so the pivot's share of the size is subtracted to
        // reach the edge. A width of 400 at x = 960 with pivot 0.5 runs from 760 to 1160.
        left = at.x - area->pivot.x * size.x;
        right = left + size.x;
        bottom = at.y - area->pivot.y * size.y;
        top = bottom + size.y;
    }
    // std::clamp requires its upper bound not to lie below its lower one. The max keeps that true
    // for a rectangle of negative size, which then pins the pointer to one edge.
    p.x = std::clamp(p.x, left, std::max(left, right));
    p.y = std::clamp(p.y, bottom, std::max(bottom, top));
    return p;
}

// NaN and values outside [0, 1] from scripts or saves become the nearest sensible amount.
float ClampAmount(float amount) {
    // A NaN fails the comparison and becomes 0, as negatives do; 1.5 becomes 1.
    return amount >= 0.0f ? std::min(amount, 1.0f) : 0.0f;
}

}  // namespace

engine::Rect MainCamera::SafeArea() {
    const engine::Rect safe = QVScreen::safeArea();
    const bool usable = safe.width > 0.0f && safe.height > 0.0f && std::isfinite(safe.x) &&
                        std::isfinite(safe.y) && std::isfinite(safe.width) &&
                        std::isfinite(safe.height);
    // Warned once each time the area turns bad, not on every frame that asks.
    static engine::Rect lastSeen;
    if (!(lastSeen == safe)) {
        lastSeen = safe;
        if (!usable) {
            QVDebug::LogWarning("The screen's safe area (" + std::to_string(safe.x) + ", " +
                                std::to_string(safe.y) + ", " + std::to_string(safe.width) + ", " +
                                std::to_string(safe.height) +
                                ") has no width or height - the whole screen is used instead.");
        }
    }
    // Callers divide by this width and height, so an unusable area is replaced instead of passed
    // on.
    return usable ? safe : engine::Rect(0.0f, 0.0f, W(), H());
}

// Each step reads what the one before it stored: the border width shapes the playable area, the
// playable area shapes the camera's viewport and the UI correction, and the split camera follows.
// The event goes last so that its listeners find finished values.
void MainCamera::RecalculateRects() {
    if (SetAspectRatio()) CreateBorderCamera();
    CalculatePlayableScreenArea();
    SetCameraRect();
    CalculateEngineUIAspectRatioCorrection();
    if (isSplitScreen && splitCamera) splitCamera->SetSplitScreen();
    EventManager::Call_OnUpdatePlayableScreenArea();
}

// Returns true when a ratio is being enforced, even if the bars come out with no width, as they do
// for a range that already contains the screen's ratio. On false the bars and the border camera
// are gone.
bool MainCamera::SetAspectRatio() {
    SettingsManager* settings = KickStarter::settingsManager();
    const engine::Rect s = SafeArea();
    const float r = s.width / s.height;
    const AspectRatioEnforcement enforcement =
        settings ? settings->AspectRatioEnforcement() : AspectRatioEnforcement::NoneEnforced;
    const float a = settings ? settings->AspectRatio() : 0.0f;
    const float m = settings ? settings->maxAspectRatio : 0.0f;
    // The ratios are used as divisors and factors below. The negated comparisons catch NaN along
    // with zero and negatives, and the maximum matters only when a range is enforced.
    const bool badRatio =
        enforcement != AspectRatioEnforcement::NoneEnforced &&
        (!(a > 0.0f) || !std::isfinite(a) ||
         (enforcement == AspectRatioEnforcement::Range && (!(m > 0.0f) || !std::isfinite(m))));
    if (badRatio) {
        QVDebug::LogWarning(
            "Cannot enforce an aspect ratio that is not a positive number - no borders are drawn.");
    }
    if (!settings || enforcement == AspectRatioEnforcement::NoneEnforced || badRatio ||
        engine::Mathf::Approximately(r, a)) {
        // The width must go back to zero here, because the other methods take a positive width to
        // mean that bars exist.
        borderWidth = 0.0f;
        borderOrientation = MenuOrientation::Horizontal;
        if (engine::Camera* border = borderCam.get()) {
            if (engine::Host* host = engine::Host::Current()) host->Destroy(border->gameObject());
        }
        borderCam = nullptr;
        return false;
    }
    if (enforcement == AspectRatioEnforcement::Range && r > m) {
        // Too wide for the range, so bars go left and right. A safe area of 2400 by 1000 has ratio
        // 2.4; with a maximum of 2 each bar takes (1 - 2 / 2.4) / 2, about 0.083 of the width or
        // 200 pixels, which leaves 2000 by 1000.
        borderWidth = (1.0f - m / r) / 2.0f;
        borderOrientation = MenuOrientation::Vertical;
    } else if (r <= a) {
        // Too narrow, so bars go above and below. At 1000 by 1000 with a wanted ratio of 2, each
        // takes (1 - 1 / 2) / 2 = 0.25 of the height, which leaves 1000 by 500.
        borderWidth = (1.0f - r / a) / 2.0f;
        borderOrientation = MenuOrientation::Horizontal;
    } else {
        // A fixed ratio trims the extra width; under a range the ratio is between its limits here
        // and needs no bars.
        borderWidth = enforcement == AspectRatioEnforcement::Fixed ? (1.0f - a / r) / 2.0f : 0.0f;
        borderOrientation = MenuOrientation::Vertical;
    }
    const float b = borderWidth;
    const float ox = s.x;
    // The bars are drawn in GUI space, where Y runs down from the top, while the safe area counts
    // from the bottom. With a screen height of 1080 and a safe area 1000 high at y = 30, the top
    // edge is at 50.
    const float oy = H() - s.height - s.y;
    if (borderOrientation == MenuOrientation::Vertical) {
        borderRect1 = {ox, oy, b * s.width, s.height};
        borderRect2 = {ox + (1.0f - b) * s.width, oy, b * s.width, s.height};
    } else {
        borderRect1 = {ox, oy, s.width, b * s.height};
        borderRect2 = {ox, oy + (1.0f - b) * s.height, s.width, b * s.height};
    }
    return true;
}

void MainCamera::CreateBorderCamera() {
    const SettingsManager* settings = KickStarter::settingsManager();
    engine::Host* host = engine::Host::Current();
    // Keeps to one border camera at a time: SetAspectRatio clears the reference when it destroys
    // the object, and a new one can then be made.
    if (borderCam || !settings || !settings->renderBorderCamera || !host) return;
    engine::GameObject* object = host->CreateGameObject("BorderCamera");
    object->transform()->SetParent(transform(), false);
    engine::Camera* camera = object->AddComponent<engine::Camera>();
    // The very low depth puts it behind the other cameras. With a culling mask of 0 it has no
    // objects to show, so its black clear is what appears where no other viewport reaches.
    camera->depth = -2147483648.0f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    camera->cullingMask = 0;
    borderCam = camera;
}

// Relies on the border width and orientation from SetAspectRatio, so that has to run first. Stores
// the area from the bottom and from the top, each in pixels and as a share of the screen.
void MainCamera::CalculatePlayableScreenArea() {
    const engine::Rect s = SafeArea();
    safeScreenRectInverted = {s.x, H() - s.y - s.height, s.width, s.height};
    engine::Rect area = s;
    if (borderWidth > 0.0f) {
        if (borderOrientation == MenuOrientation::Vertical) {
            // The near bar moves the start and both bars come off the size. With a safe width of
            // 2000 and a border of 0.1, x moves by 200 and the width drops to 1600.
            area.x += borderWidth * s.width;
            area.width -= 2.0f * borderWidth * s.width;
        } else {
            area.y += borderWidth * s.height;
            area.height -= 2.0f * borderWidth * s.height;
        }
    }
    playableScreenRect = area;
    playableScreenRectInverted = {area.x, H() - area.y - area.height, area.width, area.height};
    // The shares are of the whole screen, not of the safe area, because camera viewports are
    // measured that way.
    auto relative = [](const engine::Rect& r) {
        return engine::Rect(r.x / W(), r.y / H(), r.width / W(), r.height / H());
    };
    playableScreenRectRelative = relative(playableScreenRect);
    playableScreenRectRelativeInverted = relative(playableScreenRectInverted);
    playableScreenDiagonalLength = std::sqrt(area.width * area.width + area.height * area.height);
}

// In split screen the viewport comes from playableScreenRectRelative, which is not recomputed
// here, so after a change of screen size CalculatePlayableScreenArea has to come before this.
void MainCamera::SetCameraRect() {
    if (SetAspectRatio()) CreateBorderCamera();
    engine::Camera* own = Camera();
    if (own) {
        if (isSplitScreen) {
            const engine::Rect r = GetSplitScreenRect(true);
            own->rect = {r.x, r.y, r.width, r.height};
        } else {
            const engine::Rect s = SafeArea();
            engine::ViewportRect v{s.x / W(), s.y / H(), s.width / W(), s.height / H()};
            // No test for bars is needed: with a border width of zero both lines change nothing.
            if (borderOrientation == MenuOrientation::Horizontal) {
                v.y += (s.height / H()) * borderWidth;
                v.height -= 2.0f * (s.height / H()) * borderWidth;
            } else {
                v.x += (s.width / W()) * borderWidth;
                v.width -= 2.0f * (s.width / W()) * borderWidth;
            }
            own->rect = v;
        }
    }
    if (StateHandler* handler = KickStarter::stateHandler()) {
        // Background cameras are refreshed after the main camera's own rectangle is set, whether
        // or not the screen is split.
        for (BackgroundCamera* background : handler->BackgroundCameras()) {
            if (background) background->UpdateRect();
        }
    }
}

void MainCamera::CalculateEngineUIAspectRatioCorrection() {
    const engine::Rect p = playableScreenRect;
    const engine::Rect s = SafeArea();
    // Maps a position in the safe area into the playable area. With 2000 pixels of which 1600 are
    // playable, the scale is 0.8 and the offset 200, so 0 becomes 200, 1000 stays put and 2000
    // becomes 1800. Half the difference is the right offset because the bars are equal.
    aspectRatioScaleCorrection = {p.width / s.width, p.height / s.height};
    aspectRatioOffsetCorrection = {(s.width - p.width) / 2.0f, (s.height - p.height) / 2.0f};
}

engine::Rect MainCamera::GetPlayableScreenArea(bool relative, bool invertY) {
    // Computes the layout on first use, when no width has been stored yet. That runs all of
    // RecalculateRects, including its event.
    if (playableScreenRect.width <= 0.0f) RecalculateRects();
    if (relative) return invertY ? playableScreenRectRelativeInverted : playableScreenRectRelative;
    return invertY ? playableScreenRectInverted : playableScreenRect;
}

// Gives the top left corner of the game view in pixels, with Y from the top: the safe area's
// corner, moved past the first bar where there is one.
engine::Vector2 MainCamera::GetMainGameViewOffset() const {
    const engine::Rect s = SafeArea();
    engine::Vector2 offset(s.x, H() - s.height - s.y);
    if (borderWidth > 0.0f) {
        if (borderOrientation == MenuOrientation::Vertical) {
            offset.x += s.width * borderWidth;
        } else {
            offset.y += s.height * borderWidth;
        }
    }
    return offset;
}

engine::Vector2 MainCamera::CorrectScreenPositionForEngineUI(const engine::Vector2& p) const {
    return p * aspectRatioScaleCorrection + aspectRatioOffsetCorrection;
}

engine::Vector2 MainCamera::ConvertToMenuSpace(const engine::Vector2& point) {
    const engine::Rect s = SafeArea();
    if (const MainCamera* mainCamera = KickStarter::mainCamera()) {
        // The result is a share of the safe area, running from 0 to 1 inside it, for a point with
        // Y counted from the top. The corner is the one stored by CalculatePlayableScreenArea,
        // while the size is read now.
        return {(point.x - mainCamera->safeScreenRectInverted.x) / s.width,
                (point.y - mainCamera->safeScreenRectInverted.y) / s.height};
    }
    return {point.x / s.width, point.y / s.height};
}

engine::Vector2 MainCamera::ConvertRelativeScreenSpaceToUI(const engine::Vector2& point) {
    engine::Rect area = SafeArea();
    if (MainCamera* mainCamera = KickStarter::mainCamera())
        area = mainCamera->GetPlayableScreenArea(false);
    // Y is flipped within the area: with a height of 800 starting at 100, a point at 0.25 becomes
    // 0.75 * 800 + 100 = 700.
    return {point.x * area.width + area.x, (1.0f - point.y) * area.height + area.y};
}

// The position passes through untouched unless the cursor must stay on screen or within a menu. A
// menu limit therefore brings the screen and bar limits with it.
engine::Vector2 MainCamera::LimitToAspect(const engine::Vector2& position) const {
    const CursorManager* cursors = KickStarter::cursorManager();
    const PlayerCursor* cursor = KickStarter::playerCursor();
    const bool keep = cursors && cursors->keepCursorWithinScreen;
    const bool toMenu = cursor && cursor->LimitCursorToMenu();
    if (!keep && !toMenu) return position;
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->AspectRatioEnforcement() == AspectRatioEnforcement::NoneEnforced) {
        // Without an enforced ratio there are no bars to avoid, but the safe area's own edges
        // still apply.
        return LimitVector(position, 0.0f, 0.0f);
    }
    if (borderOrientation == MenuOrientation::Vertical)
        return LimitVector(position, borderWidth, 0.0f);
    return LimitVector(position, 0.0f, borderWidth);
}

engine::Vector2 MainCamera::LimitVector(const engine::Vector2& position, float xBorder,
                                        float yBorder) {
    engine::Vector2 p = position;
    const PlayerCursor* cursor = KickStarter::playerCursor();
    if (const Menu* menu = cursor ? cursor->LimitCursorToMenu() : nullptr) {
        // The menu comes first and the screen second, so where a menu reaches past the usable area
        // the screen's limit wins.
        p = KeepInsideMenu(p, *menu);
    }
    const engine::Rect s = SafeArea();
    // Bars are cut to whole pixels, so the limit falls on a pixel edge when the safe area starts
    // on one.
    const float bx = static_cast<float>(static_cast<int>(s.width * xBorder));
    const float by = static_cast<float>(static_cast<int>(s.height * yBorder));
    if (p.x <= s.x + bx) {
        // Points on the edge count as outside and land one pixel within. For a safe width of 1000
        // starting at 0 with a bar of 100, both 50 and 100 become 101, and 950 becomes 899.
        p.x = s.x + bx + 1.0f;
    } else if (p.x >= s.x + s.width - bx) {
        p.x = s.x + s.width - bx - 1.0f;
    }
    if (p.y <= s.y + by) {
        p.y = s.y + by + 1.0f;
    } else if (p.y >= s.y + s.height - by) {
        p.y = s.y + s.height - by - 1.0f;
    }
    return p;
}

// The rectangle is in menu space (from the safe area's top left); the bars are measured
// across the safe area, as they are drawn.
engine::Rect MainCamera::LimitMenuToAspect(const engine::Rect& rect) const {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->AspectRatioEnforcement() == AspectRatioEnforcement::NoneEnforced) {
        return rect;
    }
    const engine::Rect s = SafeArea();
    const engine::Vector2 origin(s.x, H() - s.y - s.height);
    engine::Rect r(rect.x + origin.x, rect.y + origin.y, rect.width, rect.height);
    // Slides the rectangle along one axis to clear the bars at both ends, shrinking it only
    // when it starts before the near bar.
    const auto keepOffBars = [](float& position, float& size, float lo, float hi) {
        // With limits of 100 and 900, a menu at 50 with size 300 moves to 100 and keeps its size,
        // while one of size 900 is cut to 800. A menu at 700 with size 300 meets the far bar and
        // moves back to 600.
        if (position < lo) {
            position = lo;
            size = std::min(size, hi - lo);
        } else if (position + size > hi) {
            position = hi - size;
        }
    };
    if (borderOrientation == MenuOrientation::Vertical) {
        const float bx = static_cast<float>(static_cast<int>(borderWidth * s.width));
        keepOffBars(r.x, r.width, origin.x + bx, origin.x + s.width - bx);
    } else {
        const float by = static_cast<float>(static_cast<int>(borderWidth * s.height));
        keepOffBars(r.y, r.height, origin.y + by, origin.y + s.height - by);
    }
    return r;
}

// Without a split, or without a camera to ask, every point counts as inside. The point is in
// pixels from the bottom left, like the viewport it is compared with.
bool MainCamera::IsPointInCamera(const engine::Vector2& point) {
    if (!isSplitScreen) return true;
    const engine::Camera* own = Camera();
    if (!own) return true;
    const engine::ViewportRect& v = own->rect;
    const float x = point.x / W();
    const float y = point.y / H();
    // The near edges belong to the view and the far ones do not, so a point on the line between
    // two touching views is in one of them, not both.
    return x >= v.x && x < v.x + v.width && y >= v.y && y < v.y + v.height;
}

// ---- Split screen and box overlay ----

void MainCamera::SetSplitScreen(_Camera* camera1, _Camera* camera2,
                                CameraSplitOrientation orientation, bool isTopLeft,
                                float amountMain, float amountOther) {
    // The first camera drives the main camera and the second draws the other part itself. The
    // layout fields are filled in before the switch, so anything that reads them during
    // SetGameCamera sees the new split.
    splitCamera = camera2;
    splitOrientation = orientation;
    isSplitScreen = true;
    isTopLeftSplit = isTopLeft;
    SetGameCamera(camera1, 0.0f, MoveMethod::Linear, nullptr, false, true);
    StartSplitScreen(amountMain, amountOther);
}

void MainCamera::StartSplitScreen(float amountMain, float amountOther) {
    // Clamped before use, since the amounts may come straight from a script or a save.
    splitAmountMain = ClampAmount(amountMain);
    splitAmountOther = ClampAmount(amountOther);
    _Camera* other = splitCamera.get();
    if (!other) return;
    // Both cameras take their viewports from GetSplitScreenRect's inputs, so the amounts are
    // stored before either is told. The event follows once the views and the divider are in place.
    other->SetSplitScreen();
    SetCameraRect();
    SetMidBorder();
    EventManager::Call_OnCameraSplitScreenStart(other, splitOrientation, isTopLeftSplit,
                                                splitAmountMain, splitAmountOther);
}

void MainCamera::SwapSplitScreenMainCamera() {
    // The arguments are read before SetSplitScreen overwrites the fields, so no temporary is
    // needed. Flipping the side together with the cameras leaves each picture on its own side,
    // while the amounts stay with the main and the other role.
    SetSplitScreen(splitCamera.get(), attachedCamera(), splitOrientation, !isTopLeftSplit,
                   splitAmountMain, splitAmountOther);
}

void MainCamera::SetBoxOverlay(_Camera* underlay, _Camera* overlay, const engine::Rect& rect,
                               bool centred) {
    if (!underlay) {
        QVDebug::LogWarning("Cannot set box overlay because no underlay camera was set.");
        return;
    }
    if (!overlay) {
        QVDebug::LogWarning("Cannot set box overlay because no overlay camera was set.");
        return;
    }
    // Resizing a running overlay keeps the depth from before the first one.
    const bool overlayRunning = isSplitScreen && splitOrientation == CameraSplitOrientation::Overlay;
    splitCamera = underlay;
    isSplitScreen = true;
    splitOrientation = CameraSplitOrientation::Overlay;
    // An overlay has no divider, so the gap of an earlier split is cleared.
    midBorderRect = {};
    SetGameCamera(overlay, 0.0f, MoveMethod::Linear, nullptr, false, true);
    if (engine::Camera* own = Camera()) {
        // On a resize the camera's depth is already the raised one; backing it up again would lose
        // the original that RemoveSplitScreen has to restore.
        if (!overlayRunning) overlayDepthBackup = own->depth;
        const engine::Camera* under = underlay->Camera();
        // One above the underlay, so that the inset is drawn over the full view.
        own->depth = (under ? under->depth : 0.0f) + 1.0f;
    }
    overlayRect = rect;
    if (centred) {
        // When centred, the rectangle's position names its middle: x = 0.8 with width 0.3 starts
        // at 0.65. The stored rectangle has its corner as position, and must be set before
        // SetCameraRect reads it.
        overlayRect.x -= rect.width / 2.0f;
        overlayRect.y -= rect.height / 2.0f;
    }
    underlay->SetSplitScreen();
    SetCameraRect();
}

void MainCamera::RemoveSplitScreen() {
    // Both facts are noted before the flag is cleared, because the event and the camera switch
    // below depend on them.
    const bool wasOn = isSplitScreen;
    const bool wasOverlay = wasOn && splitOrientation == CameraSplitOrientation::Overlay;
    if (wasOverlay) {
        if (engine::Camera* own = Camera()) own->depth = overlayDepthBackup;
    }
    // Cleared ahead of SetCameraRect, which would otherwise compute a split viewport again instead
    // of the full one.
    isSplitScreen = false;
    SetCameraRect();
    _Camera* former = splitCamera.get();
    if (former) {
        former->RemoveSplitScreen();
        // The inset camera gives way to the full-screen one.
        if (wasOverlay) SetGameCamera(former, 0.0f, MoveMethod::Linear, nullptr, false, true);
        splitCamera = nullptr;
    }
    // Sent only if a split was really on, so repeated calls stay quiet. The camera may be null
    // when none was set.
    if (wasOn) EventManager::Call_OnCameraSplitScreenStop(former);
}

// Works in shares of the whole screen with Y from the bottom, starting from the playable area so
// that the views stay clear of the bars. It answers for the main camera or for the other one.
engine::Rect MainCamera::GetSplitScreenRect(bool isMainCamera) const {
    engine::Rect r = playableScreenRectRelative;
    switch (splitOrientation) {
        case CameraSplitOrientation::Overlay:
            if (isMainCamera) {
                return {r.x + r.width * overlayRect.x, r.y + r.height * overlayRect.y,
                        r.width * overlayRect.width, r.height * overlayRect.height};
            }
            // The underlay keeps the full playable area; the inset lies on top of it.
            return r;
        case CameraSplitOrientation::Horizontal: {
            const float f = isMainCamera ? splitAmountMain : splitAmountOther;
            // True for whichever view is on top: the main one when it has the top left side, the
            // other when it does not. Y runs upward, so that view is pushed up: with a share of
            // 0.49 it starts at 0.51 of the height.
            if (isTopLeftSplit == isMainCamera) r.y += r.height * (1.0f - f);
            r.height *= f;
            return r;
        }
        case CameraSplitOrientation::Vertical: {
            const float f = isMainCamera ? splitAmountMain : splitAmountOther;
            // The test is the reverse of the horizontal one because X starts at the left: here the
            // view on the right is the one that moves.
            if (isTopLeftSplit != isMainCamera) r.x += r.width * (1.0f - f);
            r.width *= f;
            return r;
        }
    }
    return r;
}

// The gap between two split views, placed in the safe area as the bars are.
void MainCamera::SetMidBorder() {
    midBorderRect = {};
    // No divider is kept while there are bars, or when the two shares fill the area between them.
    if (borderWidth > 0.0f || splitAmountMain + splitAmountOther >= 1.0f) return;
    const engine::Rect s = SafeArea();
    const engine::Vector2 origin(s.x, H() - s.y - s.height);
    // The gap starts where the top or left view ends, so that view's share is needed, whichever
    // camera fills it. With 0.49 for both and a height of 1000, the gap starts at 490 and is 20
    // high.
    const float a = isTopLeftSplit ? splitAmountMain : splitAmountOther;
    const float gap = 1.0f - splitAmountMain - splitAmountOther;
    if (splitOrientation == CameraSplitOrientation::Horizontal) {
        midBorderRect = {origin.x, origin.y + s.height * a, s.width, s.height * gap};
    } else if (splitOrientation == CameraSplitOrientation::Vertical) {
        midBorderRect = {origin.x + s.width * a, origin.y, s.width * gap, s.height};
    }
}

void MainCamera::DrawBorders() {
    if (!renderBorders) return;
    const bool bars = borderWidth > 0.0f;
    const bool divider = isSplitScreen && splitOrientation != CameraSplitOrientation::Overlay &&
                         midBorderRect.width > 0.0f && midBorderRect.height > 0.0f;
    const engine::Rect s = SafeArea();
    const float w = W();
    const float h = H();
    const bool margins = s.x > 0.0f || s.y > 0.0f || s.x + s.width < w || s.height + s.y < h;
    // Leaving here when there is nothing to draw also avoids a warning each frame about a texture
    // that is not needed.
    if (!bars && !divider && !margins) return;
    // Uses the default texture rather than the actual one, so a temporary fade picture does not
    // appear in the bars.
    const engine::Texture2D* texture = fadeTexture.get();
    if (!texture) {
        QVDebug::LogWarning(
            "Cannot draw camera borders because no Fade texture is assigned in the MainCamera!");
        return;
    }
    const engine::Color previous = engine::GUI::color();
    const int previousDepth = engine::GUI::depth();
    // Full opacity, whatever alpha the GUI colour has at this point; the tint itself is kept.
    engine::GUI::color({previous.r, previous.g, previous.b, 1.0f});
    engine::GUI::depth(10);
    if (bars) {
        engine::GUI::DrawTexture(borderRect1, texture);
        engine::GUI::DrawTexture(borderRect2, texture);
    }
    if (divider) engine::GUI::DrawTexture(midBorderRect, texture);
    if (s.x > 0.0f) engine::GUI::DrawTexture({0.0f, 0.0f, s.x, h}, texture);
    // The safe area's y is its distance from the bottom, so this strip lies at the lower edge in
    // GUI space, and the last one below covers the top.
    if (s.y > 0.0f) engine::GUI::DrawTexture({0.0f, h - s.y, w, s.y}, texture);
    if (s.x + s.width < w)
        engine::GUI::DrawTexture({s.x + s.width, 0.0f, w - s.x - s.width, h}, texture);
    if (s.height + s.y < h) engine::GUI::DrawTexture({0.0f, 0.0f, w, h - s.height - s.y}, texture);
    engine::GUI::color(previous);
    engine::GUI::depth(previousDepth);
}

}  // namespace QV
