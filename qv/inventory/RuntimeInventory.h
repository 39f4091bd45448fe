#pragma once
// The active player's inventory and the selected item, kept on the persistent engine object:
// start items, the selection and its count text, the hovered, clicked and highlighted stacks,
// other players' stored inventories (through the save system), the selection's save fields,
// and the crafting areas with the recipes they make, and the clicks on inventory boxes.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "qv/core/HighlightState.h"
#include "qv/core/HighlightType.h"
#include "qv/core/TextEffects.h"
#include "qv/inventory/IngredientCollection.h"
#include "qv/inventory/InvInstance.h"
#include "qv/save/records/MainData.h"

namespace QV {

class Container;
class InvCollection;
class InvItem;
class Menu;
class MenuInventoryBox;
class Recipe;
enum class MouseState;

class RuntimeInventory : public engine::Behaviour {
public:
    using Stack = std::shared_ptr<InvInstance>;

    RuntimeInventory();
    ~RuntimeInventory() override;

    // The active player's inventory; never null.
    std::shared_ptr<InvCollection> playerInvCollection;
    // The selected item (a stack, or the part of one the player applies); may be empty.
    Stack selectedInstance;
    Stack lastSelectedInstance;
    // The stack under the pointer in an inventory or crafting element.
    Stack hoverInstance;
    Stack highlightInstance;
    // Whether the hovered stack may put its name in the hotspot label.
    bool showHoverLabel = true;
    Stack lastClickedInstance;
    engine::GUIStyle countStyle;
    TextEffects countTextEffects = TextEffects::None;
    HighlightState highlightState = HighlightState::None;
    // The highlight's opacity, 0..1, and where it is going: -1 out, 0 start, 1 in.
    float pulse = 0.0f;
    int pulseDirection = 0;

    const std::shared_ptr<InvCollection>& PlayerInvCollection() const {
        return playerInvCollection;
    }
    const Stack& SelectedInstance() const { return selectedInstance; }
    const Stack& LastSelectedInstance() const { return lastSelectedInstance; }
    const Stack& HoverInstance() const { return hoverInstance; }
    const Stack& HighlightInstance() const { return highlightInstance; }
    const Stack& LastClickedInstance() const { return lastClickedInstance; }
    void LastClickedInstance(const Stack& value) { lastClickedInstance = value; }
    bool ShowHoverLabel() const { return showHoverLabel; }
    // The definitions of those stacks while they are valid, else none.
    InvItem* SelectedItem() const;
    InvItem* LastSelectedItem() const;
    InvItem* LastClickedItem() const;
    InvItem* hoverItem() const;
    // The definitions of the player's valid stacks, one per stack.
    std::vector<InvItem*> localItems() const;
    // The collections of the crafting areas in use, in the order they were first asked for.
    const std::vector<InvCollection*>& CraftingInvCollections() const {
        return craftingInvCollections_;
    }

    // Lifecycle.
    void OnInitPersistentEngine();
    void OnInitialiseScene();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void AssignStartingItems();
    // The start items of a player (-1: the inventory of a game without player switching);
    // none without an inventory manager.
    std::shared_ptr<InvCollection> GetItemsOnStart(int playerID);

    // Selection.
    // By value: the argument may be the selection itself, which this clears.
    void SelectItem(Stack invInstance, SelectItemMode _mode = SelectItemMode::Use);
    void SetNull();
    void SelectItemByID(int _id, SelectItemMode _mode = SelectItemMode::Use,
                        bool ignoreInventory = false);
    void ReselectLastItem();
    void ShowInteractions(const Stack& invInstance);
    void ClearHoverItem() { hoverInstance = nullptr; }
    // The stack under the pointer in an inventory box, and whether its name may go into the
    // hotspot label.
    void SetHoverItem(const Stack& invInstance, const MenuInventoryBox* menuInventoryBox);

    // The player's inventory, and other players' stored ones.
    Stack Add(int itemID, int amount = 1, bool selectAfter = false, int playerID = -1,
              bool addToFront = false);
    Stack Add(const Stack& newInstance, bool selectAfter = false, int playerID = -1,
              bool addToFront = false);
    void AddToOtherPlayer(const Stack& invInstance, int playerID, bool addToFront);
    void Replace(int _addID, int _removeID, int addAmount = 1);
    void Remove(int _id);
    void Remove(const Stack& invInstance);
    void Remove(int _id, int amount);
    void Remove(const std::string& _name, int amount);
    void RemoveAll();
    void RemoveFromOtherPlayer(int itemID, int playerID);
    void RemoveFromOtherPlayer(int itemID, int amount, int playerID);
    void RemoveFromOtherPlayer(int invID, int amount, bool setAmount, int playerID);
    void RemoveAllFromOtherPlayer(int playerID);
    int GetCount(int itemID) const;
    int GetCount(int itemID, int playerID) const;
    int GetCountFromAllPlayers(int itemID) const;
    int GetNumberOfItemsCarried() const;
    int GetNumberOfItemsCarried(int playerID) const;
    int GetNumberOfItemsCarriedByAllPlayers() const;
    int GetNumberOfItemsCarriedInCategory(int categoryID) const;
    int GetNumberOfItemsCarriedInCategory(int categoryID, int playerID) const;
    int GetNumberOfItemsCarriedInCategoryByAllPlayers(int categoryID) const;
    InvItem* GetItem(int itemID) const;
    InvItem* GetItem(const std::string& itemName) const;
    Stack GetInstance(int itemID) const;
    Stack GetInstance(const std::string& itemName) const;
    std::vector<Stack> GetInstances(int itemID) const;
    std::vector<Stack> GetInstances(const std::string& itemName) const;
    bool IsCarryingItem(int itemID) const;
    bool IsCarryingItem(const InvItem* item) const;
    bool IsCarryingItem(const InvInstance* invInstance) const;
    // Makes the collection the player's inventory (none: an empty one).
    void AssignPlayerInventory(std::shared_ptr<InvCollection> collection);

