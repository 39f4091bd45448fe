/*
 * Fills the slots of a menu element with inventory items, documents or objectives, shows them, and
 * turns hovers and clicks into actions. RecalculateSize builds the list, the slot count and the
 * labels; the display and label methods then read those caches at offset + slot, so the caches
 * hold for the offset they were built with and a layout has to come first. ProcessClick handles
 * documents, objectives and script boxes itself and passes item clicks to RuntimeInventory.
 * HandleDefaultClick and ClickContainer hold the rules by which a click uses, combines, selects or
 * moves an item. The selection, the hovered item and the active container live in the managers
 * behind KickStarter, which are fetched anew by each method because they may be null.
 */
#include "qv/menus/elements/MenuInventoryBox.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/Hotspot.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/MatchingInvInteractionData.h"
#include "qv/inventory/ObjectiveInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

bool Running() {
    // Without a current host RawItemList returns nothing, and document and objective boxes are
    // laid out with maxSlots blank slots instead of real contents.
    return engine::Host::Current() != nullptr;
}

bool MultipleInventoryInteractions(const SettingsManager* settings) {
    // Null settings count as single interactions, so callers may pass what KickStarter gives them
    // without testing it.
    return settings && settings->InventoryInteractions() == InventoryInteractions::Multiple;
}

std::string Lowered(std::string text) {
    // tolower is undefined for negative values other than EOF, and a plain char may be negative,
    // hence the cast to unsigned char. The text is changed byte by byte, so in the default C
    // locale letters outside ASCII stay as they are.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

InvCollection* PlayerCollection() {
    // Gives null both when there is no runtime inventory and when it has no collection. The
    // pointer is borrowed, so callers must not delete it.
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory ? inventory->playerInvCollection.get() : nullptr;
}

const std::shared_ptr<InvInstance>& Selected() {
    // The method returns a reference, so it needs a lasting empty pointer to refer to when there
    // is no inventory. Otherwise the reference is to the live selection and changes with it; a
    // caller that changes the selection and still needs the old one has to copy it first.
    static const std::shared_ptr<InvInstance> none;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory ? inventory->selectedInstance : none;
}

// The settings make a hotspot-based box list only the items matched by reference.
bool ForcesLimitByReference(const SettingsManager* settings) {
    if (!settings) return false;
    const SelectInteractions select = settings->SelectInteractionMethod();
    // All three conditions must hold. Under SelectInteractions::ClickingMenu the result is false,
    // and the box then follows its own limitToDefinedInteractions.
    return settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
           settings->cycleInventoryCursors &&
           (select == SelectInteractions::CyclingMenuAndClickingHotspot ||
            select == SelectInteractions::CyclingCursorAndClickingHotspot);
}

bool ChangesHotspotLabel(const CursorManager* cursor) {
    return cursor && (cursor->inventoryHandling == InventoryHandling::ChangeHotspotLabel ||
                      cursor->inventoryHandling == InventoryHandling::ChangeCursorAndHotspotLabel);
}

engine::Texture* AsTexture(engine::Object* object) {
    // The cast gives null for a null object and for one that is not a texture, so callers test the
    // result alone.
    return dynamic_cast<engine::Texture*>(object);
}

}  // namespace

MenuInventoryBox::MenuInventoryBox() {
    isClickable = true;
    numSlots = 0;
}

MenuInventoryBox::~MenuInventoryBox() = default;

void MenuInventoryBox::Declare() {
    // The base resets first, so that a value which both set ends up as given here.
    MenuElement::Declare();
    uiSlots.clear();
    uiPointerState = UIPointerState::PointerClick;
    isVisible = true;
    isClickable = true;
    inventoryBoxType = QV_InventoryBoxType::Default;
    actionListOnClick = nullptr;
    // Stays zero until RecalculateSize counts what there is to show; maxSlots is the authored
    // upper bound.
    numSlots = 0;
    maxSlots = 10;
    slotSize = {6.0f, 10.0f};
    textEffects = TextEffects::None;
    anchor = engine::TextAnchor::MiddleCenter;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    limitToCategory = false;
    limitToDefinedInteractions = true;
    // A negative value tells Upgrade that there is no single category left to move into
    // categoryIDs.
    categoryID = -1;
    categoryIDs.clear();
    linkUIGraphic = LinkUIGraphic::ImageComponent;
    preventInteractions = false;
    preventSelection = false;
    limitMaxScroll = true;
    highlightEmptySlots = false;
    markAlreadyRead = false;
    alreadyReadFontColour = engine::Color::white();
    alreadyReadFontHighlightedColour = engine::Color::white();
    updateHotspotLabelWhenHover = false;
    hoverSoundOverEmptySlots = true;
    invInstances.clear();
    containerSelectMode = ContainerSelectMode::MoveToInventoryAndSelect;
    displayType = ConversationDisplayType::IconOnly;
    uiHideStyle = UIHideStyle::DisableObject;
    autoOpenDocument = true;
    emptySlotTexture = nullptr;
    inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    objectiveDisplayType = ObjectiveDisplayType::All;
    objectiveSorting = ObjectiveSorting::ByStartTime;
    overrideContainer = nullptr;
    pendingCloseContainer = nullptr;
    overrideMainObjective = nullptr;
}

std::unique_ptr<MenuElement> MenuInventoryBox::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuInventoryBox::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuInventoryBox>(source);
    // Cleared after CopyKind, so nothing it brought across remains: the slots are rebuilt below
    // from their IDs, and the item list is refilled by the next RecalculateItems.
    uiSlots.clear();
    invInstances.clear();
    const auto* box = dynamic_cast<const MenuInventoryBox*>(&source);
    // For a source of another kind the copy stops here, with no slots, and neither the category
    // filter nor Upgrade runs.
    if (!box) return;
    if (!ignoreEngineUI) {
        for (const UISlot& slot : box->uiSlots) {
            uiSlots.emplace_back();
            // The ID is enough, because LoadEngineUI links each slot to its objects on the canvas
            // later.
            uiSlots.back().uiButtonID = slot.uiButtonID;
        }
    }
    // Only the categories of what this kind lists stay.
    if (InventoryManager* manager = KickStarter::inventoryManager()) {
        // The list is rebuilt from the source's IDs. With {1, 4} in an items box and a manager
        // that accepts 1 alone as an items category, {1} remains. Without a manager the IDs stay
        // as CopyKind left them.
        std::vector<int> kept;
        for (int id : box->categoryIDs) {
            const bool valid = ListsDocuments()    ? manager->IsInDocumentsCategory(id)
                               : ListsObjectives() ? manager->IsInObjectivesCategory(id)
                                                   : manager->IsInItemsCategory(id);
            if (valid) kept.push_back(id);
        }
        categoryIDs = std::move(kept);
    }
    // Has to follow the filter, which replaces categoryIDs as a whole: an ID appended earlier
    // would be lost.
    Upgrade();
}

void MenuInventoryBox::Upgrade() {
    // Moves the single category ID into the list and then marks it as moved, so a second call does
    // nothing. For example, categoryID 3 with the list {1} becomes {1, 3} and categoryID becomes
    // -1.
    if (categoryID < 0) return;
    categoryIDs.push_back(categoryID);
    categoryID = -1;
    if (Running()) {
        QVDebug::Log("The inventory box element '" + title +
                     "' has been upgraded - please view it in the Menu Manager and Save.");
    }
}

// ---- Which kinds may do what ----

bool MenuInventoryBox::AllowInteractions() const {
    // preventInteractions counts for these two kinds alone; another kind allows interactions
    // whatever the flag says.
    if (inventoryBoxType == QV_InventoryBoxType::Default ||
        inventoryBoxType == QV_InventoryBoxType::Container) {
        return !preventInteractions;
    }
    return true;
}

bool MenuInventoryBox::AllowSelection() const {
    // Same rule as for interactions. The two flags are independent, and the click methods mostly
    // ask about interactions first and fall back to selecting the item when those are off.
    if (inventoryBoxType == QV_InventoryBoxType::Default ||
        inventoryBoxType == QV_InventoryBoxType::Container) {
        return !preventSelection;
    }
    return true;
}

bool MenuInventoryBox::CanBeLimitedByCategory() const {
    switch (inventoryBoxType) {
        case QV_InventoryBoxType::Default:
        case QV_InventoryBoxType::CustomScript:
        case QV_InventoryBoxType::DisplaySelected:
        case QV_InventoryBoxType::DisplayLastSelected:
        case QV_InventoryBoxType::CollectedDocuments:
        case QV_InventoryBoxType::Objectives:
            return true;
        case QV_InventoryBoxType::HotspotBased:
            // When the settings force the list down to the matched items, that list is kept whole
            // and categories do not thin it out further.
            return !ForcesLimitByReference(KickStarter::settingsManager());
        default:
            // Container boxes end up here. Their list therefore stays in step with the container's
            // collection, which ClickContainer relies on when it reads that collection at offset +
            // slot.
            return false;
    }
}

const std::vector<int>* MenuInventoryBox::CategoryLimit() const {
    // Null means no limit. The pointer refers to the member itself, so it must not be kept beyond
    // the call it is passed to. A limit that is switched on with no categories is passed on as an
    // empty list, whereas LimitByCategory treats that case as no limit.
    return limitToCategory ? &categoryIDs : nullptr;
}

// ---- The list ----

