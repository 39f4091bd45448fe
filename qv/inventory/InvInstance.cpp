/*
 * Implements one stack of an inventory item: its count, its property values and its switched-off
 * interactions. Begin sets the definition and switch sets, a count rule bounds the units, and
 * Finish copies the authored properties; loading then lays saved values over them. Splitting,
 * clearing, topping up and spawning all take units out through transferCount and
 * CreateTransferInstance, which announces the removal. Use, Examine and Combine run action lists.
 * Cycling treats enabled uses, then matching combinations, as one index range. AppendSaveData and
 * LoadData write and read the same colon-separated record.
 */
#include "qv/inventory/InvInstance.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/InventoryEventType.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/InventorySaveText.h"
#include "qv/inventory/MatchingInvInteractionData.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/SceneItem.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

using Text = InventorySaveText;

bool Stackable(const InvItem* item) {
    return item && item->canCarryMultiple;
}

InventoryManager* Manager() {
    return KickStarter::inventoryManager();
}

// Looks an item up by ID or by name. Without an inventory manager it gives null, which the
// constructors accept: the result is then a stack that IsValid rejects.
template <class Key>
InvItem* FindItem(const Key& key) {
    InventoryManager* manager = Manager();
    return manager ? manager->GetItem(key) : nullptr;
}

void RunList(ActionListAsset* list) {
    if (list) QuelGame::RunActionListAsset(list);
}

bool Holds(const InvCollection* collection, const InvInstance* instance) {
    return collection && collection->IndexOf(instance) >= 0;
}

// Conversations block inventory use unless the settings allow it.
bool BlockedByConversation() {
    StateHandler* handler = KickStarter::stateHandler();
    // Outside a conversation, or with no state handler, nothing is blocked. During one, missing
    // settings count as a block, and either of the two settings is enough to lift it.
    if (!handler || handler->gameState() != GameState::DialogOptions) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    return !settings || (!settings->allowInventoryInteractionsDuringConversations &&
                         !settings->allowGameplayDuringConversations);
}

bool IsMultipleInteractions(const SettingsManager* settings) {
    return settings && settings->InventoryInteractions() == InventoryInteractions::Multiple;
}

bool IsCyclingCursor(const SettingsManager* settings) {
    return settings && settings->SelectInteractionMethod() ==
                           SelectInteractions::CyclingCursorAndClickingHotspot;
}

void SetNullSelection() {
    if (RuntimeInventory* runtime = KickStarter::runtimeInventory()) runtime->SetNull();
}

std::string LowerCase(std::string text) {
    // The cast matters: std::tolower is undefined for negative values other than EOF, and a plain
    // char above 127 may be negative. Conversion goes byte by byte, so it is not meant for letters
    // of several bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ReadsRightToLeft(int language) {
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    return languages && languages->LanguageReadsRightToLeft(language);
}

template <class Switches>
void LoadSwitches(Switches& switches, std::string_view data) {
    // Empty data leaves the authored start state alone, while a lone "#" clears the set and adds
    // no ID. The two must stay distinct, or an interaction that is disabled on start and was
    // enabled during play would come back disabled after loading.
    if (data.empty()) return;
    switches.Clear();
    Text::ForEachPiece(data, '#', [&switches](std::string_view piece) {
        int id = 0;
        if (Text::ParseInt(piece, id)) switches.Add(id);
    });
}

template <class Switches>
void AppendSwitches(std::string& out, const Switches& switches) {
    // An empty set is written as "#" and not as nothing, because LoadSwitches reads an empty field
    // as "keep the authored state". IDs 3 and 8 are written as "3#8".
    if (switches.Empty()) {
        out += '#';
        return;
    }
    bool first = true;
    switches.ForEach([&out, &first](int id) {
        if (!first) out += '#';
        first = false;
        Text::AppendInt(out, id);
    });
}

// The ID of a property record ("<id>_..."), or -1 when the text does not start with one.
int RecordID(std::string_view part) {
    // "12_red" gives 12. "red" has no underscore and "blue_7" has no number before its underscore,
    // so both give -1.
    const size_t underscore = part.find('_');
    int id = -1;
    if (underscore == std::string_view::npos || !Text::ParseInt(part.substr(0, underscore), id))
        return -1;
    return id;
}

}  // namespace

// Construction

InvInstance::InvInstance() {
    // The switch sets exist from every constructor on, even for a stack without an item, so the
    // other methods dereference both pointers without a check.
    MakeSwitches();
}

// The order is fixed: ApplyCountRules reads the definition that Begin stores, and Finish adds to
// the switch sets that Begin creates.
InvInstance::InvInstance(InvItem* _invItem, int _count) {
    Begin(_invItem);
    ApplyCountRules(_count);
    Finish(true);
}

InvInstance::InvInstance(int _itemID, int _count) : InvInstance(FindItem(_itemID), _count) {}

InvInstance::InvInstance(const std::string& _itemName, int _count)
    : InvInstance(FindItem(_itemName), _count) {}

// Differs from ApplyCountRules for items that do not stack: the authored count is kept instead of
// being forced to 1. An authored 3 stays 3 here, while the constructor taking an item and a count
// would give 1.
InvInstance::InvInstance(const ContainerItem& containerItem) {
    Begin(containerItem.GetItem());
    if (Stackable(invItem)) {
        count = std::clamp(containerItem.count, 0, std::max(0, invItem->maxCount));
    } else {
        count = std::max(0, containerItem.count);
    }
    Finish(true);
}

