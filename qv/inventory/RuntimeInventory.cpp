/*
 * Runs the player's inventory: the carried stacks, the selected, hovered and highlighted ones, and
 * the crafting areas. Stacks are shared pointers, so one can stay selected or remembered after it
 * leaves a collection. Adding, removing and counting are passed on to an InvCollection, while
 * selection goes through SelectItem and SetNull, which raise the events and reset the boxes. Calls
 * with a player ID use the live collection for the active player; for others they fetch a
 * collection from the save system and hand it back after a change. Drawing the highlight also
 * advances its pulse.
 */
#include "qv/inventory/RuntimeInventory.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/InventoryEventType.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/Recipe.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/elements/MenuInventoryBox.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

constexpr const char* kNoManager =
    "No Inventory Manager found - please use the Quelvane window to create one.";

// Gives null both for an empty pointer and for a stack that fails the validity check, so the
// accessors below need no checks of their own.
InvItem* ItemOf(const RuntimeInventory::Stack& stack) {
    return InvInstance::IsValid(stack) ? stack->invItem : nullptr;
}

// A true result also means that settings is not null; AssignStartingItems and GetItemsOnStart rely
// on this when they read settings afterwards.
bool SwitchingPlayers(const SettingsManager* settings) {
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

}  // namespace

// Starts with an empty collection because the methods below use playerInvCollection without a null
// check. AssignPlayerInventory keeps the same rule.
RuntimeInventory::RuntimeInventory() : playerInvCollection(std::make_shared<InvCollection>()) {}

RuntimeInventory::~RuntimeInventory() = default;

InvItem* RuntimeInventory::SelectedItem() const {
    return ItemOf(selectedInstance);
}
InvItem* RuntimeInventory::LastSelectedItem() const {
    return ItemOf(lastSelectedInstance);
}
InvItem* RuntimeInventory::LastClickedItem() const {
    return ItemOf(lastClickedInstance);
}
InvItem* RuntimeInventory::hoverItem() const {
    return ItemOf(hoverInstance);
}

std::vector<InvItem*> RuntimeInventory::localItems() const {
    return playerInvCollection->InvItems();
}

// Lifecycle

void RuntimeInventory::OnInitPersistentEngine() {
    // Runs while the old collection is still in place, so a selected stack gets its Deselect event
    // before the starting items replace it.
    SetNull();
    hoverInstance = nullptr;
    showHoverLabel = true;
    AssignStartingItems();
}

void RuntimeInventory::OnInitialiseScene() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // A loading scene, or one without scene settings, leaves the selection as it was.
    if ((settings && settings->IsInLoadingScene()) || !KickStarter::sceneSettings()) return;
    SetNull();
    // Cleared separately, since SetNull leaves the last selected stack for ReselectLastItem to
    // use.
    lastSelectedInstance = nullptr;
}

void RuntimeInventory::OnEnable() {
    // The three callbacks capture this, so each connection made here has its Disconnect in
    // OnDisable. The stacks passed by the first two events are not used.
    interactConnection_ = EventManager::OnInventoryInteract_Alt.Subscribe(
        [this](InvInstance*, int) { OnInventoryInteract(); });
    combineConnection_ = EventManager::OnInventoryCombine_Alt.Subscribe(
        [this](InvInstance*, InvInstance*) { OnInventoryInteract(); });
    screenAreaConnection_ =
        EventManager::OnUpdatePlayableScreenArea.Subscribe([this]() { UpdateCountStyle(); });
}

void RuntimeInventory::OnDisable() {
    interactConnection_.Disconnect();
    combineConnection_.Disconnect();
    screenAreaConnection_.Disconnect();
}

// The nearest the engine has to the application quitting: the persistent object goes.
void RuntimeInventory::OnDestroy() {
    if (InventoryManager* manager = KickStarter::inventoryManager()) {
        for (InvItem& item : manager->items) item.cursorIcon.ClearCache();
    }
}

// Copies the style and effects so that drawing need not ask for them each time. They are refreshed
// when the playable screen area changes; the size of the count is read from the cursor manager at
// drawing time instead.
void RuntimeInventory::UpdateCountStyle() {
    if (CursorManager* cursor = KickStarter::cursorManager()) {
        countStyle = cursor->GetDisplayCountStyle();
        countTextEffects = cursor->displayCountTextEffects;
    }
}

