/*
 * Runs the action list at one chosen stage of loading a save: before, after success or after
 * failure. Register subscribes to all three events, each lambda names its stage and supplies the
 * save ID, and OnLoad lets through only the stage that matches the setting. The stage is compared
 * when an event arrives, so changing the setting needs no new registration.
 */
#include "qv/eventhooks/EventSaveLoad.h"

#include "qv/core/EventManager.h"
#include "qv/save/SaveFile.h"

namespace QV {

EventSaveLoad::EventSaveLoad() = default;

EventSaveLoad::EventSaveLoad(int _id, std::string _label, ActionListAsset* _actionListAsset,
                             std::vector<int> _parameterIDs, FileAccessState _fileAccessState)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      fileAccessState(_fileAccessState) {}

void EventSaveLoad::Register() {
    // Only this event brings the file itself, so the ID is read through SaveIDOf; the other two
    // bring the ID directly.
    Keep(EventManager::OnBeforeLoading.Subscribe(
             [this](SaveFile* saveFile) { OnLoad(FileAccessState::Before, SaveIDOf(saveFile)); }),
         EventManager::OnFinishLoading.Subscribe([this](int saveID) {
             OnLoad(FileAccessState::After, EventValue::FromInteger(saveID));
         }),
         EventManager::OnFailLoading.Subscribe([this](int saveID) {
             OnLoad(FileAccessState::Fail, EventValue::FromInteger(saveID));
         }));
}

void EventSaveLoad::OnLoad(FileAccessState stage, EventValue saveID) {
    // The list still runs when the file was null, with an empty value in place of the ID.
    if (fileAccessState == stage) Run({std::move(saveID)});
}

// Static and public because EventSaveSave needs the same conversion for its finish event.
EventValue EventSaveLoad::SaveIDOf(const SaveFile* saveFile) {
    return saveFile ? EventValue::FromInteger(saveFile->saveID) : EventValue();
}

std::vector<EventBase::ParameterReference> EventSaveLoad::GetParameterReferences() const {
    return {{ParameterType::Integer, "Save ID"}};
}

std::vector<std::string> EventSaveLoad::EditorNames() const {
    // Listed as before, after, fail.
    return {"Save/Load/Before", "Save/Load/After", "Save/Load/Fail"};
}

std::string EventSaveLoad::EventName() const {
    switch (fileAccessState) {
        case FileAccessState::Before:
            return "OnBeforeLoading";
        case FileAccessState::After:
            return "OnFinishLoading";
        case FileAccessState::Fail:
            return "OnFailLoading";
    }
    // Reached only by a value outside the three cases.
    return {};
}

std::string EventSaveLoad::ConditionHelp() const {
    switch (fileAccessState) {
        case FileAccessState::Before:
            return "Before a save-game file is loaded.";
        case FileAccessState::After:
            return "After a save-game file is loaded.";
        case FileAccessState::Fail:
            return "After a save-game file fails to load.";
    }
    return {};
}

}  // namespace QV
