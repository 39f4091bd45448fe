#pragma once
// One typed step of an action list: a polled state machine. The list calls Run() until the
// action clears isRunning, reading each result as a wait (0 done, negative: again at the end
// of the frame, positive: again after that many seconds), then leaves through one of the
// numbered outputs in endings.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/ActionCategory.h"
#include "qv/actionlists/ActionEnd.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/core/ConstantID.h"
#include "qv/variables/Variables.h"

namespace engine {
class GameObject;
}

namespace QV {

class ActionList;
class ActionListAsset;
class Cutscene;
class Player;

class Action : public engine::ScriptableObject {
public:
    static constexpr float defaultPauseTime = -1.0f;
    static constexpr int noOutput = -10;

    int id = 0;
    ActionCategory category = ActionCategory::Custom;
    std::string title = "Untitled";
    std::string description;
    bool isDisplayed = true;
    bool showComment = false;
    std::string comment;
    bool willWait = false;
    bool isRunning = false;
    int lastRunOutput = noOutput;
    ResultAction endAction = ResultAction::Continue;
    int skipAction = -1;
    engine::Ref<Action> skipActionActual;
    engine::Ref<Cutscene> linkedCutscene;
    engine::Ref<ActionListAsset> linkedAsset;
    std::vector<ActionEnd> endings;
    bool isEnabled = true;
    bool isAssetFile = false;
    bool isMarked = false;
    bool isBreakPoint = false;

    virtual ActionCategory Category() const { return category; }
    virtual std::string Title() const { return title; }
    virtual std::string Description() const { return description; }
    virtual int NumSockets() const { return 1; }
    virtual bool RunNormallyWhenSkip() const { return false; }
    virtual void Upgrade();
    virtual float Run() { return 0.0f; }
    virtual void Skip() { Run(); }
    virtual bool RunAllOutputs() const { return false; }
    virtual int GetNextOutputIndex() { return endings.empty() ? -1 : 0; }
    virtual void AssignParentList(ActionList* /*list*/) {}
    virtual void AssignValues(std::vector<ActionParameter>* /*parameters*/) { AssignValues(); }
    virtual void AssignValues() {}
    virtual void Reset(ActionList* /*list*/) { isRunning = false; }
    virtual void SetLastResult(int index) { lastRunOutput = index; }
    virtual void ResetAssetValues() {}

    int LastRunOutput() const { return lastRunOutput; }
    void ResetLastResult() { lastRunOutput = noOutput; }
    void SetOutput(const ActionEnd& ending);
    void SetOutputs(const std::vector<ActionEnd>& newEndings);

    // The registered class name, without namespace ("ActionPause").
    std::string ClassName() const;

    static ActionEnd GenerateActionEnd(ResultAction resultAction, ActionListAsset* linkedAsset,
                                       Cutscene* linkedCutscene, int skipAction,
                                       Action* skipActionActual,
                                       const std::vector<std::unique_ptr<Action>>& actions);
    static ActionEnd GenerateStopActionEnd() { return ActionEnd(true); }
    // The index a Skip output leads to: its target action's index when present, else its
    // number, with -1 read as the first action.
    static int ResolveSkipIndex(const ActionEnd& ending,
                                const std::vector<std::unique_ptr<Action>>& actions);

    // A new action of a registered kind; "QV." in front of the name is accepted.
    static std::unique_ptr<Action> CreateNew(const std::string& className);
    template <class T>
    static std::unique_ptr<T> CreateNew() {
        return std::make_unique<T>();
    }

    static void Log(const std::string& message, const engine::Object* context = nullptr);
    static void LogWarning(const std::string& message, const engine::Object* context = nullptr);
    static void LogError(const std::string& message, const engine::Object* context = nullptr);

    void PrintComment(ActionList* list, ActionListAsset* asset);