void RuntimeInventory::OnInventoryInteract() {
    const SettingsManager* settings = KickStarter::settingsManager();
    // The cursor is reset only when automatic cycling is on, the interaction is chosen before the
    // hotspot, inventory items have multiple interactions and no valid item is selected.
    if (!settings || !settings->autoCycleWhenInteract ||
        settings->interactionMethod != QV_InteractionMethod::ChooseInteractionThenHotspot ||
        settings->InventoryInteractions() != InventoryInteractions::Multiple ||
        InvInstance::IsValid(selectedInstance)) {
        return;
    }
    if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->ResetSelectedCursor();
}

void RuntimeInventory::AssignStartingItems() {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager) {
        QVDebug::LogError(kNoManager);
        return;
    }
    // An ID of -1 asks for the set that belongs to no particular player. The result cannot be
    // null, as GetItemsOnStart returns null only without a manager, which has just been ruled out.
    playerInvCollection = GetItemsOnStart(-1);
    const SettingsManager* settings = KickStarter::settingsManager();
    // Without player switching, or with one shared inventory, that single collection is all that
    // is needed.
    if (!SwitchingPlayers(settings) || settings->shareInventory) return;
    SaveSystem* save = KickStarter::saveSystem();
    for (const PlayerPrefab& player : settings->players) {
        std::shared_ptr<InvCollection> items = GetItemsOnStart(player.ID);
        if (save) save->AssignItemsToPlayer(items, player.ID);
    }
}

std::shared_ptr<InvCollection> RuntimeInventory::GetItemsOnStart(int playerID) {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager) {
        QVDebug::LogError(kNoManager);
        return nullptr;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool switching = SwitchingPlayers(settings);
    std::vector<InvItem*> items;
    for (InvItem& item : manager->items) {
        // An item that can be carried in numbers is passed over when its count is below 1, so no
        // empty stack is handed out at the start.
        if (!item.carryOnStart || (item.canCarryMultiple && item.count < 1)) continue;
        item.Upgrade();
        bool take = false;
        if (item.carryOnStartNotDefault) {
            // Items tied to certain players are never part of the -1 set. With carryOnStartIDs of
            // {2}, the calls for -1 and 0 pass the item over and the call for 2 takes it.
            take = playerID >= 0 &&
                   std::find(item.carryOnStartIDs.begin(), item.carryOnStartIDs.end(), playerID) !=
                       item.carryOnStartIDs.end();
        } else {
            // Items tied to nobody go to the -1 set and, when players can be switched, to the
            // default player as well. With a default player of 0, the calls for -1 and 0 take the
            // item and the call for 1 does not.
            take = playerID == -1 || (switching && playerID == settings->GetDefaultPlayerID());
        }
        if (take) items.push_back(&item);
    }
    return std::make_shared<InvCollection>(items, settings ? settings->maxInventorySlots : 0);
}

// Selection

void RuntimeInventory::SelectItem(Stack invInstance, SelectItemMode _mode) {
    if (!InvInstance::IsValid(invInstance)) {
        SetNull();
        return;
    }
    // Choosing the selected stack again either picks up more of it, if it can stack, or puts it
    // down. Both cases return early, without a Select event.
    if (invInstance == selectedInstance) {
        if (invInstance->CanStack()) {
            invInstance->AddStack();
        } else {
            SetNull();
            if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->ResetSelectedCursor();
        }
        return;
    }
    invInstance->SelectItemMode(_mode);
    selectedInstance = invInstance;
    lastSelectedInstance = invInstance;
    // Sets how much of the stack is in hand. Mode All stores 0. Otherwise it is one unit, so a
    // stack of 5 gives 1, while a count below 1 is copied as it is and never raised to 1.
    const ItemStackingMode stacking = invInstance->ItemStackingMode();
    if (stacking == ItemStackingMode::All) {
        invInstance->transferCount = 0;
    } else {
        invInstance->transferCount = invInstance->count < 1 ? invInstance->count : 1;
    }
    // Raised after the selection and transfer count are set, so listeners see the finished state.
    EventManager::Call_OnChangeInventory(nullptr, invInstance.get(), InventoryEventType::Select);
    ResetInventoryBoxes();
    if (PlayerInput* input = KickStarter::playerInput()) input->EnforcePreInventoryDragState();
}

void RuntimeInventory::SetNull() {
    if (selectedInstance) {
        // Taken out of the member before the event, so listeners already find nothing selected,
        // while the local keeps the stack alive for them.
        const Stack was = std::move(selectedInstance);
        selectedInstance = nullptr;
        if (InvInstance::IsValid(was)) {
            EventManager::Call_OnChangeInventory(nullptr, was.get(), InventoryEventType::Deselect);
        }
    }
    // The highlight is dropped and the boxes are reset even when nothing was selected.
    highlightInstance = nullptr;
    ResetInventoryBoxes();
}

