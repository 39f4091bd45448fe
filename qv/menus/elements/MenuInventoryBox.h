#pragma once
// The menu element that lists inventory stacks, one per slot, and turns clicks on them into
// inventory actions: selecting, using, examining and combining items, reordering the
// player's inventory, giving an item to a hotspot and moving items between the player and an
// open container. The same kind can list the collected documents or the objectives instead.
// Drawn by the framework or shown through linked canvas slots.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/inventory/Objective.h"
#include "qv/menus/UISlot.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "qv/menus/elements/InventoryElementTypes.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

class ActionListAsset;
class Container;
class Document;
class InvItem;
class Objective;
class ObjectiveInstance;
enum class LoadingGame;

enum class QV_InventoryBoxType {
    Default = 0,
    HotspotBased = 1,
    CustomScript = 2,
    DisplaySelected = 3,
    DisplayLastSelected = 4,
    Container = 5,
    CollectedDocuments = 6,
    Objectives = 7,
    SubObjectives = 8
};
QV_ENUM_TABLE(QV_InventoryBoxType, {QV_InventoryBoxType::Default, "Default"},
              {QV_InventoryBoxType::HotspotBased, "HotspotBased"},
              {QV_InventoryBoxType::CustomScript, "CustomScript"},
              {QV_InventoryBoxType::DisplaySelected, "DisplaySelected"},
              {QV_InventoryBoxType::DisplayLastSelected, "DisplayLastSelected"},
              {QV_InventoryBoxType::Container, "Container"},
              {QV_InventoryBoxType::CollectedDocuments, "CollectedDocuments"},
              {QV_InventoryBoxType::Objectives, "Objectives"},
              {QV_InventoryBoxType::SubObjectives, "SubObjectives"})

enum class ObjectiveSorting { ByStartTime = 0, ByUpdateTime = 1, ByID = 2 };
QV_ENUM_TABLE(ObjectiveSorting, {ObjectiveSorting::ByStartTime, "ByStartTime"},
              {ObjectiveSorting::ByUpdateTime, "ByUpdateTime"}, {ObjectiveSorting::ByID, "ByID"})

class MenuInventoryBox : public MenuElement {
public:
    using Stack = std::shared_ptr<InvInstance>;

    std::vector<UISlot> uiSlots;
    UIPointerState uiPointerState = UIPointerState::PointerClick;
    TextEffects textEffects = TextEffects::None;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    QV_InventoryBoxType inventoryBoxType = QV_InventoryBoxType::Default;
    engine::Ref<ActionListAsset> actionListOnClick;
    int maxSlots = 10;
    bool limitToCategory = false;
    bool limitToDefinedInteractions = true;
    // Older data: one category (moved into categoryIDs on copying).
    int categoryID = -1;
    std::vector<int> categoryIDs;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;
    bool preventInteractions = false;
    bool preventSelection = false;
    bool limitMaxScroll = true;
    bool highlightEmptySlots = false;
    bool markAlreadyRead = false;
    engine::Color alreadyReadFontColour = engine::Color::white();
    engine::Color alreadyReadFontHighlightedColour = engine::Color::white();
    bool updateHotspotLabelWhenHover = false;
    bool hoverSoundOverEmptySlots = true;
    // Run time: what the slots show, slot s showing entry offset + s (empty entries allowed).
    std::vector<Stack> invInstances;
    ContainerSelectMode containerSelectMode = ContainerSelectMode::MoveToInventoryAndSelect;
    ConversationDisplayType displayType = ConversationDisplayType::IconOnly;
    UIHideStyle uiHideStyle = UIHideStyle::DisableObject;
    bool autoOpenDocument = true;
    engine::Ref<engine::Texture2D> emptySlotTexture;
    InventoryItemCountDisplay inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    ObjectiveDisplayType objectiveDisplayType = ObjectiveDisplayType::All;
    ObjectiveSorting objectiveSorting = ObjectiveSorting::ByStartTime;
    // Run time.
    engine::Ref<Container> overrideContainer;
    engine::Ref<Container> pendingCloseContainer;
    Objective* overrideMainObjective = nullptr;
    // One per shown slot: the slot's text in the current language.
    std::vector<std::string> labels;
    int numDocuments = 0;
    std::vector<int> documentIDs;
    std::vector<engine::Ref<engine::Object>> textures;

