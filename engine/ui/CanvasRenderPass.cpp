#include "engine/ui/CanvasRenderPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

void CanvasRenderPass::SortedRoots(bool overlay, const Camera* camera) {
    Canvas::GetEnabledCanvases(canvases_);
    roots_.clear();
    for (Canvas* c : canvases_) {
        if (!c->isRootCanvas() || !c->gameObject() || !c->gameObject()->activeInHierarchy())
            continue;
        if (overlay) {
            if (c->drawsAsOverlay()) roots_.push_back(c);
        } else if (c->renderMode == RenderMode::ScreenSpaceCamera) {
            if (c->worldCamera.get() == camera) roots_.push_back(c);
        } else if (c->renderMode == RenderMode::WorldSpace) {
            const int layer = c->gameObject()->layer;
            if ((camera->cullingMask & (1 << layer)) != 0) roots_.push_back(c);
        }
    }
    std::stable_sort(roots_.begin(), roots_.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
}

void CanvasRenderPass::DrawOverlay(DrawList& list) {
    SortedRoots(true, nullptr);
    for (Canvas* c : roots_) DrawCanvas(*c, nullptr, list);
}

void CanvasRenderPass::DrawCamera(const Camera& camera, DrawList& list) {
    SortedRoots(false, &camera);
    const DrawSource source = DrawSource::Canvas;
    list.SetSource(source);
    for (Canvas* c : roots_) DrawCanvas(*c, &camera, list);
    list.SetSource(DrawSource::Camera);
}

void CanvasRenderPass::DrawCanvas(Canvas& canvas, const Camera* camera, DrawList& list) {
    canvas.UpdateLayout();
    if (const RectTransform* rt = canvas.rectTransform()) rt->Sync();
    UIDrawContext context(list, camera);
    DrawObject(*canvas.gameObject(), context, 1.0f);
}

void CanvasRenderPass::DrawObject(const GameObject& object, UIDrawContext& context, float alpha) {
    if (!object.activeSelf()) return;
    bool ignoreParents = false;
    float own = 1.0f;
    for (const auto& c : object.components()) {
        if (auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled()) {
            own *= std::clamp(group->alpha, 0.0f, 1.0f);
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        }
    }
    alpha = (ignoreParents ? 1.0f : alpha) * own;
    if (alpha <= 0.0f) return;  // nothing below a fully faded group shows
    if (const auto* rt = object.GetComponent<RectTransform>()) rt->Sync();
    for (const auto& c : object.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
            context.alpha = alpha;
            g->Draw(context);
        }
    }
    for (const auto& child : object.children()) DrawObject(*child, context, alpha);
}

}  // namespace engine
