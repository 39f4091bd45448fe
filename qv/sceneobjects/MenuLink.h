#pragma once
// Lets a scene object stand in for a menu element: it can show the element's label on its 3D
// text and clicks the element when the object is used.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/MessageArg.h"
#include "engine/core/Ref.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace QV {

class Menu;
class MenuElement;

class MenuLink : public engine::Behaviour {
public:
    std::string menuName;
    std::string elementName;
    int slot = 0;
    bool setTextLabels = false;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The element's label for the slot, or empty without an element.
    std::string GetLabel(int languageNumber);
    bool IsVisible() const;
    void Interact();

    QV_MESSAGES(MenuLink, QV_MESSAGE(MenuLink, Interact))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(menuName);
        QV_FIELD(elementName);
        QV_FIELD(slot);
        QV_FIELD(setTextLabels);
    }

private:
    engine::Ref<Menu> menu_;
    engine::Ref<MenuElement> element_;
    engine::Ref<engine::TextMesh> textMesh_;
    // The label is fetched again only when the language changes.
    int labelLanguage_ = -1;
};

}  // namespace QV