// The delegated constructor first fills in the authored properties and start switches, and the
// saved fields then replace what they cover. A property absent from the save therefore keeps its
// authored value. The enabled lists have to be rebuilt, since the delegated constructor derived
// them from the start switches.
InvInstance::InvInstance(int _itemID, int _count, std::string_view propertyData,
                         std::string_view disabledInteractionData,
                         std::string_view disabledCombineData, std::string_view rememberData)
    : InvInstance(_itemID, _count) {
    LoadPropertyData(propertyData);
    LoadSwitches(*disabledInteractionIDs, disabledInteractionData);
    LoadSwitches(*disabledCombineIDs, disabledCombineData);
    RebuildEnabled();
    sceneItemRememberData = rememberData;
}

// The base is started afresh because ownership is not copied: Select and other uses of
// weak_from_this find nothing until the copy sits in a shared_ptr of its own. An invalid source
// yields a stack with a count of -1. Neither the transfer count nor the select mode is carried
// over.
InvInstance::InvInstance(const InvInstance& other) : std::enable_shared_from_this<InvInstance>() {
    if (IsValid(&other)) {
        invItem = other.invItem;
        invItem->Upgrade();
        itemID = other.itemID;
        invVars.reserve(other.invVars.size());
        for (const InvVar& property : other.invVars) invVars.emplace_back(property);
        // Must come after invItem is set, as Count picks its upper limit from the definition.
        Count(other.count);
        lastInteractionIndex = other.lastInteractionIndex;
        overrideTex = other.overrideTex;
        overrideActiveTex = other.overrideActiveTex;
        overrideSelectedTex = other.overrideSelectedTex;
        overrideLabel = other.overrideLabel;
        sceneItemRememberData = other.sceneItemRememberData;
        // The pointers are shared, not the contents copied: switching an interaction through one
        // copy changes the set the other one reads. Property entries, by contrast, belong to each
        // stack separately.
        disabledInteractionIDs = other.disabledInteractionIDs;
        disabledCombineIDs = other.disabledCombineIDs;
        cursorIcon = other.cursorIcon;
        matchingInvInteractionData = other.matchingInvInteractionData;
    } else {
        count = -1;
        MakeSwitches();
    }
    UpdateCanBeAnimated();
    RebuildEnabled();
}

// A null definition leaves an itemID of -1 and no cursor icon. The icon made here is this stack's
// own object, separate from the definition's; copies of the stack share it.
void InvInstance::Begin(InvItem* definition) {
    invItem = definition;
    itemID = definition ? definition->id : -1;
    if (definition) definition->Upgrade();
    MakeSwitches();
    if (definition) cursorIcon = std::make_shared<CursorIcon>(definition->cursorIcon);
    lastInteractionIndex = 0;
}

// Both sets in one allocation; each pointer keeps the pair alive.
void InvInstance::MakeSwitches() {
    auto both = std::make_shared<std::pair<UseSwitches, CombineSwitches>>();
    disabledInteractionIDs = std::shared_ptr<UseSwitches>(both, &both->first);
    disabledCombineIDs = std::shared_ptr<CombineSwitches>(both, &both->second);
}

// Bounds a requested count by the item's rules. With a maxCount of 5, a request for 8 gives 5 and
// the other three units are dropped, so a caller with more must split first. An item that does not
// stack gets 1 whatever is asked for, even 0.
void InvInstance::ApplyCountRules(int _count) {
    if (!invItem) {
        count = std::max(0, _count);
    } else if (Stackable(invItem)) {
        // The inner max keeps the upper bound from falling below the lower one, a case in which
        // std::clamp is undefined.
        count = std::clamp(_count, 0, std::max(0, invItem->maxCount));
    } else {
        count = 1;
    }
}

void InvInstance::Finish(bool fromDefinition) {
    if (fromDefinition && invItem) {
        invVars.reserve(invItem->vars.size());
        for (const InvVar& property : invItem->vars) invVars.emplace_back(property);
        const SettingsManager* settings = KickStarter::settingsManager();
        const bool singleInteractions =
            settings && settings->InventoryInteractions() == InventoryInteractions::Single;
        // Start switches of use interactions apply unless the settings use single interactions;
        // those of combinations apply in either case. Missing settings count as not single.
        if (!singleInteractions) {
            for (const InvInteraction& interaction : invItem->interactions) {
                if (interaction.disabledOnStart) disabledInteractionIDs->Add(interaction.ID());
            }
        }
        for (const InvCombineInteraction& interaction : invItem->combineInteractions) {
            if (interaction.disabledOnStart) disabledCombineIDs->Add(interaction.ID());
        }
    }
    // Comes after the start switches are added, because the enabled lists are derived from them.
    RebuildEnabled();
    UpdateCanBeAnimated();
}

// A text value may hold "#": a piece that does not start with a record ID belongs to the text
// property before it. Its line ID is the last "_" field, so a text may hold "_" too.
void InvInstance::LoadPropertyData(std::string_view propertyData) {
    // Without saved data the authored property values stay.
    if (propertyData.empty()) return;
    // Records are views of the text: a piece glued to the one before simply extends it.
    std::string_view record;
    InvVar* recordProperty = nullptr;
    // Each record is loaded once the next one begins, as only then is its end known. With property
    // 4 a text, "4_red#blue_7#5_1" splits into "4_red", "blue_7" and "5_1". The second piece has
    // no record ID, so the record grows to "4_red#blue_7"; the third triggers its loading and
    // starts property 5.
    Text::ForEachPiece(propertyData, '#', [&](std::string_view piece) {
        const int id = RecordID(piece);
        if (id < 0 && recordProperty && recordProperty->type == VariableType::String) {
            // The record is widened inside the original text, with 1 added for the "#" that was
            // split off. This relies on the pieces being views into propertyData; a piece copied
            // elsewhere would make the pointer difference meaningless.
            const size_t begin = static_cast<size_t>(record.data() - propertyData.data());
            record = propertyData.substr(begin, record.size() + 1 + piece.size());
            return;
        }
        if (recordProperty) LoadProperty(*recordProperty, record);
        record = piece;
        // An ID this item has no property for gives null, so its record is skipped, along with
        // later pieces that have no ID of their own.
        recordProperty = id >= 0 ? GetProperty(id) : nullptr;
    });
    // The last record has no successor to trigger its loading.
    if (recordProperty) LoadProperty(*recordProperty, record);
}

