/*
 * Checks inventory items, their properties and their interaction records, mostly as plain values
 * built inside each test without a running engine. Two parameterised suites feed tables of rows to
 * a single property: one compares the text it displays, the other loads save fields and compares
 * the result. The round-trip test joins both directions by writing floats to save text and reading
 * them back. The last test goes through the whole asset path instead: it writes an inventory
 * manager as JSON, loads the game, fetches the manager from the resources and inspects its
 * objects.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ResourceStore.h"
#include "qv/core/CoreTypes.h"
#include "qv/inventory/InvBin.h"
#include "qv/inventory/InvInteraction.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InvVar.h"
#include "qv/inventory/InventoryManager.h"
#include "tests/qv/inventory/InventoryFixture.h"
#include "tests/support/TestGame.h"

namespace QV::testing_inventory {
namespace {

TEST(InvItemUpgrade, MigratesOlderDataOnce) {
    ActionListAsset first;
    ActionListAsset second;
    InvItem item;
    item.maxCount = 0;
    item.carryOnStartID = 4;
    item.canCarryMultiple = true;
    item.useSeparateSlots = true;
    item.selectSingle = true;
    // Three combine IDs meet only two action lists below. They are paired by index, so the third
    // interaction must come out with a null list.
    item.combineID = {7, 8, 9};
    // Both assets are locals declared before the item, so they are destroyed after it and the
    // references never outlive them.
    item.combineActionList = {engine::Ref<ActionListAsset>(&first),
                              engine::Ref<ActionListAsset>(&second)};

    item.Upgrade();
    EXPECT_EQ(item.maxCount, 1);  // 999 first, then separate slots hold one each
    EXPECT_EQ(item.carryOnStartIDs, std::vector<int>{4});
    EXPECT_EQ(item.carryOnStartID, -1);
    EXPECT_FALSE(item.useSeparateSlots);
    EXPECT_EQ(item.itemStackingMode, ItemStackingMode::Single);
    EXPECT_FALSE(item.selectSingle);
    ASSERT_EQ(item.combineInteractions.size(), 3u);
    EXPECT_EQ(item.combineInteractions[0].combineID, 7);
    EXPECT_EQ(item.combineInteractions[0].actionList.get(), &first);
    EXPECT_EQ(item.combineInteractions[1].actionList.get(), &second);
    EXPECT_EQ(item.combineInteractions[2].actionList.get(), nullptr);
    // The interaction's own ID, which here equals its index, is separate from combineID, the ID of
    // the other item.
    EXPECT_EQ(item.combineInteractions[2].ID(), 2);
    EXPECT_TRUE(item.combineID.empty());
    EXPECT_TRUE(item.combineActionList.empty());

    // The first call emptied or reset the old fields, so a repeat must add nothing. Had they been
    // left in place, interactions could grow to six and the start IDs to {4, 4}.
    item.Upgrade();
    EXPECT_EQ(item.combineInteractions.size(), 3u);
    EXPECT_EQ(item.maxCount, 1);
    EXPECT_EQ(item.carryOnStartIDs, std::vector<int>{4});

    // A limit of 0 stands for an unset one and becomes 999. It stays there because this item never
    // asked for separate slots.
    InvItem plain;
    plain.maxCount = 0;
    plain.Upgrade();
    EXPECT_EQ(plain.maxCount, 999);
}

// One pass over unsorted IDs hands out an ID in use ([1, 0] gives 1): new IDs are the lowest
// free ones.
TEST(NewInventoryIDs, NeverRepeatAnIDInUse) {
    const std::vector<int> categoryIDs{1, 0};
    const InvBin bin(categoryIDs);
    EXPECT_EQ(bin.id, 2);
    // The number in the label is the ID plus one, so ID 2 is shown as "Category 3".
    EXPECT_EQ(bin.label, "Category 3");

    std::vector<InvCombineInteraction> combines(2);
    // ID with an argument sets the value and without one reads it. The descending order 1, 0 is
    // what would trip a single pass: 0 differs from 1, then meets 0 and moves up to 1, which is
    // taken.
    combines[0].ID(1);
    combines[1].ID(0);
    EXPECT_EQ(InvCombineInteraction(5, nullptr, combines).ID(), 2);
    std::vector<InvInteraction> uses(2);
    uses[0].ID(1);
    uses[1].ID(0);
    EXPECT_EQ(InvInteraction(CursorIcon(), uses).ID(), 2);
    EXPECT_EQ(InvInteraction().ID(), -1);  // never assigned

    InvBin anything;
    // The flag is stored inverted as notForItems, so false here must set it to true.
    anything.forItems(false);
    EXPECT_TRUE(anything.notForItems);
}

// Index 0 of the translatable texts is the item's label, and the properties follow from index 1,
// so index i belongs to vars[i - 1].
TEST(InvItemTexts, LabelPropertiesAndCombinations) {
    InvItem item;
    item.id = 3;
    item.label = "Coin";
    item.lineID = 12;
    item.vars = {Property(5, VariableType::String, "Engraving"),
                 Property(6, VariableType::Integer)};
    item.vars[0].textVal = "Old";
    item.vars[0].textValLineID = 20;
    EXPECT_EQ(item.GetTranslatableString(0), "Coin");
    EXPECT_EQ(item.GetTranslationID(0), 12);
    EXPECT_EQ(item.GetTranslatableString(1), "Old");
    EXPECT_EQ(item.GetTranslationID(1), 20);
    EXPECT_EQ(item.ToString(), "Item ID 3; Coin");
    // Once set, the alternative label takes precedence over the label, both for display and for
    // translation.
    item.altLabel = "Gold coin";
    EXPECT_EQ(item.GetTranslatableString(0), "Gold coin");
    EXPECT_EQ(item.GetLabel(0), "Gold coin");

    // The result points into item.vars itself and is not a copy, so adding or removing properties
    // can invalidate it.
    EXPECT_EQ(item.GetProperty(6), &item.vars[1]);
    EXPECT_EQ(item.GetProperty("Engraving"), &item.vars[0]);
    EXPECT_EQ(item.GetProperty(""), nullptr);
    EXPECT_EQ(item.GetProperty(9), nullptr);

    InvItem lamp;
    lamp.id = 2;
    // Only this item names the lamp (ID 2) as a partner. The relation is looked up in one
    // direction, so asking the lamp about this item gives false.
    item.combineInteractions = {InvCombineInteraction(2, nullptr, {})};
    EXPECT_TRUE(item.DoesHaveInventoryInteraction(&lamp));
    EXPECT_FALSE(lamp.DoesHaveInventoryInteraction(&item));
    EXPECT_FALSE(item.DoesHaveInventoryInteraction(nullptr));
}

// The type decides whether val or floatVal matters in a row. Text, pop-up labels and vector are
// the same for all rows and are set in the test body.
struct DisplayCase {
    std::string name;
    VariableType type;
    int val;
    float floatVal;
    int itemCount;
    std::string shown;
    // GoogleTest finds this through argument-dependent lookup and prints the case name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }
};

class PropertyDisplay : public testing::TestWithParam<DisplayCase> {};

TEST_P(PropertyDisplay, ShowsTheValueForTheUnitsHeld) {
    const DisplayCase& c = GetParam();
    InvVar property(1, c.type);
    // Value fields are filled whatever the type is, so a row also shows that the display picks the
    // field belonging to its type.
    property.val = c.val;
    property.floatVal = c.floatVal;
    property.textVal = "Rusty";
    property.popUps = {"Red", "Green"};
    property.vector3Val = {1.0f, 2.5f, 0.0f};
    EXPECT_EQ(property.GetDisplayValue(0, c.itemCount), c.shown);
}

// Numbers are multiplied by the count held: 3 x 4 gives "12" and 1.25 x 2 gives "2.5", while text
// ignores its count of 3. A Boolean is true for 1 but not for 2, and a pop-up value is a
// zero-based index, so 1 picks "Green". The lambda at the end supplies test names, which must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Types, PropertyDisplay,
    testing::Values(DisplayCase{"BooleanOne", VariableType::Boolean, 1, 0, 1, "True"},
                    DisplayCase{"BooleanTwo", VariableType::Boolean, 2, 0, 1, "False"},
                    DisplayCase{"IntegerTimesCount", VariableType::Integer, 3, 0, 4, "12"},
                    DisplayCase{"FloatTimesCount", VariableType::Float, 0, 1.25f, 2, "2.5"},
                    DisplayCase{"FloatInvariant", VariableType::Float, 0, 0.1f, 1, "0.1"},
                    DisplayCase{"String", VariableType::String, 0, 0, 3, "Rusty"},
                    DisplayCase{"PopUp", VariableType::PopUp, 1, 0, 1, "Green"},
                    DisplayCase{"Vector", VariableType::Vector3, 0, 0, 1, "(1, 2.5, 0)"},
                    DisplayCase{"NoObject", VariableType::GameObject, 0, 0, 1, ""}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return info.param.name; });

// The first entry of fields is the property's ID and the value follows. lineID is the text's line
// ID expected after loading, with -1 for none.
struct LoadCase {
    std::string name;
    VariableType type;
    std::vector<std::string> fields;
    std::string value;  // the value after loading, as the property shows it
    int lineID;
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }
};

class PropertyRecord : public testing::TestWithParam<LoadCase> {};

TEST_P(PropertyRecord, SetsTheValueOrLeavesIt) {
    const LoadCase& c = GetParam();
    InvVar property(5, c.type);
    // These starting values differ from what the rows load, so a rejected record is recognised by
    // the old value showing through.
    property.textVal = "before";
    property.val = 1;
    property.floatVal = 1.0f;
    property.vector3Val = {9.0f, 9.0f, 9.0f};
    // The views own nothing. They point into the strings of the test parameter, which outlives the
    // call.
    const std::vector<std::string_view> fields(c.fields.begin(), c.fields.end());
    property.LoadData(fields);
    // A count of 1 keeps the display from multiplying the loaded number.
    EXPECT_EQ(property.GetDisplayValue(0, 1), c.value);
    EXPECT_EQ(property.textValLineID, c.lineID);
}

// A record is taken whole or not at all: text without a readable line ID leaves the old text too,
// "4x" is not read as 4, and a vector needs exactly three parts. A comma is a decimal mark in a
// Float field but the separator in a Vector3 field.
INSTANTIATE_TEST_SUITE_P(
    Records, PropertyRecord,
    testing::Values(
        LoadCase{"StringUnescaped", VariableType::String, {"5", "A*COLON*B", "7"}, "A:B", 7},
        LoadCase{"StringWithoutLine", VariableType::String, {"5", "text"}, "before", -1},
        LoadCase{"StringBadLine", VariableType::String, {"5", "text", "x"}, "before", -1},
        LoadCase{"Integer", VariableType::Integer, {"5", "42"}, "42", -1},
        LoadCase{"IntegerUnreadable", VariableType::Integer, {"5", "4x"}, "1", -1},
        LoadCase{"Float", VariableType::Float, {"5", "2.5"}, "2.5", -1},
        // Texts written where the decimal mark is a comma still read.
        LoadCase{"FloatWithComma", VariableType::Float, {"5", "2,5"}, "2.5", -1},
        LoadCase{"FloatUnreadable", VariableType::Float, {"5", "abc"}, "1", -1},
        LoadCase{"Vector", VariableType::Vector3, {"5", "1,2.5,3"}, "(1, 2.5, 3)", -1},
        LoadCase{"VectorTwoParts", VariableType::Vector3, {"5", "1,2"}, "(9, 9, 9)", -1},
        LoadCase{"VectorFourParts", VariableType::Vector3, {"5", "1,2,3,4"}, "(9, 9, 9)", -1}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(PropertyValues, TransferCopiesOrAdds) {
    InvVar total(5, VariableType::Integer);
    total.val = 2;
    total.floatVal = 0.5f;
    InvVar other(5, VariableType::Integer);
    other.val = 3;
    other.floatVal = 1.0f;
    other.textVal = "last";
    // Adding gives 2 + 3 = 5 and 0.5 + 1.0 = 1.5. Text cannot be summed, so the incoming text
    // replaces the old one.
    total.TransferValues(other, true);
    EXPECT_EQ(total.val, 5);
    EXPECT_FLOAT_EQ(total.floatVal, 1.5f);
    EXPECT_EQ(total.textVal, "last");
    // Without adding, the value is overwritten: 3, not 5 + 3 = 8.
    total.TransferValues(other, false);
    EXPECT_EQ(total.val, 3);

    InvVar copy(other);
    EXPECT_EQ(copy.val, 3);
    EXPECT_EQ(copy.id, 5);
    EXPECT_EQ(copy.textValLineID, -1);
}

// Floats in the save text are invariant and read back to the same value.
TEST(PropertyValues, FloatsSaveInTheInvariantRoundTripForm) {
    // 0.1 and 1/3 have no exact binary form, 1.0000001 is the float right after 1 and is lost with
    // too few digits, -2.5e-7 brings a sign and a small exponent, and 16777216 is 2 to the power
    // of 24.
    for (const float value : {0.1f, 1.0000001f, 1.0f / 3.0f, -2.5e-7f, 16777216.0f}) {
        InvVar property(6, VariableType::Float);
        property.floatVal = value;
        std::string text;
        property.AppendSaveValue(text);
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        InvVar loaded(6, VariableType::Float);
        // AppendSaveValue writes the value alone, so the ID field that LoadData expects in front
        // is supplied here.
        const std::string_view fields[] = {"6", text};
        loaded.LoadData(fields);
        // Exact equality is intended: EXPECT_FLOAT_EQ tolerates a few units in the last place and
        // would hide a lost digit.
        EXPECT_EQ(loaded.floatVal, value) << text;
    }
    InvVar tenth(6, VariableType::Float);
    tenth.floatVal = 0.1f;
    std::string text;
    tenth.AppendSaveValue(text);
    // Reading back correctly is not enough; a longer form such as 0.100000001 would do that too,
    // but the short text is required.
    EXPECT_EQ(text, "0.1");
}

TEST(InvItemData, AuthoredItemsLoadWithTheirInteractionsAndProperties) {
    RegisterAllTypes();
    qvtest::TestGame game;
    // Interaction IDs are stored one higher than they are, so idPlusOne 1 loads as ID 0 and 2 as
    // ID 1. A stored 0 thus corresponds to -1, the ID of an interaction that was never assigned.
    game.Write("Resources/Managers/InventoryManager.json", R"({
        "type": "InventoryManager",
        "items": [{"label": "Lamp", "id": 2, "canCarryMultiple": true, "maxCount": 5,
                   "itemStackingMode": "Stack", "carryOnStartIDs": [1],
                   "vars": [{"id": 5, "type": "Float", "floatVal": 1.5, "categoryIDs": [2]}],
                   "interactions": [{"idPlusOne": 1, "icon": {"id": 3, "label": "Light"},
                                     "disabledOnStart": true}],
                   "combineInteractions": [{"idPlusOne": 2, "combineID": 1}],
                   "hotspotPrefix1": {"label": "Shine"}}],
        "bins": [{"label": "Things", "id": 2}]
    })");
    ASSERT_TRUE(game.Load());
    // The resource path leaves out both the "Resources/" folder and the ".json" extension used
    // when writing.
    auto* manager = game.host().resources().Load<InventoryManager>("Managers/InventoryManager");
    ASSERT_NE(manager, nullptr);
    InvItem* lamp = manager->GetItem(2);
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->itemStackingMode, ItemStackingMode::Stack);
    EXPECT_EQ(lamp->carryOnStartIDs, std::vector<int>{1});
    ASSERT_EQ(lamp->vars.size(), 1u);
    EXPECT_EQ(lamp->vars[0].type, VariableType::Float);
    EXPECT_FLOAT_EQ(lamp->vars[0].floatVal, 1.5f);
    EXPECT_EQ(lamp->vars[0].categoryIDs, std::vector<int>{2});
    ASSERT_EQ(lamp->interactions.size(), 1u);
    EXPECT_EQ(lamp->interactions[0].ID(), 0);
    EXPECT_EQ(lamp->interactions[0].icon.id, 3);
    EXPECT_TRUE(lamp->interactions[0].disabledOnStart);
    EXPECT_EQ(lamp->combineInteractions[0].ID(), 1);
    EXPECT_EQ(lamp->hotspotPrefix1.label, "Shine");
    // The JSON says nothing about items for this bin, and a bin applies to items unless told
    // otherwise.
    EXPECT_TRUE(manager->bins[0].forItems());
    // Guards the spelling of the keys above: one that the loader does not know is reported in the
    // log under this text.
    EXPECT_FALSE(game.log().Contains("Unknown field"));
}

}  // namespace
}  // namespace QV::testing_inventory
