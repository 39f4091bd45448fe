/*
 * Shows a crafting area in one of two roles. An Ingredients element displays the stacks of a
 * collection held by the runtime inventory and moves items in and out of it; an Output element
 * finds that same collection, works out the matching recipe and shows its result as a single
 * stack. RecalculateSize refreshes the collection or the result, after which PreDisplay builds the
 * labels that the canvas or Display shows. Each click ends by recalculating the menu, so that the
 * change shows.
 */
#include "qv/menus/elements/MenuCrafting.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/Recipe.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

bool ShowsIcon(ConversationDisplayType type) {
    return type == ConversationDisplayType::IconOnly ||
           type == ConversationDisplayType::IconAndText;
}

bool ShowsText(ConversationDisplayType type) {
    return type == ConversationDisplayType::TextOnly ||
           type == ConversationDisplayType::IconAndText;
}

// The handle is shared, so comparing it with a slot's handle tells whether both are the very same
// stack and not merely the same kind of item.
RuntimeInventory::Stack SelectedStack() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory ? inventory->selectedInstance : nullptr;
}

void Deselect() {
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->SetNull();
}

void RunList(ActionListAsset* list) {
    if (list) QuelGame::RunActionListAsset(list);
}

}  // namespace

MenuCrafting::MenuCrafting() {
    numSlots = 4;
}

MenuCrafting::~MenuCrafting() = default;

void MenuCrafting::Declare() {
    MenuElement::Declare();
    uiSlots.clear();
    isVisible = true;
    isClickable = true;
    numSlots = 4;
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    craftingType = CraftingElementType::Ingredients;
    invInstances.clear();
    displayType = ConversationDisplayType::IconOnly;
    uiHideStyle = UIHideStyle::DisableObject;
    actionListOnWrongIngredients = nullptr;
    linkUIGraphic = LinkUIGraphic::ImageComponent;
    autoCreate = true;
    inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    containerSelectMode = ContainerSelectMode::MoveToInventoryAndSelect;
    preventDefaultClicks = false;
    limitToCategory = false;
    categoryIDs.clear();
    linkedIngredients.clear();
    emptySlotTexture = nullptr;
}

std::unique_ptr<MenuElement> MenuCrafting::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

// Settings are copied, while stacks, recipe and label caches start empty. A slot passes on only
// its button ID: its canvas references and own sprites stay with the source, and LoadEngineUI
// links the new slots.
void MenuCrafting::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuCrafting>(source);
    uiSlots.clear();
    const auto* other = dynamic_cast<const MenuCrafting*>(&source);
    if (other && !ignoreEngineUI) {
        for (const UISlot& slot : other->uiSlots) {
            uiSlots.emplace_back();
            uiSlots.back().uiButtonID = slot.uiButtonID;
        }
    }
    invInstances.clear();
    activeRecipe = nullptr;
    labels.clear();
    labelSources_.clear();
    ingredients_ = nullptr;
}

void MenuCrafting::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    // A slot click of the area is a single click whatever the pointer did.
    ClearUIEvents();
    for (size_t i = 0; i < uiSlots.size(); ++i) {
        UISlot& slot = uiSlots[i];
        // Linking comes first because it is what fills uiButton, tested below; a slot whose button
        // was not found gets no handlers.
        slot.LinkUIElements(canvas, linkUIGraphic, emptySlotTexture.get());
        if (addEventListeners && slot.uiButton) {
            CreateUIEvent(slot.uiButton.get(), menu, static_cast<int>(i),
                          UIPointerState::PointerClick);
            CreateHoverSoundHandler(slot.uiButton.get(), menu, static_cast<int>(i));
        }
    }
}

// ---- The crafting area ----