// Expects text with at least one underscore, which RecordID has already ensured. For a text
// property, "4_red#blue_7" gives the fields "4", "red#blue" and "7". Other types pass on two
// fields, and anything after a second underscore is cut off.
void InvInstance::LoadProperty(InvVar& property, std::string_view text) {
    const size_t first = text.find('_');
    std::string_view fields[3] = {text.substr(0, first), text.substr(first + 1), {}};
    size_t used = 2;
    if (property.type == VariableType::String) {
        const size_t last = text.rfind('_');
        // With a single underscore there is no line ID field to separate from the text, so the
        // record is ignored and the property keeps the value it had.
        if (last == first) return;
        fields[1] = text.substr(first + 1, last - first - 1);
        fields[2] = text.substr(last + 1);
        used = 3;
    } else if (const size_t second = fields[1].find('_'); second != std::string_view::npos) {
        fields[1] = fields[1].substr(0, second);
    }
    property.LoadData(std::span<const std::string_view>(fields, used));
}

// Has to follow any change to a switch set, since EnabledInteractions and
// EnabledCombineInteractions would otherwise show the state before it. A stack without a
// definition passes null for both lists.
void InvInstance::RebuildEnabled() {
    disabledInteractionIDs->Rebuild(invItem ? &invItem->interactions : nullptr);
    disabledCombineIDs->Rebuild(invItem ? &invItem->combineInteractions : nullptr);
}

// The flag is a stored result and not worked out on reading. The copy constructor calls this after
// copying the overrides, because ActiveTex prefers the override to the item's own texture.
void InvInstance::UpdateCanBeAnimated() {
    canBeAnimated = invItem && ((cursorIcon && cursorIcon->texture && cursorIcon->isAnimated) ||
                                ActiveTex() != nullptr);
}

// The test the other methods start with: it accepts null, and refuses a stack with no units, no
// item ID or no definition. A stack whose last unit was taken out is therefore invalid from that
// moment, though the object lives on.
bool InvInstance::IsValid(const InvInstance* instance) {
    return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
}

// Counts

void InvInstance::Count(int value) {
    if (Stackable(invItem)) {
        count = std::clamp(value, 0, std::max(0, invItem->maxCount));
    } else {
        count = std::max(0, value);
    }
}

// Kept between 0 and the present count, so a split cannot take more than there is.
void InvInstance::TransferCount(int value) {
    transferCount = std::max(0, std::min(value, count));
}

int InvInstance::Capacity() const {
    return invItem ? invItem->maxCount - count : 0;
}

// The item's own mode applies from two units on; a single unit has nothing to split, so it counts
// as All.
ItemStackingMode InvInstance::ItemStackingMode() const {
    if (count >= 2 && Stackable(invItem) && invItem->maxCount >= 2)
        return invItem->itemStackingMode;
    return QV::ItemStackingMode::All;
}

// True while at least one unit is still unselected. AddStack relies on the same limit.
bool InvInstance::CanStack() const {
    return ItemStackingMode() == QV::ItemStackingMode::Stack && count != transferCount;
}

// Units picked out for transfer are shown as gone already: 5 with 2 picked shows 3. The max is
// needed because RemoveStack can take transferCount below zero, which would otherwise raise the
// number shown.
int InvInstance::GetInventoryDisplayCount() const {
    return count - std::max(0, transferCount);
}

void InvInstance::SelectItemMode(QV::SelectItemMode value) {
    // Falls back to Use when the settings do not let items be given, or when there are no
    // settings.
    const SettingsManager* settings = KickStarter::settingsManager();
    selectItemMode = (settings && settings->CanGiveItems()) ? value : QV::SelectItemMode::Use;
}

// Display

std::string InvInstance::ItemLabel() const {
    if (!overrideLabel.empty()) return overrideLabel;
    return invItem ? invItem->GetLabel(Options::GetLanguage()) : std::string();
}

engine::Object* InvInstance::Tex() const {
    if (overrideTex) return overrideTex.get();
    return invItem ? invItem->tex.get() : nullptr;
}

engine::Object* InvInstance::ActiveTex() const {
    if (overrideActiveTex) return overrideActiveTex.get();
    return invItem ? invItem->activeTex.get() : nullptr;
}

engine::Object* InvInstance::SelectedTex() const {
    if (overrideSelectedTex) return overrideSelectedTex.get();
    return invItem ? invItem->selectedTex.get() : nullptr;
}

bool InvInstance::HasCursorIcon() const {
    return Tex() != nullptr || (cursorIcon && cursorIcon->texture);
}

// The pointer leads into invVars and is valid only as long as that vector is not resized or
// destroyed. Null means that the item has no such property.
InvVar* InvInstance::GetProperty(int propertyID) {
    for (InvVar& property : invVars) {
        if (property.id == propertyID) return &property;
    }
    return nullptr;
}

// Labels need not be unique; the first match in the item's property order is returned.
InvVar* InvInstance::GetProperty(const std::string& propertyName) {
    for (InvVar& property : invVars) {
        if (property.label == propertyName) return &property;
    }
    return nullptr;
}

// Where the stack lives

