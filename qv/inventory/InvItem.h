#pragma once
// An item definition of the inventory manager, and one of its interactions.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/CursorIcon.h"

namespace QV {

// One use interaction of an item: the list it runs and the cursor icon that picks it.
struct InvInteraction {
    engine::Ref<ActionListAsset> actionList;
    int icon = 0;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(actionList);
        QV_FIELD(icon);
    }
};

class InvItem {
public:
    int id = 0;
    std::string label;
    // The speech-line ID of the label's translations; -1 for none.
    int lineID = -1;
    // The category (InvBin) the item is filed under.
    int binID = -1;
    int count = 1;
    bool carryOnStart = false;
    bool canBeAnimated = false;
    CursorIconBase cursorIcon;
    int useIconID = 0;
    engine::Ref<ActionListAsset> useActionList;
    engine::Ref<ActionListAsset> lookActionList;
    engine::Ref<ActionListAsset> unhandledActionList;
    engine::Ref<ActionListAsset> unhandledGiveActionList;
    std::vector<InvInteraction> interactions;
    // Item IDs this item combines with.
    std::vector<int> combineID;
    // The object template that stands for the item in a scene (held in a hand).
    engine::Ref<engine::GameObject> linkedPrefab;

    // The display label in a language: 0 is the language the game was written in.
    std::string GetLabel(int language) const;
    // Whether combining this item with the other has an interaction.
    bool DoesHaveInventoryInteraction(const InvItem* invItem) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(id);
        QV_FIELD(label);
        QV_FIELD(lineID);
        QV_FIELD(binID);
        QV_FIELD(count);
        QV_FIELD(carryOnStart);
        QV_FIELD(canBeAnimated);
        QV_FIELD(cursorIcon);
        QV_FIELD(useIconID);
        QV_FIELD(useActionList);
        QV_FIELD(lookActionList);
        QV_FIELD(unhandledActionList);
        QV_FIELD(unhandledGiveActionList);
        QV_FIELD(interactions);
        QV_FIELD(combineID);
        QV_FIELD(linkedPrefab);
    }
};

}  // namespace QV
