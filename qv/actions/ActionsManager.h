#pragma once
// The catalogue of action kinds the game may use: which class a new action gets by default,
// which kinds a category holds, and whether a class name is known. Read-only in play apart
// from the one-time upgrade of the default kind.

#include <string>
#include <vector>

#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "qv/actionlists/ActionCategory.h"
#include "qv/actionlists/ActionType.h"

namespace QV {

class Action;

enum class DisplayActionsInEditor { ArrangedHorizontally = 0, ArrangedVertically = 1 };
QV_ENUM_TABLE(DisplayActionsInEditor,
              {DisplayActionsInEditor::ArrangedHorizontally, "ArrangedHorizontally"},
              {DisplayActionsInEditor::ArrangedVertically, "ArrangedVertically"})

enum class ActionListEditorScrollWheel { PansWindow = 0, ZoomsWindow = 1 };
QV_ENUM_TABLE(ActionListEditorScrollWheel, {ActionListEditorScrollWheel::PansWindow, "PansWindow"},
              {ActionListEditorScrollWheel::ZoomsWindow, "ZoomsWindow"})

class ActionsManager : public engine::ScriptableObject {
public:
    bool displayActionsInInspector = true;
    DisplayActionsInEditor displayActionsInEditor = DisplayActionsInEditor::ArrangedVertically;
    bool allowMultipleActionListWindows = false;
    ActionListEditorScrollWheel actionListEditorScrollWheel = ActionListEditorScrollWheel::PansWindow;
    bool invertPanning = false;
    bool focusOnPastedActions = true;
    float panSpeed = 1.0f;
    bool autoPanNearWindowEdge = true;
    int defaultClass = 0;
    std::string defaultClassName;
    std::vector<ActionType> AllActions;

    // The default kind of the game's actions manager; empty, with a warning, without one.
    static std::string GetDefaultAction();
    std::string _GetDefaultAction();
    void Upgrade();

    int GetActionTypeIndex(const Action* action) const;
    const ActionType* GetActionType(const Action* action) const;
    std::string GetActionTypeLabel(const Action* action) const;
    // The class name of the kind at index; empty for an index outside the list.
    std::string GetActionName(int index) const;
    bool DoesActionExist(const std::string& className) const;
    int GetActionsSize() const { return static_cast<int>(AllActions.size()); }
    std::vector<std::string> GetActionTitles() const;
    ActionCategory GetActionCategory(int index) const;
    bool IsActionTypeEnabled(int index) const;
    std::vector<ActionType> GetActionTypesInCategory(ActionCategory category) const;
    std::vector<std::string> GetActionSubCategories(ActionCategory category) const;
    int GetEnabledActionTypeIndex(ActionCategory category, int n) const;
    int GetActionSubCategory(const Action* action) const;
    engine::Color GetActionTypeColor(const Action* action) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(displayActionsInInspector);
        QV_FIELD(displayActionsInEditor);
        QV_FIELD(allowMultipleActionListWindows);
        QV_FIELD(actionListEditorScrollWheel);
        QV_FIELD(invertPanning);
        QV_FIELD(focusOnPastedActions);
        QV_FIELD(panSpeed);
        QV_FIELD(autoPanNearWindowEdge);
        QV_FIELD(defaultClass);
        QV_FIELD(defaultClassName);
        QV_FIELD(AllActions);
    }
};

}  // namespace QV