InvCollection* InvInstance::GetSource() const {
    // An emptied stack has no source by this test, so code that reduces a stack has to ask before
    // it changes the count.
    if (!IsValid(this) || !KickStarter::stateHandler()) return nullptr;
    // The player's inventory is searched first, then the crafting areas, and the registered
    // containers last. A stack found in none of them gives null, for instance a split one that has
    // not been placed yet.
    if (RuntimeInventory* runtime = KickStarter::runtimeInventory()) {
        if (Holds(runtime->playerInvCollection.get(), this))
            return runtime->playerInvCollection.get();
        for (InvCollection* crafting : runtime->CraftingInvCollections()) {
            if (Holds(crafting, this)) return crafting;
        }
    }
    Container* container = GetSourceContainer();
    return container ? container->invCollection.get() : nullptr;
}

Container* InvInstance::GetSourceContainer() const {
    return InvCollection::GetSourceContainer(this);
}

SceneItem* InvInstance::GetLinkedSceneItem() const {
    // Compares the object itself, so a copy of the linked stack does not match. Each call goes
    // through the scene items until one fits, which is a cost to keep in mind in code that runs
    // every frame.
    for (SceneItem* sceneItem : engine::FindAll<SceneItem>()) {
        if (sceneItem->linkedInvInstance.get() == this) return sceneItem;
    }
    return nullptr;
}

// Built on first use and kept. Switching an interaction does not renew it; a caller that needs the
// current state passes true, as RestoreInteraction does. Copies share the data until one of them
// rebuilds its own.
MatchingInvInteractionData* InvInstance::GetMatchingInvInteractionData(bool rebuild) {
    if (!invItem) return nullptr;
    if (rebuild || !matchingInvInteractionData) {
        matchingInvInteractionData = std::make_shared<MatchingInvInteractionData>(*this);
    }
    return matchingInvInteractionData.get();
}

int InvInstance::GetFirstStandardIcon() const {
    const auto& enabled = EnabledInteractions();
    return enabled.empty() ? -1 : enabled.front()->icon.id;
}

// Splitting and selecting

std::shared_ptr<InvInstance> InvInstance::CreateTransferInstance() {
    // Takes the picked units out as a new stack and leaves the rest here: with a count of 5 and a
    // transferCount of 2, the result holds 2 and this one 3. A transferCount of 0 means the whole
    // stack, so the result holds 5 and this one is left empty and invalid.
    if (!IsValid(this)) return nullptr;
    // Asked for before the count drops, since GetSource finds nothing for an emptied stack and the
    // announcement would then name no collection.
    InvCollection* source = GetSource();
    auto split = std::make_shared<InvInstance>(*this);
    if (transferCount >= 1) split->count = std::min(transferCount, count);
    count -= split->count;
    transferCount = 0;
    EventManager::Call_OnChangeInventory(source, this, InventoryEventType::Remove, split->count);
    return split;
}

void InvInstance::Clear(int amount) {
    if (!IsValid(this)) return;
    TransferCount(amount);
    // The split stack is not kept, so its units are gone, yet their removal is announced like any
    // other.
    CreateTransferInstance();
}

void InvInstance::Clear() {
    Clear(count);
}

void InvInstance::AddStack() {
    // Picks one more unit, up to the count: 2 of 5 becomes 3. At 5 of 5 the value does not change,
    // and no event is sent.
    const int added = std::max(0, std::min(transferCount + 1, count));
    if (added == transferCount) return;
    transferCount = added;
    EventManager::Call_OnChangeInventory(nullptr, this, InventoryEventType::Select);
}

void InvInstance::RemoveStack() {
    // Putting back the last picked unit of the selected stack ends the selection. For a stack that
    // is not selected the value may pass below zero, which the display count and AddStack both
    // allow for.
    --transferCount;
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (transferCount <= 0 && runtime && runtime->selectedInstance.get() == this) {
        runtime->SetNull();
    } else {
        EventManager::Call_OnChangeInventory(nullptr, this, InventoryEventType::Select);
    }
}

void InvInstance::Select(QV::SelectItemMode _selectItemMode) {
    if (!IsValid(this)) return;
    // Selection needs shared ownership of the stack. An object that no shared_ptr owns gives null
    // here, and nothing is selected.
    std::shared_ptr<InvInstance> self = weak_from_this().lock();
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (self && runtime) runtime->SelectItem(self, _selectItemMode);
}

void InvInstance::Deselect() {
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (runtime && runtime->selectedInstance.get() == this) runtime->SetNull();
}

// Interactions

void InvInstance::Use(bool selectIfUnhandled) {
    if (!IsValid(this) || BlockedByConversation()) return;
    // The item's own use list takes precedence and ends any selection before it runs. Without such
    // a list the item may be selected, provided the settings and the caller allow it.
    if (invItem->useActionList) {
        SetNullSelection();
        EventManager::Call_OnUseInventory(this, 0);
        RunList(invItem->useActionList.get());
        return;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings && settings->CanSelectItems(true) && selectIfUnhandled)
        Select(QV::SelectItemMode::Use);
}

