#pragma once
// An ordered list of slots, each holding a stack or nothing: the player's inventory, a
// container's contents, a crafting area, another player's stored inventory. After every change
// the list is no longer than its slot limit, holds only valid stacks or empty slots, never ends
// in an empty slot, and has no empty slots at all unless the collection can be reordered.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

class Container;
struct ContainerItem;
class InvInstance;
class InvItem;
class InvVar;
class Recipe;

// What happens to the occupant of the slot a stack is inserted at.
enum class OccupiedSlotBehaviour { ShiftItems = 0, SwapItems = 1, FailTransfer = 2, Overwrite = 3 };
QV_ENUM_TABLE(OccupiedSlotBehaviour, {OccupiedSlotBehaviour::ShiftItems, "ShiftItems"},
              {OccupiedSlotBehaviour::SwapItems, "SwapItems"},
              {OccupiedSlotBehaviour::FailTransfer, "FailTransfer"},
              {OccupiedSlotBehaviour::Overwrite, "Overwrite"})

class InvCollection {
public:
    using Stack = std::shared_ptr<InvInstance>;

    static constexpr std::string_view MaxSlotsSeparator = "_MAXSLOTS_";
    // More stacks than one addition may make: an amount beyond it is authored by mistake, and
    // would cost the frame its time and the save file its size.
    static constexpr int kMaxStacksPerAddition = 10000;

    // 0 or less: no limit.
    int maxSlots = 0;
    // An entry may be empty.
    std::vector<Stack> invInstances;
    // Category IDs the collection takes, or none.
    std::optional<std::vector<int>> limitToCategoryIDs;

    explicit InvCollection(int _maxSlots = 0);
    // Start items: each item's authored count, overfull stackable items split into full stacks.
    InvCollection(const std::vector<InvItem*>& invItems, int _maxSlots);
    // With allowEmptySlots each valid stack is copied into a slot of its own and invalid
    // entries become empty slots; without, each is appended as by AddToEnd.
    InvCollection(const std::vector<Stack>& stacks, bool allowEmptySlots, int _maxSlots);
    // A container's authored contents, with its slot and category limits.
    explicit InvCollection(const Container& container);

    // Reads a collection save text; with a container its limits apply instead.
    static std::shared_ptr<InvCollection> LoadData(const std::string& text,
                                                   Container* container = nullptr);
    // "<slot>|<slot>|...|<slot>_MAXSLOTS_<maxSlots>".
    std::string GetSaveData() const;

    // Adding and moving. Each returns the stack that ended in the slot, or none.
    bool CanAccept(const Stack& invInstance, int slot = -1,
                   OccupiedSlotBehaviour occupiedSlotBehaviour = OccupiedSlotBehaviour::ShiftItems,
                   bool matchPropertiesWhenMerging = true) const;
    // Merges into matching stacks first, then fills the first empty slot, then appends. The
    // stack is taken by value: it may be the very slot that a move overwrites.
    Stack Add(Stack addInstance, bool matchPropertiesWhenMerging = true);
    // Adds units of an item as one Add after another of stacks of at most its maxCount would,
    // at the cost of one pass: matching stacks with room first, then empty slots, then the end.
    // An amount that needs more than kMaxStacksPerAddition stacks is refused with a warning.
    Stack Add(InvItem* invItem, int amount, bool matchPropertiesWhenMerging = true);
    // The stacks `amount` units of the item make (one for an item that does not stack); false,
    // with a warning naming the item and the amount, when that is more than one addition may
    // make.
    static bool AmountFitsAddition(const InvItem& invItem, int amount);
    // Places at a slot; a negative index means the first empty slot or the end.
    Stack Insert(Stack addInstance, int index,
                 OccupiedSlotBehaviour occupiedSlotBehaviour = OccupiedSlotBehaviour::ShiftItems,
                 bool matchPropertiesWhenMerging = true);
    Stack AddToEnd(const Stack& addInstance);
    void Transfer(const Stack& invInstance, InvCollection* fromCollection);
    void Transfer(const Stack& invInstance, InvCollection* fromCollection, int amount,
                  bool matchPropertiesWhenMerging = true);
    void Transfer(int invID, InvCollection* fromCollection);
    void Transfer(int invID, InvCollection* fromCollection, int amount,
                  bool matchPropertiesWhenMerging = true);
    void TransferAll(InvCollection* fromCollection);

