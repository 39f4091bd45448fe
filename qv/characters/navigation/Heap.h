#pragma once
// A priority heap kept in an array of fixed capacity: the children of slot i sit at 2i + 1 and
// 2i + 2, and each item knows its own slot. The array can be reused between searches
// (Clear), so an item's slot may be stale: Contains checks that the slot lies within the count.
// Each slot keeps its item's key as it was when the item was added or last updated.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "qv/characters/navigation/IHeapItem.h"

namespace QV {

template <IHeapItem T>
class Heap {
public:
    explicit Heap(int maxHeapSize = 0) { Reserve(maxHeapSize); }

    // Makes room for that many items; keeps the storage it already has.
    void Reserve(int maxHeapSize) {
        if (maxHeapSize > static_cast<int>(items.size())) items.resize(static_cast<size_t>(maxHeapSize));
    }
    void Clear() { currentItemCount = 0; }

    void Add(T* item) {
        if (currentItemCount >= static_cast<int>(items.size())) items.resize(items.size() * 2 + 1);
        item->HeapIndex(currentItemCount);
        items[static_cast<size_t>(currentItemCount)] = {item, item->HeapKey()};
        SortUp(currentItemCount);
        ++currentItemCount;
    }

    T* RemoveFirst() {
        T* first = items[0].item;
        --currentItemCount;
        items[0] = items[static_cast<size_t>(currentItemCount)];
        items[0].item->HeapIndex(0);
        SortDown(0);
        return first;
    }

    // The item's key went down (a cheaper way to it was found): it moves up.
    void UpdateItem(T* item) {
        const int index = item->HeapIndex();
        items[static_cast<size_t>(index)].key = item->HeapKey();
        SortUp(index);
    }

    bool Contains(const T* item) const {
        const int index = item->HeapIndex();
        return index >= 0 && index < currentItemCount && items[static_cast<size_t>(index)].item == item;
    }

    int Count() const { return currentItemCount; }

    struct Slot {
        T* item = nullptr;
        std::uint64_t key = 0;
    };
    std::vector<Slot> items;
    int currentItemCount = 0;

private:
    void SortDown(int index) {
        while (true) {
            const int left = index * 2 + 1;
            const int right = index * 2 + 2;
            if (left >= currentItemCount) return;
            int swapIndex = left;
            // The right child only when the left ranks strictly lower.
            if (right < currentItemCount && At(left).key > At(right).key) swapIndex = right;
            if (At(index).key <= At(swapIndex).key) return;
            Swap(index, swapIndex);
            index = swapIndex;
        }
    }

    void SortUp(int index) {
        while (index > 0) {
            const int parent = (index - 1) / 2;
            if (!(At(index).key < At(parent).key)) return;
            Swap(index, parent);
            index = parent;
        }
    }

    Slot& At(int index) { return items[static_cast<size_t>(index)]; }

    void Swap(int a, int b) {
        std::swap(At(a), At(b));
        At(a).item->HeapIndex(a);
        At(b).item->HeapIndex(b);
    }
};

}  // namespace QV
