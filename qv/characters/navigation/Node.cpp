/*
 * Formats a cell's grid coordinates as text, such as "[3, 7]".
 */
#include "qv/characters/navigation/Node.h"

#include <fmt/format.h>

namespace QV {

std::string Node::ToString() const {
    return fmt::format("[{}, {}]", GridX, GridY);
}

}  // namespace QV
