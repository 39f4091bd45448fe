/*
 * Keeps stacks of inventory items in an ordered list of slots and adds, moves, merges, removes,
 * counts, saves and loads them. Add and Insert ask CanAccept first, then merge units into matching
 * stacks or split the stack into a slot; Refuse reports the ones turned away. Splits and events
 * can change the list in the middle of an operation, so much of the code holds copied pointers and
 * reads sizes again. A finished change ends in Clean, which applies the slot limit and closes gaps
 * unless reordering is allowed, so indexes from before it may be out of date.
 */
#include "qv/inventory/InvCollection.h"

#include <algorithm>

#include "qv/core/EventManager.h"
#include "qv/core/InventoryEventType.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/InventorySaveText.h"
#include "qv/inventory/Recipe.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// Without a slot limit, an index from a parameter may still not grow the list without bound.
constexpr int kMaxUnlimitedSlotIndex = 1000;

bool Stackable(const InvItem* item) {
    return item && item->canCarryMultiple;
}

// A slot is empty when its pointer is null and also when its stack is no longer valid; Clean turns
// the second kind into the first.
bool IsEmpty(const InvCollection::Stack& slot) {
    return !InvInstance::IsValid(slot);
}

// The slot must be valid. A stack of 7 with maxCount 10 has room for 3; one above maxCount gives a
// negative number, so the merging loops test for more than 0.
int Room(const InvInstance& slot) {
    return slot.invItem->maxCount - slot.count;
}

const SettingsManager* Settings() {
    return KickStarter::settingsManager();
}

}  // namespace

// Construction

InvCollection::InvCollection(int _maxSlots) : maxSlots(_maxSlots) {}

InvCollection::InvCollection(const std::vector<InvItem*>& invItems, int _maxSlots)
    : maxSlots(_maxSlots) {
    for (InvItem* item : invItems) {
        if (item) AppendItem(item, item->count, nullptr);
    }
    Clean();
}

InvCollection::InvCollection(const std::vector<Stack>& stacks, bool allowEmptySlots, int _maxSlots)
    : maxSlots(_maxSlots) {
    // Without empty slots, each stack goes through Insert, which checks it and splits it from the
    // given one. With them, slots are copied one for one, so the originals stay untouched and
    // positions last until Clean.
    for (const Stack& stack : stacks) {
        if (!allowEmptySlots) {
            Insert(stack, -1, OccupiedSlotBehaviour::ShiftItems, true);
        } else if (InvInstance::IsValid(stack)) {
            invInstances.push_back(std::make_shared<InvInstance>(*stack));
            EventManager::Call_OnChangeInventory(this, invInstances.back().get(),
                                                 InventoryEventType::Add);
        } else {
            invInstances.push_back(nullptr);
        }
    }
    Clean();
}

// Loaded stacks are new and known to nobody else, so they take their slots themselves; the
// events and the cleaning are those of the copying form.
InvCollection::InvCollection(std::vector<Stack>&& stacks, EmptySlotTag, int _maxSlots)
    : maxSlots(_maxSlots), invInstances(std::move(stacks)) {
    for (Stack& stack : invInstances) {
        if (InvInstance::IsValid(stack)) {
            EventManager::Call_OnChangeInventory(this, stack.get(), InventoryEventType::Add);
        } else {
            stack = nullptr;
        }
    }
    Clean();
}

InvCollection::InvCollection(const Container& container) : maxSlots(container.maxSlots) {
    // Set before the items are appended, because CanAccept reads it for them.
    if (container.limitToCategory) limitToCategoryIDs = container.categoryIDs;
    std::vector<int> emptySlots;
    const SettingsManager* settings = Settings();
    for (const ContainerItem& entry : container.items) {
        if (InvItem* item = entry.GetItem()) {
            AppendItem(item, entry.count, &entry);
        } else if (entry.linkedID == -1 && settings && settings->canReorderItems) {
            // Records how many stacks stand before the gap, not counting earlier gaps. For A, gap,
            // B, gap, C the list is A, B, C and the records are 1 and 2.
            emptySlots.push_back(static_cast<int>(invInstances.size()));
        }
    }
    Clean();
    // Going backwards keeps the smaller positions right: inserting at 2 gives A, B, gap, C, then
    // at 1 gives A, gap, B, gap, C. Forwards, the second gap would land beside the first.
    for (auto slot = emptySlots.rbegin(); slot != emptySlots.rend(); ++slot) {
        const size_t at = std::min(static_cast<size_t>(*slot), invInstances.size());
        invInstances.insert(invInstances.begin() + static_cast<std::ptrdiff_t>(at), nullptr);
    }
    Clean();
}

// Overfull stackable items become full stacks and one of the remainder.
void InvCollection::AppendItem(InvItem* invItem, int amount, const ContainerItem* entry) {
    invItem->Upgrade();
    // Amounts above one stack are checked once with a one-unit probe and then placed in bulk; the
    // others go on to Insert.
    if (Stackable(invItem) && amount > invItem->maxCount && invItem->maxCount > 0) {
        if (!AmountFitsAddition(*invItem, amount)) return;
        const Stack probe = std::make_shared<InvInstance>(invItem, 1);
        if (!CanAccept(probe, -1, OccupiedSlotBehaviour::ShiftItems, true)) {
            Refuse(probe);
            return;
        }
        Stack last;
        PlaceUnits(invItem, amount, last);
        return;
    }
    Insert(entry ? std::make_shared<InvInstance>(*entry)
                 : std::make_shared<InvInstance>(invItem, amount),
           -1);
}

