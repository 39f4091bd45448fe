/*
 * Shows or hides an object in a single Run that returns 0. The first matching component decides
 * how the object itself is switched, and renderers further down are handled in a separate step.
 */
#include "qv/actions/object/ActionVisible.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "qv/sceneobjects/LimitVisibility.h"

namespace QV {

void ActionVisible::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect.get());
}

float ActionVisible::Run() {
    engine::GameObject* object = runtimeObToAffect.get();
    if (!object) return 0.0f;
    const bool visible = visState == VisState::Visible;
    // The limit is tested first, so an object that has one does not get its renderer switched
    // directly. The value is inverted, since the call takes locked off, not visible.
    if (auto* limit = object->GetComponent<LimitVisibility>()) {
        limit->IsLockedOff(!visible);
    } else if (auto* renderer = object->GetComponent<engine::Renderer>()) {
        renderer->enabled(visible);
    } else if (auto* canvas = object->GetComponent<engine::Canvas>()) {
        canvas->enabled(visible);
    } else if (auto* group = object->GetComponent<engine::CanvasGroup>()) {
        group->alpha = visible ? 1.0f : 0.0f;
    }
    if (affectChildren) {
        std::vector<engine::Renderer*> renderers;
        // Starts from the children, so the object's own renderer stays as the branch above left
        // it.
        for (const auto& child : object->children())
            child->GetComponentsInChildren<engine::Renderer>(renderers, true);
        for (engine::Renderer* renderer : renderers) renderer->enabled(visible);
    }
    return 0.0f;
}

}  // namespace QV
