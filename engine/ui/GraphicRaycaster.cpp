/*
 * Collects the graphics under the raycaster's canvas, tests each against the pointer and appends
 * the hits with the depth, sorting order and distance that EventSystem::RaycastAll uses to rank
 * them against other canvases.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->eventCamera() : nullptr;
}

int GraphicRaycaster::sortOrderPriority() const {
    const Canvas* canvas = GetComponent<Canvas>();
    return canvas ? canvas->rootCanvas()->sortingOrder : 0;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData,
                               std::vector<RaycastResult>& results) {
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !gameObject()->activeInHierarchy()) return;
    // Brings the rectangles up to date before they are tested.
    canvas->rootCanvas()->UpdateLayout();
    const Camera* camera = eventCamera();
    // A canvas that is not an overlay cannot be tested without a camera.
    if (!canvas->drawsAsOverlay() && !camera) return;
    std::vector<Graphic*>& graphics = graphics_;
    graphics.clear();
    gameObject()->GetComponentsInChildren<Graphic>(graphics);
    // The caller's list may already hold other raycasters' hits; only those from here on are
    // sorted.
    const size_t first = results.size();
    // Children come after their parents and later siblings after earlier ones: draw order.
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
        if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
        if (!g->Raycast(eventData.position, canvas->drawsAsOverlay() ? nullptr : camera)) continue;
        RaycastResult r;
        r.gameObject = g->gameObject();
        r.module = this;
        // Counts skipped graphics too: if only the first and third of three are hit, their depths
        // are 0 and 2, and the third is put first.
        r.depth = static_cast<int>(i);
        r.sortingOrder = canvas->rootCanvas()->sortingOrder;
        r.screenPosition = eventData.position;
        if (const RectTransform* rt = g->rectTransform()) r.worldPosition = rt->position();
        if (camera && !canvas->drawsAsOverlay()) {
            // Measured at the graphic's own position, not at the point under the pointer. Overlay
            // hits keep the default distance.
            r.distance = camera->WorldToScreenPoint(r.worldPosition).z;
        }
        results.push_back(r);
    }
    std::stable_sort(
        results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
        [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
}

}  // namespace engine