InvCollection* MenuCrafting::IngredientsInvCollection() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (!inventory) return nullptr;
    const std::string menuTitle = parentMenu ? parentMenu->title : std::string();
    if (craftingType == CraftingElementType::Ingredients) {
        // The area is looked up by menu title and element title together, so renaming either one
        // leads to another lookup.
        return inventory->GetIngredientsInvCollection(menuTitle, title);
    }
    // Menus are first recalculated before their elements know them: an output not yet in a
    // menu has no ingredients to look for, and nothing is wrong with it yet.
    if (linkedIngredients.empty() && !parentMenu) return nullptr;
    // The first Ingredients element of the menu is taken and its title kept, so the search is not
    // repeated. A title set beforehand wins, which matters in a menu with two areas.
    if (linkedIngredients.empty()) {
        for (const auto& element : parentMenu->elements) {
            const auto* other = dynamic_cast<const MenuCrafting*>(element.get());
            if (other && other != this && other->craftingType == CraftingElementType::Ingredients) {
                linkedIngredients = other->title;
                break;
            }
        }
    }
    if (linkedIngredients.empty()) {
        QVDebug::LogWarning("Crafting Output element '" + title +
                            "' cannot find an associated Ingredients element in the same Menu '" +
                            menuTitle + "'");
    }
    return inventory->GetIngredientsInvCollection(menuTitle, linkedIngredients);
}

// An Ingredients element reads the area's own list, so changes there show without copying. Until
// RecalculateSize has found the area, and for an Output, it is the element's own list. The
// reference follows the live list, so do not hold it across a click that moves items.
const std::vector<MenuCrafting::Stack>& MenuCrafting::InvInstances() const {
    if (craftingType == CraftingElementType::Ingredients && ingredients_) {
        return ingredients_->invInstances;
    }
    return invInstances;
}

// Null means that no limit applies, which is also the answer when the limit is on but no category
// is chosen.
const std::vector<int>* MenuCrafting::CategoryLimit() const {
    return limitToCategory && !categoryIDs.empty() ? &categoryIDs : nullptr;
}

// With categories 2 and 5 chosen, an item of category 3 fails at once, and one of category 2 must
// still be known to the manager as an items category. With none chosen only the second test
// counts, and a negative category passes it. No item at all passes too.
bool MenuCrafting::AllowsCategory(const InvItem* item) const {
    if (!limitToCategory || !item) return true;
    if (!categoryIDs.empty() &&
        std::find(categoryIDs.begin(), categoryIDs.end(), item->binID) == categoryIDs.end()) {
        return false;
    }
    InventoryManager* manager = KickStarter::inventoryManager();
    return item->binID < 0 || (manager && manager->IsInItemsCategory(item->binID));
}

// Works out the recipe and shows its result; nothing is taken from the ingredients until
// ClickOutput.
void MenuCrafting::SetOutput() {
    if (craftingType != CraftingElementType::Output) return;
    const InvInstance* shown = invInstances.empty() ? nullptr : invInstances.front().get();
    // Read before the list is cleared, as it is later compared with the new result. -1 stands for
    // nothing shown.
    const int previousID = InvInstance::IsValid(shown) ? shown->invItem->id : -1;
    invInstances.clear();
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    InvCollection* area = IngredientsInvCollection();
    activeRecipe = inventory && area ? inventory->CalculateRecipe(area, CategoryLimit()) : nullptr;
    if (!activeRecipe) {
        // With autoCreate on, each recalculation comes through here, so the list would start again
        // and again while the ingredients are incomplete.
        if (!autoCreate) RunList(actionListOnWrongIngredients.get());
        return;
    }
    InventoryManager* manager = KickStarter::inventoryManager();
    InvItem* result = manager ? manager->GetItem(activeRecipe->resultID) : nullptr;
    if (!result || !AllowsCategory(result)) {
        // Without this a click on the empty output could still craft the refused item.
        activeRecipe = nullptr;
        return;
    }
    auto made = std::make_shared<InvInstance>(result, 1);
    // Stored before the list and the event below, so that both find the output already filled.
    invInstances.push_back(made);
    // Recalculating while the same result shows is not a new creation: its list and the
    // success event wait for a change.
    if (result->id == previousID) return;
    ActionListAsset* onCreate = activeRecipe->actionListOnCreate.get();
    const ActionListAssetManager* running = KickStarter::actionListAssetManager();
    // A list that is still running is left to finish, but the success event fires regardless.
    if (onCreate && !(running && running->IsListRunning(onCreate))) RunList(onCreate);
    EventManager::Call_OnCraftingSucceed(activeRecipe, made.get());
}

