// Setting and checking variables by type and method, copying, branching on pop-ups, counting
// with run sequences, random checks, presets and timers; the variable reference for global,
// local and component variables.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "qv/actions/variable/ActionRandomCheck.h"
#include "qv/actions/variable/ActionTimerSet.h"
#include "qv/actions/variable/ActionVarCheck.h"
#include "qv/actions/variable/ActionVarCopy.h"
#include "qv/actions/variable/ActionVarPopup.h"
#include "qv/actions/variable/ActionVarPreset.h"
#include "qv/actions/variable/ActionVarSequence.h"
#include "qv/actions/variable/ActionVarSet.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/Timer.h"
#include "qv/variables/Variables.h"
#include "qv/variables/VariablesManager.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Tests the variable actions against one fixed set of globals, a preset and a timer, which are
// loaded anew for each test. Setting, checking and reading menu text are driven by tables: a case
// names a variable, a function fills in the action, and the test binds it, runs it and compares
// the variable or the output index. Sequences, random draws, copies, presets and timers have tests
// of their own that run one action several times. A case without an expected warning also demands
// that the log holds none. Expected numbers follow from the starting values below, so changing one
// of these changes several cases.
const char* const kVariables = R"(, "vars": [
    {"label": "Score", "id": 0, "type": "Integer", "val": 10},
    {"label": "Door", "id": 1, "type": "PopUp", "popUps": ["shut", "ajar", "open"]},
    {"label": "Empty", "id": 2, "type": "PopUp"},
    {"label": "Heat", "id": 3, "type": "Float", "floatVal": 1.0},
    {"label": "Name", "id": 4, "type": "String", "textVal": "Door"},
    {"label": "Flag", "id": 5, "type": "Boolean"},
    {"label": "Spot", "id": 6, "type": "Vector3", "vector3Val": [1, 2, 3]},
    {"label": "Counter", "id": 7, "type": "Integer"},
    {"label": "Thing", "id": 8, "type": "GameObject"},
    {"label": "Choice", "id": 10, "type": "PopUp", "popUps": ["a", "b", "c"], "val": 1}],
  "varPresets": [{"label": "Hard", "ID": 0, "presetValues": [{"id": 0, "val": 50}]}],
  "timers": [{"id": 0, "label": "Clock", "maxValue": 10}])";

// Both objects hold a variable with ID 0, but only "Box" has a ConstantID. "Chest" can therefore
// be reached only through a parameter, and the two values show which object was written.
const char* const kObjects = R"(
    {"name": "Box", "id": 30, "components": [{"type": "ConstantID", "constantID": 30},
        {"type": "Variables", "vars": [{"label": "Lid", "id": 0, "type": "Integer", "val": 1}]}]},
    {"name": "Chest", "id": 31, "components": [
        {"type": "Variables", "vars": [{"label": "Lid", "id": 0, "type": "Integer", "val": 2}]}]})";

GVar& Global(int id) {
    GVar* variable = GlobalVariables::GetVariable(id);
    // EXPECT records the failure but does not leave the function, so a stand-by variable is
    // returned and the caller does not dereference null. It is static because the function returns
    // a reference.
    EXPECT_NE(variable, nullptr) << id;
    static GVar none;
    return variable ? *variable : none;
}

class VariableActions : public ActionKinds {
protected:
    void SetUp() override {
        ActionKinds::SetUp();
        // Has to be filled in before Start, which sets up the scene that these local variables
        // belong to.
        localFields = R"(, "localVars": [{"label": "Here", "id": 0, "type": "Integer", "val": 1}])";
        Start(kObjects, kVariables);
    }

    // Binds and runs an action as a list would, outside any list.
    template <class A>
    static void Run(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        // A Run declared in this class hides the fixture's Run that takes a list name, so the
        // tests here pass actions, not names.
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        action.Run();
    }
    template <class A>
    static int Output(A& action, std::vector<ActionParameter>* parameters = nullptr) {
        action.AssignParentList(nullptr);
        action.AssignValues(parameters);
        // Each call is a whole run, so actions that count or remember, such as the run sequence,
        // move on by one step per call.
        action.Run();
        return action.GetNextOutputIndex();
    }
};

