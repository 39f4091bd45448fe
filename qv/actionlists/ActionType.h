#pragma once
// The catalogue entry of one action kind in the ActionsManager.

#include <string>

#include "engine/math/Color.h"
#include "qv/actionlists/ActionCategory.h"

namespace QV {

class Action;

class ActionType {
public:
    std::string fileName;
    ActionCategory category = ActionCategory::ActionList;
    std::string title;
    std::string description;
    bool isEnabled = true;
    engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};

    ActionType() = default;
    ActionType(std::string fileName, const Action& action);
    ActionType(const ActionType&) = default;
    ActionType& operator=(const ActionType&) = default;

    // The same kind by category, title and description (the class name is not compared).
    bool IsMatch(const ActionType* other) const;
    // "<Category>: <title>"; custom kinds sort last as "ZZ<title>".
    std::string GetFullTitle(bool forSorting = false) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(fileName);
        QV_FIELD(category);
        QV_FIELD(title);
        QV_FIELD(description);
        QV_FIELD(isEnabled);
        QV_FIELD(color);
    }
};

}  // namespace QV