std::vector<MenuInventoryBox::Stack> MenuInventoryBox::RawItemList() const {
    // Collects the entries before padding and category limits. A case that returns has the last
    // word, even with an empty list; a case that breaks falls through to the player's own
    // collection at the end. Entries may be null or invalid, so readers have to test them.
    std::vector<Stack> list;
    if (!Running()) return list;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const SettingsManager* settings = KickStarter::settingsManager();
    InvCollection* player = PlayerCollection();
    // Null means that there is no container or no collection, which the cases below tell apart
    // from a collection that is merely empty.
    auto collectionOf = [](Container* container) -> const std::vector<Stack>* {
        return container && container->invCollection ? &container->invCollection->invInstances
                                                     : nullptr;
    };
    switch (inventoryBoxType) {
        case QV_InventoryBoxType::HotspotBased: {
            const bool multiple = MultipleInventoryInteractions(settings);
            const Stack forItem = parentMenu ? parentMenu->forInvInstance : nullptr;
            Hotspot* forHotspot = parentMenu ? parentMenu->forHotspot.get() : nullptr;
            // The limited list comes from the match data alone. The menu's item goes before its
            // hotspot, but it counts only with multiple interactions. If neither gives data the
            // list stays empty instead of falling back to the whole inventory.
            if (limitToDefinedInteractions || ForcesLimitByReference(settings)) {
                const MatchingInvInteractionData* data = nullptr;
                if (InvInstance::IsValid(forItem) && multiple) {
                    data = forItem->GetMatchingInvInteractionData(true);
                } else if (forHotspot) {
                    data = &forHotspot->GetMatchingInvInteractionData(true);
                }
                if (data) {
                    // An instance that no longer exists locks to null. The null is added all the
                    // same, so the entries after it keep their index.
                    for (const auto& weak : data->invInstances) list.push_back(weak.lock());
                }
                return list;
            }
            if (!player) return list;
            // An item is not offered for use on itself, unless one of its combine interactions
            // names its own ID: item 5 stays with a combineID of 5 and is left out with just a
            // combineID of 7. The test compares instances, so a second stack of the same item
            // stays in the list.
            const bool excludeSelf = InvInstance::IsValid(forItem) && multiple;
            for (const Stack& stack : player->invInstances) {
                if (!InvInstance::IsValid(stack)) continue;
                if (excludeSelf && stack == forItem) {
                    bool combinesWithItself = false;
                    for (const auto& combine : stack->invItem->combineInteractions) {
                        if (combine.combineID == stack->itemID) combinesWithItself = true;
                    }
                    if (!combinesWithItself) continue;
                }
                list.push_back(stack);
            }
            return list;
        }
        case QV_InventoryBoxType::CustomScript:
            // Without an overriding container that has a collection, a script box shows the
            // player's items.
            if (const auto* own = collectionOf(overrideContainer.get())) return *own;
            break;
        case QV_InventoryBoxType::DisplaySelected:
            if (inventory && InvInstance::IsValid(inventory->selectedInstance)) {
                list.push_back(inventory->selectedInstance);
            }
            return list;
        case QV_InventoryBoxType::DisplayLastSelected:
            // The last selection is shown only while the player's collection still contains it, so
            // an item that was used up or given away disappears from the box.
            if (inventory && InvInstance::IsValid(inventory->lastSelectedInstance) && player &&
                player->Contains(inventory->lastSelectedInstance.get())) {
                list.push_back(inventory->lastSelectedInstance);
            }
            return list;
        case QV_InventoryBoxType::Container: {
            // The container is looked for in three places: the override, then the active
            // container, then the one kept by OnMenuTurnOff while its menu closes. If none is
            // found the list is empty; the player's items must not appear in a container box.
            Container* container = overrideContainer.get();
            if (!container) {
                const PlayerInput* input = KickStarter::playerInput();
                container = input ? input->activeContainer.get() : nullptr;
            }
            if (!container) container = pendingCloseContainer.get();
            if (const auto* own = collectionOf(container)) return *own;
            return list;
        }
        default:
            break;
    }
    // The vector is copied, so padding and filtering do not touch the collection; the instances in
    // it are shared.
    if (player) list = player->invInstances;
    return list;
}

void MenuInventoryBox::AddExtraNulls(std::vector<Stack>& list) const {
    // Boxes that show a single entry and boxes that stop scrolling at the last item need no
    // padding. The test of maxSlots also keeps the modulo below from dividing by zero.
    if (inventoryBoxType == QV_InventoryBoxType::DisplaySelected ||
        inventoryBoxType == QV_InventoryBoxType::DisplayLastSelected || limitMaxScroll ||
        list.empty() || maxSlots <= 0) {
        return;
    }
    const size_t page = static_cast<size_t>(maxSlots);
    // Fills the last page with nulls so that scrolling can go by whole pages. With 13 entries and
    // 10 slots the remainder is 3 and the list grows to 13 + 10 - 3 = 20; with 20 entries the
    // remainder is 0 and nothing is added.
    const size_t remainder = list.size() % page;
    if (remainder != 0) list.resize(list.size() + page - remainder);
}

std::vector<MenuInventoryBox::Stack> MenuInventoryBox::GetItemList(bool doLimit) {
    std::vector<Stack> list = RawItemList();
    AddExtraNulls(list);
    // The filter pads the list again after it has removed entries, so the padding done above does
    // not have to survive it.
    if (doLimit && CanBeLimitedByCategory()) list = LimitByCategory(list, 0);
    return list;
}