// Selects by item ID, where -1 means deselect. An ID that yields no valid stack also deselects,
// and logs a warning.
void RuntimeInventory::SelectItemByID(int _id, SelectItemMode _mode, bool ignoreInventory) {
    if (_id == -1) {
        SetNull();
        return;
    }
    Stack stack;
    if (ignoreInventory) {
        // Makes a new stack of one that is not put into the player's collection.
        stack = std::make_shared<InvInstance>(_id, 1);
    } else {
        stack = playerInvCollection->GetFirstInstance(_id);
    }
    if (InvInstance::IsValid(stack)) {
        SelectItem(stack, _mode);
        return;
    }
    SetNull();
    InventoryManager* manager = KickStarter::inventoryManager();
    QVDebug::LogWarning("Want to select inventory item " +
                        (manager ? manager->GetLabel(_id) : std::string()) +
                        " but player is not carrying it.");
}

void RuntimeInventory::ReselectLastItem() {
    // The last stack may have been used up or given away since, so it must still be valid and
    // still be carried.
    if (InvInstance::IsValid(lastSelectedInstance) &&
        playerInvCollection->Contains(lastSelectedInstance.get())) {
        SelectItem(lastSelectedInstance, lastSelectedInstance->SelectItemMode());
    }
}

void RuntimeInventory::ShowInteractions(const Stack& invInstance) {
    // The hover item is recorded even when the settings leave opening the menus to scripts.
    hoverInstance = invInstance;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->SeeInteractions() == SeeInteractions::ViaScriptOnly) return;
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->EnableInteractionMenus(invInstance);
}

void RuntimeInventory::SetHoverItem(const Stack& invInstance,
                                    const MenuInventoryBox* menuInventoryBox) {
    hoverInstance = invInstance;
    // Without a box only the hover item changes, and the label flag keeps its last value.
    if (!menuInventoryBox) return;
    if (menuInventoryBox->displayType != ConversationDisplayType::IconOnly) {
        showHoverLabel = menuInventoryBox->updateHotspotLabelWhenHover;
    } else if (menuInventoryBox->inventoryBoxType == QV_InventoryBoxType::Container) {
        // Over a container's icons the hover label gives way while an item is selected.
        showHoverLabel = !InvInstance::IsValid(selectedInstance);
    } else {
        showHoverLabel = true;
    }
}

// Adding and removing

RuntimeInventory::Stack RuntimeInventory::Add(int itemID, int amount, bool selectAfter,
                                              int playerID, bool addToFront) {
    return Add(std::make_shared<InvInstance>(itemID, amount), selectAfter, playerID, addToFront);
}

RuntimeInventory::Stack RuntimeInventory::Add(const Stack& newInstance, bool selectAfter,
                                              int playerID, bool addToFront) {
    if (!InvInstance::IsValid(newInstance)) return nullptr;
    // A negative ID stands for the active player. For another player the result is null and
    // selectAfter has no effect, since the stack does not enter this inventory.
    if (playerID >= 0 && !IsActivePlayer(playerID)) {
        AddToOtherPlayer(newInstance, playerID, addToFront);
        return nullptr;
    }
    Stack added = playerInvCollection->Insert(newInstance, addToFront ? 0 : -1,
                                              OccupiedSlotBehaviour::ShiftItems, true);
    // Selects the stack Insert returned and not the one passed in. A null result selects nothing.
    if (selectAfter && added) SelectItem(added, SelectItemMode::Use);
    return added;
}

void RuntimeInventory::AddToOtherPlayer(const Stack& invInstance, int playerID, bool addToFront) {
    SaveSystem* save = KickStarter::saveSystem();
    // No save system gives no collection, so past the next check save is known to be set.
    std::shared_ptr<InvCollection> collection = save ? save->GetItemsFromPlayer(playerID) : nullptr;
    if (!collection) return;
    collection->Insert(invInstance, addToFront ? 0 : -1, OccupiedSlotBehaviour::ShiftItems, true);
    save->AssignItemsToPlayer(collection, playerID);
}

