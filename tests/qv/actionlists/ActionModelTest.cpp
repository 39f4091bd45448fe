// Outputs, parameter binding and parameter save texts, and the action-kind registry.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "qv/actionlists/Action.h"
#include "qv/actionlists/ActionCheckMultipleTemplate.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actionlists/ActionTemplate.h"
#include "qv/actionlists/JsonAction.h"
#include "qv/actions/ActionsManager.h"
#include "tests/qv/actionlists/ActionListFixture.h"

namespace QV::testing_actionlists {
namespace {

using engine::LogType;

// Exercises the action model directly, without running a list: how outputs are stored and
// resolved, how parameter values replace authored ones, how they become save text and come back,
// and how the registry finds a kind by class name. The tests build their objects by hand and
// compare fields and return values. What they share is the fixture: it registers the types before
// anything is made by name, and its log capture lets a test confirm that a fallback also raised
// its warning. Standard error output is a global switch, so TearDown turns it on again for later
// tests.
class Model : public testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        engine::Log::SetStderr(false);
    }
    void TearDown() override { engine::Log::SetStderr(true); }
    engine::LogCapture log;
};

ActionParameter Param(int id, ParameterType type) {
    ActionParameter p(id);
    p.parameterType = type;
    return p;
}

TEST_F(Model, OutputsUpgradeOnceAndSkipTargetsResolve) {
    ActionTemplate action;
    action.endAction = ResultAction::Skip;
    action.skipAction = 4;
    // The first call moves endAction and skipAction into one entry of endings and leaves
    // skipAction at -99. The second call must find nothing left to move; otherwise a list upgraded
    // on each load would gain an output every time.
    action.Upgrade();
    action.Upgrade();
    ASSERT_EQ(action.endings.size(), 1u);
    EXPECT_EQ(action.endings[0].resultAction, ResultAction::Skip);
    EXPECT_EQ(action.endings[0].skipAction, 4);
    EXPECT_EQ(action.skipAction, -99);

    std::vector<std::unique_ptr<Action>> actions;
    actions.push_back(std::make_unique<ActionTemplate>());
    actions.push_back(std::make_unique<ActionTemplate>());
    // Without a target and with -1 passed, the skip lands on index 0. Given actions[1] as the
    // target, it lands on 1, that action's place in the list.
    EXPECT_EQ(Action::GenerateActionEnd(ResultAction::Skip, nullptr, nullptr, -1, nullptr, actions).skipAction, 0);
    EXPECT_EQ(Action::GenerateActionEnd(ResultAction::Skip, nullptr, nullptr, 0, actions[1].get(), actions).skipAction, 1);

    ActionTemplate single;
    // The mismatch is only warned about: both outputs are kept, so the size of endings can be
    // larger than the number the action supports.
    single.SetOutputs({ActionEnd(true), ActionEnd(false)});
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Ending mismatch - setting 2 outputs for Action, but only 1 are supported"));
    EXPECT_EQ(single.endings.size(), 2u);

    ActionCheckMultipleTemplate multiple;
    // One call in range would prove little if the index varies between calls, so fifty are made.
    // Each must be usable as an index into the outputs, from 0 to numSockets - 1.
    for (int i = 0; i < 50; ++i) {
        const int pick = multiple.GetNextOutputIndex();
        EXPECT_TRUE(pick >= 0 && pick < multiple.numSockets) << pick;
    }
}

