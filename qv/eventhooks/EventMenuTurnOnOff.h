/*
 * Declares a hook set up with a direction and a menu title. The menu is stored by title and not by
 * pointer, so the setting itself does not depend on a Menu object existing.
 */
#pragma once
// Runs when a menu is turned on or off, optionally only one menu.

#include <string>
#include <vector>

#include "qv/core/QV_OnOff.h"
#include "qv/eventhooks/EventBase.h"

namespace QV {

class Menu;

class EventMenuTurnOnOff : public EventBase {
public:
    QV_OnOff onOff = QV_OnOff::On;
    std::string menuName;

    EventMenuTurnOnOff();
    EventMenuTurnOnOff(int _id, std::string _label, ActionListAsset* _actionListAsset,
                       std::vector<int> _parameterIDs, QV_OnOff _onOff, std::string _menuName);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // Both settings are visited after the base fields; one that is left out would be missed by
    // visitors.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(onOff);
        QV_FIELD(menuName);
    }

private:
    void OnTurn(Menu* menu, QV_OnOff mode);
};

}  // namespace QV
