/*
 * Copies an action's category, title and description into a catalogue entry, then compares and
 * names entries by those copies.
 */
#include "qv/actionlists/ActionType.h"

#include "qv/actionlists/Action.h"

namespace QV {

ActionType::ActionType(std::string fileName_, const Action& action)
    : fileName(std::move(fileName_)),
      category(action.Category()),
      title(action.Title()),
      description(action.Description()) {}

bool ActionType::IsMatch(const ActionType* other) const {
    return other && other->description == description && other->title == title &&
           other->category == category;
}

std::string ActionType::GetFullTitle(bool forSorting) const {
    // A custom kind titled "Wait" sorts as "ZZWait", but is shown with its category in front.
    if (forSorting && category == ActionCategory::Custom) return "ZZ" + title;
    return std::string(engine::EnumName(category)) + ": " + title;
}

}  // namespace QV
