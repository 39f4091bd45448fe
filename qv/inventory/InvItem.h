#pragma once
// An item definition of the inventory manager. Definitions are read-only in play, apart from
// the one-time migration of older data (Upgrade); what the player holds are stacks
// (InvInstance) that point to one.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/CursorIcon.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvInteraction.h"
#include "qv/inventory/InvVar.h"

namespace QV {

class Menu;

// How many units selecting a stack takes.
enum class ItemStackingMode { All = 0, Single = 1, Stack = 2 };
QV_ENUM_TABLE(ItemStackingMode, {ItemStackingMode::All, "All"},
              {ItemStackingMode::Single, "Single"}, {ItemStackingMode::Stack, "Stack"})

class InvItem {
public:
    std::string label;
    int id = 0;
    // Shown (and translated) instead of label when not empty.
    std::string altLabel;
    bool carryOnStart = false;
    // Start items go to the players in carryOnStartIDs instead of the default player.
    bool carryOnStartNotDefault = false;
    std::vector<int> carryOnStartIDs;
    std::vector<InvVar> vars;
    // Stackable: several units share one slot.
    bool canCarryMultiple = false;
    // Units carried on start.
    int count = 1;
    bool canBeLowerCase = false;
    int maxCount = 999;
    ItemStackingMode itemStackingMode = ItemStackingMode::All;
    // Textures, linked as plain assets and cast by whoever draws them. Empty: none.
    engine::Ref<engine::Object> tex;
    engine::Ref<engine::Object> activeTex;
    engine::Ref<engine::Object> selectedTex;
    // The object template dropped into the scene.
    engine::Ref<engine::GameObject> linkedPrefab;
    CursorIcon cursorIcon;
    int lineID = -1;
    int useIconID = 0;
    int binID = -1;
    bool overrideUseSyntax = false;
    HotspotPrefix hotspotPrefix1;
    HotspotPrefix hotspotPrefix2;
    engine::Ref<ActionListAsset> useActionList;
    engine::Ref<ActionListAsset> lookActionList;
    std::vector<InvInteraction> interactions;
    std::vector<InvCombineInteraction> combineInteractions;
    // Older form of combineInteractions, paired by index with combineID.
    std::vector<engine::Ref<ActionListAsset>> combineActionList;
    std::vector<int> combineID;
    engine::Ref<ActionListAsset> unhandledActionList;
    engine::Ref<ActionListAsset> unhandledGiveActionList;
    engine::Ref<ActionListAsset> unhandledCombineActionList;
    // Older form of carryOnStartIDs; -1: none.
    int carryOnStartID = -1;
    // Older flags, migrated by Upgrade.
    bool useSeparateSlots = false;
    bool selectSingle = false;

    // altLabel when set, else label, translated and with tokens replaced.
    std::string GetLabel(int languageNumber) const;
    // Index 0 is the label; index n the text of property n - 1.
    std::string GetTranslatableString(int index) const;
    int GetTranslationID(int index) const;
    QV_TextType GetTranslationType(int index) const;
    std::string ToString() const;

    const InvVar* GetProperty(int ID) const;
    const InvVar* GetProperty(const std::string& propertyName) const;
    // Whether combining the other item with this one has an interaction.
    bool DoesHaveInventoryInteraction(const InvItem* invItem) const;

    // Each acts through a new stack of one unit of the item. A negative icon ID runs the plain
    // use, which may select the item.
    void RunUseInteraction(int iconID = -1);
    void RunExamineInteraction();
    void CombineWithSelf();
    void CombineWithItem(int otherItemID);
    void CombineWithItem(InvItem* otherItem);
    void Select();
    void ShowInteractionMenu(Menu* menu, bool includeInventoryItems = false);
    void ShowInteractionMenus();

    // Migrates older data; running it again changes nothing.
    void Upgrade();

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(id);
        QV_FIELD(altLabel);
        QV_FIELD(carryOnStart);
        QV_FIELD(carryOnStartNotDefault);
        QV_FIELD(carryOnStartIDs);
        QV_FIELD(vars);
        QV_FIELD(canCarryMultiple);
        QV_FIELD(count);
        QV_FIELD(canBeLowerCase);
        QV_FIELD(maxCount);
        QV_FIELD(itemStackingMode);
        QV_FIELD(tex);
        QV_FIELD(activeTex);
        QV_FIELD(selectedTex);
        QV_FIELD(linkedPrefab);
        QV_FIELD(cursorIcon);
        QV_FIELD(lineID);
        QV_FIELD(useIconID);
        QV_FIELD(binID);
        QV_FIELD(overrideUseSyntax);
        QV_FIELD(hotspotPrefix1);
        QV_FIELD(hotspotPrefix2);
        QV_FIELD(useActionList);
        QV_FIELD(lookActionList);
        QV_FIELD(interactions);
        QV_FIELD(combineInteractions);
        QV_FIELD(combineActionList);
        QV_FIELD(combineID);
        QV_FIELD(unhandledActionList);
        QV_FIELD(unhandledGiveActionList);
        QV_FIELD(unhandledCombineActionList);
        QV_FIELD(carryOnStartID);
        QV_FIELD(useSeparateSlots);
        QV_FIELD(selectSingle);
    }
};

}  // namespace QV