// ---- Setting ----

struct SetCase {
    std::string name;
    int variableID;
    // Called after the variable is chosen and before the action is bound. It may also prepare the
    // variable itself, as RaisePopUp does.
    std::function<void(ActionVarSet&)> author;
    std::function<void(GVar&)> expect;
    // Left empty, it means that the case must log no warning at all.
    std::string warning = "";
};

// GoogleTest finds this by its argument type and prints the case's name in place of its raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

// GoogleTest makes a new fixture for each case, so every case starts from the values in kVariables
// whatever the others changed.
class VarSet : public VariableActions, public testing::WithParamInterface<SetCase> {};

TEST_P(VarSet, SetsByTypeAndMethod) {
    const SetCase& c = GetParam();
    ActionVarSet action;
    action.variable.variableID = c.variableID;
    c.author(action);
    Run(action);
    c.expect(Global(c.variableID));
    if (!c.warning.empty()) {
        EXPECT_TRUE(Warned(c.warning)) << c.warning;
    } else {
        // Counts the whole log, including messages from start-up, so the shared data has to load
        // without warnings too.
        EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
    }
}

// The helpers below return functions that run long after the table is built. They capture by value
// because the arguments are gone by then.
auto Integer(int value) {
    return [value](GVar& v) { EXPECT_EQ(v.val, value); };
}
auto Float(float value) {
    return [value](GVar& v) { EXPECT_FLOAT_EQ(v.floatVal, value); };
}
auto Text(const std::string& value) {
    return [value](GVar& v) { EXPECT_EQ(v.textVal, value); };
}
// Looping is off by default, so a plain raise stops at the end of the variable's range.
auto Raise(int by, bool loop = false) {
    return [by, loop](ActionVarSet& a) {
        a.setVarMethod = SetVarMethod::IncreaseByValue;
        a.intValue = by;
        a.doLoop = loop;
    };
}
// Raises a pop-up that holds `from` (set past the clamp, as stored data may hold it).
auto RaisePopUp(int id, int from, int by) {
    return [id, from, by](ActionVarSet& a) {
        // Written straight to the field, before the action is bound, so that the raise starts from
        // exactly this number.
        Global(id).val = from;
        Raise(by, true)(a);
    };
}
auto Formula(const std::string& formula) {
    return [formula](ActionVarSet& a) {
        a.setVarMethod = SetVarMethod::Formula;
        a.formula = formula;
    };
}