TEST_F(Model, BindingUsesOnlyParametersOfAFittingType) {
    std::vector<ActionParameter> params{Param(0, ParameterType::Boolean),
                                        Param(1, ParameterType::EngineObject),
                                        Param(2, ParameterType::Integer),
                                        Param(3, ParameterType::String)};
    // A Boolean parameter keeps its value in intValue, where 1 is true and 2 is false although it
    // is not zero. The fallback passed in is the opposite of the expected answer each time, so
    // returning it would fail the test.
    params[0].intValue = 1;
    EXPECT_TRUE(Action::AssignBoolean(&params, 0, false));
    params[0].intValue = 2;
    EXPECT_FALSE(Action::AssignBoolean(&params, 0, true));

    engine::GameObject authored("Authored");
    // The type fits but the parameter holds nothing. Its empty value still wins over the authored
    // object, so the result is null and not the fallback.
    EXPECT_EQ(Action::AssignObject<engine::GameObject>(&params, 1, &authored), nullptr);
    ActionTemplate other;
    // An ActionTemplate is an engine object but no GameObject. The failed conversion gives null
    // and a warning, again without falling back to the authored object.
    params[1].SetValue(static_cast<engine::Object*>(&other));
    EXPECT_EQ(Action::AssignObject<engine::GameObject>(&params, 1, &authored), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Cannot convert"));

    params[2].intValue = 7;
    // The parameter's 7 replaces the authored 3. The three calls after it have no usable
    // parameter, so they return that 3.
    EXPECT_EQ(Action::AssignInteger(&params, 2, 3), 7);
    EXPECT_EQ(Action::AssignInteger(&params, 3, 3), 3);   // a String parameter does not fit
    EXPECT_EQ(Action::AssignInteger(&params, -1, 3), 3);  // no parameter chosen
    EXPECT_EQ(Action::AssignInteger(nullptr, 2, 3), 3);
}

TEST_F(Model, NewParameterIDsAndCopies) {
    const int used[] = {0, 1, 2};
    // The new ID is the lowest number not in use, not the count or the largest plus one: {0, 1, 2}
    // gives 3, but {2, 0} gives 1. The default label counts from one, so ID 3 reads "Parameter 4".
    ActionParameter next{std::span<const int>(used)};
    EXPECT_EQ(next.ID, 3);
    EXPECT_EQ(next.label, "Parameter 4");
    const int unsorted[] = {2, 0};
    EXPECT_EQ(ActionParameter{std::span<const int>(unsorted)}.ID, 1);

    ActionParameter source = Param(5, ParameterType::Integer);
    source.intValue = 9;
    // The second argument decides whether the value comes along. With false the copy holds -1, the
    // unset integer, instead of 9.
    EXPECT_EQ(ActionParameter(source, false).intValue, -1);
    EXPECT_EQ(ActionParameter(source, true).intValue, 9);
    EXPECT_EQ(source.ToString(), "ID 5; Parameter 6; Integer Parameter");
}

// Each type's save text, and what reading it back gives.
TEST_F(Model, ParameterSaveTextsRoundTrip) {
    // One row per type: set fills a parameter, text is what it must save as, and check looks at a
    // second parameter that was loaded from that text.
    struct Row {
        ParameterType type;
        std::function<void(ActionParameter&)> set;
        std::string text;
        std::function<void(const ActionParameter&)> check;
    };
    // In the String row the characters ':' and '|' become *COLON* and *PIPE* and turn back on
    // loading. Boolean and PopUp values are saved as plain integers, and an object parameter that
    // holds nothing is saved as empty text.
    const Row rows[] = {
        {ParameterType::Integer, [](ActionParameter& p) { p.SetValue(42); }, "42",
         [](const ActionParameter& p) { EXPECT_EQ(p.intValue, 42); }},
        {ParameterType::Boolean, [](ActionParameter& p) { p.SetValue(1); }, "1",
         [](const ActionParameter& p) { EXPECT_EQ(p.intValue, 1); }},
        {ParameterType::PopUp, [](ActionParameter& p) { p.SetValue(3); }, "3",
         [](const ActionParameter& p) { EXPECT_EQ(p.intValue, 3); }},
        {ParameterType::Float, [](ActionParameter& p) { p.SetValue(2.5f); }, "2.5",
         [](const ActionParameter& p) { EXPECT_FLOAT_EQ(p.floatValue, 2.5f); }},
        {ParameterType::String, [](ActionParameter& p) { p.stringValue = "a:b|c"; },
         "a*COLON*b*PIPE*c", [](const ActionParameter& p) { EXPECT_EQ(p.stringValue, "a:b|c"); }},
        {ParameterType::Vector3, [](ActionParameter& p) { p.SetValue(engine::Vector3(1, -2, 0.5f)); },
         "1,-2,0.5",
         [](const ActionParameter& p) { EXPECT_EQ(p.vector3Value, engine::Vector3(1, -2, 0.5f)); }},
        {ParameterType::GameObject, [](ActionParameter&) {}, "",
         [](const ActionParameter& p) { EXPECT_FALSE(p.gameObject); }},
        {ParameterType::EngineObject, [](ActionParameter&) {}, "",
         [](const ActionParameter& p) { EXPECT_FALSE(p.objectValue); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(engine::EnumName(row.type)));
        ActionParameter p = Param(0, row.type);
        row.set(p);
        EXPECT_EQ(p.GetSaveData(), row.text);
        // Loading goes into a fresh parameter, so a value left over from set cannot make the check
        // pass.
        ActionParameter loaded = Param(0, row.type);
        loaded.LoadData(row.text);
        row.check(loaded);
    }

    ActionParameter v = Param(0, ParameterType::Vector3);
    // Text with fewer than three parts gives the zero vector, not (1, 2, 0). With three parts, one
    // that is no number counts as 0 and the others are kept.
    v.LoadData("1,2");
    EXPECT_EQ(v.vector3Value, engine::Vector3(0.0f));
    v.LoadData("1,x,3");
    EXPECT_EQ(v.vector3Value, engine::Vector3(1, 0, 3));
    ActionParameter i = Param(0, ParameterType::Integer);
    i.LoadData("nope");
    EXPECT_EQ(i.intValue, 0);

    // A named object whose name holds the separators cannot break the record.
    ActionTemplate named;
    named.name = "Key:1|2";
    // An EngineObject parameter is saved by the object's name, which is why the name needs the
    // same escapes as a String value.
    ActionParameter o = Param(0, ParameterType::EngineObject);
    o.SetValue(static_cast<engine::Object*>(&named));
    EXPECT_EQ(o.GetSaveData(), "Key*COLON*1*PIPE*2");

    engine::GameObject bare("Bare");
    // A scene object is saved by its Constant ID. This one has no such component, so the text is
    // empty and the warning is the one sign that the reference is lost.
    ActionParameter g = Param(0, ParameterType::GameObject);
    g.SetValue(&bare);
    EXPECT_EQ(g.GetSaveData(), "");
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "Could not save parameter data for 'Bare' as it has no Constant ID number."));
}

