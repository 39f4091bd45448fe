/*
 * Pins down how InvInstance, one stack of an item, is counted, split, matched, combined, used,
 * labelled, spawned and saved. Tests change the fixture's item definitions through item(id) first
 * and create stacks afterwards, because a stack takes its properties and disabled sets when it is
 * made. Stack gives a loose stack, while runtime->Add puts one in the player's inventory, where it
 * can be selected. Results are read from the stack itself, from the announcements in events and
 * from Ran, which tells whether an action list of that name was run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "qv/inventory/SceneItem.h"
#include "tests/qv/inventory/InventoryFixture.h"

namespace QV::testing_inventory {
namespace {

using Stacks = InventoryTest;

struct CountCase {
    std::string name;
    // Puts off building the stack until the loop runs the row.
    std::function<std::shared_ptr<InvInstance>()> make;
    // The ID expected on the stack, which is -1 when the item has no definition.
    int itemID;
    int count;
};

// The table needs the fixture's manager, so its rows are built inside the test.
TEST_F(Stacks, ConstructorsApplyTheCountRules) {
    item(kCoin)->maxCount = 3;
    // The direct constructors cut the count to what the item allows: 5 keys become 1, 5 coins
    // become 3, and -2 becomes 0. Item 99 has no definition and so no maximum, and keeps its 5. A
    // container entry differs for items that do not stack: 2 keys stay 2, while 25 coins are still
    // cut to 3.
    const std::vector<CountCase> cases{
        {"NotStackable", [this] { return std::make_shared<InvInstance>(item(kKey), 5); }, kKey, 1},
        {"StackableClamped", [this] { return std::make_shared<InvInstance>(item(kCoin), 5); },
         kCoin, 3},
        {"StackableNegative", [] { return std::make_shared<InvInstance>(kCoin, -2); }, kCoin, 0},
        {"ByName", [] { return std::make_shared<InvInstance>(std::string("Coin"), 2); }, kCoin, 2},
        {"NoDefinition", [] { return std::make_shared<InvInstance>(99, 5); }, -1, 5},
        {"NoDefinitionNegative", [] { return std::make_shared<InvInstance>(99, -3); }, -1, 0},
        {"ContainerNotStackable",
         [] { return std::make_shared<InvInstance>(ContainerItem(kKey, 2)); }, kKey, 2},
        {"ContainerStackable",
         [] { return std::make_shared<InvInstance>(ContainerItem(kCoin, 25)); }, kCoin, 3},
    };
    for (const CountCase& c : cases) {
        const std::shared_ptr<InvInstance> stack = c.make();
        // All rows share one test, so the row's name in the message is what tells a failure apart.
        EXPECT_EQ(stack->itemID, c.itemID) << c.name;
        EXPECT_EQ(stack->count, c.count) << c.name;
    }
    const InvInstance nothing;
    // Copying a stack without an item has to work without a definition to read from, and keeps the
    // -1 values.
    const InvInstance copyOfNothing(nothing);
    EXPECT_EQ(copyOfNothing.count, -1);
    EXPECT_EQ(copyOfNothing.itemID, -1);
}

TEST_F(Stacks, SplittingMovesThePartOrTheWhole) {
    auto stack = runtime->Add(kCoin, 5);
    events.clear();
    stack->transferCount = 2;
    // The 2 marked units leave for a new stack and 3 stay. The mark is cleared on both stacks; if
    // it stayed, the next split would again take part of the stack.
    std::shared_ptr<InvInstance> part = stack->CreateTransferInstance();
    EXPECT_EQ(stack->count, 3);
    EXPECT_EQ(part->count, 2);
    EXPECT_EQ(part->transferCount, 0);
    EXPECT_EQ(stack->transferCount, 0);
    EXPECT_EQ(events, std::vector<std::string>{"remove Coin 2"});

    // With no mark set, the split takes all 3 units. The original is then no longer valid, and a
    // further split has nothing to give and returns null.
    std::shared_ptr<InvInstance> rest = stack->CreateTransferInstance();
    EXPECT_EQ(rest->count, 3);
    EXPECT_FALSE(InvInstance::IsValid(stack));
    EXPECT_EQ(stack->CreateTransferInstance(), nullptr);
}

TEST_F(Stacks, TransferAndDisplayCounts) {
    auto stack = Stack(kCoin, 6);
    // With no amount marked, the whole stack counts as the part to move.
    EXPECT_EQ(stack->TransferCount(), 6);
    EXPECT_FALSE(stack->IsPartialTransfer());
    // The mark is capped at the 6 units the stack has.
    stack->TransferCount(9);
    EXPECT_EQ(stack->transferCount, 6);
    stack->TransferCount(2);
    EXPECT_TRUE(stack->IsPartialTransfer());
    // The display leaves out the units marked for moving, 6 - 2 = 4. The capacity below is also 4,
    // but by another sum: the maximum of 10 less the full count of 6.
    EXPECT_EQ(stack->GetInventoryDisplayCount(), 4);
    EXPECT_EQ(stack->Capacity(), 4);
    stack->Count(15);
    EXPECT_EQ(stack->count, 10);

    item(kCoin)->itemStackingMode = ItemStackingMode::Stack;
    EXPECT_EQ(stack->ItemStackingMode(), ItemStackingMode::Stack);
    EXPECT_EQ(Stack(kCoin, 1)->ItemStackingMode(), ItemStackingMode::All);  // fewer than 2
    // An item that holds one unit per stack has no use for a stacking mode, so All is returned
    // although the definition still says Stack.
    item(kCoin)->maxCount = 1;
    EXPECT_EQ(stack->ItemStackingMode(), ItemStackingMode::All);
}

TEST_F(Stacks, PropertiesDecideWhetherStacksMatch) {
    auto a = Stack(kGem, 1);
    auto b = Stack(kGem, 1);
    a->GetProperty(6)->floatVal = 1.0f;
    // The float nearest to 1.0000001 is the next one above 1, so this pins an exact comparison of
    // float properties. The second argument of IsMatch turns the comparison of properties on or
    // off.
    b->GetProperty(6)->floatVal = 1.0000001f;
    EXPECT_FALSE(a->IsMatch(b.get(), true));
    EXPECT_TRUE(a->IsMatch(b.get(), false));
    EXPECT_FALSE(a->IsMatch(Stack(kCoin, 1).get(), false));

    InvItem* gem = item(kGem);
    // Stacks made from here on have three properties; a and b keep the two they were made with.
    gem->vars.push_back(Property(8, VariableType::Vector3));
    auto c = Stack(kGem, 1);
    auto d = Stack(kGem, 1);
    // Unlike single floats, vectors are compared with a tolerance, and a difference of 0.000001
    // still matches.
    d->GetProperty(8)->vector3Val.x = 1e-6f;
    EXPECT_TRUE(c->IsMatch(d.get(), true));
    EXPECT_FALSE(c->IsMatch(a.get(), true));  // property lists of different lengths

    c->treatOverridesAsSeparate = true;
    d->overrideLabel = "Cut gem";
    EXPECT_FALSE(c->IsMatch(d.get(), true));
    EXPECT_TRUE(d->IsMatch(c.get(), true));  // only the stack asked compares overrides
}

// Copies share their disabled sets; what one offers, every copy offers.
TEST_F(Stacks, SwitchingAnInteractionOnACopySwitchesItOnTheOriginal) {
    InvItem* lamp = item(kLamp);
    CursorIcon use;
    use.id = 0;
    CursorIcon light;
    light.id = 3;
    const InvInteraction first(use, lamp->interactions);
    lamp->interactions.push_back(first);
    const InvInteraction second(light, lamp->interactions);
    lamp->interactions.push_back(second);
    lamp->combineInteractions = {InvCombineInteraction(kKey, nullptr, {})};
    auto original = Stack(kLamp, 1);
    auto copy = std::make_shared<InvInstance>(*original);

    // 3 is the icon's ID and not a position in the list; the interaction that stays enabled is the
    // one with icon 0.
    copy->SetInteractionState(3, false, true);
    ASSERT_EQ(original->EnabledInteractions().size(), 1u);
    EXPECT_EQ(original->EnabledInteractions()[0]->icon.id, 0);
    EXPECT_EQ(original->GetFirstStandardIcon(), 0);
    copy->SetCombineInteractionState(kKey, false, true);
    EXPECT_TRUE(original->EnabledCombineInteractions().empty());
    // The sharing works in both directions: switched on through the original, the interaction is
    // back on the copy.
    original->SetInteractionState(3, true, true);
    EXPECT_EQ(copy->EnabledInteractions().size(), 2u);

    // Made from the definition and not copied, so it has its own sets. The combination is the
    // telling check, as the key is still switched off on the original at this point.
    auto separate = Stack(kLamp, 1);
    EXPECT_EQ(separate->EnabledInteractions().size(), 2u);
    EXPECT_EQ(separate->EnabledCombineInteractions().size(), 1u);
}

TEST_F(Stacks, InteractionsDisabledOnStartStartDisabled) {
    // These two settings together allow several interactions per item; disabledOnStart has an
    // effect only in that mode.
    settings.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
    settings.inventoryInteractions = InventoryInteractions::Multiple;
    InvItem* lamp = item(kLamp);
    lamp->interactions.resize(2);
    lamp->interactions[0].ID(0);
    lamp->interactions[1].ID(1);
    lamp->interactions[1].disabledOnStart = true;
    EXPECT_EQ(Stack(kLamp, 1)->EnabledInteractions().size(), 1u);
    // In this mode disabledOnStart is not applied, so a new stack has both interactions enabled.
    settings.interactionMethod = QV_InteractionMethod::ContextSensitive;  // one interaction only
    EXPECT_EQ(Stack(kLamp, 1)->EnabledInteractions().size(), 2u);
}

struct CombineCase {
    std::string name;
    int count;       // the applied stack
    int otherCount;  // the stack of the same item it is dropped on
    // Units left on the applied stack; 0 means that it was used up.
    int countAfter;
    int otherCountAfter;
    friend void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }
};

class SameItemCombine : public InventoryTest, public testing::WithParamInterface<CombineCase> {};

// A full stack has no room: nothing moves (a split of 0 would move, and lose, the whole stack).
TEST_P(SameItemCombine, TopsTheOtherStackUpAsFarAsThereIsRoom) {
    const CombineCase& c = GetParam();
    auto applied = runtime->Add(kCoin, c.count);
    auto other = Stack(kCoin, c.otherCount);
    // Selected first, so that the check below can see the combination clear the selection, which
    // it does even when no unit moves.
    runtime->SelectItem(applied);
    events.clear();
    applied->Combine(other);
    EXPECT_EQ(applied->count, c.countAfter);
    EXPECT_EQ(other->count, c.otherCountAfter);
    EXPECT_EQ(runtime->SelectedItem(), nullptr);
    // The event needs both stacks: a stack used up is not announced.
    EXPECT_EQ(events.back() == "combine Coin Coin", c.countAfter > 0);
}

// SomeRoom: a stack of 8 has room for 2, so 2 of the 3 coins move, leaving 1 and 10. EnoughRoom:
// all 3 move onto 2, leaving 0 and 5.
INSTANTIATE_TEST_SUITE_P(Rooms, SameItemCombine,
                         testing::Values(CombineCase{"SomeRoom", 3, 8, 1, 10},
                                         CombineCase{"EnoughRoom", 3, 2, 0, 5},
                                         CombineCase{"NoRoom", 3, 10, 3, 10}),
                         [](const testing::TestParamInfo<CombineCase>& info) {
                             return info.param.name;
                         });

TEST_F(Stacks, CombiningRunsTheMatchingOrTheUnhandledList) {
    auto keyOnLamp = List("KeyOnLamp");
    auto lampOnKey = List("LampOnKey");
    auto lampUnhandled = List("LampUnhandled");
    auto anyUnhandled = List("AnyUnhandled");
    // Defined on the lamp, the item that is dropped on; by default that is where the combination
    // is looked up.
    item(kLamp)->combineInteractions = {InvCombineInteraction(kKey, keyOnLamp, {})};
    auto key = runtime->Add(kKey, 1);
    auto lamp = runtime->Add(kLamp, 1);

    runtime->SelectItem(key);
    key->Combine(lamp);
    EXPECT_TRUE(Ran("KeyOnLamp"));
    EXPECT_EQ(runtime->SelectedItem(), nullptr);  // defined combinations deselect by default

    lamp->Combine(key);  // nothing defined on the key for the lamp
    EXPECT_FALSE(Ran("LampOnKey"));
    // The manager's list is the general fallback when the pair has no combination. It was unset
    // for the previous call, which therefore ran nothing.
    manager.unhandledCombine = anyUnhandled;
    lamp->Combine(key);
    EXPECT_TRUE(Ran("AnyUnhandled"));
    // Set on the applied item, the lamp, and not on the key it is dropped on.
    item(kLamp)->unhandledCombineActionList = lampUnhandled;
    lamp->Combine(key);
    EXPECT_TRUE(Ran("LampUnhandled"));

    // Now the key does define a combination for the lamp. The lamp's own combinations are cleared,
    // so that only this one can match.
    item(kKey)->combineInteractions = {InvCombineInteraction(kLamp, lampOnKey, {})};
    item(kLamp)->combineInteractions.clear();
    Stack(kLamp, 1)->Combine(Stack(kKey, 1));  // the key's own combination for the lamp
    EXPECT_TRUE(Ran("LampOnKey"));
    // The lamp was applied to the key four times, and each time was announced, even the first,
    // when no list ran. The key on the lamp reads "combine Key Lamp" and is not counted.
    EXPECT_EQ(std::count(events.begin(), events.end(), "combine Lamp Key"), 4);
}

TEST_F(Stacks, ReverseCombinationsLookAtTheAppliedStack) {
    auto keyOnLamp = List("FromTheKey");
    item(kKey)->combineInteractions = {InvCombineInteraction(kLamp, keyOnLamp, {})};
    // The combination is on the applied key while the lookup goes to the lamp, so nothing is found
    // until the setting below is switched on.
    Stack(kKey, 1)->Combine(Stack(kLamp, 1));
    EXPECT_FALSE(Ran("FromTheKey"));
    settings.reverseInventoryCombinations = true;
    Stack(kKey, 1)->Combine(Stack(kLamp, 1));
    EXPECT_TRUE(Ran("FromTheKey"));
}

TEST_F(Stacks, UsingRunsTheListTheIconOrTheFallback) {
    settings.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
    settings.inventoryInteractions = InventoryInteractions::Multiple;
    auto light = List("Light");
    auto unhandled = List("UnhandledLook");
    auto useList = List("UseTorch");
    CursorManager cursor;
    cursor.cursorIcons.resize(2);
    cursor.cursorIcons[0].id = 0;
    cursor.cursorIcons[1].id = 1;
    // Matched to cursorIcons by position: icon 0 has no fallback list and icon 1 has the one named
    // UnhandledLook.
    cursor.unhandledCursorInteractions = {nullptr, engine::Ref<ActionListAsset>(unhandled)};
    KickStarter::cursorManager(&cursor);
    CursorIcon lightIcon;
    lightIcon.id = 0;
    item(kLamp)->interactions = {InvInteraction(lightIcon, {})};
    item(kLamp)->interactions[0].actionList = light;
    auto lamp = runtime->Add(kLamp, 1);

    lamp->Use(0);
    EXPECT_TRUE(Ran("Light"));
    // The lamp has no interaction for icon 1, so the cursor manager's fallback for that icon runs.
    // The use is announced either way.
    lamp->Use(1);
    EXPECT_TRUE(Ran("UnhandledLook"));
    EXPECT_EQ(events, (std::vector<std::string>{"add Lamp 1", "use Lamp 0", "use Lamp 1"}));

    settings.giveInvWithUnhandled = true;
    settings.giveInvWithIconID = 1;
    // Icon 1 is now the one for giving, so its unhandled use selects the lamp in Give mode.
    lamp->Use(1);
    EXPECT_EQ(runtime->SelectedItem(), item(kLamp));
    EXPECT_EQ(runtime->selectedInstance->selectItemMode, SelectItemMode::Give);
    // Clears the selection, so that the next check cannot pass on the one left from giving.
    runtime->SetNull();

    lamp->Use(true);  // no use list: the plain use selects
    EXPECT_EQ(runtime->SelectedItem(), item(kLamp));
    item(kLamp)->useActionList = useList;
    // The lamp is still selected from the plain use above; running its use list also drops that
    // selection.
    lamp->Use(true);
    EXPECT_TRUE(Ran("UseTorch"));
    EXPECT_EQ(runtime->SelectedItem(), nullptr);
}

TEST_F(Stacks, HotspotPrefixLabelsJoinVerbItemAndPreposition) {
    CursorManager cursor;
    KickStarter::cursorManager(&cursor);
    settings.interactionMethod = QV_InteractionMethod::ChooseInteractionThenHotspot;
    auto key = Stack(kKey, 1);
    // The label is built as verb, item and preposition: "Use", "Key" and "on".
    EXPECT_EQ(key->GetHotspotPrefixLabel(0, true), "Use Key on");
    key->SelectItemMode(SelectItemMode::Give);
    EXPECT_EQ(key->GetHotspotPrefixLabel(0, true), "Give Key to");
    // With false as the second argument the Give mode is passed over and the label returns to the
    // Use wording.
    EXPECT_EQ(key->GetHotspotPrefixLabel(0, false), "Use Key on");

    InvItem* lamp = item(kLamp);
    lamp->overrideUseSyntax = true;
    // Lower case applies when the name follows a verb; at the start of the label it keeps its
    // capital, as in "Lamp shines on".
    lamp->canBeLowerCase = true;
    lamp->hotspotPrefix1.label = "Shine";
    EXPECT_EQ(Stack(kLamp, 1)->GetHotspotPrefixLabel(0, false), "Shine lamp");
    // A blank verb counts as none and leaves no leading space in the label.
    lamp->hotspotPrefix1.label = " ";
    lamp->hotspotPrefix2.label = "shines on";
    EXPECT_EQ(Stack(kLamp, 1)->GetHotspotPrefixLabel(0, false), "Lamp shines on");
    // With both parts empty the whole label is empty, not just the bare item name.
    lamp->hotspotPrefix1.label = "";
    lamp->hotspotPrefix2.label = "";
    EXPECT_EQ(Stack(kLamp, 1)->GetHotspotPrefixLabel(0, false), "");
    auto renamed = Stack(kLamp, 1);
    // The override replaces the item's name and is put in lower case just as the name would be.
    renamed->overrideLabel = "Old Lamp";
    lamp->hotspotPrefix1.label = "Use";
    lamp->hotspotPrefix2.label = "on";
    EXPECT_EQ(renamed->GetHotspotPrefixLabel(0, false), "Use old lamp on");
}

TEST_F(Stacks, SpawningDropsOneUnitIntoTheScene) {
    auto torch = Stack(kTorch, 1);
    // Without a linked prefab there is nothing to create, so the result is null and the reason
    // goes to the log.
    EXPECT_EQ(torch->SpawnInScene(true, false), nullptr);
    EXPECT_TRUE(game.log().Contains("Item ID 7; Torch has no linked prefab!"));

    engine::GameObject* prefab = game.host().CreateGameObject("CoinPile");
    item(kCoin)->linkedPrefab = prefab;
    std::vector<std::string> spawned;
    // The handler refers to the local list spawned; the connection is declared after it and so is
    // destroyed before it.
    engine::ScopedConnection onSpawn = EventManager::OnInventorySpawn.Subscribe(
        [&spawned](InvInstance* stack, SceneItem* sceneItem) {
            spawned.push_back(std::to_string(stack->count) + " " + sceneItem->gameObject()->name);
        });
    auto coins = runtime->Add(kCoin, 4);
    // With true as the first argument one unit is split off: the scene item gets a stack of 1 and
    // the player keeps 3 of 4.
    engine::GameObject* object = coins->SpawnInScene(true, false);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name, "CoinPile");
    auto* sceneItem = object->GetComponent<SceneItem>();
    ASSERT_NE(sceneItem, nullptr);
    EXPECT_EQ(sceneItem->linkedInvInstance->count, 1);
    EXPECT_EQ(coins->count, 3);
    // The announcement passes the stack that was spawned from, already reduced to 3, and not the
    // single unit now in the scene.
    EXPECT_EQ(spawned, std::vector<std::string>{"3 CoinPile"});
    // The link to the scene item belongs to the split-off unit; the stack it came from has none.
    EXPECT_EQ(coins->GetLinkedSceneItem(), nullptr);
    EXPECT_EQ(sceneItem->linkedInvInstance->GetLinkedSceneItem(), sceneItem);

    // With false nothing is split: the scene item shares this very stack, so later changes to it
    // show in both places.
    engine::GameObject* kept = coins->SpawnInScene(false, false);
    EXPECT_EQ(kept->GetComponent<SceneItem>()->linkedInvInstance, coins);
}

TEST_F(Stacks, SaveRecordsKeepPropertiesAndTheDisabledSetsInSetOrder) {
    auto gem = Stack(kGem, 3);
    gem->GetProperty(5)->val = 10;
    gem->GetProperty(6)->floatVal = 2.5f;
    // After 3 and 1 are added and 3 is removed, the first place is free. The later 7 goes there,
    // so the set reads 7, 1 and is saved as "7#1", not in the order of adding.
    for (int id : {3, 1}) gem->disabledInteractionIDs->Add(id);
    gem->disabledInteractionIDs->Remove(3);
    gem->disabledInteractionIDs->Add(7);  // takes the freed place
    gem->disabledCombineIDs->Add(4);
    // ":" and "|" divide fields and records, so inside free text they are written as *COLON* and
    // *PIPE*.
    gem->sceneItemRememberData = "{\"a\":1}|";
    const std::string record = InvInstance::GetSaveData(gem.get());
    EXPECT_EQ(record, "4:3:5_10#6_2.5:7#1:4:{\"a\"*COLON*1}*PIPE*");

    std::shared_ptr<InvInstance> loaded = InvInstance::LoadData(record);
    ASSERT_TRUE(InvInstance::IsValid(loaded));
    EXPECT_EQ(loaded->GetProperty(5)->val, 10);
    EXPECT_FLOAT_EQ(loaded->GetProperty(6)->floatVal, 2.5f);
    // The set's order survives loading. The text ends without the *PIPE* of the first record,
    // since a "|" at the very end of the free text is not kept.
    EXPECT_EQ(InvInstance::GetSaveData(loaded.get()), "4:3:5_10#6_2.5:7#1:4:{\"a\"*COLON*1}");
    EXPECT_EQ(InvInstance::GetSaveData(nullptr), "");
    // The record of an empty slot and a record with a single field both give null instead of a
    // stack without an item.
    EXPECT_EQ(InvInstance::LoadData("-1:0:_:_:_:_"), nullptr);
    EXPECT_EQ(InvInstance::LoadData("4"), nullptr);
}

// Text values carry "_" and "#" through the record, which marks neither.
TEST_F(Stacks, TextPropertiesKeepUnderscoresAndHashes) {
    item(kTorch)->vars.push_back(Property(9, VariableType::String));
    auto torch = Stack(kTorch, 1);
    torch->GetProperty(5)->val = 3;
    torch->GetProperty(9)->textVal = "a_b#c: d|e";
    torch->GetProperty(9)->textValLineID = 4;
    const std::string record = InvInstance::GetSaveData(torch.get());
    // A text property is written as ID, text and line ID joined by "_". Since the text may hold
    // "_" itself, it runs from the first "_" to the last, and the "#c" inside it must not be read
    // as a new property.
    EXPECT_EQ(record, "7:1:5_3#9_a_b#c*COLON* d*PIPE*e_4:#:#:");
    std::shared_ptr<InvInstance> loaded = InvInstance::LoadData(record);
    EXPECT_EQ(loaded->GetProperty(9)->textVal, "a_b#c: d|e");
    EXPECT_EQ(loaded->GetProperty(9)->textValLineID, 4);
    EXPECT_EQ(loaded->GetProperty(5)->val, 3);
    // Unreadable property parts and unknown IDs are skipped; list parts that do not parse too.
    loaded = InvInstance::LoadData("7:1:x_1#5_8#12_3:2#y##5:#:");
    // Of the three property parts just "5_8" is taken: x is not a number, and the torch has no
    // property 12.
    EXPECT_EQ(loaded->GetProperty(5)->val, 8);
    std::vector<int> disabled;
    // From "2#y##5" the letter and the empty part are skipped, and 2 and 5 keep their order.
    loaded->disabledInteractionIDs->ForEach([&disabled](int id) { disabled.push_back(id); });
    EXPECT_EQ(disabled, (std::vector<int>{2, 5}));
}

}  // namespace
}  // namespace QV::testing_inventory