// The save text

std::shared_ptr<InvCollection> InvCollection::LoadData(const std::string& text,
                                                       Container* container) {
    // Reads records separated by '|' in slot order, then the slot limit after the last
    // MaxSlotsSeparator. An ID of -1 becomes a null slot, which keeps later stacks at their
    // positions.
    std::string_view slots(text);
    int loadedMaxSlots = 0;
    // The limit is written last: free text in a record that holds the separator must not end
    // the records early.
    if (const size_t separator = slots.rfind(MaxSlotsSeparator);
        separator != std::string_view::npos) {
        if (!InventorySaveText::ParseInt(slots.substr(separator + MaxSlotsSeparator.size()),
                                         loadedMaxSlots)) {
            loadedMaxSlots = 0;
        }
        slots = slots.substr(0, separator);
    }
    std::vector<Stack> stacks;
    stacks.reserve(static_cast<size_t>(std::count(slots.begin(), slots.end(), '|')) + 1);
    size_t start = 0;
    // The test includes the end itself, so a last empty record is still visited; after it, end + 1
    // passes the size and the loop stops. Empty text gives one empty record, skipped without a
    // warning.
    while (start <= slots.size()) {
        size_t end = slots.find('|', start);
        if (end == std::string_view::npos) end = slots.size();
        const std::string_view record = slots.substr(start, end - start);
        start = end + 1;
        const size_t colon = record.find(':');
        int id = 0;
        // Records without a count, and IDs that do not parse or are below -1, are skipped.
        if (colon == std::string_view::npos ||
            !InventorySaveText::ParseInt(record.substr(0, colon), id) || id < -1) {
            if (!record.empty()) {
                QVDebug::LogWarning("Cannot read the inventory slot '" + std::string(record) +
                                    "'.");
            }
            continue;
        }
        if (id == -1) {
            stacks.push_back(nullptr);
        } else {
            stacks.push_back(InvInstance::LoadData(record));
        }
    }
    // A container's own limit replaces the saved one.
    if (container) loadedMaxSlots = container->maxSlots;
    auto collection = std::shared_ptr<InvCollection>(
        new InvCollection(std::move(stacks), EmptySlotTag{}, loadedMaxSlots));
    // Set after construction, so loaded stacks are not tested against the categories; later
    // additions are.
    if (container && container->limitToCategory)
        collection->limitToCategoryIDs = container->categoryIDs;
    return collection;
}

std::string InvCollection::GetSaveData() const {
    const SettingsManager* settings = Settings();
    // Positions are kept in the text just when the setting allows reordering; without it, empty
    // slots are left out and the stacks follow one another.
    const bool keepEmptySlots = settings && settings->canReorderItems;
    std::string out;
    out.reserve(invInstances.size() * 64 + 16);
    bool first = true;
    for (const Stack& slot : invInstances) {
        const bool valid = InvInstance::IsValid(slot);
        if (!valid && !keepEmptySlots) continue;
        if (!first) out += '|';
        first = false;
        if (valid) {
            InvInstance::AppendSaveData(out, *slot);
        } else {
            // The leading -1 is what LoadData turns back into a null slot.
            out += "-1:0:_:_:_:_";
        }
    }
    out += MaxSlotsSeparator;
    InventorySaveText::AppendInt(out, maxSlots);
    return out;
}

// Slot rules

bool InvCollection::CanReorder() const {
    // Decides whether gaps in the list are kept. Crafting collections keep theirs even with the
    // setting off, but just while the runtime inventory lists them, since they are found by
    // pointer.
    const SettingsManager* settings = Settings();
    if (settings && settings->canReorderItems) return true;
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (!runtime) return false;
    for (InvCollection* crafting : runtime->CraftingInvCollections()) {
        if (crafting == this) return true;
    }
    return false;
}

// Brings the list to its normal form: within the limit, empty slots as null, none of them at the
// end, and no gaps at all unless CanReorder. From A, an invalid stack, B, null it makes A, null, B
// with reordering and A, B without. The invalid stacks must become null first, because the later
// steps look for null alone.
void InvCollection::Clean() {
    if (maxSlots > 0 && static_cast<int>(invInstances.size()) > maxSlots) {
        invInstances.resize(static_cast<size_t>(maxSlots));
    }
    for (Stack& slot : invInstances) {
        if (slot && !InvInstance::IsValid(slot)) slot = nullptr;
    }
    while (!invInstances.empty() && !invInstances.back()) invInstances.pop_back();
    if (!CanReorder()) {
        invInstances.erase(std::remove(invInstances.begin(), invInstances.end(), nullptr),
                           invInstances.end());
    }
}

int InvCollection::FirstEmptySlot() const {
    for (size_t i = 0; i < invInstances.size(); ++i) {
        if (IsEmpty(invInstances[i])) return static_cast<int>(i);
    }
    return -1;
}