std::vector<MenuInventoryBox::Stack> MenuInventoryBox::LimitByCategory(
    const std::vector<Stack>& itemsToLimit, int reverseItemIndex, int* numRemoved) const {
    // Works on a copy and drops valid entries whose category is not wanted. numRemoved tells how
    // far a position in the filtered list lies behind the same entry in the full one. With the
    // categories A, B, A, where A alone is wanted, and reverseItemIndex 1, B is removed at
    // position 1 and counted, so filtered position 1 is full position 2.
    std::vector<Stack> list = itemsToLimit;
    int removed = 0;
    InventoryManager* manager = KickStarter::inventoryManager();
    if (limitToCategory && !categoryIDs.empty() && !list.empty()) {
        // Entries before the scan point have passed already, so the scan goes on from the
        // removed entry's place: the same result as starting over after each removal.
        for (size_t i = 0; i < list.size();) {
            const Stack& entry = list[i];
            // Null and invalid entries are not outside, so the scan leaves them in place. A listed
            // category still fails if the manager does not count it as an items category.
            const bool outside = InvInstance::IsValid(entry) &&
                                 (!Contains(categoryIDs, entry->invItem->binID) ||
                                  (manager && !manager->IsInItemsCategory(entry->invItem->binID)));
            if (!outside) {
                ++i;
                continue;
            }
            // At this point i is a position in the shortened list, so it can be compared directly
            // with an index that was taken from the filtered view.
            if (static_cast<int>(i) <= reverseItemIndex) ++removed;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
        if (Running()) {
            RuntimeInventory::RemoveEmptySlots(list);
            // Removing entries may have left the last page incomplete, so it is filled up again.
            AddExtraNulls(list);
        }
    }
    // Written even when no limit applied, in which case it is 0 and the caller's index stays as it
    // was.
    if (numRemoved) *numRemoved = removed;
    return list;
}

// ---- Entries ----

const MenuInventoryBox::Stack* MenuInventoryBox::EntryAt(int slot) const {
    // Turns a slot on screen into an index of the cached list: with offset 10, slot 3 is entry 13.
    // The slot is tested on its own as well, because with that offset slot -1 would give the
    // existing entry 9. The returned pointer holds until the next RecalculateItems replaces the
    // list.
    const int index = offset + slot;
    if (slot < 0 || index < 0 || index >= static_cast<int>(invInstances.size())) return nullptr;
    return &invInstances[static_cast<size_t>(index)];
}

MenuInventoryBox::Stack MenuInventoryBox::GetInstance(int slot) const {
    const Stack* entry = EntryAt(slot);
    // Null covers three cases: a slot outside the list, an empty slot and an invalid instance.
    // Callers therefore need no IsValid test of their own, and the returned copy keeps the
    // instance alive while they work with it.
    return entry && InvInstance::IsValid(*entry) ? *entry : nullptr;
}

InvItem* MenuInventoryBox::GetItem(int slot) const {
    const Stack instance = GetInstance(slot);
    return instance ? instance->invItem : nullptr;
}

// The search covers the whole cached list, but the result is relative to the offset, so it can lie
// outside the visible slots: entry 2 with offset 10 gives -8. A missing item gives 0, just like
// one in the first slot.
int MenuInventoryBox::GetItemSlot(int itemID) const {
    for (size_t i = 0; i < invInstances.size(); ++i) {
        if (InvInstance::IsValid(invInstances[i]) && invInstances[i]->itemID == itemID) {
            return static_cast<int>(i) - offset;
        }
    }
    return 0;
}

// Compares addresses and not item IDs, so it tells two stacks of the same item apart. Results are
// relative to the offset, as in the overload above.
int MenuInventoryBox::GetItemSlot(const InvInstance* invInstance) const {
    for (size_t i = 0; i < invInstances.size(); ++i) {
        if (InvInstance::IsValid(invInstances[i]) && invInstances[i].get() == invInstance) {
            return static_cast<int>(i) - offset;
        }
    }
    return 0;
}

engine::Selectable* MenuInventoryBox::GetUIButtonWithItem(int itemID) const {
    // Both bounds are needed: numSlots follows the contents, while uiSlots follows the canvas, and
    // either may be the smaller. Items scrolled out of view are not found.
    for (int s = 0; s < numSlots && s < static_cast<int>(uiSlots.size()); ++s) {
        const Stack instance = GetInstance(s);
        if (instance && instance->itemID == itemID)
            return uiSlots[static_cast<size_t>(s)].uiButton.get();
    }
    return nullptr;
}

Document* MenuInventoryBox::GetDocument(int slot) const {
    // Reads the IDs gathered by the last RecalculateDocuments, so a document collected since then
    // appears after the next layout.
    const int index = offset + slot;
    if (slot < 0 || index < 0 || index >= static_cast<int>(documentIDs.size())) return nullptr;
    InventoryManager* manager = KickStarter::inventoryManager();
    return manager ? manager->GetDocument(documentIDs[static_cast<size_t>(index)]) : nullptr;
}

ObjectiveInstance* MenuInventoryBox::GetObjective(int slot) const {
    // The list is fetched and sorted again on each call, unlike the cached document IDs. The
    // objective found thus follows the current state, which may have moved on since the labels
    // were laid out.
    const std::vector<ObjectiveInstance*> objectives = GetObjectives();
    const int index = offset + slot;
    if (slot < 0 || index < 0 || index >= static_cast<int>(objectives.size())) return nullptr;
    return objectives[static_cast<size_t>(index)];
}

std::vector<ObjectiveInstance*> MenuInventoryBox::GetObjectives() const {
    std::vector<ObjectiveInstance*> objectives;
    const RuntimeObjectives* runtime = KickStarter::runtimeObjectives();
    if (!runtime) return objectives;
    if (inventoryBoxType == QV_InventoryBoxType::SubObjectives) {
        // Sub-objectives need a main objective: the override if there is one, otherwise the
        // selected one. With neither the list is empty. The display type and the category limit
        // are not applied to sub-objectives.
        int mainID = -1;
        if (overrideMainObjective) {
            mainID = overrideMainObjective->ID;
        } else if (const ObjectiveInstance* selected = runtime->SelectedObjective()) {
            mainID = selected->ObjectiveID();
        }
        if (mainID < 0) return objectives;
        objectives = runtime->GetSubObjectives(mainID);
    } else {
        objectives = runtime->GetObjectives(objectiveDisplayType, CategoryLimit());
    }
    switch (objectiveSorting) {
        case ObjectiveSorting::ByUpdateTime:
            // A stable sort keeps entries with equal times in the order the runtime gave them, so
            // they do not swap places between layouts. Update times of 5, 3 and 5 become 3, 5, 5,
            // with the two fives in their former order.
            std::stable_sort(objectives.begin(), objectives.end(),
                             [](const ObjectiveInstance* a, const ObjectiveInstance* b) {
                                 return a->UpdateTime() < b->UpdateTime();
                             });
            break;
        case ObjectiveSorting::ByID:
            std::stable_sort(objectives.begin(), objectives.end(),
                             [](const ObjectiveInstance* a, const ObjectiveInstance* b) {
                                 return a->ObjectiveID() < b->ObjectiveID();
                             });
            break;
        case ObjectiveSorting::ByStartTime:
            // No sorting here: the order in which the runtime returns the objectives is kept.
            break;
    }
    return objectives;
}

UISlot* MenuInventoryBox::SlotAt(int slot) {
    // Takes the slot on screen without the offset, since canvas slots stay put while the contents
    // scroll through them.
    if (slot < 0 || slot >= static_cast<int>(uiSlots.size())) return nullptr;
    return &uiSlots[static_cast<size_t>(slot)];
}

const UISlot* MenuInventoryBox::SlotAt(int slot) const {
    // Shares the bounds test with the overload above, which changes nothing; the result goes back
    // to being const on return.
    return const_cast<MenuInventoryBox*>(this)->SlotAt(slot);
}

// ---- Counts, labels and pictures ----

std::string MenuInventoryBox::GetCount(int slot) const {
    // An empty text stands for no count. The display rules come first, then an event listener may
    // supply its own text, and the plain number is the last resort.
    if (inventoryItemCountDisplay == InventoryItemCountDisplay::Never) return {};
    const Stack instance = GetInstance(slot);
    if (!instance) return {};
    if (inventoryItemCountDisplay == InventoryItemCountDisplay::OnlyIfMultiple &&
        instance->count <= 1) {
        return {};
    }
    // An item that may be carried several times but has a maxCount of 1 or less does not count as
    // stackable here.
    if (inventoryItemCountDisplay == InventoryItemCountDisplay::OnlyIfStackable &&
        (!instance->invItem->canCarryMultiple || instance->invItem->maxCount <= 1)) {
        return {};
    }
    // Listeners are asked after the rules above, so they can replace a count but cannot bring back
    // one that the rules have hidden.
    std::string text = EventManager::Call_OnRequestInventoryCountText(instance.get(), false);
    if (!text.empty()) return text;
    // ItemIsSelected expects an index of the list, whereas GetInstance took a slot, hence the
    // offset here. A selected stack shows its display count instead of its full count.
    const int shown =
        ItemIsSelected(offset + slot) ? instance->GetInventoryDisplayCount() : instance->count;
    // Zero and negative counts are shown as nothing.
    return shown > 0 ? std::to_string(shown) : std::string();
}

bool MenuInventoryBox::ItemIsSelected(int index) const {
    // Takes an index of the cached list and not a slot; callers add the offset themselves.
    if (index < 0 || index >= static_cast<int>(invInstances.size())) return false;
    const Stack& entry = invInstances[static_cast<size_t>(index)];
    if (!InvInstance::IsValid(entry) || entry != Selected()) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    // With drag and drop, being the selected instance is not enough: the entry counts as selected
    // once the drag is under way.
    if (settings && settings->InventoryDragDrop()) {
        const PlayerInput* input = KickStarter::playerInput();
        return input && input->dragState == DragState::Inventory;
    }
    return true;
}

engine::Object* MenuInventoryBox::GetTexture(int index, bool isActive) const {
    // Takes an index of the cached list, like ItemIsSelected. A selected entry follows the
    // selection setting and ignores hovering, because the hover picture is tried only in the other
    // branch.
    if (index < 0 || index >= static_cast<int>(invInstances.size())) return nullptr;
    const Stack& entry = invInstances[static_cast<size_t>(index)];
    if (!InvInstance::IsValid(entry)) return nullptr;
    const SettingsManager* settings = KickStarter::settingsManager();
    engine::Object* picture = nullptr;
    if (ItemIsSelected(index)) {
        const SelectInventoryDisplay display =
            settings ? settings->selectInventoryDisplay : SelectInventoryDisplay::NoChange;
        if (display == SelectInventoryDisplay::ShowSelectedGraphic) {
            picture = entry->SelectedTex();
        } else if (display == SelectInventoryDisplay::ShowHoverGraphic) {
            picture = entry->ActiveTex();
        }
    } else if (isActive && settings && settings->activeWhenHover) {
        picture = entry->ActiveTex();
    }
    // The normal picture stands in when no special one was asked for and also when the item has
    // none.
    return picture ? picture : entry->Tex();
}

bool MenuInventoryBox::HidesSelected(const InvInstance* invInstance) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    // A selection that is a partial transfer stays visible in its slot. A null instance is
    // accepted and gives false.
    return settings && settings->selectInventoryDisplay == SelectInventoryDisplay::HideFromMenu &&
           invInstance && invInstance == Selected().get() && !invInstance->IsPartialTransfer();
}

std::string MenuInventoryBox::ItemLabelIn(const InvInstance& invInstance,
                                          int languageNumber) const {
    // The instance gives its label in the current language; for another language the text has to
    // come from the item it is based on, and it is empty if there is none.
    if (languageNumber == Options::GetLanguage()) return invInstance.ItemLabel();
    return invInstance.invItem ? invInstance.invItem->GetLabel(languageNumber) : std::string();
}

std::string MenuInventoryBox::ItemSlotLabel(int slot, int languageNumber) const {
    const Stack instance = GetInstance(slot);
    // A selection hidden from the menu loses its whole text, the count included.
    if (!instance || HidesSelected(instance.get())) return {};
    std::string count = GetCount(slot);
    // Beside a picture just the count is shown, such as "3". With text the count follows the name,
    // as in "Coin (3)", or the name stands alone if there is no count.
    if (displayType == ConversationDisplayType::IconOnly) return count;
    std::string label = ItemLabelIn(*instance, languageNumber);
    if (!count.empty()) label += " (" + count + ")";
    return label;
}

void MenuInventoryBox::RebuildItemLabels(int languageNumber) {
    // A negative slot count has to be cut to zero before the cast, which would turn it into a huge
    // size.
    labels.resize(static_cast<size_t>(std::max(0, numSlots)));
    for (int s = 0; s < numSlots; ++s) {
        std::string label = ItemSlotLabel(s, languageNumber);
        // Text that has not changed is left alone, so its string is not written anew.
        if (labels[static_cast<size_t>(s)] != label)
            labels[static_cast<size_t>(s)] = std::move(label);
    }
    // Recorded so that PreDisplayItem can notice a change of language since the labels were built.
    labelsLanguage_ = languageNumber;
}

std::string MenuInventoryBox::GetLabel(int slot, int languageNumber) {
    // Documents and objectives answer with the cached text, in the language of the last layout,
    // whatever language is asked for. Items are looked up anew and give the bare name, without the
    // count that the cached slot labels carry.
    if (!ListsItems()) {
        return slot >= 0 && slot < static_cast<int>(labels.size())
                   ? labels[static_cast<size_t>(slot)]
                   : std::string();
    }
    const Stack instance = GetInstance(slot);
    return instance ? ItemLabelIn(*instance, languageNumber) : std::string();
}

// ---- Laying out ----

void MenuInventoryBox::RecalculateSize(MenuSource source) {
    if (ListsDocuments() && Running()) {
        RecalculateDocuments(source);
    } else if (ListsObjectives() && Running()) {
        RecalculateObjectives();
    } else if (ListsItems()) {
        RecalculateItems();
    } else {
        // Without a host there is nothing to count for documents and objectives, so the full
        // authored number of slots is laid out.
        numSlots = std::max(0, maxSlots);
    }
    if (!IsVisible()) HideAllUISlots();
    // The base comes last, once the number of slots and the labels are settled.
    MenuElement::RecalculateSize(source);
}

