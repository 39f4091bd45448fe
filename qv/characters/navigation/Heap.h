#pragma once
// A priority heap kept in an array of fixed capacity: the children of slot i sit at 2i + 1 and
// 2i + 2, and each item knows its own slot. The array can be reused between searches
// (Clear), so an item's slot may be stale: Contains checks that the slot lies within the count.

#include <cstddef>
#include <vector>

#include "qv/characters/navigation/IHeapItem.h"

namespace QV {

template <IHeapItem T>
class Heap {
public:
    explicit Heap(int maxHeapSize = 0) { Reserve(maxHeapSize); }

    // Makes room for that many items; keeps the storage it already has.
    void Reserve(int maxHeapSize) {
        if (maxHeapSize > static_cast<int>(items.size()))
            items.resize(static_cast<size_t>(maxHeapSize));
    }
    void Clear() { currentItemCount = 0; }

    void Add(T* item) {
        if (currentItemCount >= static_cast<int>(items.size())) items.resize(items.size() * 2 + 1);
        item->HeapIndex(currentItemCount);
        items[static_cast<size_t>(currentItemCount)] = item;
        SortUp(item);
        ++currentItemCount;
    }

    T* RemoveFirst() {
        T* first = items[0];
        --currentItemCount;
        items[0] = items[static_cast<size_t>(currentItemCount)];
        items[0]->HeapIndex(0);
        SortDown(items[0]);
        return first;
    }

    void UpdateItem(T* item) { SortUp(item); }

    bool Contains(const T* item) const {
        const int index = item->HeapIndex();
        return index >= 0 && index < currentItemCount && items[static_cast<size_t>(index)] == item;
    }

    int Count() const { return currentItemCount; }

    std::vector<T*> items;
    int currentItemCount = 0;

private:
    void SortDown(T* item) {
        while (true) {
            const int left = item->HeapIndex() * 2 + 1;
            const int right = item->HeapIndex() * 2 + 2;
            if (left >= currentItemCount) return;
            int swapIndex = left;
            if (right < currentItemCount && items[static_cast<size_t>(left)]->CompareTo(
                                                *items[static_cast<size_t>(right)]) < 0) {
                swapIndex = right;
            }
            T* child = items[static_cast<size_t>(swapIndex)];
            if (item->CompareTo(*child) >= 0) return;
            Swap(item, child);
        }
    }

    void SortUp(T* item) {
        while (item->HeapIndex() > 0) {
            T* parent = items[static_cast<size_t>((item->HeapIndex() - 1) / 2)];
            if (item->CompareTo(*parent) <= 0) return;
            Swap(item, parent);
        }
    }

    void Swap(T* a, T* b) {
        const int ia = a->HeapIndex();
        const int ib = b->HeapIndex();
        items[static_cast<size_t>(ia)] = b;
        items[static_cast<size_t>(ib)] = a;
        a->HeapIndex(ib);
        b->HeapIndex(ia);
    }
};

}  // namespace QV
