/*
 * Answers whether an object counts as visible, by testing its components in a fixed order. The
 * fader can only rule visibility out; after it the first of renderer, canvas and canvas group
 * gives the answer.
 */
#include "qv/actions/object/ActionVisibleCheck.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "qv/sceneobjects/SpriteFader.h"

namespace QV {

void ActionVisibleCheck::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect.get());
}

bool ActionVisibleCheck::CheckCondition() {
    const engine::GameObject* object = runtimeObToAffect.get();
    if (!object) return false;
    // A fully faded sprite counts as hidden even while its renderer is enabled.
    if (const auto* fader = object->GetComponent<SpriteFader>(); fader && fader->GetAlpha() <= 0.0f)
        return false;
    if (const auto* renderer = object->GetComponent<engine::Renderer>()) {
        return checkVisState == CheckVisState::InScene ? renderer->enabled()
                                                       : renderer->isVisible();
    }
    // The check type is not used from here on; it only affects renderers.
    if (const auto* canvas = object->GetComponent<engine::Canvas>()) return canvas->enabled();
    if (const auto* group = object->GetComponent<engine::CanvasGroup>())
        return !group->enabled() || group->alpha > 0.0f;
    LogWarning("Cannot check visibility of " + object->name + " as it has no renderer component",
               object);
    return false;
}

}  // namespace QV