void MenuInventoryBox::RecalculateDocuments(MenuSource source) {
    const RuntimeDocuments* runtime = KickStarter::runtimeDocuments();
    documentIDs = runtime ? runtime->GetCollectedDocumentIDs(CategoryLimit()) : std::vector<int>();
    // The full number of documents is kept apart from the slot count, because scrolling is
    // measured against it in MaxSlotsForOffset.
    numDocuments = static_cast<int>(documentIDs.size());
    // 25 documents with a maxSlots of 10 give 10 slots; 3 documents give 3. A negative maxSlots
    // counts as 0.
    numSlots = std::min(std::max(0, maxSlots), numDocuments);
    // Has to come after the counting and before the loop, since GetDocument adds the offset to the
    // slot.
    LimitOffset();
    const int language = Options::GetLanguage();
    // Both lists start blank and have the same length, so a document that cannot be found leaves
    // an empty label and no picture, and nothing from the layout before shows through.
    labels.assign(static_cast<size_t>(numSlots), std::string());
    textures.assign(static_cast<size_t>(numSlots), nullptr);
    for (int i = 0; i < numSlots; ++i) {
        const Document* document = GetDocument(i);
        if (!document) continue;
        labels[static_cast<size_t>(i)] = document->GetTitleText(language);
        textures[static_cast<size_t>(i)] = document->texture;
    }
    labelsLanguage_ = language;
    // Under this source Display chooses the colour while drawing, so the canvas slots are left
    // alone.
    if (source == MenuSource::Quelvane || !markAlreadyRead) return;
    // Goes over the canvas slots and not just the filled ones: a slot that showed a read document
    // before may now be empty, and it has to get its own colour back.
    for (int i = 0; i < static_cast<int>(uiSlots.size()); ++i) {
        const Document* document = GetDocument(i);
        UISlot& slot = uiSlots[static_cast<size_t>(i)];
        if (document && runtime && runtime->HasBeenRead(document)) {
            slot.SetColours(alreadyReadFontColour, alreadyReadFontHighlightedColour);
        } else {
            slot.RestoreColour();
        }
    }
}

void MenuInventoryBox::RecalculateObjectives() {
    // The list is fetched once and indexed directly, because GetObjective would fetch and sort it
    // again for each slot.
    const std::vector<ObjectiveInstance*> objectives = GetObjectives();
    numDocuments = static_cast<int>(objectives.size());
    numSlots = std::min(std::max(0, maxSlots), numDocuments);
    // As with documents, the offset must be within bounds before it is used in the loop below.
    LimitOffset();
    const int language = Options::GetLanguage();
    labels.assign(static_cast<size_t>(numSlots), std::string());
    textures.assign(static_cast<size_t>(numSlots), nullptr);
    for (int i = 0; i < numSlots; ++i) {
        const size_t index = static_cast<size_t>(offset + i);
        if (index >= objectives.size()) break;
        const Objective* objective = objectives[index]->Objective();
        if (!objective) continue;
        labels[static_cast<size_t>(i)] = objective->GetTitle(language);
        textures[static_cast<size_t>(i)] = objective->texture;
    }
    labelsLanguage_ = language;
}

void MenuInventoryBox::RecalculateItems() {
    invInstances = GetItemList(true);
    const int listed = static_cast<int>(invInstances.size());
    const int most = std::max(0, maxSlots);
    // A hotspot-based box has as many slots as there are matches, while other boxes keep their
    // empty slots. With 4 entries and a maxSlots of 10 that makes 4 slots against 10.
    numSlots =
        inventoryBoxType == QV_InventoryBoxType::HotspotBased ? std::clamp(listed, 0, most) : most;
    // Slots that are disabled when empty shrink the box to its contents. The whole list fits at
    // this point, so there is nothing to scroll and the offset goes back to 0.
    if (uiHideStyle == UIHideStyle::DisableObject && numSlots > listed) {
        offset = 0;
        numSlots = listed;
    }
    LimitOffset();
    // After the list has been rebuilt a slot may stand for another item, so the picture it
    // remembers is dropped.
    for (UISlot& slot : uiSlots) slot.cacheTexture = nullptr;
    // Comes last because the labels depend on the list, on numSlots and on the final offset.
    RebuildItemLabels(Options::GetLanguage());
}

void MenuInventoryBox::AutoSize() {
    // Pictures keep the authored slot size; texts are measured.
    if (displayType == ConversationDisplayType::IconOnly) return;
    // A fixed sample is passed instead of the current labels, so the text given here does not vary
    // with the contents. Objectives share the sample used for documents.
    MenuElement::AutoSize(ListsItems() ? std::string("Inventory item") : std::string("Document"));
}

int MenuInventoryBox::MaxSlotsForOffset() const {
    if (!ListsItems()) return numDocuments;
    // Includes the nulls from AddExtraNulls, so 13 items padded to 20 can be scrolled to a full
    // second page.
    return static_cast<int>(invInstances.size());
}

bool MenuInventoryBox::CanBeShifted(QV_ShiftInventory shiftType) const {
    const int listed = MaxSlotsForOffset();
    if (listed == 0) return false;
    if (shiftType == QV_ShiftInventory::ShiftPrevious) return offset > 0;
    // Shifting on needs an entry past the current page. With 20 entries and 10 slots this holds at
    // offset 0, where 10 < 20, and fails at offset 10, where 20 < 20 is false.
    return offset + maxSlots < listed;
}

void MenuInventoryBox::Shift(QV_ShiftInventory shiftType, int amount) {
    // Fewer slots than maxSlots means that the whole list is already on show.
    if (numSlots < maxSlots) return;
    MenuElement::Shift(shiftType, amount, MaxSlotsForOffset(), maxSlots);
}

// ---- Showing ----

void MenuInventoryBox::PreDisplay(int slot, int languageNumber, bool isActive) {
    if (ListsItems()) {
        PreDisplayItem(slot, languageNumber, isActive);
    } else {
        PreDisplayDocumentOrObjective(slot);
    }
}

void MenuInventoryBox::PreDisplayDocumentOrObjective(int slot) {
    // This path serves canvas slots; for other menus the drawing is left to Display.
    if (!Running() || !parentMenu || !parentMenu->IsEngineUI()) return;
    LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle);
    UISlot* ui = SlotAt(slot);
    // Both document and objective layouts give labels and textures the same length, so the test of
    // the labels covers the picture read below as well.
    if (!ui || slot >= numSlots || slot >= static_cast<int>(labels.size())) return;
    if (displayType != ConversationDisplayType::TextOnly) {
        ui->SetImage(AsTexture(textures[static_cast<size_t>(slot)].get()));
    }
    if (displayType != ConversationDisplayType::IconOnly)
        ui->SetText(labels[static_cast<size_t>(slot)]);
}

void MenuInventoryBox::PreDisplayItem(int slot, int languageNumber, bool isActive) {
    // Refreshes the cached labels once the current language has changed. This comes before the
    // canvas test because Display reads the same cache. Labels for a language other than the
    // current one do not replace the cache.
    if (languageNumber == Options::GetLanguage() && languageNumber != labelsLanguage_) {
        RebuildItemLabels(languageNumber);
    }
    if (!Running() || !parentMenu || !parentMenu->IsEngineUI()) return;
    LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle, emptySlotTexture.get());
    UISlot* ui = SlotAt(slot);
    if (!ui) return;
    // Points at the text to avoid copying it. The fallback is a member, so it outlives this call
    // and Display can read it too.
    const std::string* label = &otherLanguageLabel_;
    if (languageNumber == labelsLanguage_ && slot < static_cast<int>(labels.size())) {
        label = &labels[static_cast<size_t>(slot)];
    } else {
        otherLanguageLabel_ = ItemSlotLabel(slot, languageNumber);
    }
    const Stack instance = GetInstance(slot);
    // Tested here as well as when the labels are built, because the item may have been selected
    // since then.
    const bool hidden = instance && HidesSelected(instance.get());
    ui->SetText(hidden ? std::string() : *label);
    if (displayType == ConversationDisplayType::TextOnly) return;
    if (!IsVisible() && uiHideStyle != UIHideStyle::DisableObject) return;
    engine::Object* picture = nullptr;
    if (instance && !hidden) {
        // The entry in these boxes is the selection itself or was the last one, so the special
        // picture for selected items is not used and the plain one is shown.
        if (inventoryBoxType == QV_InventoryBoxType::DisplaySelected ||
            inventoryBoxType == QV_InventoryBoxType::DisplayLastSelected) {
            picture = instance->Tex();
        } else {
            picture = GetTexture(offset + slot, isActive);
        }
    }
    ui->SetImage(AsTexture(picture));

    const SettingsManager* settings = KickStarter::settingsManager();
    // While the player cycles through the menu, the event system's selection follows the active
    // item. It is set only if it differs, so the same button is not selected again on each
    // display.
    if (inventoryBoxType == QV_InventoryBoxType::HotspotBased && instance && settings &&
        settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot &&
        IsActiveInCyclingMode(parentMenu, slot) && ui->uiButton) {
        if (engine::EventSystem* events = engine::EventSystem::current()) {
            if (events->currentSelectedGameObject() != ui->uiButton->gameObject()) {
                events->SetSelectedGameObject(ui->uiButton->gameObject());
            }
        }
    }
}

bool MenuInventoryBox::IsActiveInCyclingMode(Menu* menu, int slot) const {
    if (inventoryBoxType != QV_InventoryBoxType::HotspotBased || !menu) return false;
    const Stack instance = GetInstance(slot);
    if (!instance) return false;
    // The menu's hotspot goes before its item, and the item counts only with multiple
    // interactions. The active choice is compared by item ID, so two stacks of the same item are
    // both active. A negative ID means that nothing is chosen.
    int activeID = -1;
    if (Hotspot* hotspot = menu->forHotspot.get()) {
        activeID = hotspot->GetActiveInvButtonID();
    } else if (MultipleInventoryInteractions(KickStarter::settingsManager()) &&
               InvInstance::IsValid(menu->forInvInstance)) {
        activeID = menu->forInvInstance->GetActiveInvButtonID();
    }
    return activeID >= 0 && activeID == instance->itemID;
}

void MenuInventoryBox::Display(const engine::GUIStyle& textStyle, int slot, float zoom,
                               bool isActive) {
    if (!ListsItems()) {
        MenuElement::Display(textStyle, slot, zoom, isActive);
        // The base has already drawn the slot itself by now, so a slot without a label still gets
        // its background. The pictures have as many entries as the labels and need no test of
        // their own.
        if (slot < 0 || slot >= static_cast<int>(labels.size())) return;
        const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
        if (displayType != ConversationDisplayType::TextOnly) {
            if (const engine::Texture* picture =
                    AsTexture(textures[static_cast<size_t>(slot)].get())) {
                engine::GUI::DrawTexture(r, picture, engine::ScaleMode::StretchToFill);
            }
        }
        if (displayType == ConversationDisplayType::IconOnly) return;
        // Changed on a copy, so the colour for a read document does not carry over to other slots.
        engine::GUIStyle style = textStyle;
        const RuntimeDocuments* documents = KickStarter::runtimeDocuments();
        const Document* document = ListsDocuments() ? GetDocument(slot) : nullptr;
        if (markAlreadyRead && document && documents && documents->HasBeenRead(document)) {
            style.normal.textColor =
                isActive ? alreadyReadFontHighlightedColour : alreadyReadFontColour;
        }
        DrawSlotText(r, labels[static_cast<size_t>(slot)], style, anchor, zoom, textEffects,
                     effectColour, outlineSize);
        return;
    }
    DisplayItem(textStyle, slot, zoom, isActive);
}

