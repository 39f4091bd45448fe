/*
 * Keeps the list of enabled canvases, answers questions about the canvas hierarchy and fits root
 * canvases to the screen or to a camera's view. Render mode and camera are read from the outermost
 * canvas, so nested canvases follow their root whatever their own fields say. UpdateLayout
 * refreshes the scale factor first, because the rectangle's size and the transform's scale both
 * derive from it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Never freed: a host kept in a static (the fuzz targets') goes at exit after the statics
// made later, and what it destroys still unregisters here.
std::vector<Ref<Canvas>>& Enabled() {
    static auto* canvases = new std::vector<Ref<Canvas>>();
    return *canvases;
}
}  // namespace

// Besides values of 0 or less, NaN and infinity are ignored and the former factor stays, so
// UpdateLayout can divide by it.
void Canvas::scaleFactor(float value) {
    if (std::isfinite(value) && value > 0.0f) scaleFactor_ = value;
}

bool Canvas::isRootCanvas() const {
    const GameObject* g = gameObject();
    for (const GameObject* p = g ? g->parent() : nullptr; p; p = p->parent()) {
        if (p->GetComponent<Canvas>()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    const GameObject* g = gameObject();
    // Goes on past the first canvas found, since each one higher up replaces it and the outermost
    // is wanted.
    for (const GameObject* p = g ? g->parent() : nullptr; p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>()) root = c;
    }
    return root;
}

RectTransform* Canvas::rectTransform() const {
    return GetComponent<RectTransform>();
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (root->renderMode == RenderMode::ScreenSpaceCamera) return root->worldCamera.get();
    return root->worldCamera ? root->worldCamera.get() : Camera::main();
}

bool Canvas::drawsAsOverlay() const {
    const Canvas* root = rootCanvas();
    return root->renderMode == RenderMode::ScreenSpaceOverlay ||
           (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

void Canvas::UpdateLayout() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    Transform* t = transform();
    if (!rt || !t) return;
    // A camera's canvas covers that camera's part of the screen (inside any bars around it).
    const Camera* viewer = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    const float w = static_cast<float>(viewer ? viewer->pixelWidth() : Screen::width());
    const float h = static_cast<float>(viewer ? viewer->pixelHeight() : Screen::height());
    // Done before the world-space return, so a world canvas gets its scaler's factor too while its
    // rectangle is left alone.
    if (const auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scaleFactor(scaler->ComputeScaleFactor(w, h));
    }
    if (renderMode == RenderMode::WorldSpace) return;
    const float s = scaleFactor_;
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0.5f};
    // Size and scale cancel out: a 1920x1080 screen at factor 2 gives a 960x540 rectangle scaled
    // by 2, which covers the screen again.
    rt->sizeDelta = {w / s, h / s};
    const Camera* camera = worldCamera.get();
    if (renderMode == RenderMode::ScreenSpaceOverlay || !camera) {
        t->localRotation(Quaternion(1, 0, 0, 0));
        t->localScale({s, s, s});
        rt->localPosition({w / 2.0f, h / 2.0f, 0.0f});
        return;
    }
    // Before the camera at the plane distance, covering its view.
    const Transform* ct = camera->transform();
    // Keeps the plane just beyond the near clip plane, where the camera would otherwise cut it
    // away.
    const float d = std::max(planeDistance, camera->nearClipPlane + 0.01f);
    // The division by 360 turns the full angle in degrees into half of it in radians. A field of
    // view of 60 at distance 100 gives 2 * 100 * tan(30°), about 115.5 units; over 1080 pixels
    // that is about 0.107 units per pixel.
    const float viewHeight = camera->orthographic
                                 ? 2.0f * camera->orthographicSize
                                 : 2.0f * d * std::tan(camera->fieldOfView * 3.14159265f / 360.0f);
    // At least 1, so a camera without height causes no division by zero.
    const float pixelHeight = std::max(1.0f, static_cast<float>(camera->pixelHeight()));
    const float unitsPerPixel = viewHeight / pixelHeight;
    t->rotation(ct ? ct->rotation() : Quaternion(1, 0, 0, 0));
    t->localScale({unitsPerPixel * s, unitsPerPixel * s, unitsPerPixel * s});
    const Vector3 centre = ct ? ct->position() + ct->forward() * d : Vector3(0, 0, d);
    rt->position(centre);
}

void Canvas::GetEnabledCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (const auto& c : Enabled()) {
        if (Canvas* canvas = c.get()) out.push_back(canvas);
    }
}

void Canvas::ForceUpdateCanvases() {
    for (const auto& c : Enabled()) {
        if (Canvas* canvas = c.get(); canvas && canvas->isRootCanvas()) canvas->UpdateLayout();
    }
}

// Dead references are purged before the canvas is appended. Enabling a canvas again puts it last,
// which also decides the drawing order among canvases of equal sortingOrder.
void Canvas::OnEnable() {
    auto& list = Enabled();
    std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
    list.emplace_back(this);
}

void Canvas::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

}  // namespace engine