// The split is made before the slot is written: its removal event may change the list.
InvCollection::Stack InvCollection::PlaceSplit(const Stack& addInstance, int slot) {
    Stack split = addInstance->CreateTransferInstance();
    // The size is read after the split, when the list may already be shorter; a slot past the end
    // then means appending.
    if (slot < static_cast<int>(invInstances.size())) {
        invInstances[static_cast<size_t>(slot)] = split;
    } else {
        invInstances.push_back(split);
    }
    return split;
}

bool InvCollection::HasEmptySlot() const {
    return std::any_of(invInstances.begin(), invInstances.end(), IsEmpty);
}

// One stack must have room for the whole transfer: for 5 units, two matches with room for 3 each
// give false.
bool InvCollection::HasMatchWithRoom(const InvInstance& invInstance, bool matchProperties) const {
    const int wanted = invInstance.TransferCount();
    for (const Stack& slot : invInstances) {
        if (InvInstance::IsValid(slot) && slot->IsMatch(&invInstance, matchProperties) &&
            Stackable(slot->invItem) && Room(*slot) >= wanted) {
            return true;
        }
    }
    return false;
}

bool InvCollection::CanAccept(const Stack& invInstance, int slot,
                              OccupiedSlotBehaviour occupiedSlotBehaviour,
                              bool matchPropertiesWhenMerging) const {
    // Rules about the item and its origin come before those about space, so a blocked category
    // refuses a stack even when slots are free.
    if (!InvInstance::IsValid(invInstance)) return false;
    // A stack already held passes at once; otherwise the duplicate test below would find that very
    // stack and forbid moving it.
    if (IndexOf(invInstance.get()) >= 0) return true;
    if (!Stackable(invInstance->invItem) && Contains(invInstance->itemID)) return false;
    if (ItemBlockedByCategory(invInstance->invItem)) return false;
    if (IsPlayerInventory()) {
        Container* container = GetSourceContainer(invInstance.get());
        RuntimeInventory* runtime = KickStarter::runtimeInventory();
        if (container && runtime &&
            !runtime->CanTransferContainerItemsToInventory(container, invInstance)) {
            return false;
        }
    }
    // An empty target slot, or a match with enough room, accepts even in a full collection. With 7
    // of 10 in the slot, a transfer of 3 passes here, while one of 4 goes on to the tests for free
    // space.
    if (slot >= 0 && slot < static_cast<int>(invInstances.size())) {
        const Stack& occupant = invInstances[static_cast<size_t>(slot)];
        if (!InvInstance::IsValid(occupant)) return true;
        if (occupant->IsMatch(invInstance.get(), matchPropertiesWhenMerging) &&
            Stackable(occupant->invItem) && Room(*occupant) >= invInstance->TransferCount()) {
            return true;
        }
    }
    if (maxSlots <= 0 || static_cast<int>(invInstances.size()) < maxSlots || HasEmptySlot())
        return true;
    if (slot < 0 && HasMatchWithRoom(*invInstance, matchPropertiesWhenMerging)) return true;
    // These two need no free slot, because the stack takes the occupant's place.
    return occupiedSlotBehaviour == OccupiedSlotBehaviour::SwapItems ||
           occupiedSlotBehaviour == OccupiedSlotBehaviour::Overwrite;
}

// Adding and moving

InvCollection::Stack InvCollection::Refuse(const Stack& invInstance) const {
    // Returns null so that callers can refuse and return in one step. An invalid stack raises no
    // event, and a stack found in no container is reported with a null container.
    if (InvInstance::IsValid(invInstance)) {
        EventManager::Call_OnUseContainerFail(GetSourceContainer(invInstance.get()),
                                              invInstance.get());
    }
    return nullptr;
}

// Collections nobody registers (another player's stored inventory) are not found as a stack's
// source, so moves out of them clean them here.
void InvCollection::CleanSource(InvCollection* source, InvCollection* self) {
    // Null means that no source was found; self is skipped because Add and Insert clean their own
    // list.
    if (source && source != self) source->Clean();
}

// Moves part of the added stack onto a matching slot; returns the slot's stack.
InvCollection::Stack InvCollection::Merge(const Stack& addInstance, const Stack& slotInstance,
                                          int amount) {
    const int room = Room(*slotInstance);
    // Cutting the transfer before the split leaves the units that do not fit in addInstance. With
    // room 3 and an amount of 5 from a stack of 8, transferCount becomes 3 and the slot gains 3.
    if (room < amount) addInstance->transferCount = std::clamp(addInstance->count, 0, room);
    const Stack split = addInstance->CreateTransferInstance();
    const int added = split ? std::min(split->count, room) : 0;
    slotInstance->Count(slotInstance->count + added);
    EventManager::Call_OnChangeInventory(this, slotInstance.get(), InventoryEventType::Add, added);
    return slotInstance;
}