// Score starts at 10: raised by 5 it is 15, and raised by INT_MAX it must stop at INT_MAX and not
// overflow. Formulas keep the usual precedence, so 2 + 3 * 4 is 14, and a token is replaced first,
// so [var:0] * 2 is 20. The door pop-up has three values: 4 + 5 = 9 goes round to 0, where taking
// off three only once would leave 6, and 0 - 2 = -2 goes round to 1.
INSTANTIATE_TEST_SUITE_P(
    VariableActions, VarSet,
    testing::Values(
        SetCase{"AnInteger", 0, [](ActionVarSet& a) { a.intValue = 3; }, Integer(3)},
        SetCase{"AnIntegerRaised", 0, Raise(5), Integer(15)},
        SetCase{"AnIntegerRaisedPastTheRangeStopsAtItsEnd", 0, Raise(INT_MAX), Integer(INT_MAX)},
        SetCase{"AnIntegerFromAFormula", 0, Formula("2 + 3 * 4"), Integer(14)},
        SetCase{"AFormulaWithAVariableToken", 0, Formula("[var:0] * 2"), Integer(20)},
        SetCase{"APopUpRaisedPastItsLastValueGoesRound", 1, RaisePopUp(1, 4, 5), Integer(0)},
        SetCase{"APopUpLoweredPastItsFirstValueGoesRound", 1, RaisePopUp(1, 0, -2), Integer(1)},
        SetCase{"APopUpRaisedWithoutLoopStopsAtItsLastValue", 1,
                [](ActionVarSet& a) { Raise(5)(a); }, Integer(2)},
        // No value to go round: the variable's own clamp applies, and the set ends.
        SetCase{"APopUpWithoutValuesDoesNotGoRound", 2, RaisePopUp(2, 0, 1), Integer(-1)},
        SetCase{"AFloatRaised", 3,
                [](ActionVarSet& a) {
                    a.setVarMethod = SetVarMethod::IncreaseByValue;
                    // A float variable is raised by floatValue and not by intValue: 1.0 + 0.5 =
                    // 1.5.
                    a.floatValue = 0.5f;
                },
                Float(1.5f)},
        SetCase{"AFloatFromAFormula", 3, Formula("1.5 * 2"), Float(3.0f)},
        SetCase{"TextWithTokens", 4, [](ActionVarSet& a) { a.stringValue = "hi [var:0]"; },
                Text("hi 10")},
        SetCase{"TextKeptAsWritten", 4,
                [](ActionVarSet& a) {
                    a.stringValue = "hi [var:0]";
                    // With tokens left alone, the text is stored with its brackets. The case
                    // before replaces the same token with 10.
                    a.preProcessTokens = false;
                },
                Text("hi [var:0]")},
        SetCase{"TextJoinedToItsOwn", 4,
                [](ActionVarSet& a) {
                    a.stringValue = "way";
                    // The variable's own text comes first: "Door" and "way" give "Doorway".
                    a.setVarMethodString = SetVarMethodString::CombinedWithOtherString;
                },
                Text("Doorway")},
        SetCase{"TextOfAMissingMenuElement", 4,
                [](ActionVarSet& a) {
                    // The menu does not exist, so the text must end up empty. The old "Door" is
                    // not kept.
                    a.setVarMethodString = SetVarMethodString::SetAsMenuElementText;
                    a.menuName = "Inventory";
                    a.elementName = "Box";
                },
                Text(""), "Could not find MenuInput 'Box' in Menu 'Inventory'"},
        SetCase{"ABoolean", 5, [](ActionVarSet& a) { a.boolValue = BoolValue::True; },
                [](GVar& v) { EXPECT_TRUE(v.BooleanValue()); }},
        SetCase{"ABooleanFromNoAnimator", 5,
                [](ActionVarSet& a) {
                    // True is authored on purpose. The value is to come from an animator, and
                    // without one the result is false, so a true result would mean that the wrong
                    // source was used.
                    a.boolValue = BoolValue::True;
                    a.setVarMethodIntBool = SetVarMethodIntBool::SetAsStateMachineParameter;
                },
                [](GVar& v) { EXPECT_FALSE(v.BooleanValue()); }},
        SetCase{"AVectorRaised", 6,
                [](ActionVarSet& a) {
                    a.setVarMethodVector = SetVarMethodVector::IncreaseByValue;
                    // Added part by part: (1, 2, 3) becomes (2, 3, 4).
                    a.vector3Value = {1.0f, 1.0f, 1.0f};
                },
                [](GVar& v) { EXPECT_EQ(v.vector3Val, engine::Vector3(2.0f, 3.0f, 4.0f)); }},
        SetCase{"AnObject", 8,
                [](ActionVarSet& a) { a.gameObjectValue = engine::GameObject::Find("Box"); },
                [](GVar& v) { EXPECT_EQ(v.GameObjectValue(), engine::GameObject::Find("Box")); }}),
    [](const testing::TestParamInfo<SetCase>& info) { return info.param.name; });

