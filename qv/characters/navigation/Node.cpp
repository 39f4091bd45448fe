#include "qv/characters/navigation/Node.h"

namespace QV {

int Node::CompareTo(const Node& other) const {
    if (FCost() != other.FCost()) return FCost() < other.FCost() ? 1 : -1;
    if (hCost != other.hCost) return hCost < other.hCost ? 1 : -1;
    return 0;
}

std::string Node::ToString() const {
    return "[" + std::to_string(GridX) + ", " + std::to_string(GridY) + "]";
}

}  // namespace QV