// Brings the contents up to date, then the size. Outside a running host only the cached visuals
// are reset and the base class sizes the element.
void MenuCrafting::RecalculateSize(MenuSource source) {
    if (engine::Host::Current()) {
        if (craftingType == CraftingElementType::Ingredients) {
            ingredients_ = IngredientsInvCollection();
        } else if (autoCreate) {
            SetOutput();
        } else if (activeRecipe) {
            RuntimeInventory* inventory = KickStarter::runtimeInventory();
            InvCollection* area = IngredientsInvCollection();
            // Without autoCreate this only takes a result away: if the ingredients now give
            // another recipe or none, the output empties and waits for SetOutput to be called
            // again.
            Recipe* now =
                inventory && area ? inventory->CalculateRecipe(area, CategoryLimit()) : nullptr;
            if (now != activeRecipe) {
                activeRecipe = nullptr;
                invInstances.clear();
            }
        }
    }
    for (UISlot& slot : uiSlots) slot.sprite = nullptr;
    // Forgetting the sources makes the next PreDisplay rebuild each label, including count text
    // supplied through the event.
    labelSources_.clear();
    if (!IsVisible()) HideAllUISlots();
    MenuElement::RecalculateSize(source);
}

// ---- Slots ----

MenuCrafting::Stack MenuCrafting::GetInstance(int slot) const {
    const std::vector<Stack>& list = InvInstances();
    // An element may have more slots than stacks: with 4 slots and 2 stacks, slots 2 and 3 give
    // null, which callers sort out with IsValid.
    if (slot < 0 || slot >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(slot)];
}

InvItem* MenuCrafting::GetItem(int slot) const {
    const Stack instance = GetInstance(slot);
    return InvInstance::IsValid(instance) ? instance->invItem : nullptr;
}

bool MenuCrafting::ItemIsSelected(int slot) const {
    const Stack instance = GetInstance(slot);
    if (!InvInstance::IsValid(instance) || instance != SelectedStack()) return false;
    const SettingsManager* settings = KickStarter::settingsManager();
    // With drag and drop the selected stack counts as selected only while it is being dragged.
    if (settings && settings->inventoryDragDrop) {
        const PlayerInput* input = KickStarter::playerInput();
        return input && input->dragState == DragState::Inventory;
    }
    return true;
}

// An empty result means that no count is shown. With OnlyIfMultiple a stack of 1 gives nothing and
// a stack of 3 gives "3".
std::string MenuCrafting::GetCount(int slot) const {
    const Stack instance = GetInstance(slot);
    if (!InvInstance::IsValid(instance)) return {};
    switch (inventoryItemCountDisplay) {
        case InventoryItemCountDisplay::Never:
            return {};
        case InventoryItemCountDisplay::OnlyIfMultiple:
            if (instance->Count() <= 1) return {};
            break;
        case InventoryItemCountDisplay::OnlyIfStackable:
            if (!instance->invItem->canCarryMultiple || instance->invItem->maxCount <= 1) return {};
            break;
        case InventoryItemCountDisplay::Always:
            break;
    }
    // Listeners may replace the number, but only after the display setting above has let a count
    // through.
    std::string text = EventManager::Call_OnRequestInventoryCountText(instance.get(), false);
    if (!text.empty()) return text;
    const int count =
        ItemIsSelected(slot) ? instance->GetInventoryDisplayCount() : instance->Count();
    return count > 0 ? std::to_string(count) : std::string();
}

engine::Texture* MenuCrafting::GetTexture(int slot) const {
    const Stack instance = GetInstance(slot);
    // An icon that is not an engine texture gives null here, just as an empty slot does.
    return InvInstance::IsValid(instance) ? dynamic_cast<engine::Texture*>(instance->Tex())
                                          : nullptr;
}

int MenuCrafting::GetItemSlot(int itemID) const {
    const std::vector<Stack>& list = InvInstances();
    for (size_t i = 0; i < list.size(); ++i) {
        if (InvInstance::IsValid(list[i]) && list[i]->invItem->id == itemID) {
            return static_cast<int>(i);
        }
    }
    // 0 stands for no match as well as for the first slot; compare GetItem(0) where the difference
    // matters.
    return 0;
}

int MenuCrafting::GetItemSlot(const InvInstance* invInstance) const {
    const std::vector<Stack>& list = InvInstances();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == invInstance) return static_cast<int>(i);
    }
    return 0;
}