    // ---- Binding authored fields to the running list's parameters ----
    static ActionParameter* GetParameterWithID(std::vector<ActionParameter>* parameters, int id);
    static int AssignInteger(std::vector<ActionParameter>* parameters, int id, int field);
    static bool AssignBoolean(std::vector<ActionParameter>* parameters, int id, bool field);
    static float AssignFloat(std::vector<ActionParameter>* parameters, int id, float field);
    static engine::Vector3 AssignVector3(std::vector<ActionParameter>* parameters, int id,
                                         const engine::Vector3& field);
    static std::string AssignString(std::vector<ActionParameter>* parameters, int id,
                                    const std::string& field);
    static int AssignVariableID(std::vector<ActionParameter>* parameters, int id, int field);
    // The parameter's variable, whatever the authored field (null for non-variable types).
    static GVar* AssignVariable(std::vector<ActionParameter>* parameters, int id, GVar* field);
    // A ComponentVariable parameter's component, or the one on a GameObject parameter's object.
    static Variables* AssignVariablesComponent(std::vector<ActionParameter>* parameters, int id,
                                               Variables* field);
    // A GameObject parameter names the item of the scene item on its object.
    static int AssignInvItemID(std::vector<ActionParameter>* parameters, int id, int field);
    static int AssignDocumentID(std::vector<ActionParameter>* parameters, int id, int field);
    static int AssignObjectiveID(std::vector<ActionParameter>* parameters, int id, int field);
    static engine::GameObject* AssignFile(std::vector<ActionParameter>* parameters, int id,
                                          int constantID, engine::GameObject* field);
    static engine::GameObject* AssignFile(int constantID, engine::GameObject* field);
    // Any component of the resolved object, the transform among them.
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static T* AssignFile(std::vector<ActionParameter>* parameters, int id, int constantID,
                         T* field, bool doLog = true) {
        ActionParameter* p = GetParameterWithID(parameters, id);
        if (p && p->parameterType == ParameterType::ComponentVariable) {
            return p->variables ? p->variables->gameObject()->template GetComponent<T>() : field;
        }
        if (p && p->parameterType == ParameterType::GameObject) {
            if (p->intValue != 0) {
                if (T* found = ConstantID::GetComponent<T>(p->intValue)) return found;
            }
            if (engine::GameObject* object = p->gameObject.get()) {
                if (T* t = object->template GetComponent<T>()) return t;
                if (doLog) WarnNoComponent(*object, typeid(T));
                return nullptr;
            }
            return field;
        }
        return AssignFile<T>(constantID, field);
    }
    template <class T>
        requires std::is_base_of_v<engine::Component, T>
    static T* AssignFile(int constantID, T* field) {
        if (T* found = ConstantID::GetComponent<T>(constantID)) return found;
        return field;
    }
    // An Integer or PopUp parameter overrides the player ID.
    static Player* AssignPlayer(int playerID, std::vector<ActionParameter>* parameters,
                                int parameterID);
    template <class T>
    static T* AssignObject(std::vector<ActionParameter>* parameters, int id, T* field) {
        ActionParameter* p = GetParameterWithID(parameters, id);
        if (!p || p->parameterType != ParameterType::EngineObject) return field;
        engine::Object* value = p->objectValue.get();
        if (!value) return nullptr;
        if (T* t = dynamic_cast<T*>(value)) return t;
        WarnCannotConvert(*value, typeid(T));
        return nullptr;
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(id);
        QV_FIELD(category);
        QV_FIELD(title);
        QV_FIELD(description);
        QV_FIELD(isDisplayed);
        QV_FIELD(showComment);
        QV_FIELD(comment);
        QV_FIELD(willWait);
        QV_FIELD(isRunning);
        QV_FIELD(lastRunOutput);
        QV_FIELD(endAction);
        QV_FIELD(skipAction);
        QV_FIELD(skipActionActual);
        QV_FIELD(linkedCutscene);
        QV_FIELD(linkedAsset);
        QV_FIELD(endings);
        QV_FIELD(isEnabled);
        QV_FIELD(isAssetFile);
        QV_FIELD(isMarked);
        QV_FIELD(isBreakPoint);
    }

private:
    static void WarnCannotConvert(const engine::Object& value, const std::type_info& type);
    static void WarnNoComponent(const engine::GameObject& object, const std::type_info& type);
};

// An action with a value its data could not give is passed over by its list, as a
// disabled one is, rather than run on a value nobody wrote.
inline void KeepFromRunning(Action& action) {
    action.isEnabled = false;
}

// What a list holds in place of an action of unknown kind: a disabled comment, so that the
// list runs on past it and the actions after it keep their numbers.
std::unique_ptr<Action> MakeStandIn(const Action*);

}  // namespace QV