void InvInstance::Use(int iconID) {
    if (!IsValid(this) || BlockedByConversation()) return;
    // Only the first enabled interaction with this icon counts. If it has no action list, the
    // search still ends there and the use is handled as unhandled.
    for (const InvInteraction* interaction : EnabledInteractions()) {
        if (interaction->icon.id != iconID) continue;
        if (interaction->actionList) {
            EventManager::Call_OnUseInventory(this, iconID);
            RunList(interaction->actionList.get());
            return;
        }
        break;
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    // The helper returns false for null settings, so they can be dereferenced in the rest of this
    // condition and in the block.
    if (IsMultipleInteractions(settings) && settings->CanSelectItems(false)) {
        if (settings->selectInvWithUnhandled && settings->selectInvWithIconID == iconID) {
            Select(QV::SelectItemMode::Use);
            return;
        }
        if (settings->giveInvWithUnhandled && settings->giveInvWithIconID == iconID) {
            Select(QV::SelectItemMode::Give);
            return;
        }
    }
    // Reached when neither an interaction nor a selection took the icon. The use is announced all
    // the same, followed by the cursor manager's list for unhandled use of that icon.
    EventManager::Call_OnUseInventory(this, iconID);
    if (CursorManager* cursor = KickStarter::cursorManager())
        RunList(cursor->GetUnhandledInteraction(iconID));
}

void InvInstance::Examine() {
    if (!IsValid(this) || !invItem->lookActionList) return;
    CursorManager* cursor = KickStarter::cursorManager();
    EventManager::Call_OnUseInventory(this, cursor ? cursor->lookCursor_ID : 0);
    RunList(invItem->lookActionList.get());
}

void InvInstance::RunDefaultInteraction() {
    // The check also rules out the icon ID of -1 that GetFirstStandardIcon gives when nothing is
    // enabled.
    if (EnabledInteractions().empty()) return;
    // Works on a temporary copy, so the stack that Use announces, or possibly selects, is that
    // copy and not this one.
    std::make_shared<InvInstance>(*this)->Use(GetFirstStandardIcon());
}

void InvInstance::Combine(const std::shared_ptr<InvInstance>& combineInstance,
                          bool allowSelfCombining) {
    if (!IsValid(this) || !IsValid(combineInstance)) return;
    // Another stack of the same item also counts as self. Two stacks of coins therefore merge
    // through SelfCombine, unless the caller allows self combining, in which case a combination
    // interaction is looked for.
    const bool self = combineInstance.get() == this || combineInstance->invItem == invItem;
    if (self && !allowSelfCombining) {
        if (SelfCombine(combineInstance)) return;
        SetNullSelection();
        EventManager::Call_OnCombineInventory(this, combineInstance.get());
        return;
    }
    CombineWithOther(combineInstance);
}

// Dropping a stack onto itself or onto another stack of its item: examine it, show its
// interactions, select one more unit, or top the other stack up. True when nothing follows.
bool InvInstance::SelfCombine(const std::shared_ptr<InvInstance>& other) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (settings) {
        const bool hotspotFirst =
            settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction;
        const bool dragDrop = settings->InventoryDragDrop();
        const PlayerInput* input = KickStarter::playerInput();
        const bool dragging = input && input->dragState == DragState::Inventory;
        if (hotspotFirst && settings->inventoryInteractions == InventoryInteractions::Multiple &&
            dragDrop && settings->dragThreshold > 0.0f && !dragging &&
            settings->inventoryDropLookNoDrag) {
            if (RuntimeInventory* runtime = KickStarter::runtimeInventory()) {
                runtime->ShowInteractions(weak_from_this().lock());
            }
            return true;
        }
        if (dragDrop) {
            // With no drag threshold, or with a drag under way, inventoryDropLook decides whether
            // the item is examined. A threshold without a drag means the press was a plain click,
            // and inventoryDropLookNoDrag decides instead.
            if (settings->dragThreshold <= 0.0f || dragging) {
                if (settings->inventoryDropLook) other->Examine();
            } else if (settings->inventoryDropLookNoDrag) {
                other->Examine();
            }
        }
    }
    if (other.get() != this) {
        if (Stackable(invItem) && invItem->maxCount >= 2) {
            // A full stack has no room: nothing moves, rather than a split of nothing moving
            // the whole stack and the other's clamp dropping it.
            const int amount = std::min(TransferCount(), invItem->maxCount - other->count);
            if (amount > 0) {
                transferCount = amount;
                std::shared_ptr<InvInstance> split = CreateTransferInstance();
                other->Count(other->count + split->count);
            }
        }
        return false;
    }
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    // Clicking the selected stack again picks one more unit while some are left. Once all are
    // picked, false is returned and Combine ends the selection.
    if (runtime && runtime->selectedInstance.get() == this && CanStack()) {
        AddStack();
        return true;
    }
    return false;
}

// Looks first for a combination that the other item defines with this one. This item's own list is
// tried second, if the settings allow reversed combinations or cycle cursors with multiple
// interactions, so otherwise the order in which two items are combined matters.
void InvInstance::CombineWithOther(const std::shared_ptr<InvInstance>& other) {
    EventManager::Call_OnCombineInventory(this, other.get());
    const InvCombineInteraction* found = nullptr;
    for (const InvCombineInteraction* interaction : other->EnabledCombineInteractions()) {
        if (interaction->combineID == itemID) {
            found = interaction;
            break;
        }
    }
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!found && settings &&
        (settings->reverseInventoryCombinations ||
         (IsCyclingCursor(settings) && IsMultipleInteractions(settings)))) {
        for (const InvCombineInteraction* interaction : EnabledCombineInteractions()) {
            if (interaction->combineID == other->itemID) {
                found = interaction;
                break;
            }
        }
    }
    if (found) {
        // The selection ends before the list runs, so that a list which selects an item itself
        // does not have its choice undone. Missing settings also end it.
        if (!settings || settings->inventoryDisableDefined) SetNullSelection();
        RunList(found->actionList.get());
        return;
    }
    if (!settings || settings->inventoryDisableUnhandled) SetNullSelection();
    // The item's own list for unhandled combinations replaces the manager's general one; the two
    // do not both run.
    if (invItem->unhandledCombineActionList) {
        RunList(invItem->unhandledCombineActionList.get());
    } else if (InventoryManager* manager = Manager()) {
        RunList(manager->unhandledCombine.get());
    }
}

