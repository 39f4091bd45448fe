// Setting and checking list parameters by type: entered values and those a parameter gives,
// random values, values copied from variables, parameters and animators, and comparisons
// with values, items, variables, objects and other parameters.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actions/actionlist/ActionParamCheck.h"
#include "qv/actions/actionlist/ActionParamSet.h"
#include "tests/qv/actions/ActionKindsFixture.h"

namespace QV::actiontest {
namespace {

// Tests two parameter actions, one that writes a parameter and one that compares it, mostly
// through tables of named cases. Each case carries a function that fills in the action; the test
// body builds a fresh parameter list, applies that function, assigns the values and reads the
// result. The JSON fragments here and below describe the variables and objects that the fixture
// starts the game with, and the numbers in the cases refer to their IDs. Random values and asset
// parameters have tests of their own, since they need repeated runs or a second place to store the
// value.
const char* const kVariables = R"(, "vars": [
    {"label": "Heat", "id": 0, "type": "Float", "floatVal": 2.7},
    {"label": "Cold", "id": 1, "type": "Float", "floatVal": -2.7},
    {"label": "Count", "id": 2, "type": "Integer", "val": 9},
    {"label": "Name", "id": 3, "type": "String", "textVal": "Key"},
    {"label": "Flag", "id": 4, "type": "Boolean", "val": 1}],
  "popUpLabelData": [{"id": 1, "labels": ["a", "b", "c"]}])";

// Only Door has a ConstantID component; the "id" of Crate is not one, which the asset test depends
// on. Rig carries the only Animator, so a search for the first one finds it.
const char* const kObjects = R"({"name": "Crate", "id": 20},
    {"name": "Door", "id": 21, "components": [{"type": "ConstantID", "constantID": 21}]},
    {"name": "Rig", "id": 22, "components": [{"type": "Animator", "parameters": [
        {"name": "Speed", "type": "Float", "defaultFloat": 2.5},
        {"name": "Steps", "type": "Int", "defaultInt": 4}]}]})";

// Values not set by a test stay as the constructor leaves them. The cases in which nothing can be
// copied expect -1 for integers and 0 for floats.
ActionParameter Parameter(int id, ParameterType type) {
    ActionParameter p(id);
    p.parameterType = type;
    return p;
}

class ParameterActions : public ActionKinds {
protected:
    void SetUp() override {
        ActionKinds::SetUp();
        // Filled in before Start, which begins the game. The item's label equals the text of
        // variable 3, so that variable can name the item.
        inventory = R"(, "items": [{"id": 3, "label": "Key"}])";
        Start(kObjects, kVariables);
    }
};

// A scene object of the fixture, by name.
engine::GameObject* ObjectNamed(const std::string& name) {
    return engine::GameObject::Find(name);
}

// ---- Setting ----

