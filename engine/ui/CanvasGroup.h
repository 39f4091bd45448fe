#pragma once
// Fades and switches off a whole UI subtree: its alpha multiplies the alpha of everything
// below it, and interactable or blocksRaycasts off make the selectables below it inert or
// invisible to ray casts. ignoreParentGroups stops the walk up at this group.

#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public UIBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the groups on the object and its ancestors (enabled groups only).
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(UIBehaviour);
        QV_FIELD(alpha);
        QV_FIELD(interactable);
        QV_FIELD(blocksRaycasts);
        QV_FIELD(ignoreParentGroups);
    }
};

}  // namespace engine