bool MenuCrafting::HidesSelected(const InvInstance* invInstance) const {
    const SettingsManager* settings = KickStarter::settingsManager();
    // A partial transfer stays visible, because part of the stack remains in the slot.
    return settings && settings->selectInventoryDisplay == SelectInventoryDisplay::HideFromMenu &&
           invInstance && invInstance == SelectedStack().get() && !invInstance->IsPartialTransfer();
}

// Gathers the values a label depends on, so that UpdateSlotLabel can tell by comparison whether to
// build it again. An empty slot differs only by language.
MenuCrafting::LabelSource MenuCrafting::LabelSourceOf(int slot, int languageNumber) const {
    LabelSource source;
    source.language = languageNumber;
    const Stack instance = GetInstance(slot);
    if (!InvInstance::IsValid(instance)) return source;
    source.instance = instance.get();
    source.itemID = instance->invItem->id;
    source.count = instance->Count();
    source.selected = ItemIsSelected(slot);
    // The selected stack shows its display count, so that is the number whose change must trigger
    // a rebuild, as in GetCount.
    if (source.selected) source.count = instance->GetInventoryDisplayCount();
    return source;
}

// Builds the slot's text only when its source has changed. The slot must not be negative, since it
// is used as an index and would grow the vectors enormously; PreDisplay tests for this. Both
// vectors grow together with the highest slot asked for.
void MenuCrafting::UpdateSlotLabel(int slot, int languageNumber) {
    const size_t index = static_cast<size_t>(slot);
    if (labels.size() <= index) labels.resize(index + 1);
    if (labelSources_.size() <= index) labelSources_.resize(index + 1);
    const LabelSource source = LabelSourceOf(slot, languageNumber);
    std::optional<LabelSource>& built = labelSources_[index];
    if (built && *built == source) return;
    built = source;
    std::string& label = labels[index];
    // Cleared before the validity test, so a slot that has just been emptied loses its old text.
    label.clear();
    const Stack instance = GetInstance(slot);
    if (!InvInstance::IsValid(instance)) return;
    const std::string count = GetCount(slot);
    if (ShowsText(displayType)) {
        // ItemLabel serves the current language only; another language has to be asked of the item
        // itself.
        label.append(languageNumber == Options::GetLanguage()
                         ? instance->ItemLabel()
                         : instance->invItem->GetLabel(languageNumber));
        // A stack of three ropes reads "Rope (3)" when text is shown and just "3" with icons only.
        if (!count.empty()) label.append(" (").append(count).append(")");
    } else {
        label.append(count);
    }
}

std::string MenuCrafting::GetLabel(int slot, int languageNumber) {
    UpdateSlotLabel(slot, languageNumber);
    return labels[static_cast<size_t>(slot)];
}

void MenuCrafting::PreDisplay(int slot, int languageNumber, bool /*isActive*/) {
    if (slot < 0) return;
    // Must come before ShowOnCanvas, which reads labels at this index without a bounds test.
    UpdateSlotLabel(slot, languageNumber);
    if (engine::Host::Current()) ShowOnCanvas(slot);
}

void MenuCrafting::ShowOnCanvas(int slot) {
    if (slot >= static_cast<int>(uiSlots.size())) return;
    // Slot 0 settles the visibility of the whole list, once per pass and before any slot is
    // filled.
    if (slot == 0) LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle, emptySlotTexture.get());
    UISlot& ui = uiSlots[static_cast<size_t>(slot)];
    const Stack instance = GetInstance(slot);
    const bool hidden = HidesSelected(instance.get());
    // A named string lets the conditional below yield a reference, so the label is not copied at
    // each pass.
    static const std::string kNoText;
    ui.SetText(hidden ? kNoText : labels[static_cast<size_t>(slot)]);
    if (!ShowsIcon(displayType)) return;
    engine::Texture* texture = hidden ? nullptr : GetTexture(slot);
    // Null is passed on as well, so the image of an emptied or hidden slot is updated too.
    ui.SetImage(texture);
}

