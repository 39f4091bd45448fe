/*
 * Runs the action list at one chosen stage of writing a save, as EventSaveLoad does for reading
 * one. All three saving events are subscribed together, each lambda turns its argument into a save
 * ID value tagged with a stage, and OnSave runs the list only for the stage this hook is set to.
 */
#include "qv/eventhooks/EventSaveSave.h"

#include "qv/core/EventManager.h"
#include "qv/eventhooks/EventSaveLoad.h"

namespace QV {

EventSaveSave::EventSaveSave() = default;

EventSaveSave::EventSaveSave(int _id, std::string _label, ActionListAsset* _actionListAsset,
                             std::vector<int> _parameterIDs, FileAccessState _fileAccessState)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      fileAccessState(_fileAccessState) {}

void EventSaveSave::Register() {
    Keep(EventManager::OnBeforeSaving.Subscribe([this](int saveID) {
        OnSave(FileAccessState::Before, EventValue::FromInteger(saveID));
    }),
         EventManager::OnFinishSaving.Subscribe([this](SaveFile* saveFile) {
             // Here it is the finish event that brings a file, while for loading it is the before
             // event. A null file gives an empty value.
             OnSave(FileAccessState::After, EventSaveLoad::SaveIDOf(saveFile));
         }),
         EventManager::OnFailSaving.Subscribe([this](int saveID) {
             OnSave(FileAccessState::Fail, EventValue::FromInteger(saveID));
         }));
}

void EventSaveSave::OnSave(FileAccessState stage, EventValue saveID) {
    // With the setting at After, a failed save leaves this hook silent, since it arrives tagged
    // Fail.
    if (fileAccessState == stage) Run({std::move(saveID)});
}

std::vector<EventBase::ParameterReference> EventSaveSave::GetParameterReferences() const {
    return {{ParameterType::Integer, "Save ID"}};
}

std::vector<std::string> EventSaveSave::EditorNames() const {
    return {"Save/Save/Before", "Save/Save/After", "Save/Save/Fail"};
}

std::string EventSaveSave::EventName() const {
    switch (fileAccessState) {
        case FileAccessState::Before:
            return "OnBeforeSaving";
        case FileAccessState::After:
            return "OnFinishSaving";
        case FileAccessState::Fail:
            return "OnFailSaving";
    }
    // Reached only by a value outside the three cases, which gives an empty name.
    return {};
}

std::string EventSaveSave::ConditionHelp() const {
    switch (fileAccessState) {
        case FileAccessState::Before:
            return "Before a save-game file is saved.";
        case FileAccessState::After:
            return "After a save-game file is saved.";
        case FileAccessState::Fail:
            return "After a save-game file fails to save.";
    }
    return {};
}

}  // namespace QV