// Returns the stack that now holds the units; after a merge that is the slot's stack, not the one
// passed in.
InvCollection::Stack InvCollection::Add(Stack addInstance, bool matchPropertiesWhenMerging) {
    if (!CanAccept(addInstance, -1, OccupiedSlotBehaviour::ShiftItems, true))
        return Refuse(addInstance);
    InvCollection* source = addInstance->GetSource();
    // What is left to place. A partial transfer that merges only partly keeps its remaining
    // part, instead of the rest of the stack following it.
    const bool partial = addInstance->IsPartialTransfer();
    int remaining = addInstance->TransferCount();
    Stack result;
    // Fills matching stacks first, in slot order. For 12 units and rooms of 5 and 10, the first
    // takes 5 and the second the last 7, which makes it the result. The index and the copied
    // pointer stay usable if the events of a merge change the list.
    for (size_t i = 0; i < invInstances.size() && !result; ++i) {
        const Stack slot = invInstances[i];
        if (!InvInstance::IsValid(slot) || slot == addInstance ||
            !slot->IsMatch(addInstance.get(), matchPropertiesWhenMerging) ||
            !Stackable(slot->invItem) || Room(*slot) <= 0) {
            continue;
        }
        // Read before Merge uses it up.
        const int room = Room(*slot);
        Merge(addInstance, slot, remaining);
        if (room >= remaining) {
            result = slot;
            break;
        }
        remaining -= room;
        if (partial && InvInstance::IsValid(addInstance)) addInstance->TransferCount(remaining);
        if (!InvInstance::IsValid(addInstance)) break;
    }
    if (!result && InvInstance::IsValid(addInstance)) {
        const int empty = FirstEmptySlot();
        // Insert cleans, resets the menus and raises the event itself, hence the direct return.
        if (empty < 0) return Insert(addInstance, -1, OccupiedSlotBehaviour::ShiftItems, true);
        result = PlaceSplit(addInstance, empty);
        EventManager::Call_OnChangeInventory(this, result.get(), InventoryEventType::Add);
    }
    CleanSource(source, this);
    Clean();
    ResetInventoryBoxes();
    return result;
}

bool InvCollection::AmountFitsAddition(const InvItem& invItem, int amount) {
    if (!Stackable(&invItem) || invItem.maxCount <= 0 || amount <= invItem.maxCount) return true;
    // Rounds up: 25 units at maxCount 10 give (25 + 9) / 10 = 3 stacks. The sum is made in long
    // long because an amount near the int limit would overflow.
    const long long stacks =
        (static_cast<long long>(amount) + invItem.maxCount - 1) / invItem.maxCount;
    if (stacks <= kMaxStacksPerAddition) return true;
    QVDebug::LogWarning("Cannot add " + std::to_string(amount) + " of the inventory item '" +
                        invItem.label + "': that would make " + std::to_string(stacks) +
                        " stacks, more than the " + std::to_string(kMaxStacksPerAddition) +
                        " one addition may make.");
    return false;
}

// Fills matching stacks with room, in slot order; the units left.
int InvCollection::MergeUnits(const InvInstance& probe, int amount, bool matchProperties,
                              Stack& last) {
    for (const Stack& slot : invInstances) {
        if (amount <= 0) break;
        if (!InvInstance::IsValid(slot) || !slot->IsMatch(&probe, matchProperties) ||
            !Stackable(slot->invItem) || Room(*slot) <= 0) {
            continue;
        }
        // For 12 units and rooms of 5 and 4, the slots take 9 and 3 are returned. If nothing
        // merges, last keeps its old value.
        const int added = std::min(Room(*slot), amount);
        slot->Count(slot->count + added);
        EventManager::Call_OnChangeInventory(this, slot.get(), InventoryEventType::Add, added);
        amount -= added;
        last = slot;
    }
    return amount;
}

// New stacks of at most maxCount: into empty slots, then at the end while the slot limit
// allows; the units left.
int InvCollection::PlaceUnits(InvItem* invItem, int amount, Stack& last) {
    // At least 1, since stacks of no units would never bring the amount down and the last loop
    // could run without end.
    const int full = std::max(1, invItem->maxCount);
    auto place = [&](Stack& slot) {
        slot = std::make_shared<InvInstance>(invItem, std::min(amount, full));
        amount -= slot->count;
        last = slot;
        EventManager::Call_OnChangeInventory(this, slot.get(), InventoryEventType::Add);
    };
    for (Stack& slot : invInstances) {
        if (amount <= 0) break;
        if (IsEmpty(slot)) place(slot);
    }
    while (amount > 0 && (maxSlots <= 0 || static_cast<int>(invInstances.size()) < maxSlots)) {
        invInstances.emplace_back();
        place(invInstances.back());
    }
    return amount;
}

// A single stack's worth, or an item that does not stack, goes through the other Add. Larger
// amounts fill matches first and then make new stacks: 25 units at maxCount 10, with a match that
// has room for 4, leave 21, which become 10, 10 and 1 if slots allow. The result is the last stack
// that took units.
InvCollection::Stack InvCollection::Add(InvItem* invItem, int amount,
                                        bool matchPropertiesWhenMerging) {
    if (!invItem || amount <= 0) return nullptr;
    invItem->Upgrade();
    if (!Stackable(invItem) || amount <= std::max(1, invItem->maxCount))
        return Add(std::make_shared<InvInstance>(invItem, amount), matchPropertiesWhenMerging);
    if (!AmountFitsAddition(*invItem, amount)) return nullptr;
    const Stack probe = std::make_shared<InvInstance>(invItem, 1);
    // One unit is enough to ask whether the item may come in at all; the next two steps settle how
    // much fits.
    if (!CanAccept(probe, -1, OccupiedSlotBehaviour::ShiftItems, true)) return Refuse(probe);
    Stack last;
    int left = MergeUnits(*probe, amount, matchPropertiesWhenMerging, last);
    left = PlaceUnits(invItem, left, last);
    // Units beyond a full collection are refused, as the stack that found no room would be.
    if (left > 0) Refuse(probe);
    Clean();
    ResetInventoryBoxes();
    return InvInstance::IsValid(last) ? last : nullptr;
}

