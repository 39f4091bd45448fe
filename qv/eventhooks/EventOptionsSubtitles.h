/*
 * Has no fields beyond those of EventBase, so one hook serves both switching on and switching off.
 * The handler's flag is the only thing that tells them apart, and it travels as a parameter rather
 * than as state.
 */
#pragma once
// Runs when subtitles are switched on or off.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class EventOptionsSubtitles : public EventBase {
public:
    EventOptionsSubtitles();
    EventOptionsSubtitles(int _id, std::string _label, ActionListAsset* _actionListAsset,
                          std::vector<int> _parameterIDs);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
    }

private:
    void OnChangeSubtitles(bool showSubtitles);
};

}  // namespace QV
