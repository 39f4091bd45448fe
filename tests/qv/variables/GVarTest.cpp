/*
 * Checks how a GVar converts, clamps, prints, backs up and announces its value, and how presets
 * and label sets are keyed by id. Most tests walk a table: Make fills a variable's raw fields, one
 * call is made on it, and the stored fields, text or event count are compared with the row. The
 * change event is counted by a fixture that keeps a game alive, because setters are silent without
 * one. The variables manager is shared through KickStarter, so the test that installs its own
 * takes it out again before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/GVar.h"
#include "qv/variables/PopUpLabelData.h"
#include "qv/variables/VarPreset.h"
#include "qv/variables/VariablesManager.h"
#include "tests/support/TestGame.h"

namespace QV {
namespace {

// Writes the fields directly instead of using the setters, so nothing is clamped and no change
// event is raised. That lets a row hold a state a setter might not produce, such as a Boolean with
// val 2.
GVar Make(VariableType type, int val = 0, float floatVal = 0.0f, const std::string& text = "") {
    GVar v;
    v.type = type;
    v.val = val;
    v.floatVal = floatVal;
    v.textVal = text;
    return v;
}

// The type of the target, not of the source, decides which field is written.
TEST(GVarConversion, CopyFromVariableConvertsByTheTargetType) {
    const float inf = std::numeric_limits<float>::infinity();
    // The last three members are what the target must hold afterwards. All three are compared in
    // every row, so a row also shows that the fields of other types stay at their defaults.
    struct Case {
        const char* name;
        GVar source;
        VariableType target;
        int val;
        float floatVal;
        std::string text;
    };
    // Float to integer cuts towards zero, so -2.7 gives -2. Converting NaN or an out-of-range
    // float with a plain cast is undefined in C++, hence the rows for NaN, both infinities and
    // 3e9, which is above the largest int of 2147483647. The "abc" source also has val 3, and the
    // result of 0 shows that a text variable is read through its text alone.
    const Case cases[] = {
        {"int to bool keeps the integer", Make(VariableType::Integer, 5), VariableType::Boolean, 5,
         0, ""},
        {"float to int truncates", Make(VariableType::Float, 0, -2.7f), VariableType::Integer, -2,
         0, ""},
        {"NaN to int is 0", Make(VariableType::Float, 0, std::nanf("")), VariableType::Integer, 0,
         0, ""},
        {"+inf to int clamps high", Make(VariableType::Float, 0, inf), VariableType::Integer,
         std::numeric_limits<int>::max(), 0, ""},
        {"-inf to int clamps low", Make(VariableType::Float, 0, -inf), VariableType::Integer,
         std::numeric_limits<int>::min(), 0, ""},
        {"too large to int clamps", Make(VariableType::Float, 0, 3e9f), VariableType::Integer,
         std::numeric_limits<int>::max(), 0, ""},
        {"text to int parses a float", Make(VariableType::String, 0, 0, "7.9"),
         VariableType::Integer, 7, 0, ""},
        {"bad text to int is 0", Make(VariableType::String, 3, 0, "abc"), VariableType::Integer, 0,
         0, ""},
        {"int to float", Make(VariableType::Integer, 4), VariableType::Float, 0, 4.0f, ""},
        {"text to float", Make(VariableType::String, 0, 0, "2.5"), VariableType::Float, 0, 2.5f,
         ""},
        {"bad text to float is 0", Make(VariableType::String, 0, 0, "x"), VariableType::Float, 0,
         0.0f, ""},
        {"bool to text", Make(VariableType::Boolean, 1), VariableType::String, 0, 0, "True"},
        {"float to text", Make(VariableType::Float, 0, 1.5f), VariableType::String, 0, 0, "1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GVar source = c.source;
        GVar target = Make(c.target);
        target.CopyFromVariable(&source, VariableLocation::Local);
        EXPECT_EQ(target.val, c.val);
        EXPECT_FLOAT_EQ(target.floatVal, c.floatVal);
        EXPECT_EQ(target.textVal, c.text);
    }
    // The integer 5 is kept as it is in a Boolean, yet it reads as false. Only 1 counts as true
    // here, not just anything other than zero.
    GVar boolean = Make(VariableType::Boolean);
    GVar five = Make(VariableType::Integer, 5);
    boolean.CopyFromVariable(&five, VariableLocation::Local);
    EXPECT_FALSE(boolean.BooleanValue());
}

TEST(GVarConversion, DisplayTextByType) {
    // Make has no parameter for a vector or for labels, so these two are completed by hand before
    // the table copies them.
    GVar vector = Make(VariableType::Vector3);
    vector.vector3Val = {1.0f, -2.5f, 0.0f};
    GVar popUp = Make(VariableType::PopUp, 1);
    popUp.popUps = {"Red", "Green"};
    struct Case {
        const char* name;
        GVar variable;
        std::string text;
    };
    // Numbers print without padding zeros, also inside a vector. The pop-up prints the label at
    // its index, so val 1 gives the second one, and an object variable with nothing assigned
    // prints as empty text.
    const Case cases[] = {
        {"true", Make(VariableType::Boolean, 1), "True"},
        {"false", Make(VariableType::Boolean, 2), "False"},
        {"integer", Make(VariableType::Integer, -12), "-12"},
        {"float", Make(VariableType::Float, 0, 0.1f), "0.1"},
        {"string", Make(VariableType::String, 0, 0, "Hi"), "Hi"},
        {"popup", popUp, "Green"},
        {"vector", vector, "(1, -2.5, 0)"},
        {"empty object", Make(VariableType::GameObject), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.variable.GetValue(), c.text);
    }
    GVar greeting = Make(VariableType::String, 0, 0, "Hello");
    // Language 0 is the original text, so language n reads entry n - 1: GetValue(1) takes "Salut"
    // and GetValue(2) takes the empty second entry.
    greeting.runtimeTranslations = {"Salut", ""};
    EXPECT_EQ(greeting.GetValue(1), "Salut");
    EXPECT_EQ(greeting.GetValue(2), "Hello");  // an empty translation falls back
    // The translations are still stored, but the switch makes GetValue ignore them.
    greeting.canTranslate = false;
    EXPECT_EQ(greeting.GetValue(1), "Hello");

    GVar labelled = Make(VariableType::Integer);
    labelled.id = 3;
    labelled.label = "Score";
    EXPECT_EQ(labelled.ToString(), "Integer Variable ID 3; Score");
    // Without a label the "; " separator has to go as well.
    labelled.label.clear();
    EXPECT_EQ(labelled.ToString(), "Integer Variable ID 3");
}

// The order of the two clamps shows only when there are no labels, which is why half of the rows
// have none.
TEST(GVarPopUp, ClampsNegativesFirstThenToTheLastLabel) {
    struct Case {
        int labels;
        int set;
        int stored;
    };
    // With 3 labels, 7 passes the lower clamp and is cut to the last index, 2. With none, -3 is
    // first raised to 0 and then cut to the last index, 0 - 1 = -1. The opposite order would end
    // at 0, an index with no label behind it. A stored -1 therefore means there is nothing to
    // choose from.
    const Case cases[] = {{3, 7, 2}, {3, -1, 0}, {3, 1, 1}, {0, 0, -1}, {0, 5, -1}, {0, -3, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.labels) + " labels, set " + std::to_string(c.set));
        GVar v = Make(VariableType::PopUp);
        for (int i = 0; i < c.labels; ++i) v.popUps.push_back("L" + std::to_string(i));
        v.IntegerValue(c.set);
        EXPECT_EQ(v.val, c.stored);
    }
}

TEST(GVarPopUp, SharedLabelSetReplacesOwnLabelsAndTranslationsSplitByPosition) {
    qvtest::TestGame game;
    VariablesManager manager;
    PopUpLabelData shared;
    shared.id = 2;
    shared.labels = {"One", "Two", "Three", "Four"};
    manager.popUpLabelData.push_back(shared);
    // KickStarter now points at a manager on this test's stack, so the pointer has to be taken
    // back before the test returns.
    KickStarter::variablesManager(&manager);

    GVar v = Make(VariableType::PopUp);
    v.popUps = {"Own"};
    // This id matches shared.id, so the four shared labels replace "Own". Setting 9 is then
    // clamped to 3, the last shared index, and not to 0.
    v.popUpID = 2;
    EXPECT_EQ(v.GetNumPopUpValues(), 4);
    v.IntegerValue(9);
    EXPECT_EQ(v.val, 3);
    EXPECT_EQ(v.GetValue(), "Four");
    // Labels are joined with "]". A translation uses the same separator, which ties each
    // translated piece to its label by position.
    EXPECT_EQ(v.GetPopUpsString(), "One]Two]Three]Four");
    EXPECT_EQ(manager.GetPopUpLabelData(0), nullptr);

    // A translation with fewer pieces gives an empty label.
    v.runtimeTranslations = {"Un]Deux"};
    // The first argument is the label index and the second the language. Index 3 has no piece in
    // "Un]Deux" and yields empty text, without falling back to "Four". Index -1, the value of a
    // pop-up without labels, is accepted too.
    EXPECT_EQ(v.GetPopUpForIndex(1, 1), "Deux");
    EXPECT_EQ(v.GetPopUpForIndex(3, 1), "");
    EXPECT_EQ(v.GetPopUpForIndex(-1, 0), "");
    KickStarter::variablesManager(nullptr);
}

// An id must be unique because values are found by it, whatever order the list is in.
TEST(GVarIDs, NewIDsAreTheLowestFreeEvenOnUnsortedLists) {
    // The order matters: one pass that raises the candidate on each match would skip 1, meet 0 and
    // stop at 1, which is taken. The right answer is 2, and the default label shows the id plus
    // one.
    const std::vector<int> unsorted = {1, 0};
    const GVar v(unsorted);
    EXPECT_EQ(v.id, 2);
    EXPECT_EQ(v.label, "Variable 3");
    const std::vector<int> gaps = {2, 0, 3};
    EXPECT_EQ(GVar(gaps).id, 1);
    const std::vector<int> none;
    EXPECT_EQ(GVar(none).id, 0);

    // Label sets number from 1 and not from 0, so an empty list gives 1 and {2, 1} gives 3.
    const std::vector<int> sets = {2, 1};
    EXPECT_EQ(PopUpLabelData(sets, {"a"}, 5).id, 3);
    EXPECT_EQ(PopUpLabelData(none, {}, -1).id, 1);

    std::vector<GVar> vars(3);
    for (int i = 0; i < 3; ++i) vars[static_cast<size_t>(i)].id = i;
    const std::vector<int> presets = {1, 0};
    const VarPreset preset(vars, presets);
    EXPECT_EQ(preset.ID, 2);
    EXPECT_EQ(preset.label, "New preset");
    EXPECT_EQ(preset.presetValues.size(), vars.size());
}

// Counts change events from whichever variable raises them, so a test resets the counter just
// before the call it measures.
class GVarEvents : public testing::Test {
protected:
    void SetUp() override {
        change = EventManager::OnVariableChange.Subscribe([this](GVar*) { ++changes; });
    }
    // The handler captures this fixture, so it must be disconnected before the fixture is
    // destroyed.
    void TearDown() override { change.Disconnect(); }
    qvtest::TestGame game;  // the change event is raised only while the game runs
    engine::EventConnection change;
    int changes = 0;
};

// A setter compares the old and new value first, with a tolerance for floats and vectors and
// exactly for integers and text.
TEST_F(GVarEvents, SettersRaiseTheChangeEventOnlyBeyondTolerance) {
    struct Case {
        const char* name;
        float from, to;
        bool changed;
    };
    // The float tolerance grows with the values: 0.0005 is ignored at 1000 while 0.001 counts at
    // 1. Next to zero a purely relative limit would shrink to nothing, so there is also a tiny
    // fixed one, which lies between 1e-44 and 1e-30.
    const Case floats[] = {
        {"same", 1.0f, 1.0f, false},
        {"within relative tolerance", 1000.0f, 1000.0005f, false},
        {"beyond tolerance", 1.0f, 1.001f, true},
        {"zero to tiny", 0.0f, 1e-44f, false},
        {"zero to small", 0.0f, 1e-30f, true},
    };
    for (const Case& c : floats) {
        SCOPED_TRACE(c.name);
        GVar v = Make(VariableType::Float, 0, c.from);
        changes = 0;
        v.FloatValue(c.to);
        EXPECT_EQ(changes, c.changed ? 1 : 0);
    }
    struct VecCase {
        const char* name;
        engine::Vector3 to;
        bool changed;
    };
    // The first two rows enclose the limit, which lies between 0.000005 and 0.0000101. Unlike for
    // floats, a step from zero is measured against a fixed distance.
    const VecCase vectors[] = {
        {"tiny step", {0.000005f, 0.0f, 0.0f}, false},
        {"step just past the threshold", {0.0000101f, 0.0f, 0.0f}, true},
        {"clear step", {0.0f, 1.0f, 0.0f}, true},
    };
    for (const VecCase& c : vectors) {
        SCOPED_TRACE(c.name);
        GVar v = Make(VariableType::Vector3);
        changes = 0;
        v.Vector3Value(c.to);
        EXPECT_EQ(changes, c.changed ? 1 : 0);
    }
    // Setting 3 over 3 and "a" over "a" stays silent, so the two events come from 4 and "b".
    GVar integer = Make(VariableType::Integer, 3);
    changes = 0;
    integer.IntegerValue(3);
    integer.IntegerValue(4);
    GVar text = Make(VariableType::String, 0, 0, "a");
    text.TextValue("a");
    text.TextValue("b");
    EXPECT_EQ(changes, 2);
}

// Text and vectors are not part of the backup, so RestoreBackupValue leaves them at whatever they
// hold at that moment.
TEST_F(GVarEvents, BackupCoversOnlyIntegerAndFloatAndPresetsRespectIgnore) {
    GVar v = Make(VariableType::Integer, 4, 1.5f, "keep");
    v.vector3Val = {1, 2, 3};
    v.BackupValue();
    v.val = 9;
    v.floatVal = 9.0f;
    v.textVal = "changed";
    v.vector3Val = {0, 0, 0};
    v.RestoreBackupValue();
    EXPECT_EQ(v.val, 4);
    EXPECT_FLOAT_EQ(v.floatVal, 1.5f);
    EXPECT_EQ(v.textVal, "changed");
    EXPECT_EQ(v.vector3Val, engine::Vector3(0.0f));

    // A preset value starts as a copy of the variable, so only val differs from it here. Applying
    // it raises the change event as a setter would.
    PresetValue preset(v);
    preset.val = 11;
    changes = 0;
    v.AssignPreset(preset);
    EXPECT_EQ(v.val, 11);
    EXPECT_EQ(changes, 1);
    v.ignorePresets = true;
    preset.val = 12;
    v.AssignPreset(preset);
    EXPECT_EQ(v.val, 11);
}

// A preset keeps its own list of values, so edits to the variable list reach it only through
// UpdateCollection.
TEST(VarPresetCollection, UpdateAddsMissingAndDropsOrphanedValues) {
    std::vector<GVar> vars(2);
    vars[0].id = 0;
    vars[1].id = 1;
    VarPreset preset(vars, {});
    GVar added = Make(VariableType::Integer, 6);
    added.id = 5;
    // The preset was built from ids 0 and 1 and knows nothing of id 5 until the update below.
    vars.push_back(added);
    EXPECT_EQ(preset.GetPresetValue(5), nullptr);
    vars.erase(vars.begin());
    preset.UpdateCollection(vars);
    // The count is 2 before and after, so it proves little by itself. The lookups show that id 0
    // went and id 5 came, with the variable's current 6 as its starting value.
    ASSERT_EQ(preset.presetValues.size(), 2u);
    EXPECT_EQ(preset.GetPresetValue(0), nullptr);
    ASSERT_NE(preset.GetPresetValue(5), nullptr);
    EXPECT_EQ(preset.GetPresetValue(5)->val, 6);
}

}  // namespace
}  // namespace QV