TEST_F(VariableActions, RandomValuesStayBelowTheValue) {
    ActionVarSet integer;
    integer.variable.variableID = 0;
    integer.setVarMethod = SetVarMethod::SetAsRandom;
    integer.intValue = 3;
    ActionVarSet real;
    real.variable.variableID = 3;
    real.setVarMethod = SetVarMethod::SetAsRandom;
    real.floatValue = 2.0f;
    std::set<int> drawn;
    // If the three values are drawn evenly, the chance that 100 draws miss one of them is far
    // below one in a billion, so the exact set can be expected below.
    for (int i = 0; i < 100; ++i) {
        Run(integer);
        drawn.insert(Global(0).val);
        Run(real);
        EXPECT_GE(Global(3).floatVal, 0.0f);
        // The upper end is allowed for the float, while the set below shows that the integer never
        // reaches its limit of 3.
        EXPECT_LE(Global(3).floatVal, 2.0f);
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2}));
}

// A list skipped after it ran normally raises from the backup, so the raise counts once.
TEST_F(VariableActions, ASkippedRaiseStartsFromTheBackup) {
    GVar& score = Global(0);
    // Makes 10 the backup. The normal run gives 11, and the first skip goes back to 10 and raises
    // it to 11 again.
    score.BackupValue();
    ActionVarSet raise;
    raise.variable.variableID = 0;
    Raise(1)(raise);
    Run(raise);
    EXPECT_EQ(score.val, 11);
    raise.Skip();
    EXPECT_EQ(score.val, 11);
    // A skip also stores its result as the new backup. The second skip therefore starts from 11
    // and gives 12.
    EXPECT_EQ(score.backupVal, 11);
    raise.Skip();
    EXPECT_EQ(score.val, 12);
}

// ---- Text taken from a menu element ----

// Gives "slot N" for its slot N, and only for the slot it was last prepared for.
class SlotEcho : public MenuElement {
public:
    SlotEcho() {
        title = "Rows";
        numSlots = 4;
        // Scrolled down by two rows, so authored slot 3 becomes 3 - 2 = 1 when the offset is taken
        // into account, and slot 1 becomes -1.
        offset = 2;
    }
    // Only records the slot, so that GetLabel can tell whether the element was prepared for the
    // slot being asked for.
    void PreDisplay(int slot, int, bool) override { prepared = slot; }
    std::string GetLabel(int slot, int) override {
        // Reading a label without preparing its slot first puts "unprepared" into the variable and
        // fails the case.
        return slot == prepared ? "slot " + std::to_string(slot) : "unprepared";
    }
    // Matches no slot, so nothing counts as prepared at the start.
    int prepared = -1;
};

struct ElementTextCase {
    std::string name;
    std::string element;
    // The slot as authored, before any scroll offset is taken off.
    int slot;
    bool accountsForOffset;
    bool rightToLeft;
    std::string expected;
    std::string warning = "";
};

void PrintTo(const ElementTextCase& c, std::ostream* os) {
    *os << c.name;
}

// Built on ActionKinds and not on VariableActions, whose SetUp would already have started the game
// without these menus.
class VarSetFromMenu : public ActionKinds, public testing::WithParamInterface<ElementTextCase> {
protected:
    void SetUp() override {
        ActionKinds::SetUp();
        // The menu stays off: the action must prepare the element itself.
        Start("", kVariables, {{"Managers/MenuManager", R"({"type": "MenuManager", "menus": [
            {"type": "Menu", "id": 0, "title": "Form", "elements": [
                {"type": "MenuInput", "ID": 0, "title": "Name", "label": "Ana\u00efs"},
                {"type": "MenuLabel", "ID": 1, "title": "Caption", "label": "Score [var:0]"}]}]})"}});
        Menu* form = PlayerMenus::GetMenuWithName("Form");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the test never
        // works on a missing menu.
        ASSERT_NE(form, nullptr);
        auto echo = std::make_unique<SlotEcho>();
        // The element is added after the menus were loaded, so its parent is set by hand. This has
        // to happen before the move below, which leaves echo empty.
        echo->parentMenu = form;
        form->elements.push_back(std::move(echo));
    }
};

