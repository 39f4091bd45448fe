/*
 * Declares a hook that reacts to camera switches and can be limited to those that arrive at one
 * chosen camera.
 */
#pragma once
// Runs when the main camera changes to another game camera, optionally only to one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class _Camera;

class EventCameraSwitch : public EventBase {
public:
    // Left unset, it lets a switch to any camera run the hook.
    engine::Ref<_Camera> camera;

    EventCameraSwitch();
    EventCameraSwitch(int _id, std::string _label, ActionListAsset* _actionListAsset,
                      std::vector<int> _parameterIDs, _Camera* _camera);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(camera);
    }

private:
    // Takes no source camera, because neither the filter nor the passed values use it.
    void OnSwitchCamera(_Camera* toCamera, float transitionTime);
};

}  // namespace QV
