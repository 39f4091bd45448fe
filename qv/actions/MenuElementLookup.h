#pragma once
// The menu element that a kind names by its menu's and its own title, looked up afresh at
// every run (menus are rebuilt on a restart), with the names' text tokens replaced first.

#include <string>
#include <vector>

#include "qv/actionlists/ActionParameter.h"

namespace QV {

class LocalVariables;
class MenuElement;

namespace MenuElementLookup {

// None when the menu or the element is missing.
MenuElement* Find(const std::string& menuName, const std::string& elementName);
// The names bound to their String parameters and their tokens replaced.
std::string BindName(std::vector<ActionParameter>* parameters, int parameterID,
                     const std::string& name, LocalVariables* localVariables);

}  // namespace MenuElementLookup
}  // namespace QV