// Puts a stack at the given slot or, with an index below 0, into the first empty slot or at the
// end, without merging. Returns the stack that holds the units, the given stack if it needs no
// move, or null when nothing was placed.
InvCollection::Stack InvCollection::Insert(Stack addInstance, int index,
                                           OccupiedSlotBehaviour occupiedSlotBehaviour,
                                           bool matchPropertiesWhenMerging) {
    OccupiedSlotBehaviour behaviour = occupiedSlotBehaviour;
    const int size = static_cast<int>(invInstances.size());
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (index >= 0 && index < size && behaviour == OccupiedSlotBehaviour::SwapItems) {
        const Stack& occupant = invInstances[static_cast<size_t>(index)];
        if (InvInstance::IsValid(occupant) && !Stackable(occupant->invItem) && runtime &&
            InvInstance::IsValid(addInstance) &&
            addInstance->GetSource() == runtime->playerInvCollection.get()) {
            // The occupant could not join the player's items beside one of its kind.
            if (runtime->playerInvCollection->Contains(occupant->itemID)) {
                // Changed before CanAccept runs, so a full collection refuses the stack instead of
                // handing the player a second item of a kind that does not stack.
                behaviour = OccupiedSlotBehaviour::ShiftItems;
            }
        }
    }
    if (!CanAccept(addInstance, index, behaviour, true)) return Refuse(addInstance);

    const bool holdsIt = IndexOf(addInstance.get()) >= 0;
    if (holdsIt) {
        // Moving a stack inside its own list needs reordering and a slot within the limit;
        // otherwise it stays where it is, with no event.
        if (!CanReorder() || (maxSlots > 0 && index >= maxSlots)) return addInstance;
        // A held stack trades places with the occupant, whatever behaviour was asked for.
        behaviour = OccupiedSlotBehaviour::SwapItems;
    }
    InvCollection* source = holdsIt ? this : addInstance->GetSource();

    Stack result;
    // The number sent with the closing event. It is set by a merge or by filling an empty slot
    // named by index; other placements send -1.
    int amount = -1;
    bool placed = false;
    if (index < 0) {
        const int own = IndexOf(addInstance.get());
        const int empty = FirstEmptySlot();
        // A held stack moves just to a gap before it: in A, null, B a call for B moves it to slot
        // 1, while A stays at 0.
        if (own >= 0 && (empty < 0 || own < empty)) return addInstance;
        if (empty >= 0) {
            result = PlaceSplit(addInstance, empty);
            placed = true;
        }
    } else if (index < size) {
        const size_t at = static_cast<size_t>(index);
        const Stack occupant = invInstances[at];
        if (occupant == addInstance) return addInstance;
        // Merging comes before the behaviour is considered, so even FailTransfer lets a match with
        // room take units. An occupant of 8 with maxCount 10 takes 2 of a transfer of 5, and the
        // other 3 stay with addInstance.
        if (InvInstance::IsValid(occupant) &&
            occupant->IsMatch(addInstance.get(), matchPropertiesWhenMerging) &&
            Stackable(occupant->invItem) && Room(*occupant) > 0) {
            const int room = Room(*occupant);
            if (addInstance->TransferCount() > room) {
                addInstance->transferCount = std::min(addInstance->count, room);
            }
            const Stack split = addInstance->CreateTransferInstance();
            amount = std::min(split->count, room);
            occupant->Count(occupant->count + amount);
            result = occupant;
            placed = true;
        } else if (InvInstance::IsValid(occupant)) {
            switch (behaviour) {
                case OccupiedSlotBehaviour::ShiftItems: {
                    result = addInstance->CreateTransferInstance();
                    const size_t shiftAt = std::min(at, invInstances.size());
                    invInstances.insert(invInstances.begin() + static_cast<std::ptrdiff_t>(shiftAt),
                                        result);
                    placed = true;
                    break;
                }
                case OccupiedSlotBehaviour::SwapItems: {
                    // A swap gives the whole source slot to the occupant, so the rest of a partly
                    // moved stack would have no place.
                    if (addInstance->IsPartialTransfer()) return Refuse(addInstance);
                    const int from = source ? source->IndexOf(addInstance.get()) : -1;
                    if (from < 0) break;  // nowhere for the occupant to go: nothing is placed
                    // Both slots receive existing pointers and nothing is split. It also works
                    // within one list: with A at 0 and B at 1, slot 0 gets B, then slot 1 gets A.
                    source->invInstances[static_cast<size_t>(from)] = occupant;
                    invInstances[at] = addInstance;
                    result = addInstance;
                    placed = true;
                    if (runtime && runtime->selectedInstance == addInstance) {
                        runtime->SelectItem(occupant, SelectItemMode::Use);
                    }
                    break;
                }
                case OccupiedSlotBehaviour::FailTransfer:
                    return Refuse(addInstance);
                case OccupiedSlotBehaviour::Overwrite: {
                    EventManager::Call_OnChangeInventory(this, occupant.get(),
                                                         InventoryEventType::Remove);
                    result = PlaceSplit(addInstance, index);
                    placed = true;
                    break;
                }
            }
        } else {
            result = PlaceSplit(addInstance, index);
            placed = InvInstance::IsValid(result);
            if (placed) amount = result->count;
        }
    }

    const bool atEnd = index >= size || (index < 0 && !placed);
    if (atEnd) {
        // CanAccept may pass a full collection for a swap, an overwrite or a match with room, but
        // none of these gives a slot past the end.
        if (maxSlots > 0 && size >= maxSlots) return nullptr;
        // Where gaps are allowed, the list is padded up to the index: with 2 slots and index 5,
        // slots 2 to 4 become null and the stack lands at 5. Without reordering the index is
        // ignored and the stack is appended.
        if (index > 0 && CanReorder()) {
            const int limit = maxSlots > 0 ? maxSlots : kMaxUnlimitedSlotIndex;
            if (index >= limit) {
                QVDebug::LogWarning("Cannot insert " + addInstance->invItem->label + " at slot " +
                                    std::to_string(index) + ": the collection has room for " +
                                    std::to_string(limit) + " slots.");
                return nullptr;
            }
            invInstances.resize(static_cast<size_t>(index));
        }
        const Stack split = addInstance->CreateTransferInstance();
        invInstances.push_back(split);
        result = split;
        placed = true;
    }

    // The lists and menus are settled first, so handlers of the event below see the final slots.
    CleanSource(source, this);
    Clean();
    ResetInventoryBoxes();
    if (placed && result) {
        EventManager::Call_OnChangeInventory(this, result.get(), InventoryEventType::Add, amount);
    }
    return result;
}

