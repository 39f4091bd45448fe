#pragma once
// Runs when the camera is shaken, optionally only while a given game camera is attached.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class _Camera;

class EventCameraShake : public EventBase {
public:
    engine::Ref<_Camera> camera;

    EventCameraShake();
    EventCameraShake(int _id, std::string _label, ActionListAsset* _actionListAsset,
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
    void OnShakeCamera(float duration);
};

}  // namespace QV