void MenuInventoryBox::DisplayItem(const engine::GUIStyle& textStyle, int slot, float zoom,
                                   bool isActive) {
    const Stack instance = GetInstance(slot);
    // The base is drawn for empty slots too, but an empty slot looks active only with
    // highlightEmptySlots.
    MenuElement::Display(textStyle, slot, zoom, isActive && (instance || highlightEmptySlots));
    if (!instance) return;
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    if (displayType != ConversationDisplayType::TextOnly && !HidesSelected(instance.get())) {
        RuntimeInventory* inventory = KickStarter::runtimeInventory();
        // The highlighted instance is drawn by the inventory in place of the normal picture.
        if (inventory && instance == inventory->highlightInstance) {
            inventory->DrawHighlighted(r);
        } else if (const engine::Texture* picture =
                       AsTexture(GetTexture(offset + slot, isActive))) {
            engine::GUI::DrawTexture(r, picture, engine::ScaleMode::ScaleToFit);
        }
    }
    // A negative slot cannot get this far, because it has no instance. Past the cached labels the
    // text left by the last PreDisplayItem is used, so that call has to come before this one.
    const std::string& label = slot < static_cast<int>(labels.size())
                                   ? labels[static_cast<size_t>(slot)]
                                   : otherLanguageLabel_;
    if (label.empty()) return;
    // A count beside a picture sits in the slot's corner; a text fills the slot.
    const engine::TextAnchor where =
        displayType == ConversationDisplayType::IconOnly ? engine::TextAnchor::LowerRight : anchor;
    DrawSlotText(r, label, textStyle, where, zoom, textEffects, effectColour, outlineSize);
}

// ---- Hotspot labels and hovering ----

std::string MenuInventoryBox::GetHotspotLabelOverride(int slot, int languageNumber) {
    // A canvas slot can decline to override the hotspot label; an empty result leaves that label
    // alone.
    if (const UISlot* ui = SlotAt(slot);
        ui && parentMenu && parentMenu->IsEngineUI() && !ui->CanOverrideHotspotLabel()) {
        return {};
    }
    if (!ListsItems()) {
        if (slot < 0 || slot >= static_cast<int>(labels.size())) return {};
        // A slot that shows just a picture offers its title here. One that shows text already has
        // the title on screen and offers it only if the box asks for that.
        return displayType == ConversationDisplayType::IconOnly || updateHotspotLabelWhenHover
                   ? labels[static_cast<size_t>(slot)]
                   : std::string();
    }
    const Stack instance = GetInstance(slot);
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!instance || !settings) return {};
    const std::string label = ItemLabelIn(*instance, languageNumber);
    const QV_InteractionMethod method = settings->interactionMethod;
    if (inventoryBoxType == QV_InventoryBoxType::HotspotBased) {
        // In the cycling methods the box adds no label of its own; the menu that is clicked needs
        // one.
        if (method == QV_InteractionMethod::ChooseHotspotThenInteraction &&
            settings->SelectInteractionMethod() != SelectInteractions::ClickingMenu) {
            return {};
        }
        return HotspotBasedLabelOverride(*instance, languageNumber);
    }
    // Interaction menus never limit this here: the slot's own item names itself.
    const CursorManager* cursor = KickStarter::cursorManager();
    const bool selectedValid = InvInstance::IsValid(Selected());
    // With an item selected, the label describes using it on the slot's item. This comes before
    // the prefixes below, which apply when nothing is selected.
    if (selectedValid && ChangesHotspotLabel(cursor)) {
        return SelectedItemLabelOverride(*instance, label, languageNumber);
    }
    const bool choose = method == QV_InteractionMethod::ChooseInteractionThenHotspot ||
                        method == QV_InteractionMethod::ChooseHotspotThenInteraction;
    if (selectedValid || !choose) return HidesSelected(instance.get()) ? std::string() : label;
    if (!cursor || !cursor->addHotspotPrefix) return label;
    // Here the verb belongs to the item's own active interaction. In the remaining case it comes
    // from the cursor the player has chosen.
    if (method == QV_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->SelectInteractionMethod() != SelectInteractions::ClickingMenu &&
        MultipleInventoryInteractions(settings)) {
        return QuelGame::CombineLanguageString(instance->GetLabelPrefix(languageNumber, -1), label,
                                               languageNumber, true);
    }
    const PlayerCursor* playerCursor = KickStarter::playerCursor();
    const int cursorID = playerCursor ? playerCursor->GetSelectedCursorID() : -1;
    // Without a chosen cursor there is no verb to put in front, so the name stands alone.
    if (cursorID < 0) return label;
    return QuelGame::CombineLanguageString(
        KickStarter::cursorManager()->GetLabelFromID(cursorID, languageNumber), label,
        languageNumber, true);
}

std::string MenuInventoryBox::SelectedItemLabelOverride(const InvInstance& slotInstance,
                                                        const std::string& label,
                                                        int languageNumber) const {
    // The selection must be valid, which the caller has tested; it is used here without a further
    // test.
    const std::shared_ptr<InvInstance>& selected = Selected();
    // Over the selected item itself the name is shown alone, so the label does not speak of using
    // an item on itself.
    if (&slotInstance == selected.get()) return label;
    const std::string prefix = selected->GetHotspotPrefixLabel(languageNumber, true);
    // The name is lowered because it follows the prefix: "Lamp" is joined to "Use key on" as
    // "lamp". With an empty prefix it begins the text and keeps its capital.
    const std::string shown =
        slotInstance.invItem->canBeLowerCase && !prefix.empty() ? Lowered(label) : label;
    return QuelGame::CombineLanguageString(prefix, shown, languageNumber, true);
}

std::string MenuInventoryBox::HotspotBasedLabelOverride(const InvInstance& slotInstance,
                                                        int languageNumber) const {
    const CursorManager* cursor = KickStarter::cursorManager();
    const Stack forItem = parentMenu ? parentMenu->forInvInstance : nullptr;
    const bool itemValid = InvInstance::IsValid(forItem);
    // Without prefixes just the menu's item is named; for a hotspot the result is empty.
    if (!cursor || !cursor->addHotspotPrefix) {
        return itemValid ? ItemLabelIn(*forItem, languageNumber) : std::string();
    }
    // The slot's item is the one applied; the menu's target is what it is applied to.
    const std::string prefix = slotInstance.GetHotspotPrefixLabel(languageNumber, true);
    // An item as the target goes before a hotspot. In both cases the target's name is lowered only
    // when a prefix precedes it and the target permits it.
    if (itemValid) {
        std::string object = ItemLabelIn(*forItem, languageNumber);
        if (forItem->invItem->canBeLowerCase && !prefix.empty()) object = Lowered(object);
        return QuelGame::CombineLanguageString(prefix, object, languageNumber, true);
    }
    if (const Hotspot* hotspot = parentMenu ? parentMenu->forHotspot.get() : nullptr) {
        std::string object = hotspot->GetName(languageNumber);
        if (hotspot->canBeLowerCase && !prefix.empty()) object = Lowered(object);
        return QuelGame::CombineLanguageString(prefix, object, languageNumber, true);
    }
    return {};
}

void MenuInventoryBox::OnSlotHover(Menu* menu, int slot) {
    const StateHandler* handler = KickStarter::stateHandler();
    const SettingsManager* settings = KickStarter::settingsManager();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    PlayerMenus* menus = KickStarter::playerMenus();
    if (!menu || !handler || !settings || !inventory || !menus) return;
    // Conversations count only if the settings allow inventory use or gameplay during them;
    // otherwise hovering changes nothing.
    const bool allowed = handler->IsInGameplay() || handler->IsPaused() ||
                         (handler->gameState() == GameState::DialogOptions &&
                          (settings->allowInventoryInteractionsDuringConversations ||
                           settings->allowGameplayDuringConversations));
    if (!allowed) return;
    // With single interactions and nothing selected, a cursor chosen earlier would have no meaning
    // for the item under the pointer, so it is reset.
    if (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
        !MultipleInventoryInteractions(settings) &&
        !InvInstance::IsValid(inventory->selectedInstance)) {
        if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->ResetSelectedCursor();
    }
    // A hotspot-based box reports the hovered entry to the match data of the menu's target and
    // stops. The hovered inventory item and the active box stay as they were, since this menu is
    // about another target.
    if (inventoryBoxType == QV_InventoryBoxType::HotspotBased) {
        if (menu->ignoreMouseClicks) return;
        MatchingInvInteractionData* data = nullptr;
        if (InvInstance::IsValid(menu->forInvInstance)) {
            data = menu->forInvInstance->GetMatchingInvInteractionData(false);
        } else if (Hotspot* hotspot = menu->forHotspot.get()) {
            data = &hotspot->GetMatchingInvInteractionData(false);
        }
        // The match data is indexed like the full list, so the offset is added to the slot.
        if (data) data->SetSelectItemMode(slot + offset);
        return;
    }
    // Noted before the test below, so it holds even when an interaction menu blocks the hover.
    menus->foundMouseOverInventory = true;
    const bool blocked = menus->IsMouseOverInteractionMenu() ||
                         (menus->interactionMenuIsOn &&
                          settings->SelectInteractionMethod() == SelectInteractions::ClickingMenu &&
                          settings->CanClickOffInteractionMenu());
    if (blocked) return;
    inventory->SetHoverItem(GetInstance(slot), this);
    // Runs when the pointer has reached another instance than the one remembered before, not on
    // repeated calls over the same one. SetHoverItem has to come first, because hoverInstance is
    // read here.
    if (inventory->hoverInstance != menus->oldHoverInstance &&
        InvInstance::IsValid(inventory->hoverInstance)) {
        inventory->hoverInstance->RestoreInteraction();
    }
    menus->activeInventoryBox = this;
    // An inventory box and a crafting element are not active together, so one gives way to the
    // other.
    menus->activeCrafting = nullptr;
    menus->activeInventoryBoxMenu = menu;
    if (menus->interactionMenuIsOn) menus->SetInteractionMenus(false, nullptr, nullptr);
}