struct SetCase {
    std::string name;
    int parameterID;
    // Called inside the test, when the scene is already open, so it may look up scene objects. It
    // runs before the values are assigned.
    std::function<void(ActionParamSet&)> author;
    // Called only if the list has a parameter with this ID.
    std::function<void(const ActionParameter&)> expect;
    // Left empty, it means that the run may log no warning at all, not merely that none is
    // expected here.
    std::string warning = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the bytes of the struct.
void PrintTo(const SetCase& c, std::ostream* os) {
    *os << c.name;
}

class ParamSet : public ParameterActions, public testing::WithParamInterface<SetCase> {
protected:
    // The running list's parameters.
    std::vector<ActionParameter> Parameters() const {
        // IDs 2 and 8 are left out, and the cases for missing parameters use 8. Positions and IDs
        // therefore drift apart: list[4] is the pop-up with ID 5, not the object with ID 4.
        std::vector<ActionParameter> list = {
            Parameter(0, ParameterType::Integer),       Parameter(1, ParameterType::Float),
            Parameter(3, ParameterType::String),        Parameter(4, ParameterType::GameObject),
            Parameter(5, ParameterType::PopUp),         Parameter(6, ParameterType::Document),
            Parameter(7, ParameterType::InventoryItem), Parameter(9, ParameterType::Float)};
        list[1].floatValue = 2.5f;
        list[4].intValue = 2;
        list[4].popUpID = 1;
        return list;
    }
};

TEST_P(ParamSet, SetsTheParameterByItsType) {
    const SetCase& c = GetParam();
    std::vector<ActionParameter> parameters = Parameters();
    ActionParamSet action;
    // The action then writes into the list passed to AssignValues, which is where the result is
    // read.
    action.changeOwn = true;
    action.parameterID = c.parameterID;
    c.author(action);
    action.AssignValues(&parameters);
    // Refused settings also return 0, so a list goes on without waiting whatever the outcome.
    EXPECT_EQ(action.Run(), 0.0f);
    // For a missing ID there is nothing to inspect, and the warning below decides the case.
    if (ActionParameter* p = Action::GetParameterWithID(&parameters, c.parameterID)) c.expect(*p);
    if (!c.warning.empty()) {
        EXPECT_TRUE(Warned(c.warning)) << c.warning;
    } else {
        EXPECT_EQ(game.log().Count(engine::LogType::Warning), 0);
    }
}

// The helpers from here on return closures that hold their arguments by value, because the case
// table keeps them long after the helper has returned.
auto IntegerIs(int value) {
    return [value](const ActionParameter& p) { EXPECT_EQ(p.intValue, value); };
}
auto FloatIs(float value) {
    return [value](const ActionParameter& p) { EXPECT_FLOAT_EQ(p.floatValue, value); };
}
// For cases that are decided by their warning; the value itself is not examined.
auto Unchanged() {
    return [](const ActionParameter&) {};
}
auto FromVariable(int id) {
    return [id](ActionParamSet& a) {
        a.setParamMethod = SetParamMethod::CopiedFromGlobalVariable;
        a.globalVariableID = id;
    };
}
auto FromAnimator(const std::string& name) {
    return [name](ActionParamSet& a) {
        a.setParamMethod = SetParamMethod::CopiedFromAnimator;
        // Looked up when the case runs. The table is built before any scene exists, so a search
        // made there would find nothing.
        a.animator = engine::FindFirst<engine::Animator>(false);
        a.animatorParameterName = name;
    };
}

INSTANTIATE_TEST_SUITE_P(
    ParameterActions, ParamSet,
    testing::Values(
        SetCase{"AnEnteredInteger", 0, [](ActionParamSet& a) { a.intValue = 5; }, IntegerIs(5)},
        SetCase{"AValueTheListGives", 9, [](ActionParamSet& a) { a.ownParamID = 1; },
                FloatIs(2.5f)},
        SetCase{"TextWithItsTokens", 3, [](ActionParamSet& a) { a.stringValue = "n=[var:2]"; },
                [](const ActionParameter& p) { EXPECT_EQ(p.stringValue, "n=9"); }},
        SetCase{"AnObjectByItsConstantID", 4,
                [](ActionParamSet& a) { a.gameObjectConstantID = 21; },
                [](const ActionParameter& p) {
                    ASSERT_NE(p.gameObject.get(), nullptr);
                    EXPECT_EQ(p.gameObject->name, "Door");
                    // The integer field keeps the Constant ID beside the object pointer.
                    EXPECT_EQ(p.intValue, 21);
                }},
        SetCase{"AFloatVariableIntoAnIntegerTruncates", 0, FromVariable(0), IntegerIs(2)},
        SetCase{"ANegativeFloatVariableTruncatesTowardZero", 0, FromVariable(1), IntegerIs(-2)},
        SetCase{"AnIntegerVariableIntoAFloat", 9, FromVariable(2), FloatIs(9.0f)},
        SetCase{"ATextVariableNamesAnItem", 7, FromVariable(3), IntegerIs(3)},
        SetCase{"ABooleanVariableIsNoItem", 7, FromVariable(4), IntegerIs(-1),
                "Only variables of type Integer or String can update an Inventory item parameter"},
        SetCase{"AFloatVariableIsNoDocument", 6, FromVariable(0), IntegerIs(-1),
                "Only variables of type Integer can update a Document parameter"},
        SetCase{"TheValuesOfAnotherParameter", 0,
                [](ActionParamSet& a) {
                    a.setParamMethod = SetParamMethod::CopiedFromParameter;
                    // Parameter 5 is the pop-up whose index is 2, and that index is what the
                    // integer receives.
                    a.parameterToCopyID = 5;
                },
                IntegerIs(2)},
        SetCase{"AMissingParameterToCopy", 0,
                [](ActionParamSet& a) {
                    a.setParamMethod = SetParamMethod::CopiedFromParameter;
                    // No parameter has ID 8, so the target keeps its initial -1.
                    a.parameterToCopyID = 8;
                },
                IntegerIs(-1), "Cannot copy parameter value since it cannot be found!"},
        SetCase{"AnAnimatorFloat", 9, FromAnimator("Speed"), FloatIs(2.5f)},
        SetCase{"AnAnimatorInteger", 0, FromAnimator("Steps"), IntegerIs(4)},
        SetCase{"AnAnimatorParameterIntoText", 3, FromAnimator("Speed"), Unchanged(),
                "Parameters of type 'String' cannot be set from an Animator."},
        SetCase{"NoAnimator", 9,
                [](ActionParamSet& a) { a.setParamMethod = SetParamMethod::CopiedFromAnimator; },
                FloatIs(0.0f), "no Animator was found"},
        SetCase{"TextIsNeverRandom", 3,
                [](ActionParamSet& a) { a.setParamMethod = SetParamMethod::Random; }, Unchanged(),
                "Parameters of type 'String' cannot be set randomly."},
        SetCase{"AMissingParameter", 8, [](ActionParamSet&) {}, Unchanged(),
                "Cannot set parameter value since it cannot be found!"}),
    [](const testing::TestParamInfo<SetCase>& info) { return info.param.name; });

TEST_F(ParameterActions, RandomValuesIncludeBothEnds) {
    std::vector<ActionParameter> parameters = {Parameter(0, ParameterType::Integer),
                                               Parameter(1, ParameterType::PopUp)};
    // Ties the parameter to the label preset with ID 1, whose three labels limit the random index
    // to 0, 1 and 2.
    parameters[1].popUpID = 1;
    ActionParamSet integer;
    ActionParamSet popUp;
    for (ActionParamSet* a : {&integer, &popUp}) {
        a->changeOwn = true;
        a->setParamMethod = SetParamMethod::Random;
    }
    integer.parameterID = 0;
    integer.intValue = 1;
    integer.intValueMax = 3;
    popUp.parameterID = 1;
    std::set<int> integers;
    std::set<int> indices;
    // With three equally likely values, the chance that a given one never turns up in 200 draws is
    // (2/3)^200, about 10^-35.
    for (int i = 0; i < 200; ++i) {
        integer.AssignValues(&parameters);
        integer.Run();
        integers.insert(parameters[0].intValue);
        popUp.AssignValues(&parameters);
        popUp.Run();
        indices.insert(parameters[1].intValue);
    }
    // Equality of the sets checks both sides: no end may be missing and nothing outside the range
    // may appear. The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(integers, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(indices, (std::set<int>{0, 1, 2})) << "one index per label of the preset";
}

// An asset's parameter keeps a scene object by its identity: one without it warns, and the
// object is stored all the same.
TEST_F(ParameterActions, AnObjectGivenToAnAssetNeedsAConstantID) {
    // Declared before the action that points to it, so it outlives that action.
    ActionListAsset asset;
    asset.useParameters = true;
    asset.parameters = {Parameter(0, ParameterType::GameObject)};
    ActionParamSet action;
    action.actionListSource = ActionListSource::AssetFile;
    action.actionListAsset = &asset;
    action.parameterID = 0;
    for (const char* name : {"Door", "Crate"}) {
        SCOPED_TRACE(name);
        action.gameobjectValue = ObjectNamed(name);
        // Cleared on each pass, so that an ID from Door cannot be carried over to Crate.
        action.gameObjectConstantID = 0;
        action.AssignValues(nullptr);
        action.Run();
        // Read through GetParameter because the value set at run time is kept apart from
        // asset.parameters, as the last check shows.
        ActionParameter* p = asset.GetParameter(0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->gameObject.get(), ObjectNamed(name));
        // Door's 21 comes from its component, since the action itself was given 0.
        EXPECT_EQ(p->intValue, std::string(name) == "Door" ? 21 : 0);
    }
    // Counted over both passes: Door passes silently and Crate gives the one warning.
    EXPECT_EQ(game.log().Count(engine::LogType::Warning), 1);
    EXPECT_TRUE(
        Warned("GameObject 'Crate' must have a Constant ID component in order to be "
               "passed as a parameter to an asset file."));
    EXPECT_EQ(asset.parameters[0].gameObject.get(), nullptr) << "the authored default stays";
}

// ---- Checking ----

struct CheckCase {
    std::string name;
    int parameterID;
    std::function<void(ActionParamCheck&)> author;
    int output;  // 0 true, 1 false, -1 the list stops
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class ParamCheck : public ParameterActions, public testing::WithParamInterface<CheckCase> {};

TEST_P(ParamCheck, ComparesByType) {
    const CheckCase& c = GetParam();
    // Here position and ID agree for 0 to 9, and ID 12 is the missing one.
    std::vector<ActionParameter> parameters = {
        Parameter(0, ParameterType::Integer),    Parameter(1, ParameterType::Integer),
        Parameter(2, ParameterType::Float),      Parameter(3, ParameterType::Vector3),
        Parameter(4, ParameterType::String),     Parameter(5, ParameterType::Boolean),
        Parameter(6, ParameterType::GameObject), Parameter(7, ParameterType::InventoryItem),
        Parameter(8, ParameterType::Float),      Parameter(9, ParameterType::GlobalVariable)};
    parameters[0].intValue = 5;
    parameters[1].intValue = 7;
    parameters[2].floatValue = 1.0f;
    parameters[3].vector3Value = {3.0f, 4.0f, 0.0f};
    // Equals "door [var:2]" once the token is replaced by the 9 of variable 2.
    parameters[4].stringValue = "door 9";
    // A boolean is kept as an integer. 1 is true, so comparing it with False leads to output 1.
    parameters[5].intValue = 1;
    parameters[6].SetValue(ObjectNamed("Door"), 21);
    parameters[7].intValue = 3;
    parameters[8].floatValue = 2.0f;
    // The ID of a variable, not its value: it matches compareVariableID 2, although variable 2
    // holds 9.
    parameters[9].intValue = 2;
    ActionParamCheck action;
    action.parameterID = c.parameterID;
    c.author(action);
    action.AssignValues(&parameters);
    // The output is asked for without a Run; the comparison is made from the assigned values.
    EXPECT_EQ(action.GetNextOutputIndex(), c.output);
}

// A case that sets no condition tests for equality. The float cases place the tolerance between a
// difference of about 0.0000001, which counts as equal, and 0.00001, which does not.
INSTANTIATE_TEST_SUITE_P(
    ParameterActions, ParamCheck,
    testing::Values(
        CheckCase{"AnIntegerEqualToTheValue", 0, [](ActionParamCheck& a) { a.intValue = 5; }, 0},
        CheckCase{"AnIntegerLessThanAnotherParameter", 0,
                  [](ActionParamCheck& a) {
                      // Compares 5 with the 7 of parameter 1, so "less than" holds.
                      a.compareParameterID = 1;
                      a.intCondition = IntCondition::LessThan;
                  },
                  0},
        CheckCase{"AgainstItselfTheValueCounts", 0,
                  [](ActionParamCheck& a) {
                      // A parameter compared with itself would always be equal. The reference is
                      // ignored and 5 is compared with 6, which gives output 1.
                      a.compareParameterID = 0;
                      a.intValue = 6;
                  },
                  1},
        CheckCase{"FloatsWithinTolerance", 2,
                  [](ActionParamCheck& a) { a.floatValue = 1.0000001f; }, 0},
        CheckCase{"FloatsBeyondTolerance", 2, [](ActionParamCheck& a) { a.floatValue = 1.00001f; },
                  1},
        CheckCase{"VectorsCloserThanTheTolerance", 3,
                  [](ActionParamCheck& a) {
                      // The vectors are 0.000009 apart and count as equal; the next case, at
                      // 0.000011, does not. The limit lies between the two.
                      a.vector3Value = {3.000009f, 4.0f, 0.0f};
                  },
                  0},
        CheckCase{"VectorsFartherApart", 3,
                  [](ActionParamCheck& a) {
                      a.vector3Value = {3.000011f, 4.0f, 0.0f};
                  },
                  1},
        CheckCase{"AVectorLongerThanAFloatParameter", 3,
                  [](ActionParamCheck& a) {
                      a.vectorCondition = VectorCondition::MagnitudeGreaterThan;
                      // The length of {3, 4, 0} is 5, which is greater than the 2 of parameter 8.
                      // The 6 below would turn the result round, so the case shows that the
                      // parameter takes precedence.
                      a.compareParameterID = 8;
                      a.floatValue = 6.0f;
                  },
                  0},
        CheckCase{"AVectorShorterThanTheValue", 3,
                  [](ActionParamCheck& a) {
                      a.vectorCondition = VectorCondition::MagnitudeGreaterThan;
                      // Without a parameter to compare with, the entered value counts: 5 is not
                      // greater than 6.
                      a.floatValue = 6.0f;
                  },
                  1},
        CheckCase{"TextAgainstTextWithTokens", 4,
                  [](ActionParamCheck& a) { a.stringValue = "door [var:2]"; }, 0},
        CheckCase{"TextThatDiffers", 4,
                  [](ActionParamCheck& a) {
                      a.stringValue = "door [var:2]";
                      // The texts are equal after the token is replaced, so "not equal" fails.
                      a.boolCondition = BoolCondition::NotEqualTo;
                  },
                  1},
        CheckCase{"ABooleanAgainstFalse", 5,
                  [](ActionParamCheck& a) { a.boolValue = BoolValue::False; }, 1},
        CheckCase{"AnObjectByConstantID", 6,
                  [](ActionParamCheck& a) {
                      // Compares the stored ID, 21, and not the object pointer as the two cases
                      // after this do.
                      a.gameObjectCompareType = GameObjectCompareType::ConstantID;
                      a.intValue = 21;
                  },
                  0},
        CheckCase{"TheSameObject", 6,
                  [](ActionParamCheck& a) { a.compareObject = ObjectNamed("Door"); }, 0},
        CheckCase{"AnotherObject", 6,
                  [](ActionParamCheck& a) { a.compareObject = ObjectNamed("Crate"); }, 1},
        CheckCase{"TheItemChosen", 7, [](ActionParamCheck& a) { a.compareVariableID = 3; }, 0},
        CheckCase{"NoItemChosenStopsTheList", 7,
                  [](ActionParamCheck& a) { a.compareVariableID = -1; }, -1},
        CheckCase{"TheVariableChosen", 9, [](ActionParamCheck& a) { a.compareVariableID = 2; }, 0},
        CheckCase{"AnotherVariable", 9, [](ActionParamCheck& a) { a.compareVariableID = 3; }, 1},
        CheckCase{"NoParameterStopsTheList", 12, [](ActionParamCheck&) {}, -1}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

}  // namespace
}  // namespace QV::actiontest
