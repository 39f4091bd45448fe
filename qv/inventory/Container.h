#pragma once
// A scene object that holds items (a chest, a shelf, another character's pockets): its authored
// start contents and its collection in play. One container at a time is open; the container
// element shows it and moves items between it and the player.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class InvCollection;
class InvInstance;
class InvItem;

// An authored entry of a container: an item and how many of it. A linkedID of -1 marks an
// empty slot.
struct ContainerItem {
    int linkedID = 0;
    int count = 1;
    int id = 0;

    ContainerItem() = default;
    ContainerItem(int _linkedID, int _count) : linkedID(_linkedID), count(_count) {}
    // A new entry with the lowest ID no other entry uses.
    ContainerItem(int _linkedID, int _count, std::span<const int> idArray);

    int ItemID() const { return linkedID; }
    int Count() const { return count; }
    // The inventory manager's definition, or none.
    InvItem* GetItem() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(linkedID);
        QV_FIELD(count);
        QV_FIELD(id);
    }
};

class Container : public engine::Behaviour, public ITranslatable {
public:
    using Stack = std::shared_ptr<InvInstance>;

    Container();
    ~Container() override;

    std::vector<ContainerItem> items;
    bool limitToCategory = false;
    std::vector<int> categoryIDs;
    // 0: no limit.
    int maxSlots = 0;
    // Read by the container element: a full container swaps instead of refusing.
    bool swapIfFull = false;
    std::string label;
    int labelLineID = -1;
    // The items it holds in play; never null.
    std::shared_ptr<QV::InvCollection> invCollection;

    // Builds the collection from the authored entries.
    void CreateDefaultInstances();

    void Awake() override;
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Opening and closing: the open container is the one player input holds.
    void Interact();
    void Open();
    void Close();

    // Changing the contents. Each add returns the stack that took the items, or none.
    Stack Add(int _id, int amount);
    Stack Add(const Stack& addInstance);
    // amountOverride units of the stack (0 or less: all of it) go to the slot, shifting the
    // occupant along.
    Stack InsertAt(const Stack& itemInstance, int index, int amountOverride = 0);
    void Remove(int itemID, int amount);
    void Remove(const Stack& invInstance);
    // Every stack of the item.
    void Remove(int itemID);
    void RemoveAll();

    // Units of the item, units of everything, stacks held.
    int GetCount(int invID) const;
    int Count() const;
    int FilledSlots() const;
    bool IsFull() const;

    std::string GetLabel(int languageNumber) const;
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    const std::shared_ptr<QV::InvCollection>& InvCollection() const { return invCollection; }
    // Loading replaces the contents; none leaves an empty collection.
    void InvCollection(std::shared_ptr<QV::InvCollection> value);

    // The built-in messages that actions and designers' events reach it by.
    engine::MessageTable GetMessageTable() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(items);
        QV_FIELD(limitToCategory);
        QV_FIELD(categoryIDs);
        QV_FIELD(maxSlots);
        QV_FIELD(swapIfFull);
        QV_FIELD(label);
        QV_FIELD(labelLineID);
    }

private:
    void RegisterWithStateHandler();
};

}  // namespace QV