void MenuInventoryBox::OfferHotspotLabel(HotspotLabelData& data, Menu* menu, int slot,
                                         const std::string& label) {
    if (inventoryBoxType == QV_InventoryBoxType::HotspotBased && menu) {
        // The label of such a box speaks about the menu's target, so it is offered for the hotspot
        // or the item the menu belongs to and not for the item in the slot.
        if (Hotspot* hotspot = menu->forHotspot.get()) {
            data.SetData(this, slot, hotspot, label);
        } else {
            data.SetData(this, slot, menu->forInvInstance, label);
        }
        return;
    }
    if (ListsItems()) {
        data.SetData(this, slot, GetInstance(slot), label);
        return;
    }
    data.SetData(this, slot, label);
}

void MenuInventoryBox::MatchInteractions(Hotspot* /*hotspot*/, bool /*includeInventory*/) {
    if (inventoryBoxType != QV_InventoryBoxType::HotspotBased) return;
    // The arguments are not needed, because RawItemList reads the target from parentMenu. The menu
    // must therefore have its hotspot set before this call.
    RecalculateItems();
    AutoSetVisibility();
}

void MenuInventoryBox::MatchInteractions(const std::shared_ptr<InvInstance>& /*item*/,
                                         bool /*includeInventory*/) {
    if (inventoryBoxType != QV_InventoryBoxType::HotspotBased) return;
    // As in the overload for hotspots, the target is read from parentMenu, and visibility follows
    // once the list is up to date.
    RecalculateItems();
    AutoSetVisibility();
}

engine::AudioClip* MenuInventoryBox::GetHoverSound(int slot) {
    if (hoverSoundOverEmptySlots) return hoverSound.get();
    // Items are filled by having a valid instance. For documents and objectives the slot count
    // already equals the filled slots.
    const bool filled = ListsItems() ? GetInstance(slot) != nullptr : slot >= 0 && slot < numSlots;
    return filled ? hoverSound.get() : nullptr;
}

// ---- Canvas slots ----

void MenuInventoryBox::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    // Events from an earlier load are removed first, so loading again does not add a second set to
    // the buttons.
    ClearUIEvents();
    const SettingsManager* settings = KickStarter::settingsManager();
    for (size_t i = 0; i < uiSlots.size(); ++i) {
        UISlot& slot = uiSlots[i];
        slot.LinkUIElements(canvas, linkUIGraphic,
                            ListsDocuments() ? nullptr : emptySlotTexture.get());
        if (!slot.uiButton) continue;
        // With single interactions these two kinds react to a completed click whatever was
        // authored. The change is made to the box itself and must precede CreateUIEvent, which is
        // given the value.
        if ((inventoryBoxType == QV_InventoryBoxType::Default ||
             inventoryBoxType == QV_InventoryBoxType::CustomScript) &&
            !MultipleInventoryInteractions(settings)) {
            uiPointerState = UIPointerState::PointerClick;
        }
        if (!addEventListeners) continue;
        // The event is bound to the slot number; the offset is added when the click is handled, so
        // scrolling needs no new events.
        CreateUIEvent(slot.uiButton.get(), menu, static_cast<int>(i), uiPointerState);
        CreateHoverSoundHandler(slot.uiButton.get(), menu, static_cast<int>(i));
    }
}

engine::GameObject* MenuInventoryBox::GetObjectToSelect(int slot) {
    return UISlotObject(uiSlots, slot);
}

engine::RectTransform* MenuInventoryBox::GetRectTransform(int slot) {
    return UISlotRect(uiSlots, slot);
}

bool MenuInventoryBox::IsSelectedByEventSystem(int slot) const {
    return UISlotSelected(uiSlots, slot);
}

bool MenuInventoryBox::IsSelectableInteractable(int slot) const {
    return UISlotInteractable(uiSlots, slot);
}

bool MenuInventoryBox::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    return UISlotsReference(uiSlots, gameObject, id);
}

int MenuInventoryBox::GetSlotIndex(const engine::GameObject* gameObject) const {
    return UISlotIndex(uiSlots, gameObject);
}

void MenuInventoryBox::HideAllUISlots() {
    // A limit of zero slots leaves none to show; uiHideStyle decides how they are hidden.
    LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
}

void MenuInventoryBox::SetUIInteractableState(bool state) {
    SetUISlotsInteractableState(uiSlots, state);
}

// ---- Clicks ----

void MenuInventoryBox::ProcessClickUI(Menu* menu, int slot, MouseState mouseState) {
    const PlayerInput* input = KickStarter::playerInput();
    // A click on a slot that arrives while an inventory drag is being prepared is dropped, so the
    // same press does not also act as a click.
    if (input && input->dragState == DragState::PreInventory &&
        uiPointerState == UIPointerState::PointerClick) {
        return;
    }
    MenuElement::ProcessClickUI(menu, slot, mouseState);
}

bool MenuInventoryBox::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!menu || (handler && handler->gameState() == GameState::Cutscene)) return false;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (inventory && mouseState == MouseState::SingleClick) {
        // Recorded before the click is handled, so it is up to date for whatever the click sets
        // off. An empty slot records null.
        inventory->lastClickedInstance = GetInstance(slot);
    }
    // Documents, objectives and script boxes leave this as it is, so their clicks count as handled
    // even on an empty slot.
    bool handled = true;
    switch (inventoryBoxType) {
        case QV_InventoryBoxType::CollectedDocuments:
            if (autoOpenDocument) {
                if (RuntimeDocuments* documents = KickStarter::runtimeDocuments()) {
                    if (Document* document = GetDocument(slot)) documents->OpenDocument(document);
                }
            }
            // Runs whether or not a document was opened, and also when autoOpenDocument is off.
            if (actionListOnClick) actionListOnClick->Interact();
            break;
        case QV_InventoryBoxType::Objectives:
        case QV_InventoryBoxType::SubObjectives:
            if (autoOpenDocument) {
                RuntimeObjectives* objectives = KickStarter::runtimeObjectives();
                if (ObjectiveInstance* objective = GetObjective(slot); objective && objectives) {
                    // For objectives autoOpenDocument means selecting the one that was clicked. A
                    // box of sub-objectives without an override follows that selection.
                    objectives->SelectObjective(objective->ObjectiveID());
                }
            }
            if (actionListOnClick) actionListOnClick->Interact();
            break;
        case QV_InventoryBoxType::CustomScript:
            MenuSystem::OnElementClick(menu, this, slot, static_cast<int>(mouseState));
            break;
        case QV_InventoryBoxType::HotspotBased:
            handled =
                inventory && inventory->ProcessInventoryBoxClick(menu, this, slot, mouseState);
            // The menus close after the click has been dealt with, since the click still needs the
            // menu and its target.
            if (handled && handler && handler->IsInGameplay() && settings &&
                settings->alwaysCloseInteractionMenus) {
                if (PlayerMenus* menus = KickStarter::playerMenus()) menus->CloseInteractionMenus();
            }
            break;
        default: {
            if (settings && settings->InventoryDragDrop() && menu->IsEngineUI()) {
                const UISlot* ui = SlotAt(slot);
                // A disabled button refuses the click here, before the sound and the click event
                // below.
                if (ui && ui->uiButton && !ui->uiButton->IsInteractable()) return false;
            }
            handled =
                inventory && inventory->ProcessInventoryBoxClick(menu, this, slot, mouseState);
            break;
        }
    }
    const PlayerInput* input = KickStarter::playerInput();
    // Read after the click, which may itself have selected an item and begun a drag. While it is
    // open whether this becomes a drag, no click sound is played.
    const bool pendingDrag =
        input && input->dragState == DragState::PreInventory && InvInstance::IsValid(Selected());
    if (handled && !pendingDrag) {
        if (SceneSettings* scene = KickStarter::sceneSettings()) {
            scene->PlayDefaultSound(clickSound.get(), false, false);
        }
    }
    // Listeners hear of the click even if it was not handled; the early returns above skip this.
    EventManager::Call_OnMenuElementClick(menu, this, slot, static_cast<int>(mouseState));
    return handled;
}

void MenuInventoryBox::ClickInvItemToInteract(const Stack& invInstance) {
    if (!InvInstance::IsValid(invInstance)) return;
    // An ID other than -1 names another item to combine with. A new instance with that ID and a
    // count of 1 stands for it, so no stack of the player's has to be looked up. With -1 the item
    // is used with the active use icon instead.
    const int invID = invInstance->GetActiveInvButtonID();
    if (invID != -1) {
        invInstance->Combine(std::make_shared<InvInstance>(invID, 1), false);
        return;
    }
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    invInstance->Use(interaction ? interaction->GetActiveUseButtonIconID() : -1);
}

