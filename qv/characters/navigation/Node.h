#pragma once
// One cell of a Grid2D: where its centre lies, whether it can be walked, and the fields one
// search writes as it reaches the cell.

#include <cstdint>
#include <string>

#include "engine/math/MathTypes.h"
#include "qv/characters/navigation/IHeapItem.h"

namespace QV {

class Node {
public:
    Node() = default;
    Node(bool walkable, engine::Vector2 position, int gridX, int gridY)
        : Position(position), GridX(gridX), GridY(gridY), isWalkable(walkable) {}
    Node(const Node&) = default;
    Node& operator=(const Node&) = default;

    engine::Vector2 Position{0.0f};
    int GridX = 0;
    int GridY = 0;
    bool isWalkable = false;
    // Set while a character stands on the cell.
    bool evadeCharacter = false;
    Node* parent = nullptr;
    int gCost = 0;
    int hCost = 0;
    int heapIndex = 0;
    // The search that last closed the cell, so that no closed set is made per search.
    unsigned closedStamp = 0;

    int FCost() const { return gCost + hCost; }
    bool IsWalkable() const { return isWalkable && !evadeCharacter; }

    int HeapIndex() const { return heapIndex; }
    void HeapIndex(int value) { heapIndex = value; }
    // Lower F ranks higher; on equal F, lower H.
    int CompareTo(const Node& other) const {
        const int f = FCost();
        const int otherF = other.FCost();
        if (f != otherF) return f < otherF ? 1 : -1;
        if (hCost != other.hCost) return hCost < other.hCost ? 1 : -1;
        return 0;
    }
    // The same order as one number: F, then H.
    std::uint64_t HeapKey() const {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(FCost())) << 32) |
               static_cast<std::uint32_t>(hCost);
    }

    // "[x, y]".
    std::string ToString() const;
};

static_assert(IHeapItem<Node>);

}  // namespace QV
