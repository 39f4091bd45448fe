/*
 * Moves both names into place and creates the shared InvCollection with them, so each object
 * starts with its own.
 */
#include "qv/inventory/IngredientCollection.h"

#include <utility>

#include "qv/inventory/InvCollection.h"

namespace QV {

IngredientCollection::IngredientCollection(std::string _menuName, std::string _elementName)
    : menuName(std::move(_menuName)),
      elementName(std::move(_elementName)),
      invCollection(std::make_shared<QV::InvCollection>()) {}

}  // namespace QV
