/*
 * Declares a hook with two filters, a moment and a loading cause, and a private handler for each
 * moment. The handlers receive different facts: the one for the moment before gets the next
 * scene's name, the one for the moment after gets a LoadingGame reason. LoadingPasses takes such a
 * reason and answers yes or no, so the cause test is kept apart from the moment.
 */
#pragma once
// Runs before or after the active scene changes, for changes made by play, by loading a save, or
// either.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"
#include "qv/save/records/LoadingGame.h"

namespace QV {

class EventSceneSwitch : public EventBase {
public:
    enum class BeforeAfter { Before = 0, After = 1 };
    enum class DueToLoadingSave { No = 0, Yes = 1, Either = 2 };

    BeforeAfter beforeAfter = BeforeAfter::Before;
    DueToLoadingSave dueToLoadingSave = DueToLoadingSave::No;

    EventSceneSwitch();
    EventSceneSwitch(int _id, std::string _label, ActionListAsset* _actionListAsset,
                     std::vector<int> _parameterIDs, BeforeAfter _beforeAfter,
                     DueToLoadingSave _dueToLoadingSave);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // Both filters are passed to the visitor after the base's fields; a filter left out here would
    // not reach it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(beforeAfter);
        QV_FIELD(dueToLoadingSave);
    }

private:
    // The argument carries no LoadingGame reason, so the loading cause cannot be read from it.
    void OnBeforeChangeScene(const std::string& nextSceneName);
    void OnAfterChangeScene(LoadingGame loadingGame);
    bool LoadingPasses(LoadingGame reason) const;
};
QV_ENUM_TABLE(EventSceneSwitch::BeforeAfter, {EventSceneSwitch::BeforeAfter::Before, "Before"},
              {EventSceneSwitch::BeforeAfter::After, "After"})
QV_ENUM_TABLE(EventSceneSwitch::DueToLoadingSave, {EventSceneSwitch::DueToLoadingSave::No, "No"},
              {EventSceneSwitch::DueToLoadingSave::Yes, "Yes"},
              {EventSceneSwitch::DueToLoadingSave::Either, "Either"})

}  // namespace QV
