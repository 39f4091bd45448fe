#pragma once
// What an item of a Heap offers: its slot in the heap, an order against another item
// (positive: ranks higher, so nearer the top) and that same order as a number (a smaller key
// ranks higher), which the heap keeps beside each item so that sifting reads no item. A
// compile-time interface: the heap's inner loop makes no virtual calls.

#include <concepts>
#include <cstdint>

namespace QV {

template <class T>
concept IHeapItem = requires(T& item, const T& other, int index) {
    { item.HeapIndex() } -> std::convertible_to<int>;
    item.HeapIndex(index);
    { item.CompareTo(other) } -> std::convertible_to<int>;
    { item.HeapKey() } -> std::convertible_to<std::uint64_t>;
};

}  // namespace QV
