#pragma once
// What an item of a Heap offers: its slot in the heap and an order against another item
// (positive: ranks higher, so nearer the top).

namespace QV {

template <class T>
class IHeapItem {
public:
    virtual ~IHeapItem() = default;
    virtual int HeapIndex() const = 0;
    virtual void HeapIndex(int value) = 0;
    virtual int CompareTo(const T& other) const = 0;
};

}  // namespace QV