void MenuCrafting::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const Stack instance = GetInstance(slot);
    if (!InvInstance::IsValid(instance) || HidesSelected(instance.get())) return;
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    if (displayType == ConversationDisplayType::IconOnly) {
        if (const engine::Texture* texture = GetTexture(slot)) {
            engine::GUI::DrawTexture(r, texture, engine::ScaleMode::StretchToFill, true, 0.0f);
        }
        // Drawn by the framework, an icon-only slot shows no count; the label goes to the canvas
        // only.
        return;
    }
    // Labels come from PreDisplay, so a slot it has not yet handled has no entry and draws no
    // text.
    if (static_cast<size_t>(slot) >= labels.size()) return;
    DrawSlotText(r, labels[static_cast<size_t>(slot)], textStyle, textStyle.alignment, zoom,
                 textEffects, effectColour, outlineSize);
}

// The first slot sets the size for the element. If it is empty there is no texture either, so the
// size stays as it was.
void MenuCrafting::AutoSize() {
    const Stack first = GetInstance(0);
    if (displayType == ConversationDisplayType::IconOnly || !InvInstance::IsValid(first)) {
        if (const engine::Texture* texture = GetTexture(0)) {
            SetAbsoluteSize(
                {static_cast<float>(texture->width()), static_cast<float>(texture->height())});
        }
        return;
    }
    MenuElement::AutoSize(first->ItemLabel());
}

std::string MenuCrafting::GetHotspotLabelOverride(int slot, int languageNumber) {
    // Only a slot with a canvas entry can veto the label; slots drawn by the framework go straight
    // on to the item.
    if (slot >= 0 && slot < static_cast<int>(uiSlots.size()) &&
        !uiSlots[static_cast<size_t>(slot)].CanOverrideHotspotLabel()) {
        return {};
    }
    const Stack instance = GetInstance(slot);
    if (!InvInstance::IsValid(instance)) return {};
    return languageNumber == Options::GetLanguage() ? instance->ItemLabel()
                                                    : instance->invItem->GetLabel(languageNumber);
}

void MenuCrafting::OnSlotHover(Menu* menu, int slot) {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!handler || !(handler->IsInGameplay() || handler->gameState() == GameState::Paused)) return;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    PlayerMenus* menus = KickStarter::playerMenus();
    if (!inventory || !menus) return;
    // An empty slot stores null here, which clears the item hovered before.
    inventory->hoverInstance = GetInstance(slot);
    inventory->showHoverLabel = displayType == ConversationDisplayType::IconOnly;
    // An empty slot does not replace the active element, yet the flag below is set for it too, as
    // the pointer is over an inventory element either way.
    if (InvInstance::IsValid(inventory->hoverInstance)) {
        menus->activeCrafting = this;
        menus->activeInventoryBox = nullptr;
        menus->activeInventoryBoxMenu = menu;
    }
    menus->foundMouseOverInventory = true;
}

void MenuCrafting::OfferHotspotLabel(HotspotLabelData& data, Menu* /*menu*/, int slot,
                                     const std::string& label) {
    data.SetData(this, slot, GetInstance(slot), label);
}

// ---- Clicks ----

bool MenuCrafting::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    const StateHandler* handler = KickStarter::stateHandler();
    // Leaves before anything is reset or recalculated, so a click during a cutscene changes
    // nothing.
    if (handler && handler->gameState() == GameState::Cutscene) return false;
    const bool handled = craftingType == CraftingElementType::Ingredients
                             ? ClickIngredient(slot, mouseState)
                             : ClickOutput(mouseState);
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
    // Done even for an unhandled click. The recalculation lets an automatic output take up a
    // change to the ingredients; the base class hears only of handled clicks.
    if (menu) menu->Recalculate();
    if (!handled) return false;
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