// Decides whether two stacks are alike enough to merge. The same definition is required in any
// case; without checkProperties nothing more is compared, and differing property values do not
// keep the stacks apart.
bool InvInstance::IsMatch(const InvInstance* other, bool checkProperties) const {
    if (!IsValid(other) || other->invItem != invItem) return false;
    if (!checkProperties) return true;
    if (treatOverridesAsSeparate &&
        (overrideTex != other->overrideTex || overrideActiveTex != other->overrideActiveTex ||
         overrideSelectedTex != other->overrideSelectedTex ||
         overrideLabel != other->overrideLabel)) {
        return false;
    }
    if (invVars.size() != other->invVars.size()) return false;
    // Compared position by position, not by ID. Stacks of one item take their properties from the
    // same definition in the same order, so equal positions hold the same property.
    for (size_t i = 0; i < invVars.size(); ++i) {
        const InvVar& a = invVars[i];
        const InvVar& b = other->invVars[i];
        if (a.type != b.type) return false;
        switch (a.type) {
            case VariableType::Boolean:
                if (a.BooleanValue() != b.BooleanValue()) return false;
                break;
            case VariableType::Integer:
            case VariableType::PopUp:
                if (a.val != b.val) return false;
                break;
            case VariableType::String:
                if (a.textVal != b.textVal) return false;
                break;
            case VariableType::Float:
                if (a.floatVal != b.floatVal) return false;
                break;
            case VariableType::Vector3: {
                const engine::Vector3 d = a.vector3Val - b.vector3Val;
                // Vectors match when they lie less than 0.00001 apart, since the squared distance
                // is compared with 1e-10. An offset of 0.000001 on one axis gives 1e-12 and
                // matches; 0.001 gives 1e-6 and does not. Plain floats have no such tolerance and
                // must be equal.
                if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) return false;
                break;
            }
            case VariableType::GameObject:
                if (a.gameObjectVal.get() != b.gameObjectVal.get()) return false;
                break;
            case VariableType::EngineObject:
                if (a.objectVal.get() != b.objectVal.get()) return false;
                break;
        }
    }
    return true;
}

// Switching interactions on and off

void InvInstance::SetInteractionState(int ID, bool state, bool useCursorID) {
    if (!invItem) return;
    const auto& all = invItem->interactions;
    if (useCursorID) {
        // Turns an icon ID into the ID of the first interaction with that icon. The break is
        // essential: ID now holds an interaction ID, and going on would compare that with icon
        // IDs. If no icon matches, the number is used as an interaction ID.
        for (const InvInteraction& interaction : all) {
            if (interaction.icon.id == ID) {
                ID = interaction.ID();
                break;
            }
        }
    }
    int position = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].ID() == ID) {
            position = static_cast<int>(i);
            break;
        }
    }
    // Tells whether the set really changed. Disabling what is already disabled must not move the
    // remembered index a second time.
    const bool changed =
        state ? disabledInteractionIDs->Remove(ID) : disabledInteractionIDs->Add(ID);
    if (changed && position >= 0 && position <= lastInteractionIndex) {
        // Keeps the remembered index on the same interaction when one before it comes or goes.
        // With three enabled and index 2 remembered, disabling the first gives 1, which is where
        // the third now stands.
        lastInteractionIndex += state ? 1 : -1;
    }
    RebuildEnabled();
}

void InvInstance::SetCombineInteractionState(int ID, bool state, bool useItemID) {
    if (!invItem) return;
    const auto& all = invItem->combineInteractions;
    if (useItemID) {
        // Here the ID may name the item combined with. As above, the search has to stop at the
        // first match, because ID changes its meaning.
        for (const InvCombineInteraction& interaction : all) {
            if (interaction.combineID == ID) {
                ID = interaction.ID();
                break;
            }
        }
    }
    int position = -1;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].ID() == ID) {
            // Combinations follow the uses in the cycling order, so their positions start after
            // the enabled uses. With two uses enabled, the first combination stands at 2.
            position = static_cast<int>(EnabledInteractions().size() + i);
            break;
        }
    }
    const bool changed = state ? disabledCombineIDs->Remove(ID) : disabledCombineIDs->Add(ID);
    if (changed && position >= 0 && position <= lastInteractionIndex) {
        lastInteractionIndex += state ? 1 : -1;
    }
    RebuildEnabled();
}

// Cycling

int InvInstance::NumInteractions() {
    // Uses the kept matching data, so the number of combinations is that of its last rebuild,
    // while the uses are counted as they stand now.
    const MatchingInvInteractionData* matching = GetMatchingInvInteractionData(false);
    return static_cast<int>(EnabledInteractions().size()) +
           (matching ? matching->NumMatchingInteractions() : 0);
}

int InvInstance::GetNextInteraction(int i) {
    if (!invItem) return i;
    // With three interactions, 2 is followed by 0. A stack without an item returns the index
    // unchanged.
    return i + 1 >= NumInteractions() ? 0 : i + 1;
}

int InvInstance::GetPreviousInteraction(int i) {
    if (!invItem) return i;
    // The step back from 0 leads to the last entry, 2 of three. With no interactions at all the
    // result is -1.
    return i - 1 < 0 ? NumInteractions() - 1 : i - 1;
}

int InvInstance::GetActiveInvButtonID() {
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    const MatchingInvInteractionData* matching = GetMatchingInvInteractionData(false);
    if (!interaction || !matching) return -1;
    // Turns the cycling index into a place among the combinations: with two enabled uses, index 3
    // gives entry 1. A negative entry means that the current interaction is a use, for which there
    // is no item to name.
    const int entry =
        interaction->interactionIndex - static_cast<int>(EnabledInteractions().size());
    if (entry < 0 || entry >= matching->NumMatchingInteractions()) return -1;
    const int index = matching->GetInvInteractionIndex(entry);
    const auto& combines = EnabledCombineInteractions();
    // The matching data may have been built before a combination was switched off, so the index it
    // stores is checked against the present list.
    if (index < 0 || index >= static_cast<int>(combines.size())) return -1;
    return combines[static_cast<size_t>(index)]->combineID;
}

