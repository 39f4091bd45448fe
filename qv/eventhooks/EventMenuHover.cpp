/*
 * Runs when the pointer is over a menu or one of its elements. Register forwards the event to
 * OnMouseOverMenu, which borrows both the filter and the sending of values from EventMenuClick. A
 * change to those shared helpers therefore changes this hook as well.
 */
#include "qv/eventhooks/EventMenuHover.h"

#include "qv/core/EventManager.h"
#include "qv/eventhooks/EventMenuClick.h"

namespace QV {

EventMenuHover::EventMenuHover() = default;

EventMenuHover::EventMenuHover(int _id, std::string _label, ActionListAsset* _actionListAsset,
                               std::vector<int> _parameterIDs, std::string _menuName,
                               std::string _elementName)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      menuName(std::move(_menuName)),
      elementName(std::move(_elementName)) {}

void EventMenuHover::Register() {
    Keep(
        EventManager::OnMouseOverMenu.Subscribe([this](Menu* menu, MenuElement* element, int slot) {
            OnMouseOverMenu(menu, element, slot);
        }));
}

void EventMenuHover::OnMouseOverMenu(Menu* menu, MenuElement* element, int slot) {
    if (!EventMenuClick::Matches(menuName, elementName, menu, element)) return;
    // Passing *this makes the shared helper call Run on this hook, with menu title, element title
    // and slot.
    EventMenuClick::RunWithValues(*this, menu, element, slot);
}

std::vector<EventBase::ParameterReference> EventMenuHover::GetParameterReferences() const {
    // This list has to agree with the values built in EventMenuClick::RunWithValues, which are
    // text, text and integer in that order.
    return {{ParameterType::String, "Menu name"},
            {ParameterType::String, "Element name"},
            {ParameterType::Integer, "Slot index"}};
}

std::vector<std::string> EventMenuHover::EditorNames() const {
    return {"Menu/Hover"};
}

std::string EventMenuHover::EventName() const {
    return "OnMouseOverMenu";
}

std::string EventMenuHover::ConditionHelp() const {
    std::string help =
        "Whenever " + (menuName.empty() ? std::string("a menu") : "menu '" + menuName + "'");
    // Both names are needed before the element is mentioned, because the filter ignores an element
    // name that has no menu name.
    if (!menuName.empty() && !elementName.empty()) {
        return help + " has its '" + elementName + "' element hovered over.";
    }
    return help + " is hovered over";
}

}  // namespace QV
