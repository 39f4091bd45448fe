#pragma once
// Runs before a save-game file is loaded, after it is loaded, or when loading fails.

#include <string>
#include <vector>

#include "qv/core/FileAccessState.h"
#include "qv/eventhooks/EventBase.h"

namespace QV {

class SaveFile;

class EventSaveLoad : public EventBase {
public:
    FileAccessState fileAccessState = FileAccessState::Before;

    EventSaveLoad();
    EventSaveLoad(int _id, std::string _label, ActionListAsset* _actionListAsset,
                  std::vector<int> _parameterIDs, FileAccessState _fileAccessState);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;
    // The save file's ID; nothing without a file.
    static EventValue SaveIDOf(const SaveFile* saveFile);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(fileAccessState);
    }

private:
    void OnLoad(FileAccessState stage, EventValue saveID);
};

}  // namespace QV