void InvInstance::RestoreInteraction() {
    const SettingsManager* settings = KickStarter::settingsManager();
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (!settings) return;
    // A selection the player still holds takes precedence over the remembered interaction.
    if (runtime && IsValid(runtime->selectedInstance) && settings->CanSelectItems(false)) return;
    if (!IsCyclingCursor(settings)) return;
    // Renewed before the index is restored, because GetActiveInvButtonID below reads the kept data
    // and would otherwise follow combinations that may no longer apply.
    GetMatchingInvInteractionData(true);
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (settings->whenReselectHotspot == WhenReselectHotspot::ResetIcon) {
        lastInteractionIndex = 0;
        if (interaction) interaction->interactionIndex = 0;
        return;
    }
    // Must precede the next call, which works from interactionIndex and not from
    // lastInteractionIndex.
    if (interaction) interaction->interactionIndex = lastInteractionIndex;
    const int itemToSelect = GetActiveInvButtonID();
    if (settings->cycleInventoryCursors) {
        if (!runtime) return;
        // If the remembered place is a combination, its item is selected again; if it is a use,
        // any selected item is let go under multiple interactions.
        if (itemToSelect >= 0) {
            runtime->SelectItemByID(itemToSelect, QV::SelectItemMode::Use);
        } else if (IsMultipleInteractions(settings)) {
            runtime->SetNull();
        }
    } else if (itemToSelect >= 0 && interaction) {
        // Without cycling through item cursors a combination cannot be restored as the cursor, so
        // the index is set to none.
        interaction->interactionIndex = -1;
    }
}

// Labels

std::string InvInstance::GetHotspotPrefixLabel(int languageNumber, bool canGive) const {
    if (!invItem) return {};
    const std::string item =
        overrideLabel.empty() ? invItem->GetLabel(languageNumber) : overrideLabel;
    const CursorManager* cursor = KickStarter::cursorManager();
    std::string prefix1;
    std::string prefix2;
    // The give wording comes first, then the item's own use wording, then the general one. A
    // caller that passes false for canGive gets a use wording even while the stack is in Give
    // mode.
    if (canGive && selectItemMode == QV::SelectItemMode::Give) {
        if (cursor) {
            prefix1 = cursor->hotspotPrefix3.GetLabel(languageNumber);
            prefix2 = cursor->hotspotPrefix4.GetLabel(languageNumber);
        }
    } else if (invItem->overrideUseSyntax) {
        prefix1 = invItem->hotspotPrefix1.GetLabel(languageNumber);
        prefix2 = invItem->hotspotPrefix2.GetLabel(languageNumber);
    } else if (cursor) {
        prefix1 = cursor->hotspotPrefix1.GetLabel(languageNumber);
        prefix2 = cursor->hotspotPrefix2.GetLabel(languageNumber);
    }
    // Without any wording the result is empty, and not the bare item name.
    if (prefix1.empty() && prefix2.empty()) return {};
    const std::string shown = invItem->canBeLowerCase ? LowerCase(item) : item;
    if (!prefix1.empty() && prefix2.empty()) {
        return QuelGame::CombineLanguageString(prefix1, shown, languageNumber, true);
    }
    // A first part of a single space means that the item's name opens the label. It then keeps its
    // capital letters, even if the item may be written in lower case elsewhere.
    if (prefix1 == " ") return QuelGame::CombineLanguageString(item, prefix2, languageNumber, true);
    // With "Use", "on" and an item "Key" that may be lower case, the last line gives "Use key on";
    // for a right-to-left language the parts are joined in reverse.
    if (ReadsRightToLeft(languageNumber)) return prefix2 + " " + shown + " " + prefix1;
    return prefix1 + " " + shown + " " + prefix2;
}

std::string InvInstance::GetLabelPrefix(int languageNumber, int cursorID) {
    CursorManager* cursor = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    // An item in hand decides the wording, whichever stack the label is for, as long as the cursor
    // manager shows held items in the hotspot label.
    if (runtime && IsValid(runtime->selectedInstance) && cursor &&
        (cursor->inventoryHandling == InventoryHandling::ChangeHotspotLabel ||
         cursor->inventoryHandling == InventoryHandling::ChangeCursorAndHotspotLabel)) {
        return runtime->selectedInstance->GetHotspotPrefixLabel(languageNumber, true);
    }
    if (!cursor || !settings || !cursor->addHotspotPrefix) return {};
    // A negative ID stands for the cursor in use at the moment; GetFullLabel passes -1 for this.
    if (cursorID < 0) {
        const PlayerCursor* playerCursor = KickStarter::playerCursor();
        cursorID = playerCursor ? playerCursor->GetSelectedCursorID() : -1;
    }
    switch (settings->interactionMethod) {
        case QV_InteractionMethod::ChooseInteractionThenHotspot:
        case QV_InteractionMethod::CustomScript:
            return cursor->GetLabelFromID(cursorID, languageNumber);
        case QV_InteractionMethod::ChooseHotspotThenInteraction:
            break;
        default:
            return {};
    }
    const SelectInteractions select = settings->SelectInteractionMethod();
    if (select == SelectInteractions::ClickingMenu ||
        select == SelectInteractions::CyclingCursorAndClickingHotspot) {
        return cursor->GetLabelFromID(cursorID, languageNumber);
    }
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    const PlayerMenus* menus = KickStarter::playerMenus();
    // The negative index is refused here because it is converted to an unsigned type below, where
    // it would become a huge position.
    if (select != SelectInteractions::CyclingMenuAndClickingHotspot || !interaction || !menus ||
        interaction->interactionIndex < 0 || !menus->interactionMenuIsOn) {
        return {};
    }
    const auto& uses = EnabledInteractions();
    const size_t position = static_cast<size_t>(interaction->interactionIndex);
    if (position < uses.size())
        return cursor->GetLabelFromID(uses[position]->icon.id, languageNumber);
    const auto& combines = EnabledCombineInteractions();
    // The subtraction cannot wrap, since positions below uses.size() have returned already. With
    // two uses, position 3 leads to the second combination, and the wording is that of the carried
    // item it combines with.
    if (position - uses.size() < combines.size() && runtime) {
        const int combineID = combines[position - uses.size()]->combineID;
        if (std::shared_ptr<InvInstance> carried =
                runtime->playerInvCollection->GetFirstInstance(combineID)) {
            return carried->GetHotspotPrefixLabel(languageNumber, false);
        }
    }
    return {};
}