    // Crafting. A crafting area is known by its menu's and element's names; its collection is
    // made the first time it is asked for and lives for the run.
    InvCollection* GetIngredientsInvCollection(const std::string& menuName,
                                               const std::string& craftingElementName);
    // The first recipe, in authored order, that the ingredients make (see
    // Recipe::CanBeCrafted for the category list); none when none fits.
    Recipe* CalculateRecipe(const InvCollection* ingredientsInvCollection,
                            const std::vector<int>* limitToCategoryIDs = nullptr) const;
    // Takes the ingredients and gives the player one unit of the result, selected when asked.
    // When the player's inventory refuses the result, the ingredients stay where they are and
    // the refusal is announced as an add would announce it.
    void PerformCrafting(InvCollection* ingredientsInvCollection, Recipe* recipe, bool selectAfter);
    // The same into another collection (null: the new stack is only returned); returns the
    // stack that took the result, or none.
    Stack PerformCrafting(InvCollection* ingredientsInvCollection, Recipe* recipe,
                          InvCollection* toInvCollection);
    // The items waiting in a crafting area, or in all of them, go back to the player.
    void RemoveRecipe(const std::string& menuName, const std::string& craftingIngredientsName);
    void RemoveRecipes();

    // Highlighting and drawing.
    void HighlightItem(int _id, HighlightType _type);
    void HighlightItem(const Stack& invInstance, HighlightType _type);
    void HighlightItemOnInstant(int _id);
    void HighlightItemOffInstant();
    // Advances the highlight's fade; called once per GUI pass by inventory elements.
    void DrawHighlighted(const engine::Rect& _rect);
    virtual void DrawSelectedInventoryCount();
    virtual std::string GetInventoryCountText();

    // A click on an inventory box's slot, by the box's kind; whether it was used.
    bool ProcessInventoryBoxClick(Menu* _menu, MenuInventoryBox* inventoryBox, int _slot,
                                  MouseState _mouseState);
    // Tidying a list of stacks shown by an element.
    static void RemoveEmptySlots(std::vector<Stack>& invInstances);
    static std::vector<Stack>& ReorderItems(std::vector<Stack>& invInstances);

    void SaveMainData(MainData& mainData);
    void LoadMainData(const MainData& mainData);

    // A game may refuse taking items out of containers.
    virtual bool CanTransferContainerItemsToInventory(Container* container,
                                                      const Stack& invInstance);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(showHoverLabel);
        QV_FIELD(countTextEffects);
        QV_FIELD(highlightState);
        QV_FIELD(pulse);
        QV_FIELD(pulseDirection);
    }

private:
    // The live inventory for the active player, else the player's stored one (none when the
    // save system cannot give it).
    std::shared_ptr<InvCollection> GetPlayerCollection(int playerID) const;
    bool IsActivePlayer(int playerID) const;
    // The sum of a count over the settings' players.
    int SumOverPlayers(const std::function<int(int playerID)>& count) const;
    void StoreCollection(const std::shared_ptr<InvCollection>& collection, int playerID);
    void OnInventoryInteract();
    void UpdateCountStyle();
    void DrawIcon(const engine::Rect& rect, engine::Object* texture, float alpha);
    static void ResetInventoryBoxes();
    // A new unit of the recipe's result, or none (with a warning) when the result is unknown;
    // nothing is made when the target refuses it.
    Stack MakeRecipeResult(const Recipe& recipe, InvCollection* target) const;

    std::vector<IngredientCollection> ingredientCollections_;
    std::vector<InvCollection*> craftingInvCollections_;
    engine::ScopedConnection interactConnection_;
    engine::ScopedConnection combineConnection_;
    engine::ScopedConnection screenAreaConnection_;
    // The count text drawn beside the cursor, made again only when the count changes.
    int cachedCount_ = -1;
    std::string cachedCountText_;
};

}  // namespace QV