void RuntimeInventory::Replace(int _addID, int _removeID, int addAmount) {
    InventoryManager* manager = KickStarter::inventoryManager();
    InvItem* added = manager ? manager->GetItem(_addID) : nullptr;
    // Does nothing for an unknown item or one that is already carried, in which case the old item
    // stays too.
    if (!added || playerInvCollection->Contains(_addID)) return;
    auto stack = std::make_shared<InvInstance>(added, added->canCarryMultiple ? addAmount : 1);
    // Only the slot of the first stack of the old item is looked up. If there is none the slot is
    // negative, and the new stack goes to the end.
    const int slot =
        playerInvCollection->IndexOf(playerInvCollection->GetFirstInstance(_removeID).get());
    if (slot >= 0) {
        playerInvCollection->Insert(stack, slot, OccupiedSlotBehaviour::Overwrite, true);
    } else {
        playerInvCollection->AddToEnd(stack);
    }
}

void RuntimeInventory::Remove(int _id) {
    playerInvCollection->DeleteAllOfType(_id);
}

void RuntimeInventory::Remove(const Stack& invInstance) {
    playerInvCollection->Delete(invInstance);
}

void RuntimeInventory::Remove(int _id, int amount) {
    // An amount below 1 means all of them: Remove(4, 0) clears item 4 entirely, while Remove(4, 2)
    // takes two.
    if (amount < 1) {
        playerInvCollection->DeleteAllOfType(_id);
    } else {
        playerInvCollection->Delete(_id, amount);
    }
}

void RuntimeInventory::Remove(const std::string& _name, int amount) {
    InventoryManager* manager = KickStarter::inventoryManager();
    // Turned into an ID so that the same amount rule applies. An unknown name removes nothing.
    if (InvItem* item = manager ? manager->GetItem(_name) : nullptr) Remove(item->id, amount);
}

void RuntimeInventory::RemoveAll() {
    playerInvCollection->DeleteAll();
}

void RuntimeInventory::RemoveFromOtherPlayer(int itemID, int playerID) {
    // The 0 is not used as an amount here, because false selects the removal of all items of that
    // type.
    RemoveFromOtherPlayer(itemID, 0, false, playerID);
}

void RuntimeInventory::RemoveFromOtherPlayer(int itemID, int amount, int playerID) {
    RemoveFromOtherPlayer(itemID, amount, true, playerID);
}

void RuntimeInventory::RemoveFromOtherPlayer(int invID, int amount, bool setAmount, int playerID) {
    // A negative ID does not stand for the active player here, as it does in Add; nothing is
    // removed.
    if (playerID < 0) return;
    std::shared_ptr<InvCollection> collection = GetPlayerCollection(playerID);
    if (!collection) return;
    // The flag decides, not the amount. Unlike in Remove, an amount of 0 with the flag set goes to
    // Delete as it is and does not turn into "all".
    if (setAmount) {
        collection->Delete(invID, amount);
    } else {
        collection->DeleteAllOfType(invID);
    }
    StoreCollection(collection, playerID);
}

void RuntimeInventory::RemoveAllFromOtherPlayer(int playerID) {
    if (playerID < 0) return;
    std::shared_ptr<InvCollection> collection = GetPlayerCollection(playerID);
    if (!collection) return;
    collection->DeleteAll();
    StoreCollection(collection, playerID);
}

// Without a save system every ID counts as the active player, so calls for any player then work on
// the live collection.
bool RuntimeInventory::IsActivePlayer(int playerID) const {
    const SaveSystem* save = KickStarter::saveSystem();
    return !save || save->CurrentPlayerID() == playerID;
}

// For the active player this is the live collection itself and changes to it take effect at once.
// A change to another player's collection has to be followed by StoreCollection. May be null if
// the save system returns none.
std::shared_ptr<InvCollection> RuntimeInventory::GetPlayerCollection(int playerID) const {
    if (IsActivePlayer(playerID)) return playerInvCollection;
    SaveSystem* save = KickStarter::saveSystem();
    return save ? save->GetItemsFromPlayer(playerID) : nullptr;
}

void RuntimeInventory::StoreCollection(const std::shared_ptr<InvCollection>& collection,
                                       int playerID) {
    // The active player's collection was changed in place, so there is nothing to hand back.
    if (IsActivePlayer(playerID)) return;
    if (SaveSystem* save = KickStarter::saveSystem())
        save->AssignItemsToPlayer(collection, playerID);
}

// Counting

int RuntimeInventory::GetCount(int itemID) const {
    return playerInvCollection->GetCount(itemID, true);
}

int RuntimeInventory::GetCount(int itemID, int playerID) const {
    std::shared_ptr<InvCollection> collection = GetPlayerCollection(playerID);
    return collection ? collection->GetCount(itemID, true) : 0;
}

// Calls the given counter once for each player in the settings and adds the results: counts of 2,
// 0 and 5 give 7. Without settings the total is 0.
int RuntimeInventory::SumOverPlayers(const std::function<int(int playerID)>& count) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    int total = 0;
    if (settings) {
        for (const PlayerPrefab& player : settings->players) total += count(player.ID);
    }
    return total;
}