// Index -1 prefers the first empty slot, so the stack reaches the end just when there is no gap.
InvCollection::Stack InvCollection::AddToEnd(const Stack& addInstance) {
    return Insert(addInstance, -1, OccupiedSlotBehaviour::ShiftItems, true);
}

void InvCollection::Transfer(const Stack& invInstance, InvCollection* fromCollection) {
    if (!fromCollection || !fromCollection->Contains(invInstance.get())) return;
    Add(invInstance, true);
    // Cleans the named collection even if Add could not find it as the stack's source.
    CleanSource(fromCollection, this);
}

void InvCollection::Transfer(const Stack& invInstance, InvCollection* fromCollection, int amount,
                             bool matchPropertiesWhenMerging) {
    if (!fromCollection || !fromCollection->Contains(invInstance.get())) return;
    invInstance->TransferCount(amount);
    Add(invInstance, matchPropertiesWhenMerging);
    CleanSource(fromCollection, this);
}

void InvCollection::Transfer(int invID, InvCollection* fromCollection) {
    if (!fromCollection) return;
    // Each Add can clean the source and shift its slots, so the loop runs over a copy, whose
    // pointers also keep the stacks alive.
    const std::vector<Stack> snapshot = fromCollection->invInstances;
    for (const Stack& stack : snapshot) {
        if (InvInstance::IsValid(stack) && stack->itemID == invID) Add(stack, true);
    }
    CleanSource(fromCollection, this);
}

void InvCollection::Transfer(int invID, InvCollection* fromCollection, int amount,
                             bool matchPropertiesWhenMerging) {
    if (!fromCollection) return;
    const std::vector<Stack> snapshot = fromCollection->invInstances;
    // Takes units in slot order: for 7 units from stacks of 4 and 6, the first is asked for 4, the
    // second for the remaining 3, and the loop ends. An amount of 0 or less sets transferCount to
    // 0 on each matching stack and goes through them all.
    int remaining = amount;
    for (const Stack& stack : snapshot) {
        if (!InvInstance::IsValid(stack) || stack->itemID != invID) continue;
        const int stackCount = stack->count;
        stack->transferCount = remaining > 0 ? std::min(stackCount, remaining) : 0;
        Add(stack, matchPropertiesWhenMerging);
        if (remaining > 0 && stackCount >= remaining) break;
        remaining -= stackCount;
    }
    CleanSource(fromCollection, this);
}

void InvCollection::TransferAll(InvCollection* fromCollection) {
    if (!fromCollection) return;
    const std::vector<Stack> snapshot = fromCollection->invInstances;
    // Empty slots come to nothing here: CanAccept fails them and Refuse stays silent.
    for (const Stack& stack : snapshot) Add(stack, true);
    CleanSource(fromCollection, this);
}

// Removing

