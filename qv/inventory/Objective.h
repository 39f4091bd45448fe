#pragma once
// An objective of the inventory manager and its named states. A state can run a list when it
// is entered, start the objectives of a linked category (its sub-objectives), and move on by
// itself when they are all, or some, completed or failed.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

enum class ObjectiveStateType { Active = 1, Complete = 2, Fail = 3 };
QV_ENUM_TABLE(ObjectiveStateType, {ObjectiveStateType::Active, "Active"},
              {ObjectiveStateType::Complete, "Complete"}, {ObjectiveStateType::Fail, "Fail"})

// Which states a list of objectives shows.
enum class ObjectiveDisplayType { All = 0, ActiveOnly = 1, CompleteOnly = 2, FailedOnly = 3 };
QV_ENUM_TABLE(ObjectiveDisplayType, {ObjectiveDisplayType::All, "All"},
              {ObjectiveDisplayType::ActiveOnly, "ActiveOnly"},
              {ObjectiveDisplayType::CompleteOnly, "CompleteOnly"},
              {ObjectiveDisplayType::FailedOnly, "FailedOnly"})

class ObjectiveState : public ITranslatable {
public:
    int ID = 0;
    std::string label;
    int labelLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    ObjectiveStateType stateType = ObjectiveStateType::Active;
    engine::Ref<ActionListAsset> actionListOnEnter;
    bool autoStartSubObjectives = false;
    // Stored as the value + 1, so that 0 means none; read through the accessors below.
    int autoStateIDOnAllSubObsCompletePlusOne = 0;
    int autoStateIDOnAnySubObsCompletePlusOne = 0;
    int autoStateIDOnAllSubObsFailPlusOne = 0;
    int autoStateIDOnAnySubObsFailPlusOne = 0;
    int linkedCategoryIDPlusOne = 0;

    ObjectiveState() = default;
    ObjectiveState(int _ID, std::string _label, ObjectiveStateType _stateType);

    // -1: none.
    int AutoStateIDOnAllSubObsComplete() const { return autoStateIDOnAllSubObsCompletePlusOne - 1; }
    void AutoStateIDOnAllSubObsComplete(int value) {
        autoStateIDOnAllSubObsCompletePlusOne = value + 1;
    }
    int AutoStateIDOnAnySubObsComplete() const { return autoStateIDOnAnySubObsCompletePlusOne - 1; }
    void AutoStateIDOnAnySubObsComplete(int value) {
        autoStateIDOnAnySubObsCompletePlusOne = value + 1;
    }
    int AutoStateIDOnAllSubObsFail() const { return autoStateIDOnAllSubObsFailPlusOne - 1; }
    void AutoStateIDOnAllSubObsFail(int value) { autoStateIDOnAllSubObsFailPlusOne = value + 1; }
    int AutoStateIDOnAnySubObsFail() const { return autoStateIDOnAnySubObsFailPlusOne - 1; }
    void AutoStateIDOnAnySubObsFail(int value) { autoStateIDOnAnySubObsFailPlusOne = value + 1; }
    int LinkedCategoryID() const { return linkedCategoryIDPlusOne - 1; }
    void LinkedCategoryID(int value) { linkedCategoryIDPlusOne = value + 1; }

    // The label, or "(Untitled)" when it is empty.
    std::string Label() const;
    std::string GetLabel(int languageNumber) const;
    std::string GetDescription(int languageNumber) const;
    // The inventory manager's text for the state's type, translated; empty for other types.
    std::string GetStateTypeText(int languageNumber) const;
    bool DisplayTypeMatches(ObjectiveDisplayType displayType) const;

    // Index 0 is the label; any other the description.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(label);
        QV_FIELD(labelLineID);
        QV_FIELD(description);
        QV_FIELD(descriptionLineID);
        QV_FIELD(stateType);
        QV_FIELD(actionListOnEnter);
        QV_FIELD(autoStartSubObjectives);
        QV_FIELD(autoStateIDOnAllSubObsCompletePlusOne);
        QV_FIELD(autoStateIDOnAnySubObsCompletePlusOne);
        QV_FIELD(autoStateIDOnAllSubObsFailPlusOne);
        QV_FIELD(autoStateIDOnAnySubObsFailPlusOne);
        QV_FIELD(linkedCategoryIDPlusOne);
    }
};

class Objective : public ITranslatable {
public:
    int ID = 0;
    std::string title;
    // The speech-line ID of the title's translations; -1 for none.
    int titleLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    // Each player keeps their own state of it (with player switching).
    bool perPlayer = false;
    engine::Ref<engine::Object> texture;
    std::vector<ObjectiveState> states;
    // A completed or failed objective keeps its state.
    bool lockStateWhenComplete = true;
    bool lockStateWhenFail = true;
    // -1: in no category.
    int binID = -1;

    Objective() = default;
    // A new objective with the lowest ID not in use, "Started" (0, Active) and "Completed" (1,
    // Complete).
    explicit Objective(std::span<const int> idArray);

    // The title, or "(Untitled)" when it is empty.
    std::string Title() const;
    // "Objective ID " + ID, then "; " + the title when there is one.
    std::string ToString() const;
    int NumStates() const { return static_cast<int>(states.size()); }
    // The first state with that ID, or none.
    ObjectiveState* GetState(int stateID);
    const ObjectiveState* GetState(int stateID) const;
    // In a language: 0 is the language the game was written in.
    std::string GetTitle(int languageNumber) const;
    std::string GetDescription(int languageNumber) const;

    // Index 0 is the title; any other the description.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
        QV_FIELD(title);
        QV_FIELD(titleLineID);
        QV_FIELD(description);
        QV_FIELD(descriptionLineID);
        QV_FIELD(perPlayer);
        QV_FIELD(texture);
        QV_FIELD(states);
        QV_FIELD(lockStateWhenComplete);
        QV_FIELD(lockStateWhenFail);
        QV_FIELD(binID);
    }
};

}  // namespace QV