int RuntimeInventory::GetCountFromAllPlayers(int itemID) const {
    return SumOverPlayers([this, itemID](int playerID) { return GetCount(itemID, playerID); });
}

int RuntimeInventory::GetNumberOfItemsCarried() const {
    return playerInvCollection->GetCount(true);
}

int RuntimeInventory::GetNumberOfItemsCarried(int playerID) const {
    std::shared_ptr<InvCollection> collection = GetPlayerCollection(playerID);
    return collection ? collection->GetCount(true) : 0;
}

int RuntimeInventory::GetNumberOfItemsCarriedByAllPlayers() const {
    return SumOverPlayers([this](int playerID) { return GetNumberOfItemsCarried(playerID); });
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID) const {
    return playerInvCollection->GetCountInCategory(categoryID, true);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID, int playerID) const {
    std::shared_ptr<InvCollection> collection = GetPlayerCollection(playerID);
    return collection ? collection->GetCountInCategory(categoryID, true) : 0;
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategoryByAllPlayers(int categoryID) const {
    return SumOverPlayers([this, categoryID](int playerID) {
        return GetNumberOfItemsCarriedInCategory(categoryID, playerID);
    });
}

InvItem* RuntimeInventory::GetItem(int itemID) const {
    return ItemOf(GetInstance(itemID));
}

InvItem* RuntimeInventory::GetItem(const std::string& itemName) const {
    return ItemOf(GetInstance(itemName));
}

RuntimeInventory::Stack RuntimeInventory::GetInstance(int itemID) const {
    return playerInvCollection->GetFirstInstance(itemID);
}

RuntimeInventory::Stack RuntimeInventory::GetInstance(const std::string& itemName) const {
    return playerInvCollection->GetFirstInstance(itemName);
}

std::vector<RuntimeInventory::Stack> RuntimeInventory::GetInstances(int itemID) const {
    return playerInvCollection->GetAllInstances(itemID);
}

std::vector<RuntimeInventory::Stack> RuntimeInventory::GetInstances(
    const std::string& itemName) const {
    return playerInvCollection->GetAllInstances(itemName);
}

bool RuntimeInventory::IsCarryingItem(int itemID) const {
    return playerInvCollection->Contains(itemID);
}

bool RuntimeInventory::IsCarryingItem(const InvItem* item) const {
    return item && playerInvCollection->Contains(item->id);
}

bool RuntimeInventory::IsCarryingItem(const InvInstance* invInstance) const {
    return playerInvCollection->Contains(invInstance);
}

void RuntimeInventory::AssignPlayerInventory(std::shared_ptr<InvCollection> collection) {
    // A null collection becomes an empty one, which keeps the pointer usable for the methods that
    // do not check it.
    playerInvCollection = collection ? std::move(collection) : std::make_shared<InvCollection>();
    // Another player's items start from their first page.
    MenuInventoryBox::ResetOffsets();
    ResetInventoryBoxes();
}

// Crafting

InvCollection* RuntimeInventory::GetIngredientsInvCollection(
    const std::string& menuName, const std::string& craftingElementName) {
    // An area is made on the first request for its menu and element, and later requests get the
    // same collection back.
    for (const IngredientCollection& area : ingredientCollections_) {
        if (area.Matches(menuName, craftingElementName)) return area.InvCollection().get();
    }
    ingredientCollections_.emplace_back(menuName, craftingElementName);
    // Keeps a plain pointer to the new area's collection for RemoveRecipes. The two lists must
    // stay in step: an area dropped from the first would leave its pointer behind in this one.
    craftingInvCollections_.push_back(ingredientCollections_.back().InvCollection().get());
    return craftingInvCollections_.back();
}

Recipe* RuntimeInventory::CalculateRecipe(const InvCollection* ingredientsInvCollection,
                                          const std::vector<int>* limitToCategoryIDs) const {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager || !ingredientsInvCollection) return nullptr;
    // The first recipe that fits wins, so the order in the manager matters when the ingredients
    // suit several. The pointer returned leads into the manager's own list.
    for (Recipe& recipe : manager->recipes) {
        if (recipe.CanBeCrafted(*ingredientsInvCollection, limitToCategoryIDs)) return &recipe;
    }
    return nullptr;
}

