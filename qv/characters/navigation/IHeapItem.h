#pragma once
// What an item of a Heap offers: its slot in the heap, and an order against another item
// (positive: ranks higher, so nearer the top). A compile-time interface, so that the heap's
// inner loop makes no virtual calls.

#include <concepts>

namespace QV {

template <class T>
concept IHeapItem = requires(T& item, const T& other, int index) {
    { item.HeapIndex() } -> std::convertible_to<int>;
    item.HeapIndex(index);
    { item.CompareTo(other) } -> std::convertible_to<int>;
};

}  // namespace QV
