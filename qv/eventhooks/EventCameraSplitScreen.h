/*
 * Declares a hook that reacts to either the start or the stop of a split-screen effect, as
 * startStop selects, and can be limited to one camera.
 */
#pragma once
// Runs when a split-screen effect starts or stops, optionally only for one camera.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class _Camera;

class EventCameraSplitScreen : public EventBase {
public:
    // EditorNames lists its menu paths in this order, so keep the two in step.
    enum class StartStop { Start = 0, Stop = 1 };

    // Left unset, it lets the events of all cameras through.
    engine::Ref<_Camera> camera;
    StartStop startStop = StartStop::Start;

    EventCameraSplitScreen();
    EventCameraSplitScreen(int _id, std::string _label, ActionListAsset* _actionListAsset,
                           std::vector<int> _parameterIDs, _Camera* _camera, StartStop _startStop);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(camera);
        QV_FIELD(startStop);
    }

private:
    void OnSplitScreen(_Camera* _camera, StartStop mode);
};
// EventName and ConditionHelp build their texts from these names.
QV_ENUM_TABLE(EventCameraSplitScreen::StartStop,
              {EventCameraSplitScreen::StartStop::Start, "Start"},
              {EventCameraSplitScreen::StartStop::Stop, "Stop"})

}  // namespace QV