// Depends on whether a stack is held. With one, a right click lets go of it and a single click
// places it; without one, a single click takes from the slot as containerSelectMode says. Both
// handles are copies that keep their stacks alive while the area's list changes.
bool MenuCrafting::ClickIngredient(int slot, MouseState mouseState) {
    const Stack clicked = GetInstance(slot);
    const Stack selected = SelectedStack();
    const bool holding = InvInstance::IsValid(selected);
    if (mouseState == MouseState::RightClick) {
        if (!holding) return false;
        // A right click on the held stack itself, in Stack mode, reduces what is held; anywhere
        // else it drops the whole selection.
        if (selected == clicked && selected->ItemStackingMode() == ItemStackingMode::Stack) {
            selected->RemoveStack();
        } else {
            Deselect();
        }
        return true;
    }
    if (mouseState != MouseState::SingleClick) return false;
    if (holding) {
        // Clicking the held stack again adds to what is held. This is tested before placing, or
        // the stack would be inserted into its own slot.
        if (selected == clicked && selected->CanStack()) {
            selected->AddStack();
            return true;
        }
        // A refused item stays selected and the click counts as unhandled.
        if (!AllowsCategory(selected->invItem)) return false;
        if (InvCollection* area = IngredientsInvCollection()) {
            area->Insert(selected, slot, OccupiedSlotBehaviour::FailTransfer, true);
        }
        // The selection ends whether or not the area took the stack.
        Deselect();
        return true;
    }
    if (!InvInstance::IsValid(clicked)) return false;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    switch (containerSelectMode) {
        case ContainerSelectMode::MoveToInventory:
        case ContainerSelectMode::MoveToInventoryAndSelect: {
            // Set before Add, which receives this same stack. Unless the item moves as a whole,
            // one click on a stack of 5 asks for 1.
            if (clicked->ItemStackingMode() != ItemStackingMode::All) clicked->TransferCount(1);
            if (!inventory) return true;
            const Stack added = inventory->PlayerInvCollection()->Add(clicked, true);
            // The stack returned by Add is selected, not the clicked one, and only if Add gave a
            // valid one.
            if (containerSelectMode == ContainerSelectMode::MoveToInventoryAndSelect &&
                InvInstance::IsValid(added)) {
                inventory->SelectItem(added);
            }
            return true;
        }
        case ContainerSelectMode::SelectItemOnly:
            if (inventory) inventory->SelectItem(clicked);
            return true;
        case ContainerSelectMode::CustomScript:
            // Nothing moves here; true lets ProcessClick go on to the base class.
            return true;
    }
    return true;
}

bool MenuCrafting::ClickOutput(MouseState mouseState) {
    // The output is taken with an empty hand only: while a stack is held, the click is refused and
    // nothing is crafted.
    if (mouseState != MouseState::SingleClick || invInstances.empty() ||
        InvInstance::IsValid(SelectedStack())) {
        return false;
    }
    // Counts as handled without crafting, so the click still reaches the base class.
    if (preventDefaultClicks) return true;
    // Kept locally, so that the list run after crafting belongs to the recipe clicked, even if
    // activeRecipe changes meanwhile.
    Recipe* recipe = activeRecipe;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    InvCollection* area = IngredientsInvCollection();
    if (!recipe || !inventory || !area) return true;
    switch (recipe->onCreateRecipe) {
        case OnCreateRecipe::JustMoveToInventory:
            inventory->PerformCrafting(area, recipe, false);
            break;
        case OnCreateRecipe::SelectItem:
            // The last argument asks for the new item to be selected; the other two cases pass
            // false.
            inventory->PerformCrafting(area, recipe, true);
            break;
        case OnCreateRecipe::RunActionList:
            inventory->PerformCrafting(area, recipe, false);
            // Runs after the crafting, so the list finds the item already made.
            RunList(recipe->invActionList.get());
            break;
    }
    return true;
}

// ---- Canvas queries ----

engine::GameObject* MenuCrafting::GetObjectToSelect(int slot) {
    return UISlotObject(uiSlots, slot);
}

engine::RectTransform* MenuCrafting::GetRectTransform(int slot) {
    return UISlotRect(uiSlots, slot);
}

bool MenuCrafting::IsSelectedByEventSystem(int slot) const {
    return UISlotSelected(uiSlots, slot);
}

bool MenuCrafting::IsSelectableInteractable(int slot) const {
    return UISlotInteractable(uiSlots, slot);
}

bool MenuCrafting::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    return UISlotsReference(uiSlots, gameObject, id);
}

int MenuCrafting::GetSlotIndex(const engine::GameObject* gameObject) const {
    return UISlotIndex(uiSlots, gameObject);
}

void MenuCrafting::HideAllUISlots() {
    // A limit of 0 slots hides the whole list in the chosen hide style.
    LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
}

void MenuCrafting::SetUIInteractableState(bool state) {
    SetUISlotsInteractableState(uiSlots, state);
}

}  // namespace QV
