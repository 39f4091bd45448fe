/*
 * Gathers renderers once, in Awake, and disables them.
 */
#include "qv/sceneobjects/Invisible.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace QV {

void Invisible::Awake() {
    engine::Renderer* own = GetComponent<engine::Renderer>();
    std::vector<engine::Renderer*> renderers;
    if (childrenToAffect == ChildrenToAffect::None) {
        if (own) renderers.push_back(own);
    } else {
        gameObject()->GetComponentsInChildren<engine::Renderer>(
            renderers, childrenToAffect == ChildrenToAffect::All);
    }
    for (engine::Renderer* renderer : renderers) {
        // The child search can return the object's own renderer too, so the exclusion is tested
        // here for both ways of gathering; with None and affectOwnGameObject off, nothing is
        // disabled.
        if (renderer == own && !affectOwnGameObject) continue;
        renderer->enabled(false);
    }
}

}  // namespace QV