TEST_F(Model, JsonCopiesKeepTheFields) {
    ScriptedAction original;
    original.script = {-1, 0.5f};
    original.comment = "note";
    // The copy is returned as the base type, so the cast below proves that the concrete kind
    // survived and not just the shared fields.
    std::unique_ptr<Action> copy = JsonAction::CreateCopy(&original);
    ASSERT_NE(copy, nullptr);
    auto* scripted = dynamic_cast<ScriptedAction*>(copy.get());
    ASSERT_NE(scripted, nullptr);
    EXPECT_EQ(scripted->script, original.script);
    EXPECT_EQ(scripted->comment, "note");
    // A known class with empty text and an unknown class with valid text both give null, so a
    // caller has to check the result.
    EXPECT_EQ(JsonAction("QV.ScriptedAction", "", 1).CreateAction(), nullptr);
    EXPECT_EQ(JsonAction("QV.NoSuchAction", "{}", 1).CreateAction(), nullptr);
}

TEST_F(Model, RegistryLooksKindsUpByClassName) {
    ActionsManager manager;
    // The order matters: the checks below use the positions 0 to 3 as indexes.
    for (const char* name : {"ActionTemplate", "ActionCheckTemplate", "ScriptedAction", "ActionPause"}) {
        ActionType type;
        type.fileName = name;
        type.title = name;
        type.category = ActionCategory::Custom;
        manager.AllActions.push_back(type);
    }
    // From here ActionPause is the one Engine kind. The Custom kinds are at 0, 1 and 2, with the
    // one at 1 disabled.
    manager.AllActions[3].category = ActionCategory::Engine;
    manager.AllActions[1].isEnabled = false;
    manager.defaultClass = 3;
    // The lookup changes the manager: index 3 is turned into its class name, and defaultClass is
    // left at -1.
    EXPECT_EQ(manager._GetDefaultAction(), "ActionPause");
    EXPECT_EQ(manager.defaultClass, -1);

    ActionCheckMultipleTemplate unknown;
    ActionTemplate known;
    EXPECT_EQ(manager.GetActionTypeIndex(&known), 0);
    EXPECT_EQ(manager.GetActionTypeIndex(&unknown), -1);
    // The valid indexes are 0 to 3. One past the end and a negative one both give empty text.
    EXPECT_EQ(manager.GetActionName(4), "");
    EXPECT_EQ(manager.GetActionName(-2), "");
    EXPECT_TRUE(manager.DoesActionExist("ActionPause"));
    EXPECT_TRUE(manager.DoesActionExist("QV.ActionPause"));
    EXPECT_EQ(manager.GetActionTypeLabel(&known), "Custom: ActionTemplate");
    // This kind is not in AllActions, so the label is built from the category and title the action
    // itself reports.
    EXPECT_EQ(manager.GetActionTypeLabel(&unknown), "Custom: Check multiple template");
    EXPECT_EQ(manager.GetActionSubCategory(&unknown), 0);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Error building Action"));
    ScriptedAction scripted;
    EXPECT_EQ(manager.GetActionSubCategory(&scripted), 2);  // disabled kinds count here
    // With disabled kinds left out, the Custom kinds are ActionTemplate and ScriptedAction.
    // Position 1 is therefore ScriptedAction, whose index in the whole of AllActions is 2.
    EXPECT_EQ(manager.GetEnabledActionTypeIndex(ActionCategory::Custom, 1), 2);  // not here
    EXPECT_EQ(manager.GetActionCategory(9), ActionCategory::ActionList);

    ActionsManager empty;
    empty.defaultClass = -1;
    EXPECT_EQ(empty._GetDefaultAction(), "");
    EXPECT_TRUE(log.Contains(LogType::Warning, "Cannot create default Action - no default set."));

    ActionType a, b;
    a.title = b.title = "Same";
    a.fileName = "One";
    b.fileName = "Two";
    // The class names differ and the two still match, so a match does not prove that both rows
    // make the same class.
    EXPECT_TRUE(a.IsMatch(&b));
    EXPECT_EQ(a.GetFullTitle(), "ActionList: Same");
    a.category = ActionCategory::Custom;
    EXPECT_EQ(a.GetFullTitle(true), "ZZSame");
}

}  // namespace
}  // namespace QV::testing_actionlists