// Makes the result and checks that it can be placed, without touching the ingredients. Both
// PerformCrafting forms call it first and stop on null, so a failed craft uses nothing up.
RuntimeInventory::Stack RuntimeInventory::MakeRecipeResult(const Recipe& recipe,
                                                           InvCollection* target) const {
    auto result = std::make_shared<InvInstance>(recipe.resultID, 1);
    if (!InvInstance::IsValid(result)) {
        QVDebug::LogWarning("Cannot craft the recipe '" + recipe.label + "': its result, item ID " +
                            std::to_string(recipe.resultID) + ", does not exist.");
        return nullptr;
    }
    // Asked before the ingredients go, so that a full inventory or a category limit costs the
    // player nothing.
    if (target && !target->CanAccept(result, -1, OccupiedSlotBehaviour::ShiftItems, true))
        return target->Refuse(result);
    return result;
}

void RuntimeInventory::PerformCrafting(InvCollection* ingredientsInvCollection, Recipe* recipe,
                                       bool selectAfter) {
    if (!ingredientsInvCollection || !recipe) return;
    Stack result = MakeRecipeResult(*recipe, playerInvCollection.get());
    if (!result) return;
    // The order matters: the result has been made and accepted by now, so the ingredients can go
    // before it is added.
    ingredientsInvCollection->DeleteRecipeIngredients(*recipe);
    Stack added = playerInvCollection->Add(std::move(result), true);
    if (selectAfter && added) SelectItem(added, SelectItemMode::Use);
}

RuntimeInventory::Stack RuntimeInventory::PerformCrafting(InvCollection* ingredientsInvCollection,
                                                          Recipe* recipe,
                                                          InvCollection* toInvCollection) {
    if (!ingredientsInvCollection || !recipe) return nullptr;
    Stack result = MakeRecipeResult(*recipe, toInvCollection);
    if (!result) return nullptr;
    ingredientsInvCollection->DeleteRecipeIngredients(*recipe);
    // With a target the stack that Add returns is passed back; without one the caller receives the
    // loose result and has to keep it.
    return toInvCollection ? toInvCollection->Add(std::move(result), true) : result;
}

// Returns the contents of the matching crafting area to the player. The area itself stays and can
// be filled again.
void RuntimeInventory::RemoveRecipe(const std::string& menuName,
                                    const std::string& craftingIngredientsName) {
    for (const IngredientCollection& area : ingredientCollections_) {
        if (area.Matches(menuName, craftingIngredientsName))
            playerInvCollection->TransferAll(area.InvCollection().get());
    }
}

// Does the same for all crafting areas at once, through the list of plain pointers.
void RuntimeInventory::RemoveRecipes() {
    for (InvCollection* crafting : craftingInvCollections_)
        playerInvCollection->TransferAll(crafting);
}

// Highlighting

void RuntimeInventory::HighlightItem(int _id, HighlightType _type) {
    HighlightItem(playerInvCollection->GetFirstInstance(_id), _type);
}

void RuntimeInventory::HighlightItem(const Stack& invInstance, HighlightType _type) {
    // Assigned before the check, so an invalid stack or an ID that is not carried ends the current
    // highlight without an event.
    highlightInstance = invInstance;
    if (!InvInstance::IsValid(invInstance)) return;
    // Enable and Disable leave pulse where it is, so a fade carries on from the present strength:
    // Disable at 0.6 falls from 0.6. The two pulsing types start again from 0.
    switch (_type) {
        case HighlightType::Enable:
            highlightState = HighlightState::Normal;
            pulseDirection = 1;
            break;
        case HighlightType::Disable:
            highlightState = HighlightState::Normal;
            pulseDirection = -1;
            break;
        case HighlightType::PulseOnce:
            highlightState = HighlightState::Flash;
            pulse = 0.0f;
            pulseDirection = 1;
            break;
        case HighlightType::PulseContinually:
            highlightState = HighlightState::Pulse;
            pulse = 0.0f;
            pulseDirection = 1;
            break;
    }
    EventManager::Call_OnInventoryHighlight(invInstance.get(), _type);
}

void RuntimeInventory::HighlightItemOnInstant(int _id) {
    highlightInstance = playerInvCollection->GetFirstInstance(_id);
    // State None makes DrawHighlighted show the active picture at full strength without moving the
    // pulse. No highlight event is raised.
    highlightState = HighlightState::None;
    pulse = 1.0f;
}

void RuntimeInventory::HighlightItemOffInstant() {
    highlightInstance = nullptr;
    highlightState = HighlightState::None;
    pulse = 0.0f;
}

