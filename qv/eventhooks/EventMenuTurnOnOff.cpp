/*
 * Runs when a menu is turned on or off, filtered by direction and by menu title. Both events lead
 * to OnTurn, each with its own QV_OnOff value, and Run receives the title of the menu concerned.
 */
#include "qv/eventhooks/EventMenuTurnOnOff.h"

#include "qv/core/EventManager.h"
#include "qv/menus/Menu.h"

namespace QV {

EventMenuTurnOnOff::EventMenuTurnOnOff() = default;

EventMenuTurnOnOff::EventMenuTurnOnOff(int _id, std::string _label,
                                       ActionListAsset* _actionListAsset,
                                       std::vector<int> _parameterIDs, QV_OnOff _onOff,
                                       std::string _menuName)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      onOff(_onOff),
      menuName(std::move(_menuName)) {}

void EventMenuTurnOnOff::Register() {
    // The event's bool is ignored, so both of its values are treated alike.
    Keep(EventManager::OnMenuTurnOn.Subscribe(
             [this](Menu* menu, bool) { OnTurn(menu, QV_OnOff::On); }),
         EventManager::OnMenuTurnOff.Subscribe(
             [this](Menu* menu, bool) { OnTurn(menu, QV_OnOff::Off); }));
}

void EventMenuTurnOnOff::OnTurn(Menu* menu, QV_OnOff mode) {
    if (onOff != mode) return;
    // An empty menuName lets any menu through. Once a name is set, a null menu is turned away, as
    // is a title that differs in any way, including letter case.
    if (!menuName.empty() && (!menu || menu->title != menuName)) return;
    // A null menu can get this far only when no name is set; it is then reported as empty text.
    Run({EventValue::FromText(menu ? menu->title : std::string())});
}

std::vector<EventBase::ParameterReference> EventMenuTurnOnOff::GetParameterReferences() const {
    return {{ParameterType::String, "Menu name"}};
}

std::vector<std::string> EventMenuTurnOnOff::EditorNames() const {
    return {"Menu/Turn on", "Menu/Turn off"};
}

std::string EventMenuTurnOnOff::EventName() const {
    return onOff == QV_OnOff::On ? "OnMenuTurnOn" : "OnMenuTurnOff";
}

std::string EventMenuTurnOnOff::ConditionHelp() const {
    return "Whenever " + (menuName.empty() ? std::string("a menu") : "menu '" + menuName + "'") +
           " is turned " + Lower(engine::EnumName(onOff)) + ".";
}

}  // namespace QV
