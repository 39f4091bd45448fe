/*
 * Turns an object's renderers on or off as the game camera changes. Awake collects the renderers,
 * and while enabled the component listens for camera switches. OnSwitchCamera decides the new
 * state and SetVisibility applies it, at once or from a delayed routine whose id is held in
 * delayed_.
 */
#include "qv/sceneobjects/LimitVisibility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "qv/cameras/_Camera.h"
#include "qv/core/EventManager.h"

namespace QV {

void LimitVisibility::Awake() {
    _renderer = GetComponent<engine::Renderer>();
    // The sprite renderer is a fallback, looked up when no general renderer was found.
    if (!_renderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!affectChildren) return;
    std::vector<engine::Renderer*> renderers;
    gameObject()->GetComponentsInChildren<engine::Renderer>(renderers, true);
    childRenderers.assign(renderers.begin(), renderers.end());
    std::vector<engine::SpriteRenderer*> sprites;
    gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(sprites, true);
    childSprites.assign(sprites.begin(), sprites.end());
}

void LimitVisibility::Upgrade() {
    if (!limitToCamera) return;
    if (!Lists(limitToCamera.get())) limitToCameras.push_back(limitToCamera);
    // Cleared after the move, so enabling the object again finds nothing left to convert.
    limitToCamera = nullptr;
}

void LimitVisibility::OnEnable() {
    Upgrade();
    switchCamera_ = EventManager::OnSwitchCamera.Subscribe(
        [this](_Camera* from, _Camera* to, float time) { OnSwitchCamera(from, to, time); });
}

void LimitVisibility::OnDisable() {
    switchCamera_.Disconnect();
}

bool LimitVisibility::Lists(const _Camera* camera) const {
    if (!camera) return false;
    return std::any_of(limitToCameras.begin(), limitToCameras.end(),
                       [camera](const engine::Ref<_Camera>& c) { return c.get() == camera; });
}

void LimitVisibility::OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime) {
    if (isLockedOff) return;
    // The target camera is tested first, so a switch between two listed cameras counts as arriving
    // and takes effect at once. With negateEffect off, arriving shows the object; with it on,
    // arriving hides it.
    if (Lists(toCamera)) {
        SetVisibility(!negateEffect);
    } else if (Lists(fromCamera)) {
        // Stays in view while the camera moves away.
        CancelDelayed();
        delayed_ = StartRoutine(SetVisibilityAfter(negateEffect, transitionTime));
    } else {
        SetVisibility(negateEffect);
    }
}

engine::Routine LimitVisibility::SetVisibilityAfter(bool state, float delay) {
    co_await engine::WaitForSeconds{delay};
    // Cleared before SetVisibility, whose CancelDelayed would otherwise stop the routine that is
    // running this very line.
    delayed_ = 0;
    SetVisibility(state);
}

void LimitVisibility::CancelDelayed() {
    if (delayed_ != 0) StopRoutine(delayed_);
    delayed_ = 0;
}

void LimitVisibility::IsLockedOff(bool value) {
    isLockedOff = value;
    if (value && isVisible) SetVisibility(false);
}

void LimitVisibility::SetVisibility(bool state) {
    // A pending delayed change is dropped, so that it cannot later overwrite the newer state set
    // here.
    CancelDelayed();
    if (_renderer) {
        _renderer->enabled(state);
    } else if (spriteRenderer) {
        spriteRenderer->enabled(state);
    }
    if (affectChildren) {
        for (const auto& child : childRenderers) {
            if (child) child->enabled(state);
        }
        for (const auto& child : childSprites) {
            if (child) child->enabled(state);
        }
    }
    isVisible = state;
}

}  // namespace QV