    // Removing. Every removal of units is announced.
    void Delete(const Stack& invInstance);
    void Delete(const Stack& invInstance, int amount);
    void Delete(int itemID, int amount);
    void Delete(const std::string& itemName, int amount);
    void DeleteAtIndex(int index, int amount);
    void DeleteAllOfType(int itemID);
    void DeleteAll();
    void DeleteAllInCategory(int categoryID);
    // Takes what the recipe uses: from the ingredients' own slots, quietly, for a recipe that
    // uses slots; else by item, announcing each removal.
    void DeleteRecipeIngredients(const Recipe& recipe);

    // Queries.
    Stack GetInstanceAtIndex(int index) const;
    int GetInstanceIndex(const InvInstance* invInstance) const;
    int IndexOf(const InvInstance* invInstance) const;
    bool Contains(int itemID) const;
    bool Contains(const InvInstance* invInstance) const;
    int GetCount(int itemID, bool includeMultipleInSameSlot = true) const;
    int GetCount(const std::string& itemName, bool includeMultipleInSameSlot = true) const;
    int GetCount(bool includeMultipleInSameSlot = true) const;
    int GetCountInCategory(int categoryID, bool includeMultipleInSameSlot = true) const;
    Stack GetFirstInstance(int itemID) const;
    Stack GetFirstInstance(const std::string& itemName) const;
    std::vector<Stack> GetAllInstances(int itemID) const;
    std::vector<Stack> GetAllInstances(const std::string& itemName) const;
    std::vector<Stack> GetInstancesInCategory(int categoryID) const;
    int GetTotalIntProperty(int propertyID) const;
    int GetTotalIntProperty(const std::string& propertyName) const;
    float GetTotalFloatProperty(int propertyID) const;
    float GetTotalFloatProperty(const std::string& propertyName) const;
    // A new property holding the sum of every stack's property of that ID; none when the
    // inventory manager has no such property.
    std::unique_ptr<InvVar> GetPropertyTotals(int propertyID) const;
    std::vector<InvItem*> InvItems() const;
    int MaxSlots() const { return maxSlots; }
    void MaxSlots(int value) { maxSlots = value; }
    const std::vector<Stack>& InvInstances() const { return invInstances; }

    bool IsPlayerInventory() const;
    // The registered container whose collection this is (or that holds the stack), or none.
    Container* GetSourceContainer() const;
    static Container* GetSourceContainer(const InvInstance* invInstance);
    bool ItemBlockedByCategory(const InvItem* invItem) const;
    bool ItemIsInEverySlot() const;
    // Empty slots may stay: the settings allow reordering, or this is a crafting area.
    bool CanReorder() const;
    // Restores the invariants above.
    void Clean();
    // Announces that the stack was refused (to the container that holds it, if any); returns
    // none.
    Stack Refuse(const Stack& invInstance) const;

private:
    struct EmptySlotTag {};
    // Takes loaded stacks into their own slots without copying them.
    InvCollection(std::vector<Stack>&& stacks, EmptySlotTag, int _maxSlots);
    void AppendItem(InvItem* invItem, int amount, const ContainerItem* entry);
    int MergeUnits(const InvInstance& probe, int amount, bool matchProperties, Stack& last);
    int PlaceUnits(InvItem* invItem, int amount, Stack& last);
    int FirstEmptySlot() const;
    Stack PlaceSplit(const Stack& addInstance, int slot);
    bool HasEmptySlot() const;
    bool HasMatchWithRoom(const InvInstance& invInstance, bool matchProperties) const;
    Stack Merge(const Stack& addInstance, const Stack& slotInstance, int amount);
    static void CleanSource(InvCollection* source, InvCollection* self);
    static void ResetInventoryBoxes();
};

}  // namespace QV
