#pragma once
// A bar that drags, while the pointer holds it, its whole menu or one element of it, kept
// inside an area of the screen.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

enum class DragElementType { EntireMenu = 0, SingleElement = 1 };
QV_ENUM_TABLE(DragElementType, {DragElementType::EntireMenu, "EntireMenu"},
              {DragElementType::SingleElement, "SingleElement"})

class MenuDrag : public MenuElement {
public:
    std::string label = "Element";
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    // Where the dragged thing must stay: percent of the playable area (pixels with
    // AbsolutePixels); an empty rectangle leaves it free.
    engine::Rect dragRect{0.0f, 0.0f, 100.0f, 100.0f};
    DragElementType dragType = DragElementType::EntireMenu;
    std::string elementName;
    // Run time.
    engine::Vector2 dragStartPosition{0.0f, 0.0f};
    engine::Ref<Menu> menuToDrag;
    engine::Ref<MenuElement> elementToDrag;
    std::string fullText;

    MenuDrag();
    ~MenuDrag() override;

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    std::string GetLabelToTranslate() const override { return label; }
    std::string GetLabel(int slot, int languageNumber) override;
    bool ProcessClick(Menu* menu, int slot, MouseState mouseState) override;
    void AutoSize() override;

    // Takes hold of what this bar drags; false (with a warning) when it cannot be dragged.
    bool StartDrag(Menu* menu);
    // Moves the held menu or element by the pointer's drag; false when nothing is held.
    bool DoDrag(const engine::Vector2& dragVector);
    // The pointer (y downwards) has left the bar: the drag ends.
    bool CheckStop(const engine::Vector2& pointer);
    // The area in pixels.
    engine::Rect GetDragRectRelative() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(label);
        QV_FIELD(anchor);
        QV_FIELD(textEffects);
        QV_FIELD(dragRect);
        QV_FIELD(dragType);
        QV_FIELD(elementName);
    }

private:
    int textLanguage_ = -1;
};

}  // namespace QV