bool MenuInventoryBox::ClickWithMultipleInventoryInteractions(MouseState mouseState, int slot,
                                                              bool& handled) {
    // The return value tells whether the click is settled, and handled carries the outcome. True
    // with handled false means the click is refused and the usual rules must not run.
    // HandleDefaultClick has already checked that the settings and the inventory exist.
    const SettingsManager* settings = KickStarter::settingsManager();
    PlayerMenus* menus = KickStarter::playerMenus();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (menus && menus->interactionMenuIsOn) {
        // The menus are closed before the interaction runs, so this call cannot close one that the
        // interaction opens.
        menus->CloseInteractionMenus();
        ClickInvItemToInteract(GetInstance(slot));
        handled = true;
        return true;
    }
    if (settings->SelectInteractionMethod() !=
        SelectInteractions::CyclingCursorAndClickingHotspot) {
        return false;
    }
    const bool selectedValid = InvInstance::IsValid(inventory->selectedInstance);
    const bool single = mouseState == MouseState::SingleClick;
    // The automatic cycling is prepared before the interaction below takes place.
    if (single && settings->autoCycleWhenInteract &&
        (!selectedValid || settings->cycleInventoryCursors)) {
        if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
            interaction->PreAutoCycle();
        }
    }
    if (mouseState != MouseState::RightClick) {
        // With cycling cursors the item's active choice already says what to do, and without a
        // selection there is nothing to apply, so in both cases the clicked item carries out its
        // own interaction.
        if (settings->cycleInventoryCursors || !selectedValid) {
            if (menus) menus->CloseInteractionMenus();
            ClickInvItemToInteract(GetInstance(slot));
            handled = true;
            return true;
        }
        if (single && settings->autoCycleWhenInteract) {
            // An item is selected and cursors do not cycle: the click just restores the hovered
            // item's interaction and is refused if nothing valid is hovered.
            handled = InvInstance::IsValid(inventory->hoverInstance);
            if (handled) inventory->hoverInstance->RestoreInteraction();
            return true;
        }
    }
    // Clicks that reach this with cycling cursors are right clicks, since the branch above has
    // returned for the others. They are settled as not handled.
    if (mouseState == MouseState::RightClick || settings->cycleInventoryCursors) {
        handled = false;
        return true;
    }
    // What remains is a click with an item selected and no cycling to do; HandleDefaultClick
    // carries on with it.
    return false;
}

bool MenuInventoryBox::MoveSelectedIntoPlayerInventory(const Stack& selected, int index) {
    InvCollection* player = PlayerCollection();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!player || !inventory) return false;
    // An item that this box would filter out again is not accepted, or it would vanish from view
    // when dropped.
    if (limitToCategory && !categoryIDs.empty()) {
        InventoryManager* manager = KickStarter::inventoryManager();
        const int bin = selected->invItem->binID;
        if (!Contains(categoryIDs, bin) || (manager && !manager->IsInItemsCategory(bin))) {
            return false;
        }
        int removed = 0;
        // The filtered list is thrown away; the call is made for the count. If the full list has
        // the categories A, B, A and A is wanted, a click on filtered entry 1 counts one removal,
        // and the item goes to index 2 of the collection.
        LimitByCategory(GetItemList(false), index, &removed);
        index += removed;
    }
    // The copy keeps the instance the same and alive through the two calls below, even if the
    // argument refers to the selection itself.
    const Stack moving = selected;
    player->Insert(moving, index, OccupiedSlotBehaviour::ShiftItems, true);
    inventory->SetNull();
    return true;
}

bool MenuInventoryBox::HandleDefaultClick(MouseState mouseState, int slot) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const SettingsManager* settings = KickStarter::settingsManager();
    InvCollection* player = PlayerCollection();
    if (!inventory || !settings || !player) return false;
    // A copy, because the steps below may change the selection while the rules still need the item
    // that was selected at the click.
    const Stack selected = inventory->selectedInstance;
    const int index = offset + slot;
    // A slot past the end is kept apart from an empty slot inside the list: both give a null
    // entry, but several rules below accept the second and refuse the first.
    const bool beyondList = index < 0 || index >= static_cast<int>(invInstances.size());
    const Stack entry = beyondList ? nullptr : invInstances[static_cast<size_t>(index)];

    if (MultipleInventoryInteractions(settings)) {
        bool handled = false;
        if (ClickWithMultipleInventoryInteractions(mouseState, slot, handled)) return handled;
    }
    const StateHandler* handler = KickStarter::stateHandler();
    if (handler && handler->gameState() == GameState::DialogOptions &&
        !settings->allowInventoryInteractionsDuringConversations &&
        !settings->allowGameplayDuringConversations) {
        return false;
    }
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->CloseInteractionMenus();
    inventory->HighlightItemOffInstant();

    const bool selectedValid = InvInstance::IsValid(selected);
    if (inventoryBoxType == QV_InventoryBoxType::Default) {
        if (selectedValid) {
            Container* source = selected->GetSourceContainer();
            // An item selected out of a container may enter the player's inventory only if the
            // inventory permits the transfer.
            if (source && !inventory->CanTransferContainerItemsToInventory(source, selected)) {
                return false;
            }
        }
        const bool fromOther = selectedValid && selected->GetSource() != player;
        // Reached for an empty spot or for an item from another collection. A foreign item is
        // moved in even onto a filled slot. The player's own item is moved if reordering is
        // allowed and otherwise put down. Without a selection an empty spot does nothing.
        if (beyondList || !InvInstance::IsValid(entry) || fromOther) {
            if (selectedValid && (fromOther || settings->canReorderItems)) {
                return MoveSelectedIntoPlayerInventory(selected, index);
            }
            if (selectedValid) {
                inventory->SetNull();
                return true;
            }
            return false;
        }
    }
    // A selection may act on an entry only within its own collection. For a container box the
    // refusal matters: ClickContainer takes false as the sign to put the selection into the
    // container.
    if (selectedValid) {
        if (inventoryBoxType == QV_InventoryBoxType::Container) {
            Container* box = overrideContainer.get();
            if (!box) {
                const PlayerInput* input = KickStarter::playerInput();
                box = input ? input->activeContainer.get() : nullptr;
            }
            if (!box || selected->GetSourceContainer() != box) return false;
        } else if (selected->GetSource() != player) {
            return false;
        }
    }
    return DefaultClickByMethod(mouseState, entry, beyondList, index);
}

bool MenuInventoryBox::DefaultClickByMethod(MouseState mouseState, const Stack& entry,
                                            bool beyondList, int index) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // The settings' method counts only with multiple interactions; with single ones the
    // context-sensitive rules apply whatever the method says.
    const QV_InteractionMethod method = MultipleInventoryInteractions(settings)
                                            ? settings->interactionMethod
                                            : QV_InteractionMethod::ContextSensitive;
    switch (method) {
        case QV_InteractionMethod::CustomScript:
            return true;
        case QV_InteractionMethod::ContextSensitive:
            return ClickContextSensitive(mouseState, entry, beyondList, index);
        case QV_InteractionMethod::ChooseHotspotThenInteraction:
            return ClickHotspotThenInteraction(mouseState, entry, beyondList);
        case QV_InteractionMethod::ChooseInteractionThenHotspot:
            return ClickInteractionThenHotspot(mouseState, entry, beyondList);
    }
    return false;
}

bool MenuInventoryBox::ClickContextSensitive(MouseState mouseState, const Stack& entry,
                                             bool beyondList, int index) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const SettingsManager* settings = KickStarter::settingsManager();
    const CursorManager* cursors = KickStarter::cursorManager();
    PlayerCursor* cursor = KickStarter::playerCursor();
    const Stack selected = inventory->selectedInstance;
    const bool selectedValid = InvInstance::IsValid(selected);
    const bool entryValid = InvInstance::IsValid(entry);
    const bool right = mouseState == MouseState::RightClick;
    const bool rightCycles =
        cursors && cursors->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes;
    // A right click takes back a selection: one unit when it lands on the selected item in
    // stacking mode, otherwise the whole selection.
    if (right && selectedValid) {
        if (!AllowSelection()) return false;
        if (entry != selected) {
            inventory->SetNull();
        } else if (selected->ItemStackingMode() == ItemStackingMode::Stack) {
            selected->RemoveStack();
        } else {
            inventory->SetNull();
        }
        return true;
    }
    if (right) {
        // When right clicks switch the cursor mode they are not also used to examine an item.
        if (beyondList || rightCycles || !AllowInteractions()) return false;
        if (entryValid) entry->Examine();
        return true;
    }
    if (mouseState != MouseState::SingleClick || beyondList) return false;
    if (selectedValid) {
        // Combining goes first. The rules below it, for putting the item down or joining stacks,
        // are for boxes that prevent interactions.
        if (AllowInteractions()) {
            if (entryValid) selected->Combine(entry, false);
            return true;
        }
        if (!AllowSelection()) return false;
        if (entry == selected) {
            // Selecting the item that is already selected puts it down.
            inventory->SelectItem(entry, SelectItemMode::Use);
            return true;
        }
        if (settings->canReorderItems && entryValid && entry->itemID == selected->itemID) {
            // The player's collection was checked by HandleDefaultClick. FailTransfer is asked for
            // because the target slot holds the same item and nothing else should be shifted, and
            // the copy keeps the instance through SetNull.
            const Stack moving = selected;
            PlayerCollection()->Insert(moving, index, OccupiedSlotBehaviour::FailTransfer, true);
            inventory->SetNull();
            return true;
        }
        return false;
    }
    if (!AllowInteractions()) {
        if (!AllowSelection()) return false;
        inventory->SelectItem(entry, SelectItemMode::Use);
        return true;
    }
    // With right clicks switching modes, a left click examines while the examine mode is on and
    // uses the item otherwise.
    if (rightCycles && cursor && cursor->ContextCycleExamine()) {
        if (entryValid) entry->Examine();
        return true;
    }
    if (entryValid) entry->Use(AllowSelection());
    return true;
}

bool MenuInventoryBox::ClickHotspotThenInteraction(MouseState mouseState, const Stack& entry,
                                                   bool beyondList) {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const SettingsManager* settings = KickStarter::settingsManager();
    const Stack selected = inventory->selectedInstance;
    const bool selectedValid = InvInstance::IsValid(selected);
    // Right clicks put the selection down and left clicks apply it; with an item selected, other
    // mouse states are refused further below.
    if (selectedValid && mouseState == MouseState::RightClick) {
        if (!AllowSelection()) return false;
        inventory->SetNull();
        return true;
    }
    if (selectedValid && mouseState == MouseState::SingleClick) {
        if (beyondList) return false;
        if (AllowInteractions()) {
            if (InvInstance::IsValid(entry)) selected->Combine(entry, false);
            return true;
        }
        if (entry == selected && AllowSelection()) {
            inventory->SetNull();
            return true;
        }
        return false;
    }
    // Beyond this point nothing is selected. The mouse state is not tested again, so a right click
    // also goes through the rules below.
    if (selectedValid || beyondList) return false;
    if (!AllowInteractions()) {
        if (!AllowSelection()) return false;
        inventory->SelectItem(entry, SelectItemMode::Use);
        return true;
    }
    // With a drag threshold the press selects the item so that it can be dragged, and the
    // interaction menu is not opened here.
    if (settings->InventoryDragDrop() && settings->dragThreshold > 0.0f &&
        settings->inventoryDropLookNoDrag && AllowSelection()) {
        inventory->SelectItem(entry, SelectItemMode::Use);
        return true;
    }
    if (InvInstance::IsValid(entry)) inventory->ShowInteractions(entry);
    return true;
}

