/*
 * Runs when a menu element is clicked, filtered by menu title and element title. Register forwards
 * the click to OnMenuElementClick, which asks Matches and then lets RunWithValues send out the
 * titles and the slot. Those two helpers are static and take everything they need as arguments, so
 * the hover hook uses them with its own settings.
 */
#include "qv/eventhooks/EventMenuClick.h"

#include "qv/core/EventManager.h"
#include "qv/menus/Menu.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

EventMenuClick::EventMenuClick() = default;

EventMenuClick::EventMenuClick(int _id, std::string _label, ActionListAsset* _actionListAsset,
                               std::vector<int> _parameterIDs, std::string _menuName,
                               std::string _elementName)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      menuName(std::move(_menuName)),
      elementName(std::move(_elementName)) {}

void EventMenuClick::Register() {
    // The last integer of the event is left unnamed and unused; the hook reports the slot only.
    Keep(EventManager::OnMenuElementClick.Subscribe(
        [this](Menu* menu, MenuElement* element, int slot, int) {
            OnMenuElementClick(menu, element, slot);
        }));
}

void EventMenuClick::OnMenuElementClick(Menu* menu, MenuElement* element, int slot) {
    if (!Matches(menuName, elementName, menu, element)) return;
    RunWithValues(*this, menu, element, slot);
}

bool EventMenuClick::Matches(const std::string& menuName, const std::string& elementName,
                             const Menu* menu, const MenuElement* element) {
    // An empty menu name accepts the click at once, so an element name set without a menu name has
    // no effect: "" with "Quit" matches a click on any element.
    if (menuName.empty()) return true;
    if (!menu || menu->title != menuName) return false;
    // With menu "Pause" and no element name, a click anywhere in Pause matches. With "Pause" and
    // "Quit", a null element or one with another title fails.
    return elementName.empty() || (element && element->title == elementName);
}

void EventMenuClick::RunWithValues(EventBase& hook, const Menu* menu, const MenuElement* element,
                                   int slot) {
    // A click accepted without a menu name may carry a null menu or element, so both are tested
    // before their titles are read.
    hook.Run({EventValue::FromText(menu ? menu->title : std::string()),
              EventValue::FromText(element ? element->title : std::string()),
              EventValue::FromInteger(slot)});
}

std::vector<EventBase::ParameterReference> EventMenuClick::GetParameterReferences() const {
    return {{ParameterType::String, "Menu name"},
            {ParameterType::String, "Element name"},
            {ParameterType::Integer, "Slot index"}};
}

std::vector<std::string> EventMenuClick::EditorNames() const {
    return {"Menu/Click"};
}

std::string EventMenuClick::EventName() const {
    return "OnMenuElementClick";
}

std::string EventMenuClick::ConditionHelp() const {
    // The element is named only when a menu is named too, as in Matches. "Pause" and "Quit" give
    // "Whenever menu Pause's 'Quit' element is clicked on."
    const bool bothNamed = !menuName.empty() && !elementName.empty();
    return "Whenever " +
           (menuName.empty() ? std::string("a menu's ") : "menu " + menuName + "'s ") +
           (bothNamed ? "'" + elementName + "' element is" : std::string("elements are")) +
           " clicked on.";
}

}  // namespace QV
