#pragma once
// Ray casts against the graphics of its canvas: every active graphic that is a ray-cast target,
// not under a canvas group that lets rays through, and whose rectangle (and own test) holds
// the pointer. Front-most (drawn last) first.

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(BaseRaycaster);
        QV_FIELD(ignoreReversedGraphics);
    }

private:
    std::vector<Graphic*> graphics_;  // kept between casts: casting runs every frame
};

}  // namespace engine