// Draws the highlighted item and moves its pulse on by one step. The step uses the frame time, so
// the speed holds when this is called once a frame; a second call in the same frame doubles it.
void RuntimeInventory::DrawHighlighted(const engine::Rect& _rect) {
    if (!InvInstance::IsValid(highlightInstance) || !highlightInstance->ActiveTex()) return;
    engine::Object* active = highlightInstance->ActiveTex();
    engine::Object* normal = highlightInstance->Tex();
    // A finished fade-in or an instant highlight stays lit and needs no further steps.
    if (highlightState == HighlightState::None) {
        DrawIcon(_rect, active, 1.0f);
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    const float speed = settings ? settings->inventoryPulseSpeed : 1.0f;
    if (pulseDirection == 0) {
        pulse = 0.0f;
        pulseDirection = 1;
    } else {
        // At speed 2 and a frame of 0.02 seconds the step is 0.04, so a full rise takes about 25
        // calls. Direction -1 takes the same step downwards.
        pulse += static_cast<float>(pulseDirection) * speed * engine::Time::deltaTime();
    }
    if (pulse > 1.0f) {
        pulse = 1.0f;
        // At the top a plain fade-in ends and stays lit, while Flash and Pulse turn round and
        // fall.
        if (highlightState == HighlightState::Normal) {
            highlightState = HighlightState::None;
            DrawIcon(_rect, active, 1.0f);
            return;
        }
        pulseDirection = -1;
    } else if (pulse < 0.0f) {
        pulse = 0.0f;
        // At the bottom only Pulse rises again. A fade-out or a single flash is over, so the
        // highlight is removed.
        if (highlightState == HighlightState::Pulse) {
            pulseDirection = 1;
        } else {
            highlightState = HighlightState::None;
            // Drawn before the highlight lets go of its stack, since the picture was obtained from
            // that stack.
            DrawIcon(_rect, normal, 1.0f);
            highlightInstance = nullptr;
            return;
        }
    }
    // The active picture goes down first at the pulse strength, and the normal one is then drawn
    // over it at full strength.
    DrawIcon(_rect, active, pulse);
    DrawIcon(_rect, normal, 1.0f);
}

void RuntimeInventory::DrawIcon(const engine::Rect& rect, engine::Object* texture, float alpha) {
    // Anything that is not a Texture, null included, is skipped without drawing.
    const auto* picture = dynamic_cast<const engine::Texture*>(texture);
    if (!picture) return;
    // The GUI colour is shared by whatever draws next, so it is put back at the end. The tint
    // keeps the current colour and replaces only its alpha.
    const engine::Color before = engine::GUI::color();
    engine::Color tint = before;
    tint.a = alpha;
    engine::GUI::color(tint);
    engine::GUI::DrawTexture(rect, picture, engine::ScaleMode::ScaleToFit);
    engine::GUI::color(before);
}

// The count beside the cursor

std::string RuntimeInventory::GetInventoryCountText() {
    if (!InvInstance::IsValid(selectedInstance)) return {};
    // Listeners are asked first, and any text they give is used whatever the count, even for a
    // single item.
    std::string requested =
        EventManager::Call_OnRequestInventoryCountText(selectedInstance.get(), true);
    if (!requested.empty()) return requested;
    const int shown = selectedInstance->TransferCount();
    // A count of 0 or 1 shows no number.
    if (shown < 2) return {};
    // The text is rebuilt only when the number differs from the last one shown, since this runs
    // each time the count is drawn.
    if (shown != cachedCount_) {
        char buffer[16];
        // The characters end at the returned pointer, as to_chars writes no terminator. A 32-bit
        // int needs at most 11 characters, so the buffer is large enough.
        cachedCountText_.assign(buffer, std::to_chars(buffer, buffer + sizeof buffer, shown).ptr);
        cachedCount_ = shown;
    }
    return cachedCountText_;
}

void RuntimeInventory::DrawSelectedInventoryCount() {
    const CursorManager* cursor = KickStarter::cursorManager();
    // A size of 0 or less turns the count off.
    if (!cursor || cursor->displayCountSize <= 0.0f || !InvInstance::IsValid(selectedInstance))
        return;
    // Fetched once and tested here, as an empty text means there is nothing to draw.
    const std::string text = GetInventoryCountText();
    if (text.empty()) return;
    const PlayerInput* input = KickStarter::playerInput();
    const engine::Vector2 pointer = input ? input->mousePosition : engine::Vector2(0.0f, 0.0f);
    const engine::Rect box =
        QuelGame::GUIBox(engine::Vector3(pointer.x, pointer.y, 0.0f), cursor->displayCountSize);
    if (countTextEffects != TextEffects::None) {
        QuelGame::DrawTextEffect(box, text, countStyle, engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
                                 countStyle.normal.textColor, 2.0f, countTextEffects);
    } else {
        engine::GUI::Label(box, text, countStyle);
    }
}

// Lists shown by elements

bool RuntimeInventory::ProcessInventoryBoxClick(Menu* _menu, MenuInventoryBox* inventoryBox,
                                                int _slot, MouseState _mouseState) {
    // The result tells whether the click was handled. A missing menu or box gives false.
    if (!_menu || !inventoryBox) return false;
    switch (inventoryBox->inventoryBoxType) {
        case QV_InventoryBoxType::Default:
        case QV_InventoryBoxType::DisplayLastSelected: {
            // The result is kept in a local because the menu has to be recalculated after the
            // click and before returning.
            const bool handled = inventoryBox->HandleDefaultClick(_mouseState, _slot);
            _menu->Recalculate();
            return handled;
        }
        case QV_InventoryBoxType::Container: {
            const bool handled = inventoryBox->ClickContainer(_mouseState, _slot);
            _menu->Recalculate();
            return handled;
        }
        case QV_InventoryBoxType::HotspotBased: {
            // Letting go counts as handled but does nothing, so the item is not used a second time
            // on release.
            if (_mouseState == MouseState::LetGo) return true;
            const Stack clicked = inventoryBox->GetInstance(_slot);
            // A menu opened for an item combines that item with the clicked one, and its hotspot
            // is looked at only otherwise.
            if (InvInstance::IsValid(_menu->forInvInstance)) {
                // A copy of the pointer, which keeps the stack alive if combining changes what the
                // menu is open for.
                const Stack forItem = _menu->forInvInstance;
                forItem->Combine(clicked, true);
                if (PlayerInput* input = KickStarter::playerInput()) input->ResetMouseClick();
            } else if (Hotspot* hotspot = _menu->forHotspot.get(); hotspot && clicked) {
                _menu->TurnOff(true);
                if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
                    interaction->UseInventoryOnHotspot(hotspot, clicked, true);
                }
                if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->ResetSelectedCursor();
            } else {
                QVDebug::LogWarning("Cannot handle inventory click since there is no active Hotspot.");
            }
            return true;
        }
        default:
            return true;
    }
}

