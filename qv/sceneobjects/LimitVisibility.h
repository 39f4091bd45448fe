#pragma once
// Shows an object only while the main camera uses one of a list of game cameras (or, negated,
// only while it does not), with a lock that keeps it hidden. Leaving a listed camera hides
// the object once the camera transition is over.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace QV {

class _Camera;

class LimitVisibility : public engine::Behaviour {
public:
    std::vector<engine::Ref<_Camera>> limitToCameras;
    // A single camera of older data; moved into the list when enabled.
    engine::Ref<_Camera> limitToCamera;
    bool affectChildren = false;
    bool negateEffect = false;
    bool isLockedOff = false;
    bool isVisible = false;

    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<engine::Ref<engine::Renderer>> childRenderers;
    std::vector<engine::Ref<engine::SpriteRenderer>> childSprites;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsLockedOff() const { return isLockedOff; }
    // Locking hides a visible object at once; unlocking shows nothing until the next switch.
    void IsLockedOff(bool value);
    void SetVisibility(bool state);
    void Upgrade();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(limitToCameras);
        QV_FIELD(limitToCamera);
        QV_FIELD(affectChildren);
        QV_FIELD(negateEffect);
        QV_FIELD(isLockedOff);
    }

private:
    void OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime);
    bool Lists(const _Camera* camera) const;
    engine::Routine SetVisibilityAfter(bool state, float delay);
    void CancelDelayed();

    engine::EventConnection switchCamera_;
    int delayed_ = 0;
};

}  // namespace QV