    MenuInventoryBox();
    ~MenuInventoryBox() override;

    // --- The element operations.
    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    void ProcessClickUI(Menu* menu, int slot, MouseState mouseState) override;
    bool ProcessClick(Menu* menu, int slot, MouseState mouseState) override;
    engine::GameObject* GetObjectToSelect(int slot) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    std::string GetLabel(int slot, int languageNumber) override;
    bool IsSelectedByEventSystem(int slot) const override;
    bool IsSelectableInteractable(int slot) const override;
    bool ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const override;
    int GetSlotIndex(const engine::GameObject* gameObject) const override;
    void HideAllUISlots() override;
    std::string GetHotspotLabelOverride(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() const override;
    void Shift(QV_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(QV_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    void SetUIInteractableState(bool state) override;
    engine::AudioClip* GetHoverSound(int slot) override;
    void OnMenuTurnOn(Menu* menu) override;

    // --- What the menu runtime asks of inventory kinds.
    void OnSlotHover(Menu* menu, int slot) override;
    void OfferHotspotLabel(HotspotLabelData& data, Menu* menu, int slot,
                           const std::string& label) override;
    bool CanBeDroppedOnto() const override {
        return inventoryBoxType == QV_InventoryBoxType::Default ||
               inventoryBoxType == QV_InventoryBoxType::CustomScript ||
               inventoryBoxType == QV_InventoryBoxType::Container;
    }
    bool HoldsInventory() const override { return true; }
    bool ClicksOnPointerDown() const override {
        return uiPointerState == UIPointerState::PointerDown;
    }
    bool IsActiveInCyclingMode(Menu* menu, int slot) const override;
    void MatchInteractions(Hotspot* hotspot, bool includeInventory) override;
    void MatchInteractions(const std::shared_ptr<InvInstance>& item,
                           bool includeInventory) override;

    // --- Its own operations.
    // The list for the current kind, padded to whole pages unless the scroll is limited, and
    // (with doLimit) without the entries of other categories. Always a list of the element's
    // own: collections are never padded or trimmed by what shows them.
    std::vector<Stack> GetItemList(bool doLimit = true);
    // The list without entries outside the chosen categories, and how many removed entries
    // stood at or before reverseItemIndex.
    std::vector<Stack> LimitByCategory(const std::vector<Stack>& itemsToLimit, int reverseItemIndex,
                                       int* numRemoved = nullptr) const;
    Stack GetInstance(int slot) const;
    InvItem* GetItem(int slot) const;
    // The slot of the first entry with that item, or of that stack; 0 when none shows it.
    int GetItemSlot(int itemID) const;
    int GetItemSlot(const InvInstance* invInstance) const;
    // The canvas button of the slot showing that item; none when no slot shows it.
    engine::Selectable* GetUIButtonWithItem(int itemID) const;
    Document* GetDocument(int slot) const;
    ObjectiveInstance* GetObjective(int slot) const;
    std::string GetCount(int slot) const;
    bool ItemIsSelected(int index) const;
    engine::Object* GetTexture(int index, bool isActive) const;
    bool HandleDefaultClick(MouseState mouseState, int slot);
    bool ClickContainer(MouseState mouseState, int slot);
    static void ClickInvItemToInteract(const Stack& invInstance);
    bool AllowInteractions() const;
    bool AllowSelection() const;
    bool CanBeLimitedByCategory() const;
    void ResetOffset() { offset = 0; }
    // Every box of the run-time menus goes back to its first entry.
    static void ResetOffsets();
    bool ListsDocuments() const {
        return inventoryBoxType == QV_InventoryBoxType::CollectedDocuments;
    }
    bool ListsObjectives() const {
        return inventoryBoxType == QV_InventoryBoxType::Objectives ||
               inventoryBoxType == QV_InventoryBoxType::SubObjectives;
    }
    bool ListsItems() const { return !ListsDocuments() && !ListsObjectives(); }

    Container* OverrideContainer() const { return overrideContainer.get(); }
    void OverrideContainer(Container* value);
    Objective* OverrideMainObjective() const { return overrideMainObjective; }
    void OverrideMainObjective(Objective* value);
    const std::vector<Stack>& InvInstances() const { return invInstances; }

    // Older data's single category joins the list.
    void Upgrade();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(uiSlots);
        QV_FIELD(uiPointerState);
        QV_FIELD(textEffects);
        QV_FIELD(anchor);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(inventoryBoxType);
        QV_FIELD(actionListOnClick);
        QV_FIELD(maxSlots);
        QV_FIELD(limitToCategory);
        QV_FIELD(limitToDefinedInteractions);
        QV_FIELD(categoryID);
        QV_FIELD(categoryIDs);
        QV_FIELD(linkUIGraphic);
        QV_FIELD(preventInteractions);
        QV_FIELD(preventSelection);
        QV_FIELD(limitMaxScroll);
        QV_FIELD(highlightEmptySlots);
        QV_FIELD(markAlreadyRead);
        QV_FIELD(alreadyReadFontColour);
        QV_FIELD(alreadyReadFontHighlightedColour);
        QV_FIELD(updateHotspotLabelWhenHover);
        QV_FIELD(hoverSoundOverEmptySlots);
        QV_FIELD(containerSelectMode);
        QV_FIELD(displayType);
        QV_FIELD(uiHideStyle);
        QV_FIELD(autoOpenDocument);
        QV_FIELD(emptySlotTexture);
        QV_FIELD(inventoryItemCountDisplay);
        QV_FIELD(objectiveDisplayType);
        QV_FIELD(objectiveSorting);
    }

private:
    // The entry a slot shows (offset + slot), or none beyond the list.
    const Stack* EntryAt(int slot) const;
    UISlot* SlotAt(int slot);
    const UISlot* SlotAt(int slot) const;
    // The category limit in force (none when there is no limit).
    const std::vector<int>* CategoryLimit() const;
    std::vector<Stack> RawItemList() const;
    void AddExtraNulls(std::vector<Stack>& list) const;
    std::vector<ObjectiveInstance*> GetObjectives() const;
    void RecalculateDocuments(MenuSource source);
    void RecalculateObjectives();
    void RecalculateItems();
    // The label of the item in a slot (with its count) in a language.
    std::string ItemSlotLabel(int slot, int languageNumber) const;
    void RebuildItemLabels(int languageNumber);
    bool HidesSelected(const InvInstance* invInstance) const;
    std::string ItemLabelIn(const InvInstance& invInstance, int languageNumber) const;
    std::string HotspotBasedLabelOverride(const InvInstance& slotInstance,
                                          int languageNumber) const;
    std::string SelectedItemLabelOverride(const InvInstance& slotInstance, const std::string& label,
                                          int languageNumber) const;
    void PreDisplayDocumentOrObjective(int slot);
    void PreDisplayItem(int slot, int languageNumber, bool isActive);
    void DisplayItem(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive);
    bool DefaultClickByMethod(MouseState mouseState, const Stack& entry, bool beyondList,
                              int index);
    // The click on an entry under each interaction method; true when it was handled.
    bool ClickContextSensitive(MouseState mouseState, const Stack& entry, bool beyondList,
                               int index);
    bool ClickHotspotThenInteraction(MouseState mouseState, const Stack& entry, bool beyondList);
    bool ClickInteractionThenHotspot(MouseState mouseState, const Stack& entry, bool beyondList);
    bool ClickWithMultipleInventoryInteractions(MouseState mouseState, int slot, bool& handled);
    bool MoveSelectedIntoPlayerInventory(const Stack& selected, int index);
    void TakeFromContainer(const Stack& clicked);
    void OnMenuTurnOff(Menu* menu);
    void ForgetClosingContainer();

    engine::ScopedConnection turnOffConnection_;
    engine::ScopedConnection changeSceneConnection_;
    engine::ScopedConnection finishLoadingConnection_;
    // The language labels were last made in (-1: not yet).
    int labelsLanguage_ = -1;
    std::string otherLanguageLabel_;
};

}  // namespace QV
