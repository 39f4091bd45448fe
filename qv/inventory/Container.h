#pragma once
// A scene object that holds items: its authored start contents and its collection in play.
// Opening and closing come with the container element.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace QV {

class InvCollection;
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

class Container : public engine::Behaviour {
public:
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
    std::shared_ptr<InvCollection> invCollection;

    // Builds the collection from the authored entries.
    void CreateDefaultInstances();

    void Awake() override;
    // Registered with the frame driver while enabled.
    void OnEnable() override;
    void OnDisable() override;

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
};

}  // namespace QV