TEST_P(VarSetFromMenu, TakesTheElementsText) {
    const ElementTextCase& c = GetParam();
    // Set after the start, when the language list exists, and before the action reads the text.
    // With no language there, at() throws and the test fails.
    if (c.rightToLeft) KickStarter::runtimeLanguages()->languages.at(0).isRightToLeft = true;
    ActionVarSet action;
    action.variable.variableID = 4;
    action.setVarMethodString = SetVarMethodString::SetAsMenuElementText;
    action.menuName = "Form";
    action.elementName = c.element;
    action.slotNumber = c.slot;
    action.slotAccountsForOffset = c.accountsForOffset;
    action.AssignParentList(nullptr);
    action.AssignValues(nullptr);
    action.Run();
    // Variable 4 holds "Door" beforehand, so the cases that expect empty text show that a failed
    // lookup clears the old value.
    EXPECT_EQ(Global(4).textVal, c.expected);
    if (!c.warning.empty()) {
        EXPECT_TRUE(Warned(c.warning)) << c.warning;
    } else {
        EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
    }
}

// The label case shows that tokens are replaced, with "Score [var:0]" read as "Score 10". Slot 1
// less the offset of 2 gives -1, which is refused with a warning that names the slot after the
// subtraction, not the authored one.
INSTANTIATE_TEST_SUITE_P(
    VariableActions, VarSetFromMenu,
    testing::Values(
        ElementTextCase{"TheTypedText", "Name", 0, false, false, "Ana\u00efs"},
        // Turned round by character: the two-byte letter stays whole.
        ElementTextCase{"TypedTextTurnedForRightToLeft", "Name", 0, false, true, "s\u00efanA"},
        ElementTextCase{"ALabelsShownText", "Caption", 0, false, false, "Score 10"},
        ElementTextCase{"TheSlotAsNumbered", "Rows", 3, false, false, "slot 3"},
        ElementTextCase{"TheSlotLessTheScrollOffset", "Rows", 3, true, false, "slot 1"},
        ElementTextCase{"ASlotBeforeTheFirst", "Rows", 1, true, false, "",
                        "Cannot read slot -1 of element 'Rows' in Menu 'Form', as it has 4 slots"},
        ElementTextCase{"AMissingElement", "Nothing", 0, false, false, "",
                        "Could not find MenuInput 'Nothing' in Menu 'Form'"}),
    [](const testing::TestParamInfo<ElementTextCase>& info) { return info.param.name; });

TEST_F(VariableActions, ANewValueMayComeFromAParameter) {
    std::vector<ActionParameter> parameters(1);
    parameters[0].parameterType = ParameterType::Integer;
    parameters[0].intValue = 42;
    ActionVarSet action;
    action.variable.variableID = 0;
    // No intValue is authored, so 42 can only have come from the parameter, which is picked up
    // when the action is bound.
    action.setParameterID = 0;
    Run(action, &parameters);
    EXPECT_EQ(Global(0).val, 42);
}

// Local variables belong to a scene, so a list asset never finds them; component variables
// are found by Constant ID, or on the object a parameter gives.
TEST_F(VariableActions, TheReferenceFindsLocalAndComponentVariables) {
    ActionVarSet local;
    local.variable.location = VariableLocation::Local;
    local.intValue = 5;
    Run(local);
    EXPECT_EQ(LocalVariables::GetVariable(0)->val, 5);
    local.intValue = 6;
    // The same action, now marked as part of an asset, must leave the local variable alone: 6 is
    // authored and the value stays 5.
    local.isAssetFile = true;
    Run(local);
    EXPECT_EQ(LocalVariables::GetVariable(0)->val, 5);

    ActionVarCheck check;
    check.variable.location = VariableLocation::Local;
    check.isAssetFile = true;
    // A check that cannot find its variable gives -1 and stops the list. It does not count as
    // false, which would be output 1.
    EXPECT_EQ(Output(check), -1);
    EXPECT_TRUE(
        Warned("The 'Variable: Check' Action halted the ActionList because it cannot "
               "find the Local Variable with an ID of 0"));

    ActionVarSet component;
    component.variable.location = VariableLocation::Component;
    // The ConstantID of "Box", given in kObjects.
    component.variable.variablesConstantID = 30;
    component.intValue = 7;
    Run(component);
    EXPECT_EQ(engine::GameObject::Find("Box")->GetComponent<Variables>()->GetVariable(0)->val, 7);

    std::vector<ActionParameter> parameters(1);
    parameters[0].parameterType = ParameterType::GameObject;
    parameters[0].SetValue(engine::GameObject::Find("Chest"));
    // The ConstantID 30 is still set, so this also shows that the parameter's object wins: "Chest"
    // gets 8 and "Box" keeps 7.
    component.variable.parameterID = 0;
    component.intValue = 8;
    Run(component, &parameters);
    EXPECT_EQ(engine::GameObject::Find("Chest")->GetComponent<Variables>()->GetVariable(0)->val, 8);
    EXPECT_EQ(engine::GameObject::Find("Box")->GetComponent<Variables>()->GetVariable(0)->val, 7);
}

