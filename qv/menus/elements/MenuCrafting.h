#pragma once
// The element of a crafting menu. An Ingredients element shows the stacks placed in a crafting
// area, one per slot: the selected item goes into a clicked slot, and clicking a placed item
// takes it back. An Output element shows what the ingredients would make; clicking it crafts.
// The crafting area is a collection the run-time inventory keeps per menu and element name.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/UISlot.h"
#include "qv/menus/elements/InventoryElementTypes.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

class ActionListAsset;
class InvCollection;
class InvInstance;
class InvItem;
class Recipe;

enum class CraftingElementType { Ingredients = 0, Output = 1 };
QV_ENUM_TABLE(CraftingElementType, {CraftingElementType::Ingredients, "Ingredients"},
              {CraftingElementType::Output, "Output"})

class MenuCrafting : public MenuElement {
public:
    using Stack = std::shared_ptr<InvInstance>;

    std::vector<UISlot> uiSlots;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    CraftingElementType craftingType = CraftingElementType::Ingredients;
    // Run time: what an Output element shows (an Ingredients element shows its area's list).
    std::vector<Stack> invInstances;
    ConversationDisplayType displayType = ConversationDisplayType::IconOnly;
    UIHideStyle uiHideStyle = UIHideStyle::DisableObject;
    // Output: run when crafting is asked for and no recipe matches.
    engine::Ref<ActionListAsset> actionListOnWrongIngredients;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;
    // Output: the result shows as soon as the ingredients match.
    bool autoCreate = true;
    InventoryItemCountDisplay inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    ContainerSelectMode containerSelectMode = ContainerSelectMode::MoveToInventoryAndSelect;
    // Output: a click crafts nothing.
    bool preventDefaultClicks = false;
    bool limitToCategory = false;
    std::vector<int> categoryIDs;
    // Output: the title of the Ingredients element it reads.
    std::string linkedIngredients;
    engine::Ref<engine::Texture2D> emptySlotTexture;

    // Run time.
    Recipe* activeRecipe = nullptr;
    std::vector<std::string> labels;

    MenuCrafting();
    ~MenuCrafting() override;

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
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
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    void SetUIInteractableState(bool state) override;
    void OnSlotHover(Menu* menu, int slot) override;
    void OfferHotspotLabel(HotspotLabelData& data, Menu* menu, int slot,
                           const std::string& label) override;
    bool CanBeDroppedOnto() const override {
        return craftingType == CraftingElementType::Ingredients;
    }
    bool HoldsInventory() const override { return true; }
    void OnCreateRecipe() override { SetOutput(); }

    // The crafting area this element shows or reads.
    InvCollection* IngredientsInvCollection();
    // Output: what the ingredients make now.
    void SetOutput();

    Stack GetInstance(int slot) const;
    InvItem* GetItem(int slot) const;
    // Empty when the count is not to be shown.
    std::string GetCount(int slot) const;
    bool ItemIsSelected(int slot) const;
    engine::Texture* GetTexture(int slot) const;
    int GetItemSlot(int itemID) const;
    int GetItemSlot(const InvInstance* invInstance) const;
    // The stacks shown, slot by slot.
    const std::vector<Stack>& InvInstances() const;
    Recipe* ActiveRecipe() const { return activeRecipe; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(uiSlots);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(craftingType);
        QV_FIELD(displayType);
        QV_FIELD(uiHideStyle);
        QV_FIELD(actionListOnWrongIngredients);
        QV_FIELD(linkUIGraphic);
        QV_FIELD(autoCreate);
        QV_FIELD(inventoryItemCountDisplay);
        QV_FIELD(containerSelectMode);
        QV_FIELD(preventDefaultClicks);
        QV_FIELD(limitToCategory);
        QV_FIELD(categoryIDs);
        QV_FIELD(linkedIngredients);
        QV_FIELD(emptySlotTexture);
    }

private:
    bool ClickIngredient(int slot, MouseState mouseState);
    bool ClickOutput(MouseState mouseState);
    // The categories recipes are matched in, or none for all.
    const std::vector<int>* CategoryLimit() const;
    // With a category limit, whether an item may be placed or made here.
    bool AllowsCategory(const InvItem* item) const;
    // The item's label in a language, then its count text; rebuilt only when what the slot
    // shows or the language differs from the last build.
    void UpdateSlotLabel(int slot, int languageNumber);
    bool HidesSelected(const InvInstance* invInstance) const;
    void ShowOnCanvas(int slot);

    // The area an Ingredients element shows (its list is shown, not copied).
    InvCollection* ingredients_ = nullptr;

    // What a slot's label was built from. A recalculation clears them all, so that texts the
    // key does not cover (a renamed stack, a scripted count text) are read again after every
    // inventory change.
    struct LabelSource {
        const InvInstance* instance = nullptr;
        int itemID = -1;
        int count = 0;
        bool selected = false;
        int language = -1;
        bool operator==(const LabelSource&) const = default;
    };
    LabelSource LabelSourceOf(int slot, int languageNumber) const;
    std::vector<std::optional<LabelSource>> labelSources_;
};

}  // namespace QV
