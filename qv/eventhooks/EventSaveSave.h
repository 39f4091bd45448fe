/*
 * Holds one reflected setting, the stage of saving to react to, and one handler that the three
 * subscriptions share. The save ID is handed over already wrapped as an EventValue, which lets it
 * be empty when there is no file to take it from.
 */
#pragma once
// Runs before a save-game file is saved, after it is saved, or when saving fails.

#include <string>
#include <vector>

#include "qv/core/FileAccessState.h"
#include "qv/eventhooks/EventBase.h"

namespace QV {

class SaveFile;

class EventSaveSave : public EventBase {
public:
    // Checked on each event, not at registration.
    FileAccessState fileAccessState = FileAccessState::Before;

    EventSaveSave();
    EventSaveSave(int _id, std::string _label, ActionListAsset* _actionListAsset,
                  std::vector<int> _parameterIDs, FileAccessState _fileAccessState);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(fileAccessState);
    }

private:
    void OnSave(FileAccessState stage, EventValue saveID);
};

}  // namespace QV