void InvCollection::Delete(const Stack& invInstance) {
    // The stack is found by pointer, so an equal stack in another slot is not touched.
    if (!invInstance || IndexOf(invInstance.get()) < 0) return;
    invInstance->Clear(invInstance->count);
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::Delete(const Stack& invInstance, int amount) {
    if (!invInstance || IndexOf(invInstance.get()) < 0) return;
    invInstance->Clear(amount);
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::Delete(int itemID, int amount) {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager || !manager->GetItem(itemID)) return;
    // For 6 units from stacks of 3 and 5, the first is cleared and the second loses 3. An amount
    // of 0 or less clears the first matching stack and stops there.
    int remaining = amount;
    for (size_t i = 0; i < invInstances.size(); ++i) {
        const Stack stack = invInstances[i];
        if (!InvInstance::IsValid(stack) || stack->itemID != itemID) continue;
        if (!Stackable(stack->invItem)) {
            stack->Clear();
            break;
        }
        if (stack->count < remaining) {
            remaining -= stack->count;
            stack->Clear();
        } else {
            stack->Clear(remaining > 0 ? remaining : stack->count);
            remaining = 0;
        }
        if (remaining == 0) break;
    }
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::Delete(const std::string& itemName, int amount) {
    InventoryManager* manager = KickStarter::inventoryManager();
    InvItem* item = manager ? manager->GetItem(itemName) : nullptr;
    if (item) Delete(item->id, amount);
}

void InvCollection::DeleteAtIndex(int index, int amount) {
    if (index < 0 || index >= static_cast<int>(invInstances.size())) return;
    const Stack stack = invInstances[static_cast<size_t>(index)];
    if (!InvInstance::IsValid(stack)) return;
    // From a stack of 5, an amount of 2 removes 2, while 0 and 8 both remove all 5.
    stack->Clear(amount <= 0 || amount > stack->count ? stack->count : amount);
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteAllOfType(int itemID) {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager || !manager->GetItem(itemID)) return;
    for (size_t i = 0; i < invInstances.size(); ++i) {
        const Stack stack = invInstances[i];
        if (InvInstance::IsValid(stack) && stack->itemID == itemID) stack->Clear();
    }
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteAll() {
    // Lets go of the stacks without clearing them, so one that is held elsewhere keeps its count.
    invInstances.clear();
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::DeleteAllInCategory(int categoryID) {
    for (Stack& slot : invInstances) {
        if (InvInstance::IsValid(slot) && slot->invItem->binID == categoryID) slot = nullptr;
    }
    Clean();
}

void InvCollection::DeleteRecipeIngredients(const Recipe& recipe) {
    if (!recipe.useSpecificSlots) {
        for (const Ingredient& ingredient : recipe.ingredients)
            Delete(ingredient.itemID, ingredient.Amount());
        return;
    }
    // Takes each ingredient from its own slot. Clean waits until the loop is over, because closing
    // a gap earlier could move later stacks away from their crafting index.
    for (const Ingredient& ingredient : recipe.ingredients) {
        if (const Stack slot = GetInstanceAtIndex(ingredient.CraftingIndex()))
            slot->Count(slot->count - ingredient.Amount());
    }
    Clean();
    ResetInventoryBoxes();
}

void InvCollection::ResetInventoryBoxes() {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
}

// Queries

InvCollection::Stack InvCollection::GetInstanceAtIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(invInstances.size())) return nullptr;
    const Stack& slot = invInstances[static_cast<size_t>(index)];
    return InvInstance::IsValid(slot) ? slot : nullptr;
}

int InvCollection::GetInstanceIndex(const InvInstance* invInstance) const {
    // IndexOf compares pointers alone and also finds a stack that has become invalid; this form
    // does not.
    return InvInstance::IsValid(invInstance) ? IndexOf(invInstance) : -1;
}

int InvCollection::IndexOf(const InvInstance* invInstance) const {
    if (!invInstance) return -1;
    for (size_t i = 0; i < invInstances.size(); ++i) {
        if (invInstances[i].get() == invInstance) return static_cast<int>(i);
    }
    return -1;
}

bool InvCollection::Contains(int itemID) const {
    return GetFirstInstance(itemID) != nullptr;
}

bool InvCollection::Contains(const InvInstance* invInstance) const {
    return GetInstanceIndex(invInstance) >= 0;
}

namespace {

// Units of the valid stacks that pass the test (or one per stack).
template <class Test>
int CountWhere(const std::vector<InvCollection::Stack>& slots, bool includeMultipleInSameSlot,
               Test test) {
    int total = 0;
    for (const InvCollection::Stack& slot : slots) {
        if (!InvInstance::IsValid(slot) || !test(*slot)) continue;
        // A stack of 5 and one item that does not stack count as 6 with the flag and as 2 without
        // it.
        total += includeMultipleInSameSlot && Stackable(slot->invItem) ? slot->count : 1;
    }
    return total;
}

template <class Test>
std::vector<InvCollection::Stack> Where(const std::vector<InvCollection::Stack>& slots, Test test) {
    // The result shares its stacks with the slots, so changing one changes the collection.
    std::vector<InvCollection::Stack> found;
    for (const InvCollection::Stack& slot : slots) {
        if (InvInstance::IsValid(slot) && test(*slot)) found.push_back(slot);
    }
    return found;
}

template <class Test>
InvCollection::Stack FirstWhere(const std::vector<InvCollection::Stack>& slots, Test test) {
    for (const InvCollection::Stack& slot : slots) {
        if (InvInstance::IsValid(slot) && test(*slot)) return slot;
    }
    return nullptr;
}

// The sum of one part of every valid stack's property of that ID or label and type.
template <class T, class Key, class Part>
T SumProperty(const std::vector<InvCollection::Stack>& slots, const Key& key, VariableType type,
              Part part) {
    T total{};
    for (const InvCollection::Stack& slot : slots) {
        if (!InvInstance::IsValid(slot)) continue;
        const InvVar* property = slot->GetProperty(key);
        if (property && property->type == type) total += part(*property);
    }
    return total;
}

auto OfItem(int itemID) {
    return [itemID](const InvInstance& s) { return s.itemID == itemID; };
}
auto Labelled(const std::string& itemName) {
    // Holds the name by reference, so the test must be used up while the caller's string exists.
    return [&itemName](const InvInstance& s) { return s.invItem->label == itemName; };
}
auto InCategory(int categoryID) {
    return [categoryID](const InvInstance& s) { return s.invItem->binID == categoryID; };
}
int IntPart(const InvVar& p) {
    return p.val;
}
float FloatPart(const InvVar& p) {
    return p.floatVal;
}

}  // namespace

int InvCollection::GetCount(int itemID, bool includeMultipleInSameSlot) const {
    return CountWhere(invInstances, includeMultipleInSameSlot, OfItem(itemID));
}

int InvCollection::GetCount(const std::string& itemName, bool includeMultipleInSameSlot) const {
    InventoryManager* manager = KickStarter::inventoryManager();
    InvItem* item = manager ? manager->GetItem(itemName) : nullptr;
    // Goes by the ID the manager finds, while the name forms of GetFirstInstance and
    // GetAllInstances compare each stack's label.
    return item ? GetCount(item->id, includeMultipleInSameSlot) : 0;
}

int InvCollection::GetCount(bool includeMultipleInSameSlot) const {
    return CountWhere(invInstances, includeMultipleInSameSlot,
                      [](const InvInstance&) { return true; });
}

int InvCollection::GetCountInCategory(int categoryID, bool includeMultipleInSameSlot) const {
    return CountWhere(invInstances, includeMultipleInSameSlot, InCategory(categoryID));
}

InvCollection::Stack InvCollection::GetFirstInstance(int itemID) const {
    return FirstWhere(invInstances, OfItem(itemID));
}

InvCollection::Stack InvCollection::GetFirstInstance(const std::string& itemName) const {
    return FirstWhere(invInstances, Labelled(itemName));
}

std::vector<InvCollection::Stack> InvCollection::GetAllInstances(int itemID) const {
    return Where(invInstances, OfItem(itemID));
}

std::vector<InvCollection::Stack> InvCollection::GetAllInstances(
    const std::string& itemName) const {
    return Where(invInstances, Labelled(itemName));
}

std::vector<InvCollection::Stack> InvCollection::GetInstancesInCategory(int categoryID) const {
    return Where(invInstances, InCategory(categoryID));
}

int InvCollection::GetTotalIntProperty(int propertyID) const {
    return SumProperty<int>(invInstances, propertyID, VariableType::Integer, IntPart);
}

int InvCollection::GetTotalIntProperty(const std::string& propertyName) const {
    return SumProperty<int>(invInstances, propertyName, VariableType::Integer, IntPart);
}

float InvCollection::GetTotalFloatProperty(int propertyID) const {
    return SumProperty<float>(invInstances, propertyID, VariableType::Float, FloatPart);
}

float InvCollection::GetTotalFloatProperty(const std::string& propertyName) const {
    return SumProperty<float>(invInstances, propertyName, VariableType::Float, FloatPart);
}

std::unique_ptr<InvVar> InvCollection::GetPropertyTotals(int propertyID) const {
    InventoryManager* manager = KickStarter::inventoryManager();
    const InvVar* definition = manager ? manager->GetProperty(propertyID) : nullptr;
    if (!definition) return nullptr;
    // Made from the definition, so a total is returned even when no stack has the property.
    auto totals = std::make_unique<InvVar>(propertyID, definition->type);
    for (const Stack& slot : invInstances) {
        if (!InvInstance::IsValid(slot)) continue;
        if (const InvVar* property = slot->GetProperty(propertyID))
            totals->TransferValues(*property, true);
    }
    return totals;
}

std::vector<InvItem*> InvCollection::InvItems() const {
    std::vector<InvItem*> items;
    for (const Stack& slot : invInstances) {
        // An item spread over two stacks is listed twice.
        if (InvInstance::IsValid(slot)) items.push_back(slot->invItem);
    }
    return items;
}

bool InvCollection::IsPlayerInventory() const {
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    return runtime && runtime->playerInvCollection.get() == this;
}

Container* InvCollection::GetSourceContainer() const {
    StateHandler* handler = KickStarter::stateHandler();
    if (!handler) return nullptr;
    for (Container* container : handler->Containers()) {
        if (container->invCollection.get() == this) return container;
    }
    return nullptr;
}

Container* InvCollection::GetSourceContainer(const InvInstance* invInstance) {
    StateHandler* handler = KickStarter::stateHandler();
    if (!handler || !invInstance) return nullptr;
    for (Container* container : handler->Containers()) {
        // Searches by pointer and does not ask whether the stack is still valid.
        if (container->invCollection && container->invCollection->IndexOf(invInstance) >= 0) {
            return container;
        }
    }
    return nullptr;
}

bool InvCollection::ItemBlockedByCategory(const InvItem* invItem) const {
    // A missing or empty list allows all categories.
    if (!limitToCategoryIDs || limitToCategoryIDs->empty() || !invItem) return false;
    return std::find(limitToCategoryIDs->begin(), limitToCategoryIDs->end(), invItem->binID) ==
           limitToCategoryIDs->end();
}

bool InvCollection::ItemIsInEverySlot() const {
    // Looks just at the slots in the list, whatever maxSlots is; a list without slots gives true.
    return std::none_of(invInstances.begin(), invInstances.end(), IsEmpty);
}

}  // namespace QV
