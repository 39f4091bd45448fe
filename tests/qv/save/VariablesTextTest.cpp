/*
 * Checks the text that stores variable values, as entries of an ID and a value separated by "|".
 * CreateVariablesData writes it, and UnloadVariablesData reads it back into a list, or into
 * copies, matching entries by ID. The type of the variable in the list decides how a value is
 * read, since the text does not carry it. The tests build their variables with Var and Example and
 * need no running game.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "qv/save/SaveSystem.h"
#include "qv/variables/GVar.h"

namespace QV {
namespace {

GVar Var(int id, VariableType type) {
    GVar var;
    var.id = id;
    var.type = type;
    return var;
}

// Tests reach these by position: 0 is variable 3, 1 is variable 7 and 2 is variable 9. The colon
// in "A:B" is there to force escaping, as ":" separates the parts of an entry.
std::vector<GVar> Example() {
    GVar number = Var(3, VariableType::Integer);
    number.val = 12;
    GVar text = Var(7, VariableType::String);
    text.textVal = "A:B";
    GVar vector = Var(9, VariableType::Vector3);
    vector.vector3Val = engine::Vector3(1.0f, 2.5f, 0.0f);
    return {number, text, vector};
}

TEST(VariablesText, WritesTheFixedFormWhateverTheDeviceCulture) {
    EXPECT_EQ(SaveSystem::CreateVariablesData(Example(), false, VariableLocation::Global),
              "3:12|7:A*COLON*B:-1|9:1,2.5,0");
    GVar half = Var(4, VariableType::Float);
    half.floatVal = 2.5f;
    GVar tenth = Var(5, VariableType::Float);
    // Has to come out as "0.1" and not as 0.100000001, and still read back as the same float.
    tenth.floatVal = 0.1f;
    GVar vector = Var(9, VariableType::Vector3);
    vector.vector3Val = engine::Vector3(1.5f, 2.0f, 0.0f);
    // A comma culture must not leak into the text, where "," separates vector parts.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied, because a later setlocale call may overwrite the string behind the pointer.
    const std::string keep = previous ? previous : "C";
    const bool comma =
        std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    const std::string text =
        SaveSystem::CreateVariablesData({half, tenth, vector}, false, VariableLocation::Local);
    std::vector<GVar> back = {Var(4, VariableType::Float), Var(5, VariableType::Float),
                              Var(9, VariableType::Vector3)};
    // Read while the comma culture is still set, so the reader is tested under it as well as the
    // writer.
    SaveSystem::UnloadVariablesData(text, true, &back, false);
    // The locale belongs to the whole process and is put back for later tests.
    std::setlocale(LC_ALL, keep.c_str());
    EXPECT_EQ(text, "4:2.5|5:0.1|9:1.5,2,0")
        << (comma ? "with a comma culture" : "no comma culture installed");
    EXPECT_EQ(back[0].floatVal, 2.5f);
    EXPECT_EQ(back[1].floatVal, 0.1f);
    EXPECT_EQ(back[2].vector3Val, vector.vector3Val);
}

TEST(VariablesText, GlobalsLinkedToOptionsTravelApart) {
    std::vector<GVar> vars = Example();
    vars[1].link = VarLink::OptionsData;
    EXPECT_EQ(SaveSystem::CreateVariablesData(vars, false, VariableLocation::Global),
              "3:12|9:1,2.5,0");
    // The second argument picks one side: false leaves out globals linked to options, true writes
    // those alone.
    EXPECT_EQ(SaveSystem::CreateVariablesData(vars, true, VariableLocation::Global),
              "7:A*COLON*B:-1");
    // Local and component variables are written whatever their link.
    EXPECT_EQ(SaveSystem::CreateVariablesData(vars, false, VariableLocation::Local),
              "3:12|7:A*COLON*B:-1|9:1,2.5,0");

    std::vector<GVar> target = Example();
    target[1].link = VarLink::OptionsData;
    target[1].textVal = "options value";
    // The last argument makes the same choice on reading. With false variable 7 keeps its text,
    // and with true, further down, variable 3 stays at 40 although the text says 41.
    SaveSystem::UnloadVariablesData("3:40|7:from save:-1", true, &target, false);
    EXPECT_EQ(target[0].val, 40);
    EXPECT_EQ(target[1].textVal, "options value");
    SaveSystem::UnloadVariablesData("3:41|7:from options:-1", true, &target, true);
    EXPECT_EQ(target[0].val, 40);
    EXPECT_EQ(target[1].textVal, "from options");
}

// A text to read and the state expected after it, starting from the Example list with line ID 5 on
// variable 7.
struct ReadCase {
    const char* name;
    const char* text;
    int intValue;                 // variable 3
    const char* textValue;        // variable 7
    int lineID;                   // variable 7
    engine::Vector3 vectorValue;  // variable 9
};

class VariablesTextRead : public testing::TestWithParam<ReadCase> {};

TEST_P(VariablesTextRead, ReadsEachEntryByTheVariablesType) {
    const ReadCase& c = GetParam();
    std::vector<GVar> vars = Example();
    // Differs from -1, so a kept line ID can be told from one that was overwritten.
    vars[1].textValLineID = 5;
    // Catches an unreadable ID that is taken for 0, because the value 50 would then change.
    vars.push_back(Var(0, VariableType::Integer));
    vars.back().val = 50;
    SaveSystem::UnloadVariablesData(c.text, true, &vars, false);
    EXPECT_EQ(vars[3].val, 50) << "variable 0 is named by no entry";
    EXPECT_EQ(vars[0].val, c.intValue);
    EXPECT_EQ(vars[1].textVal, c.textValue);
    EXPECT_EQ(vars[1].textValLineID, c.lineID);
    EXPECT_EQ(vars[2].vector3Val, c.vectorValue);
}

// The same vector as in Example, so in cases without an entry for variable 9 it means unchanged.
const engine::Vector3 kSaved(1.0f, 2.5f, 0.0f);
// Entries that are missing or have no usable ID keep the old value, but an unreadable value under
// a good ID gives zero: "3:lots" sets variable 3 to 0, and "9:1,2" sets the vector to zeros
// instead of two parts of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariablesTextRead,
    testing::Values(ReadCase{"RoundTrip", "3:12|7:A*COLON*B:8|9:1,2.5,0", 12, "A:B", 8, kSaved},
                    ReadCase{"UnknownIDsAreSkipped", "3:4|99:7|7:x:-1", 4, "x", 5, kSaved},
                    ReadCase{"MissingEntriesKeepTheirValues", "9:4,5,6", 12, "A:B", 5,
                             engine::Vector3(4, 5, 6)},
                    // A text without a line ID leaves the line as it was (-1 is no line).
                    ReadCase{"TextWithoutALineID", "7:plain", 12, "plain", 5, kSaved},
                    ReadCase{"TwoVectorPartsGiveZero", "9:1,2", 12, "A:B", 5,
                             engine::Vector3(0, 0, 0)},
                    ReadCase{"RoundTripFloatFormIsRead", "9:0.100000001,2.5,0", 12, "A:B", 5,
                             engine::Vector3(0.1f, 2.5f, 0.0f)},
                    ReadCase{"UnreadableNumbersGiveZero", "3:lots", 0, "A:B", 5, kSaved},
                    // An ID that does not read names no variable, not variable 0 (or any).
                    ReadCase{"UnreadableIDsAreSkipped", "x3:99|:98|3 4:97", 12, "A:B", 5, kSaved}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(VariablesText, ReadingIntoCopiesLeavesTheListAlone) {
    std::vector<GVar> vars = Example();
    // With false as the second argument, the changes go into the returned copies.
    auto copies = SaveSystem::UnloadVariablesData("3:99", false, &vars, false);
    ASSERT_TRUE(copies.has_value());
    EXPECT_EQ(vars[0].val, 12);
    EXPECT_EQ((*copies)[0].val, 99);
    // Without a list there is nothing to copy, so the result is empty.
    EXPECT_FALSE(SaveSystem::UnloadVariablesData("3:99", false, nullptr, false).has_value());
    // An ID of 0 is a real variable: it is read when the text names it.
    std::vector<GVar> zero = {Var(0, VariableType::Integer)};
    SaveSystem::UnloadVariablesData("0:6", true, &zero, false);
    EXPECT_EQ(zero[0].val, 6);
}

TEST(VariablesText, AGameObjectVariableHoldingNothingWritesNothingAndReadsBackUnchanged) {
    GVar holder = Var(2, VariableType::GameObject);
    EXPECT_EQ(SaveSystem::CreateVariablesData({holder}, false, VariableLocation::Global), "2:");
    std::vector<GVar> vars = {holder};
    // A marker that would be lost if the empty value in "2:" were written over it.
    vars[0].textVal = "kept";
    SaveSystem::UnloadVariablesData("2:", true, &vars, false);
    EXPECT_EQ(vars[0].textVal, "kept");
    EXPECT_EQ(vars[0].GameObjectValue(), nullptr);
}

}  // namespace
}  // namespace QV
