#pragma once
// Runs when a menu element is clicked: any menu's, one menu's, or one element of one menu.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Menu;
class MenuElement;

class EventMenuClick : public EventBase {
public:
    std::string menuName;
    std::string elementName;

    EventMenuClick();
    EventMenuClick(int _id, std::string _label, ActionListAsset* _actionListAsset,
                   std::vector<int> _parameterIDs, std::string _menuName, std::string _elementName);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;
    // Any menu without a menu name; else that menu, and with an element name only that element
    // (which then must exist).
    static bool Matches(const std::string& menuName, const std::string& elementName,
                        const Menu* menu, const MenuElement* element);
    // The menu's title, the element's title (empty without one) and the slot.
    static void RunWithValues(EventBase& hook, const Menu* menu, const MenuElement* element,
                              int slot);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
    }

private:
    void OnMenuElementClick(Menu* menu, MenuElement* element, int slot);
};

}  // namespace QV