std::string InvInstance::GetFullLabel(int languageNumber) {
    RuntimeInventory* runtime = KickStarter::runtimeInventory();
    if (BlockedByConversation() || !runtime || !runtime->ShowHoverLabel() || !invItem) return {};
    const std::string label =
        overrideLabel.empty() ? invItem->GetLabel(languageNumber) : overrideLabel;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Over the selected stack itself the bare name is returned, so that the label does not tell
    // the player to use an item on itself, unless the settings ask for the interaction to be
    // shown.
    if (runtime->selectedInstance.get() == this &&
        !(settings && settings->ShowHoverInteractionInHotspotLabel())) {
        return label;
    }
    return QuelGame::CombineLanguageString(GetLabelPrefix(languageNumber, -1), label,
                                           languageNumber, true);
}

// Spawning

engine::GameObject* InvInstance::SpawnInScene(bool reduceCount, bool applyRememberData) {
    if (!IsValid(this)) return nullptr;
    engine::GameObject* prefab = invItem->linkedPrefab.get();
    if (!prefab) {
        QVDebug::LogWarning(invItem->ToString() + " has no linked prefab!");
        return nullptr;
    }
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    engine::GameObject* spawned = host->Instantiate(*prefab);
    spawned->name = prefab->name;
    SceneItem* sceneItem = spawned->GetComponent<SceneItem>();
    // The prefab need not carry the component; the stack can be linked either way.
    if (!sceneItem) sceneItem = spawned->AddComponent<SceneItem>();
    sceneItem->OnSpawn();

    std::shared_ptr<InvInstance> self = weak_from_this().lock();
    std::shared_ptr<InvInstance> linked;
    // One unit is split off for the scene: from 5, 4 stay and the scene item holds 1. Setting
    // transferCount to 1 replaces any number picked before, and the split resets it to 0.
    if (reduceCount && count >= 2) {
        transferCount = 1;
        linked = CreateTransferInstance();
    } else if (reduceCount || !self) {
        linked = std::make_shared<InvInstance>(*this);
    } else {
        // Without reduction the scene item links this very stack, so a later change to its count
        // or properties shows in both places. That needs shared ownership; a stack without it is
        // linked as a copy.
        linked = self;
    }
    InvInstance* announced = this;
    // The captured shared_ptr keeps this stack alive for as long as the callback is held, so the
    // event can still refer to it if the inventory drops the stack in the meantime.
    sceneItem->AssignLinkedInvInstance(linked, applyRememberData, [self, announced, sceneItem]() {
        EventManager::Call_OnInventorySpawn(announced, sceneItem);
    });
    return spawned;
}

// Save records

std::string InvInstance::GetSaveData(const InvInstance* invInstance) {
    // An invalid stack gives an empty text, which LoadData turns back into no stack.
    std::string out;
    if (IsValid(invInstance)) AppendSaveData(out, *invInstance);
    return out;
}

// Writes six fields parted by colons: item ID, count, properties, disabled uses, disabled
// combinations, remembered scene data. LoadData finds them by position, so a field has to be
// written even when it is empty. The caller checks validity first; this method does not.
void InvInstance::AppendSaveData(std::string& out, const InvInstance& invInstance) {
    Text::AppendInt(out, invInstance.itemID);
    out += ':';
    Text::AppendInt(out, invInstance.count);
    out += ':';
    if (invInstance.invVars.empty()) {
        // Stands for no properties. LoadPropertyData finds no record ID in it and changes nothing.
        out += '#';
    } else {
        for (size_t i = 0; i < invInstance.invVars.size(); ++i) {
            if (i > 0) out += '#';
            Text::AppendInt(out, invInstance.invVars[i].id);
            out += '_';
            invInstance.invVars[i].AppendSaveValue(out);
        }
    }
    out += ':';
    AppendSwitches(out, *invInstance.disabledInteractionIDs);
    out += ':';
    AppendSwitches(out, *invInstance.disabledCombineIDs);
    out += ':';
    // Free text that may hold the separators used above, so it is escaped here and unescaped in
    // LoadData.
    Text::AppendEscaped(out, invInstance.sceneItemRememberData);
}

std::shared_ptr<InvInstance> InvInstance::LoadData(std::string_view text) {
    std::string_view fields[6];
    size_t found = 0;
    Text::ForEachPiece(text, ':', [&fields, &found](std::string_view piece) {
        // Fields past the sixth are counted but dropped, and missing ones stay empty. A short
        // record such as "7:3" thus loads with the authored properties and switches.
        if (found < 6) fields[found] = piece;
        ++found;
    });
    int id = -1;
    // A record without a count is not one a collection writes.
    if (found < 2 || !Text::ParseInt(fields[0], id) || id < 0) return nullptr;
    int amount = 0;
    // An unreadable count becomes 0. A stackable item then loads as an invalid stack, while one
    // that does not stack still gets a count of 1 from ApplyCountRules.
    if (!Text::ParseInt(fields[1], amount)) amount = 0;
    std::string remember = Text::Unescape(fields[5]);
    // Removes one closing "|", the character that parts the slots in a collection's save text.
    if (!remember.empty() && remember.back() == '|') remember.pop_back();
    return std::make_shared<InvInstance>(id, amount, fields[2], fields[3], fields[4], remember);
}

}  // namespace QV
