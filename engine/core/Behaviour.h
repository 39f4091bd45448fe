#pragma once
// A component with an enabled switch and the engine's lifecycle callbacks.

#include "engine/core/Component.h"
#include "engine/core/MessageArg.h"

namespace engine {

class Collider2D;
class Collision2D;
class Collider;
class Collision;
class Routine;

class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    // Enabled, on an object active in its hierarchy, and awake.
    bool isActiveAndEnabled() const { return enabledState_; }

    // Lifecycle callbacks, called by the host.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter2D(Collision2D*) {}
    virtual void OnCollisionStay2D(Collision2D*) {}
    virtual void OnCollisionExit2D(Collision2D*) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(Collision*) {}
    virtual void OnCollisionStay(Collision*) {}
    virtual void OnCollisionExit(Collision*) {}

    // The handlers this class answers to by name (SendMessage).
    virtual MessageTable GetMessageTable() const { return {}; }

    // Routines run on the host's scheduler and stop with this component or when its object
    // is deactivated. Returns 0 when the routine finished at once or could not start.
    int StartRoutine(Routine routine);
    void StopRoutine(int routineId);
    void StopAllRoutines();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Component);
        v("enabled", enabled_);
    }

private:
    friend class GameObject;
    friend class Host;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable was called and OnDisable not since
    int hostSlot_ = -1;          // index in the host's list, for O(1) removal
};

}  // namespace engine
