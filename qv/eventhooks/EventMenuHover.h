#pragma once
// Runs when the pointer is over a menu: any menu, one menu, or one element of one menu.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class Menu;
class MenuElement;

class EventMenuHover : public EventBase {
public:
    std::string menuName;
    std::string elementName;

    EventMenuHover();
    EventMenuHover(int _id, std::string _label, ActionListAsset* _actionListAsset,
                   std::vector<int> _parameterIDs, std::string _menuName, std::string _elementName);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
    }

private:
    void OnMouseOverMenu(Menu* menu, MenuElement* element, int slot);
};

}  // namespace QV
