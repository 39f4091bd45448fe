/*
 * Collects the root canvases that a camera or the overlay pass should show, sorts them, then lays
 * out and walks each one's object tree to draw its graphics. Only roots are collected, because a
 * nested canvas is reached by the walk from its root. The canvas lists are scratch storage
 * refilled for each pass, while the table of component classes is kept and grows as new classes
 * turn up.
 */
#include "engine/ui/CanvasRenderPass.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"

namespace engine {

// Fills roots_ for one pass. The camera may be null only when overlay is true, since the
// world-space case reads its culling mask.
void CanvasRenderPass::SortedRoots(bool overlay, const Camera* camera) {
    Canvas::GetEnabledCanvases(canvases_);
    roots_.clear();
    for (Canvas* c : canvases_) {
        if (!c->isRootCanvas() || !c->gameObject() || !c->gameObject()->activeInHierarchy())
            continue;
        if (overlay) {
            if (c->drawsAsOverlay()) roots_.push_back(c);
        } else if (c->renderMode == RenderMode::ScreenSpaceCamera) {
            // A camera canvas without a camera matches nothing here; drawsAsOverlay sends it to
            // the overlay pass instead.
            if (c->worldCamera.get() == camera) roots_.push_back(c);
        } else if (c->renderMode == RenderMode::WorldSpace) {
            const int layer = c->gameObject()->layer;
            // The mask holds one bit per layer: layer 5 is tested with 1 << 5 = 32.
            if ((camera->cullingMask & (1 << layer)) != 0) roots_.push_back(c);
        }
    }
    // Stable, so canvases of equal order stay in the order they were enabled.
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
    // Puts the source back, so that whatever is added to the list after the canvases doesn't count
    // as theirs.
    list.SetSource(DrawSource::Camera);
}

void CanvasRenderPass::DrawCanvas(Canvas& canvas, const Camera* camera, DrawList& list) {
    // Layout comes before the sync and the walk, so the objects below are drawn against this
    // frame's rectangle. SortedRoots has already made sure that the canvas has a game object.
    canvas.UpdateLayout();
    if (const RectTransform* rt = canvas.rectTransform()) rt->Sync();
    UIDrawContext context(list, camera);
    DrawObject(*canvas.gameObject(), context, 1.0f);
}

// Subclasses get the kind of their base through dynamic_cast. DrawObject relies on the answer for
// its static_casts, so a kind must imply its class.
CanvasRenderPass::Kind CanvasRenderPass::KindOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const KnownClass& known : classes_)
        if (known.type == type) return known.kind;
    Kind kind = Kind::Other;
    if (dynamic_cast<const CanvasGroup*>(&component)) {
        kind = Kind::Group;
    } else if (dynamic_cast<const Graphic*>(&component)) {
        kind = Kind::Graphic;
    } else if (dynamic_cast<const RectTransform*>(&component)) {
        kind = Kind::Layout;
    }
    classes_.push_back({type, kind});
    return kind;
}

void CanvasRenderPass::DrawObject(const GameObject& object, UIDrawContext& context, float alpha) {
    // activeSelf is enough: the root was checked through the whole hierarchy, and the walk never
    // goes below an inactive object.
    if (!object.activeSelf()) return;
    bool ignoreParents = false;
    float own = 1.0f;
    const RectTransform* layout = nullptr;
    // A separate loop, because every group on the object must be counted before its first graphic
    // draws, whatever the component order.
    for (const auto& c : object.components()) {
        const Kind kind = KindOf(*c);
        if (kind == Kind::Group) {
            const auto* group = static_cast<const CanvasGroup*>(c.get());
            if (!group->enabled()) continue;
            own *= std::clamp(group->alpha, 0.0f, 1.0f);
            ignoreParents = ignoreParents || group->ignoreParentGroups;
        } else if (kind == Kind::Layout && !layout) {
            layout = static_cast<const RectTransform*>(c.get());
        }
    }
    // An inherited 0.5 and an own group of 0.8 give 0.4, or 0.8 when that group ignores its
    // parents.
    alpha = (ignoreParents ? 1.0f : alpha) * own;
    if (alpha <= 0.0f) return;  // nothing below a fully faded group shows
    if (layout) layout->Sync();
    for (const auto& c : object.components()) {
        if (KindOf(*c) != Kind::Graphic) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->isActiveAndEnabled()) continue;
        context.alpha = alpha;
        g->Draw(context);
    }
    for (const auto& child : object.children()) DrawObject(*child, context, alpha);
}

}  // namespace engine
