#pragma once
// One carried stack of an item: its definition, a unit count, the part of it being moved or
// held as the selection, its own property values, the interactions switched off for it,
// per-stack display overrides and the saved state of the scene object it came from. Stacks
// are shared by reference (a collection's slot, the selection and a scene item may hold the
// same one), so they live in shared pointers.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/inventory/DisabledInteractions.h"
#include "qv/inventory/InvInteraction.h"
#include "qv/inventory/InvVar.h"

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace QV {

class Container;
class InvCollection;
class InvItem;
class MatchingInvInteractionData;
class SceneItem;
struct ContainerItem;
struct CursorIcon;
enum class ItemStackingMode;

// How a selected stack applies.
enum class SelectItemMode { Use = 0, Give = 1 };
QV_ENUM_TABLE(SelectItemMode, {SelectItemMode::Use, "Use"}, {SelectItemMode::Give, "Give"})

class InvInstance : public std::enable_shared_from_this<InvInstance> {
public:
    using UseSwitches = DisabledInteractions<InvInteraction>;
    using CombineSwitches = DisabledInteractions<InvCombineInteraction>;

    // An invalid stack: no definition, no units.
    InvInstance();
    InvInstance(InvItem* _invItem, int _count);
    // By the inventory manager's item of that ID or label (none without a manager).
    InvInstance(int _itemID, int _count);
    InvInstance(const std::string& _itemName, int _count);
    InvInstance(const ContainerItem& containerItem);
    // A stack from a collection save record: its properties, the two disabled sets and the
    // remember data of its scene object.
    InvInstance(int _itemID, int _count, std::string_view propertyData,
                std::string_view disabledInteractionData, std::string_view disabledCombineData,
                std::string_view rememberData);
    // Properties are copied; the disabled sets, cursor icon and matching data are shared.
    InvInstance(const InvInstance& other);
    InvInstance& operator=(const InvInstance&) = delete;

    // The definition's ID; -1 when there is none.
    int itemID = -1;
    int count = 0;
    // Units to move or hold as the selection; 0: the whole stack.
    int transferCount = 0;
    // The definition; not owned.
    InvItem* invItem = nullptr;
    std::vector<InvVar> invVars;
    std::shared_ptr<CursorIcon> cursorIcon;
    std::shared_ptr<MatchingInvInteractionData> matchingInvInteractionData;
    int lastInteractionIndex = 0;
    QV::SelectItemMode selectItemMode = QV::SelectItemMode::Use;
    bool canBeAnimated = false;
    // Never null; shared with copies of this stack.
    std::shared_ptr<UseSwitches> disabledInteractionIDs;
    std::shared_ptr<CombineSwitches> disabledCombineIDs;
    std::string sceneItemRememberData;
    // Textures, linked as plain assets and cast by whoever draws them.
    engine::Ref<engine::Object> overrideTex;
    engine::Ref<engine::Object> overrideActiveTex;
    engine::Ref<engine::Object> overrideSelectedTex;
    std::string overrideLabel;
    // Stacks whose overrides differ never merge.
    bool treatOverridesAsSeparate = false;

    // The stack exists, holds at least one unit and has a definition.
    static bool IsValid(const InvInstance* instance);
    static bool IsValid(const std::shared_ptr<InvInstance>& instance) {
        return IsValid(instance.get());
    }

    // The use and combine interactions not switched off, in authored order.
    const std::vector<const InvInteraction*>& EnabledInteractions() const {
        return disabledInteractionIDs->Enabled();
    }
    const std::vector<const InvCombineInteraction*>& EnabledCombineInteractions() const {
        return disabledCombineIDs->Enabled();
    }

    // Counts. Stackable items keep 0..maxCount units, others at least 0.
    int Count() const { return count; }
    void Count(int value);
    // transferCount when above 0, else the whole count; set within 0..count.
    int TransferCount() const { return transferCount > 0 ? transferCount : count; }
    void TransferCount(int value);
    int Capacity() const;
    bool IsPartialTransfer() const { return TransferCount() != count; }
    QV::ItemStackingMode ItemStackingMode() const;
    bool CanStack() const;
    // What is left in the slot while part of it is held as the selection.
    int GetInventoryDisplayCount() const;
    QV::SelectItemMode SelectItemMode() const { return selectItemMode; }
    // Use when the settings do not allow giving.
    void SelectItemMode(QV::SelectItemMode value);

    // Display.
    std::string ItemLabel() const;
    engine::Object* Tex() const;
    engine::Object* ActiveTex() const;
    engine::Object* SelectedTex() const;
    bool HasCursorIcon() const;

    InvVar* GetProperty(int propertyID);
    InvVar* GetProperty(const std::string& propertyName);

    // The collection that holds this stack: the player's, a crafting one or a registered
    // container's; none when no collection holds it.
    InvCollection* GetSource() const;
    Container* GetSourceContainer() const;
    SceneItem* GetLinkedSceneItem() const;
    MatchingInvInteractionData* GetMatchingInvInteractionData(bool rebuild);
    // The icon ID of the first enabled use interaction, or -1.
    int GetFirstStandardIcon() const;

    // Splits transferCount units (the whole stack when 0) off into a new stack.
    std::shared_ptr<InvInstance> CreateTransferInstance();
    // Removes units, announcing the removal.
    void Clear(int amount);
    void Clear();
    // Grow or shrink the selected part by one unit.
    void AddStack();
    void RemoveStack();
    void Select(QV::SelectItemMode _selectItemMode = QV::SelectItemMode::Use);
    void Deselect();

    // Interactions.
    void Use(bool selectIfUnhandled = true);
    void Use(int iconID);
    void Examine();
    // Applies this stack (normally the selected item) to the other.
    void Combine(const std::shared_ptr<InvInstance>& combineInstance,
                 bool allowSelfCombining = false);
    void RunDefaultInteraction();
    void SetInteractionState(int ID, bool state, bool useCursorID = false);
    void SetCombineInteractionState(int ID, bool state, bool useItemID = false);
    bool IsMatch(const InvInstance* invInstance, bool checkProperties) const;

    // Cycling through the enabled use interactions, then the matching carried items.
    int GetNextInteraction(int i);
    int GetPreviousInteraction(int i);
    int GetActiveInvButtonID();
    void RestoreInteraction();

    // Hotspot-label texts.
    std::string GetFullLabel(int languageNumber);
    std::string GetLabelPrefix(int languageNumber, int cursorID);
    std::string GetHotspotPrefixLabel(int languageNumber, bool canGive) const;

    // Drops the stack into the scene as its item's object template; returns the new object.
    engine::GameObject* SpawnInScene(bool reduceCount = true, bool applyRememberData = true);

    // One slot record of a collection save text, and back; none for a record whose ID does not
    // parse or is negative.
    static std::string GetSaveData(const InvInstance* invInstance);
    static void AppendSaveData(std::string& out, const InvInstance& invInstance);
    static std::shared_ptr<InvInstance> LoadData(std::string_view text);

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(itemID);
        QV_FIELD(count);
        QV_FIELD(transferCount);
        QV_FIELD(invVars);
        QV_FIELD(lastInteractionIndex);
        QV_FIELD(selectItemMode);
        QV_FIELD(canBeAnimated);
        QV_FIELD(sceneItemRememberData);
        QV_FIELD(overrideTex);
        QV_FIELD(overrideActiveTex);
        QV_FIELD(overrideSelectedTex);
        QV_FIELD(overrideLabel);
        QV_FIELD(treatOverridesAsSeparate);
    }

private:
    // The steps every constructor shares.
    void Begin(InvItem* definition);
    void MakeSwitches();
    void Finish(bool fromDefinition);
    void ApplyCountRules(int _count);
    void LoadPropertyData(std::string_view propertyData);
    static void LoadProperty(InvVar& property, std::string_view text);
    void RebuildEnabled();
    void UpdateCanBeAnimated();
    int NumInteractions();
    bool SelfCombine(const std::shared_ptr<InvInstance>& other);
    void CombineWithOther(const std::shared_ptr<InvInstance>& other);
};

}  // namespace QV