void RuntimeInventory::RemoveEmptySlots(std::vector<Stack>& invInstances) {
    // Only the end is trimmed, because gaps further in hold the positions of later items: A,
    // empty, B, empty becomes A, empty, B.
    while (!invInstances.empty() && !InvInstance::IsValid(invInstances.back()))
        invInstances.pop_back();
}

std::vector<RuntimeInventory::Stack>& RuntimeInventory::ReorderItems(
    std::vector<Stack>& invInstances) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // Where the player may reorder items, gaps are part of the layout and stay. Otherwise they are
    // closed: A, empty, B becomes A, B. The caller's list is changed in place and returned.
    if (!settings || !settings->canReorderItems) {
        invInstances.erase(std::remove_if(invInstances.begin(), invInstances.end(),
                                          [](const Stack& s) { return !InvInstance::IsValid(s); }),
                           invInstances.end());
    }
    return invInstances;
}

// Saving

void RuntimeInventory::SaveMainData(MainData& mainData) {
    if (InvInstance::IsValid(selectedInstance)) {
        mainData.selectedInventoryID = selectedInstance->itemID;
        mainData.isGivingItem = selectedInstance->SelectItemMode() == SelectItemMode::Give;
    } else {
        // The giving flag is left as it was, and loading does not read it when the ID is -1.
        mainData.selectedInventoryID = -1;
    }
}

void RuntimeInventory::LoadMainData(const MainData& mainData) {
    if (mainData.selectedInventoryID >= 0) {
        // Looks only among carried items, so the player's collection must be in place before this
        // runs. An ID that is no longer carried ends with nothing selected and a warning.
        SelectItemByID(mainData.selectedInventoryID,
                       mainData.isGivingItem ? SelectItemMode::Give : SelectItemMode::Use, false);
    } else {
        SetNull();
    }
    // Comes after the selection, so ingredients still lying in crafting areas go back to the
    // loaded inventory too late to be picked by the lookup above.
    RemoveRecipes();
}

// The container plays no part in the answer: any valid stack may be moved.
bool RuntimeInventory::CanTransferContainerItemsToInventory(Container* /*container*/,
                                                            const Stack& invInstance) {
    return InvInstance::IsValid(invInstance);
}

void RuntimeInventory::ResetInventoryBoxes() {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
}

}  // namespace QV
