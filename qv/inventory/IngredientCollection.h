#pragma once
// The collection of one crafting area, found by the names of its menu and element.

#include <memory>
#include <string>

namespace QV {

class InvCollection;

class IngredientCollection {
public:
    IngredientCollection(std::string _menuName, std::string _elementName);

    const std::string& MenuName() const { return menuName; }
    const std::string& ElementName() const { return elementName; }
    // Never null; without a slot limit.
    const std::shared_ptr<QV::InvCollection>& InvCollection() const { return invCollection; }

    bool Matches(const std::string& _menuName, const std::string& _elementName) const {
        return menuName == _menuName && elementName == _elementName;
    }

private:
    std::string menuName;
    std::string elementName;
    std::shared_ptr<QV::InvCollection> invCollection;
};

}  // namespace QV
