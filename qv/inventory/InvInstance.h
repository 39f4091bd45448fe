#pragma once
// One carried stack of an item. Stacks are shared by reference (a collection's slot, the
// selection and a scene item may hold the same one), so they travel as shared pointers.

#include <memory>
#include <string>

#include "engine/core/Reflect.h"

namespace engine {
class Object;
}  // namespace engine

namespace QV {

class InvCollection;
class InvItem;
struct CursorIconBase;

// How a selected stack applies.
enum class SelectItemMode { Use = 0, Give = 1 };
QV_ENUM_TABLE(SelectItemMode, {SelectItemMode::Use, "Use"}, {SelectItemMode::Give, "Give"})

class InvInstance {
public:
    InvInstance() = default;
    // A stack of the inventory manager's item with that ID (no definition when none has it).
    InvInstance(int _itemID, int _count);

    // The definition's ID; -1 when there is none.
    int itemID = -1;
    int count = 0;
    // The definition; not owned.
    InvItem* invItem = nullptr;
    SelectItemMode selectItemMode = SelectItemMode::Use;
    int lastInteractionIndex = 0;

    // The stack exists, holds at least one unit and has a definition.
    static bool IsValid(const InvInstance* instance);
    static bool IsValid(const std::shared_ptr<InvInstance>& instance) {
        return IsValid(instance.get());
    }

    // One slot's save text, "itemID:count"; none for an empty slot or unreadable text.
    static std::shared_ptr<InvInstance> LoadData(const std::string& text);

    // The collection (the player's or a registered container's) that holds this stack.
    InvCollection* GetSource() const;

    void Examine();
    void Use(int iconID);
    void RunDefaultInteraction();
    // The text put before a hotspot's name while this item is selected.
    std::string GetHotspotPrefixLabel(int language, bool isGive = false) const;
    // Cycle the interaction chosen for the next use; return the new index.
    int GetNextInteraction();
    int GetPreviousInteraction();
    // The cursor icon of the chosen interaction; -1 when it has none.
    int GetActiveInvButtonID() const;

    const CursorIconBase* cursorIcon() const;
    bool canBeAnimated() const;
    // Item textures are not modelled yet: both are none, and so there is no cursor icon.
    engine::Object* Tex() const { return nullptr; }
    engine::Object* ActiveTex() const { return nullptr; }
    bool HasCursorIcon() const { return Tex() != nullptr; }
    int GetInventoryDisplayCount() const { return count; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(itemID);
        QV_FIELD(count);
        QV_FIELD(selectItemMode);
        QV_FIELD(lastInteractionIndex);
    }
};

}  // namespace QV