// ---- Checking ----

struct CheckCase {
    std::string name;
    int variableID;
    // Fills in the comparison before the action is bound. A case that leaves it empty checks the
    // defaults.
    std::function<void(ActionVarCheck&)> author;
    int output;  // 0 true, 1 false, -1 the list stops
    std::string warning = "";
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class VarCheck : public VariableActions, public testing::WithParamInterface<CheckCase> {};

TEST_P(VarCheck, ComparesByType) {
    const CheckCase& c = GetParam();
    ActionVarCheck action;
    action.variable.variableID = c.variableID;
    c.author(action);
    EXPECT_EQ(Output(action), c.output);
    if (!c.warning.empty()) {
        EXPECT_TRUE(Warned(c.warning)) << c.warning;
    } else {
        // A plain false result must be silent. Only cases that name a warning may log one.
        EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
    }
}

auto WithVariable(int id) {
    return [id](ActionVarCheck& a) {
        // Leaves the condition alone, so a case can call this first and then choose its own
        // condition.
        a.getVarMethod = GetVarMethod::GlobalVariable;
        a.compareVariableID = id;
    };
}

// A comparison that fails gives 1, while a variable that is not found gives -1. An integer against
// a pop-up counts as failed and warns, yet text against an integer is compared without a warning:
// "Door" is not "10". The float 1.0000001f is the next one above 1, so an exact comparison would
// fail where the tolerance lets it pass.
INSTANTIATE_TEST_SUITE_P(
    VariableActions, VarCheck,
    testing::Values(
        CheckCase{"AnIntegerMoreThanTheValue", 0,
                  [](ActionVarCheck& a) {
                      // Score is 10, and 10 is more than 5.
                      a.intValue = 5;
                      a.intCondition = IntCondition::MoreThan;
                  },
                  0},
        CheckCase{"FloatsWithinTolerance", 3, [](ActionVarCheck& a) { a.floatValue = 1.0000001f; },
                  0},
        CheckCase{"TextOfAnotherCase", 4, [](ActionVarCheck& a) { a.stringValue = "door"; }, 1},
        CheckCase{"TextIgnoringCase", 4,
                  [](ActionVarCheck& a) {
                      a.stringValue = "door";
                      // The case before differs only in this flag and gives output 1.
                      a.checkCase = false;
                  },
                  0},
        CheckCase{"TextAgainstAnIntegerVariable", 4, WithVariable(0), 1},
        CheckCase{"AnIntegerAgainstAPopUpVariable", 0, WithVariable(10), 1,
                  "Cannot compare Score and Choice as they are not the same type!"},
        CheckCase{"AnIntegerAgainstAnotherInteger", 0,
                  [](ActionVarCheck& a) {
                      WithVariable(7)(a);
                      // Counter is 0 at the start, so Score with its 10 is more.
                      a.intCondition = IntCondition::MoreThan;
                  },
                  0},
        CheckCase{"ABooleanAgainstTrue", 5, [](ActionVarCheck&) {}, 1},
        CheckCase{"VectorsWithinTolerance", 6,
                  [](ActionVarCheck& a) {
                      // The x parts differ by 0.000009, which still counts as equal. The next case
                      // differs by 0.00002 and does not, so the tolerance lies between the two.
                      a.vector3Value = {1.000009f, 2.0f, 3.0f};
                  },
                  0},
        CheckCase{"VectorsFartherApart", 6,
                  [](ActionVarCheck& a) {
                      a.vector3Value = {1.00002f, 2.0f, 3.0f};
                  },
                  1},
        CheckCase{"AVectorLongerThanTheValue", 6,
                  [](ActionVarCheck& a) {
                      a.vectorCondition = VectorCondition::MagnitudeGreaterThan;
                      // The length of (1, 2, 3) is the square root of 14, about 3.74, so it is
                      // just above this value.
                      a.floatValue = 3.7f;
                  },
                  0},
        CheckCase{"NoVariableToCompareWith", 0, WithVariable(99), -1,
                  "The 'Variable: Check' Action halted the ActionList because it cannot find the "
                  "GlobalVariable to compare with."},
        CheckCase{"NoVariable", 99, [](ActionVarCheck&) {}, -1,
                  "The 'Variable: Check' Action halted the ActionList because it cannot find the "
                  "Global Variable with an ID of 99"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// ---- Branching and counting ----

TEST_F(VariableActions, RunSequenceCountsItsOutputs) {
    struct Case {
        bool saveToVariable;
        bool doLoop;
        std::vector<int> outputs;
        std::vector<int> counter;  // the variable after each run
    };
    // The variable counts from one and holds the next output to use, with 0 treated as a fresh
    // start. With looping it goes 0, 2, 3, 1, 2 while the outputs are 0, 1, 2, 0. Without looping
    // it stays at 3 and the last output repeats. When the action keeps its own count, the outputs
    // are the same and the variable stays 0.
    const std::vector<Case> cases = {
        {true, true, {0, 1, 2, 0}, {2, 3, 1, 2}},
        {true, false, {0, 1, 2, 2}, {2, 3, 3, 3}},
        {false, true, {0, 1, 2, 0}, {0, 0, 0, 0}},
        {false, false, {0, 1, 2, 2}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variable " << c.saveToVariable << " loop " << c.doLoop);
        // The variable outlives each pass of the loop, so it is reset here. The action's own count
        // starts again because the action is built anew.
        Global(7).val = 0;
        ActionVarSequence sequence;
        sequence.variable.variableID = 7;
        sequence.numSockets = 3;
        sequence.saveToVariable = c.saveToVariable;
        sequence.doLoop = c.doLoop;
        std::vector<int> outputs;
        std::vector<int> counter;
        for (int i = 0; i < 4; ++i) {
            outputs.push_back(Output(sequence));
            counter.push_back(Global(7).val);
        }
        EXPECT_EQ(outputs, c.outputs);
        EXPECT_EQ(counter, c.counter);
    }
}

TEST_F(VariableActions, RunSequenceWithoutACounterGivesNoOutput) {
    ActionVarSequence sequence;
    sequence.saveToVariable = true;
    // Variable 3 exists but is a float, which cannot serve as a counter.
    sequence.variable.variableID = 3;
    EXPECT_EQ(Output(sequence), -1);
    EXPECT_TRUE(
        Warned("'Variable: Run sequence' Action is referencing a Variable that does not "
               "exist or is not an Integer!"));
    sequence.variable.variableID = -1;
    EXPECT_EQ(Output(sequence), -1);
    sequence.saveToVariable = false;
    // Without sockets there is no output to leave by, even when the action keeps its own count and
    // needs no variable.
    sequence.numSockets = 0;
    EXPECT_EQ(Output(sequence), -1);
}

TEST_F(VariableActions, PopUpSwitchLeavesByTheValue) {
    ActionVarPopup popUp;
    popUp.numSockets = 3;
    popUp.variable.variableID = 10;
    // Choice holds 1, and the value is used directly as the output index.
    EXPECT_EQ(Output(popUp), 1);
    // Score is an integer and is refused even though it holds a number. Both failures give -1, so
    // only the messages tell a wrong type from a missing variable.
    popUp.variable.variableID = 0;
    EXPECT_EQ(Output(popUp), -1);
    EXPECT_TRUE(
        Warned("Variable: Pop Up switch Action is referencing a Variable that is not a PopUp!"));
    popUp.variable.variableID = 99;
    EXPECT_EQ(Output(popUp), -1);
    EXPECT_TRUE(
        Warned("Variable: Pop Up switch Action is referencing a Variable that does not exist!"));
}

TEST_F(VariableActions, RandomCheckNeverRepeatsWhenAsked) {
    ActionRandomCheck random;
    random.variable.variableID = 7;
    random.disallowSuccessive = true;
    random.numSockets = 3;
    int last = Output(random);
    // Without the rule, an even draw from three would repeat one time in three, and 30 draws in a
    // row without a repeat would come up about once in 190,000 tries.
    for (int i = 0; i < 30; ++i) {
        const int drawn = Output(random);
        EXPECT_NE(drawn, last);
        EXPECT_EQ(Global(7).val, drawn) << "the last draw is kept in the variable";
        last = drawn;
    }

    // One output cannot avoid repeating itself, so the rule has to give way and 0 is returned each
    // time.
    random.numSockets = 1;
    random.saveToVariable = false;
    // No draw gives -1, so any value stored by the action would show.
    random.ownVarValue = -1;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Output(random), 0);
    EXPECT_EQ(random.ownVarValue, -1) << "nothing is remembered of one output";

    random.numSockets = 0;
    EXPECT_EQ(Output(random), -1);
    EXPECT_TRUE(Warned("Could not compute Random check because no values were possible!"));

    random.numSockets = 2;
    random.saveToVariable = true;
    // Variable 4 is text and cannot keep the draw. Only the warning is checked, not the output.
    random.variable.variableID = 4;
    Output(random);
    EXPECT_TRUE(Warned("No Integer variable found!"));
}

// ---- Copies, presets and timers ----

TEST_F(VariableActions, CopyConvertsToTheTargetsType) {
    // Converting to an integer cuts off the fraction, giving -2. Rounding or taking the floor
    // would give -3.
    Global(3).floatVal = -2.7f;
    ActionVarCopy copy;
    copy.oldVariable.variableID = 3;
    copy.newVariable.variableID = 0;
    Run(copy);
    EXPECT_EQ(Global(0).val, -2);
    copy.newVariable.variableID = 4;
    Run(copy);
    EXPECT_EQ(Global(4).textVal, "-2.7");
    // With no source to read, the copy must leave the target as it was.
    copy.oldVariable.variableID = 99;
    Run(copy);
    EXPECT_EQ(Global(4).textVal, "-2.7");
}

TEST_F(VariableActions, PresetsAndTimers) {
    // Used with its defaults, which pick preset 0, and that preset sets Score to 50.
    ActionVarPreset preset;
    Run(preset);
    EXPECT_EQ(Global(0).val, 50);

    Timer* clock = KickStarter::variablesManager()->GetTimer(0);
    ASSERT_NE(clock, nullptr);
    ActionTimerSet timer;
    // The default method starts the timer.
    Run(timer);
    EXPECT_TRUE(clock->IsRunning());
    timer.timerMethod = TimerMethod::Stop;
    Run(timer);
    EXPECT_FALSE(clock->IsRunning());
    // Only timer 0 exists, so the lookup fails and the warning names the ID.
    timer.timerID = 5;
    Run(timer);
    EXPECT_TRUE(Warned("Couldn't find the Timer with ID=5"));
}

// Uses ActionKinds directly, because the SetUp of VariableActions would have loaded a timer
// already.
TEST_F(ActionKinds, SettingATimerWithoutTimersWarns) {
    Start("");
    ActionTimerSet timer;
    timer.Run();
    EXPECT_TRUE(Warned("No Timers found! Is the Variables Manager assigned properly?"));
}

}  // namespace
}  // namespace QV::actiontest