bool MenuInventoryBox::ClickInteractionThenHotspot(MouseState mouseState, const Stack& entry,
                                                   bool beyondList) {
    if (mouseState != MouseState::SingleClick || beyondList) return false;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const SettingsManager* settings = KickStarter::settingsManager();
    PlayerCursor* cursor = KickStarter::playerCursor();
    const Stack selected = inventory->selectedInstance;
    const int selectedCursor = cursor ? cursor->GetSelectedCursor() : -1;
    // -1 is also the value when there is no player cursor. The click then selects the item, unless
    // the settings want unhandled clicks to run interactions.
    if (selectedCursor == -1 && !settings->selectInvWithUnhandled) {
        if (!AllowSelection()) return false;
        inventory->SelectItem(entry, SelectItemMode::Use);
        return true;
    }
    // -2 counts only together with a valid selection; without one the click goes on to the rules
    // below.
    if (selectedCursor == -2 && InvInstance::IsValid(selected)) {
        if (entry == selected) {
            if (!AllowSelection()) return false;
            inventory->SelectItem(entry, SelectItemMode::Use);
            return true;
        }
        if (!AllowInteractions()) return false;
        if (InvInstance::IsValid(entry)) selected->Combine(entry, false);
        return true;
    }
    if (!AllowInteractions()) {
        if (!AllowSelection()) return false;
        inventory->SelectItem(entry, SelectItemMode::Use);
        return true;
    }
    const int cursorID = cursor ? cursor->GetSelectedCursorID() : -1;
    // No usable cursor, so the click is refused rather than run with an invalid ID.
    if (cursorID < 0) return false;
    if (InvInstance::IsValid(entry)) entry->Use(cursorID);
    return true;
}

bool MenuInventoryBox::ClickContainer(MouseState mouseState, int slot) {
    // Looks at the override and then at the active container. The container kept for a closing
    // menu is not tried, so a box that merely shows it on the way out takes no clicks.
    Container* container = overrideContainer.get();
    if (!container) {
        const PlayerInput* input = KickStarter::playerInput();
        container = input ? input->activeContainer.get() : nullptr;
    }
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!container || !container->invCollection || !inventory) return false;
    InvCollection& collection = *container->invCollection;
    // Read straight from the collection, not from the cached list, so the click meets the current
    // contents. The indexes agree because a container box is not limited by category.
    const Stack clicked = collection.GetInstanceAtIndex(offset + slot);
    const bool clickedValid = InvInstance::IsValid(clicked);
    const Stack selected = inventory->selectedInstance;
    const bool selectedValid = InvInstance::IsValid(selected);

    if (mouseState == MouseState::RightClick) {
        // A right click on an item interacts with it if that is allowed; elsewhere it reduces or
        // drops the selection.
        if (clickedValid && AllowInteractions())
            return HandleDefaultClick(MouseState::RightClick, slot);
        if (!selectedValid) return false;
        if (selected == clicked && selected->ItemStackingMode() == ItemStackingMode::Stack) {
            selected->RemoveStack();
        } else {
            inventory->SetNull();
        }
        return true;
    }
    if (mouseState != MouseState::SingleClick) return false;
    if (selectedValid) {
        // A further click on the selected stack takes one more unit of it.
        if (selected == clicked && selected->CanStack()) {
            selected->AddStack();
            return true;
        }
        // Interacting with the clicked item is tried first. If HandleDefaultClick refuses, for
        // instance because the selection comes from elsewhere, the selection is put into the
        // container below.
        if (clickedValid && AllowInteractions() &&
            HandleDefaultClick(MouseState::SingleClick, slot)) {
            return true;
        }
        // The selection is cleared before the insertion; the local copy keeps the item alive in
        // between.
        inventory->SetNull();
        int index = offset + slot;
        // The box may show more slots than the collection has: with a collection limit of 8, index
        // 9 becomes -1. A limit below 1 is not applied.
        if (collection.maxSlots >= 1 && index >= collection.maxSlots) index = -1;
        collection.Insert(selected, index,
                          container->swapIfFull ? OccupiedSlotBehaviour::SwapItems
                                                : OccupiedSlotBehaviour::ShiftItems,
                          true);
        return true;
    }
    if (!clickedValid) return false;
    switch (containerSelectMode) {
        case ContainerSelectMode::MoveToInventory:
        case ContainerSelectMode::MoveToInventoryAndSelect:
            TakeFromContainer(clicked);
            return true;
        case ContainerSelectMode::SelectItemOnly:
            // The usual rules take over when interactions are allowed, so the item may be used
            // instead of merely selected.
            if (AllowInteractions()) return HandleDefaultClick(MouseState::SingleClick, slot);
            inventory->SelectItem(clicked, SelectItemMode::Use);
            return true;
        case ContainerSelectMode::CustomScript:
            return true;
    }
    return false;
}

void MenuInventoryBox::TakeFromContainer(const Stack& clicked) {
    InvCollection* player = PlayerCollection();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!player || !inventory) return;
    // In the other stacking modes each pass hands over a single unit, which is set by
    // TransferCount below.
    const bool oneAtATime = clicked->ItemStackingMode() != ItemStackingMode::All;
    const bool select = containerSelectMode == ContainerSelectMode::MoveToInventoryAndSelect;
    // Each pass moves what the player's inventory accepts; it ends once nothing moved, so a
    // refusing inventory cannot hold it here.
    while (InvInstance::IsValid(clicked)) {
        if (oneAtATime) clicked->TransferCount(1);
        // Remembered so that the end of the pass can tell whether the inventory accepted
        // something.
        const int before = clicked->count;
        const Stack added = player->Add(clicked, true);
        // Selecting the selection again would put it down: only a new stack is selected.
        if (select && InvInstance::IsValid(added) && added != inventory->selectedInstance) {
            inventory->SelectItem(added, SelectItemMode::Use);
        }
        // An item that cannot be carried several times is done after one pass. The item is tested
        // first because the transfer may have left the instance without one.
        if (!clicked->invItem || !clicked->invItem->canCarryMultiple) break;
        if (!InvInstance::IsValid(clicked) || clicked->count == before) break;
    }
}

void MenuInventoryBox::ResetOffsets() {
    PlayerMenus* menus = KickStarter::playerMenus();
    if (!menus) return;
    // Reaches the inventory boxes of all menus, not just the menu this box belongs to.
    for (const auto& menu : menus->menus) {
        for (const auto& element : menu->elements) {
            if (auto* box = dynamic_cast<MenuInventoryBox*>(element.get())) box->ResetOffset();
        }
    }
}

// ---- Containers and objectives shown from outside ----

void MenuInventoryBox::OverrideContainer(Container* value) {
    Container* old = overrideContainer.get();
    // Setting the same container again raises no events and resets nothing.
    if (old == value) return;
    // Listeners hear of the closing while the old container is still in place, and of the opening
    // after the new one is set and the boxes are reset.
    EventManager::Call_OnContainerOpenClose(old, false);
    overrideContainer = value;
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
    EventManager::Call_OnContainerOpenClose(value, true);
}

void MenuInventoryBox::OverrideMainObjective(Objective* value) {
    overrideMainObjective = value;
    // The boxes are reset after the change, so that boxes of sub-objectives are laid out for the
    // new main objective.
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
}

void MenuInventoryBox::OnMenuTurnOn(Menu* menu) {
    MenuElement::OnMenuTurnOn(menu);
    // Only a container box in a menu that appears with a container has one to hold on to while
    // closing, so no other box listens.
    if (inventoryBoxType != QV_InventoryBoxType::Container || !menu ||
        menu->appearType != AppearType::OnContainer) {
        return;
    }
    // Assigning to the members replaces the connections of an earlier turn-on, so the handlers do
    // not pile up. The handlers capture this box, so the connections belong to it and must not
    // outlive it.
    turnOffConnection_ = EventManager::OnMenuTurnOff.Subscribe(
        [this](Menu* turnedOff, bool /*isInstant*/) { OnMenuTurnOff(turnedOff); });
    changeSceneConnection_ = EventManager::OnAfterChangeScene.Subscribe(
        [this](LoadingGame /*loadingGame*/) { ForgetClosingContainer(); });
    finishLoadingConnection_ = EventManager::OnFinishLoading.Subscribe(
        [this](int /*saveID*/) { ForgetClosingContainer(); });
}

// The closing menu keeps showing the container while it fades; the scene-change and load
// handlers stay so that they can let it go.
void MenuInventoryBox::OnMenuTurnOff(Menu* menu) {
    // The event is raised for other menus too, so those are filtered out.
    if (!menu || menu != parentMenu) return;
    const PlayerInput* input = KickStarter::playerInput();
    // RawItemList falls back to this container once the input no longer has an active one.
    pendingCloseContainer = input ? input->activeContainer.get() : nullptr;
    turnOffConnection_ = engine::ScopedConnection();
}

void MenuInventoryBox::ForgetClosingContainer() {
    // After a scene change or a load the kept container may no longer exist, so it is let go along
    // with the handlers. The next OnMenuTurnOn subscribes again.
    pendingCloseContainer = nullptr;
    turnOffConnection_ = engine::ScopedConnection();
    changeSceneConnection_ = engine::ScopedConnection();
    finishLoadingConnection_ = engine::ScopedConnection();
}

}  // namespace QV
