/*
 * Lets the player drag a whole menu, or one named element of it, by holding this bar. A single
 * click goes through ProcessClick to StartDrag, which records the target and its current offset
 * and makes this bar the input's active drag element. DoDrag then moves the target from that
 * recorded offset, and CheckStop lets go once the pointer leaves the bar. DoDrag moves nothing
 * until StartDrag has succeeded.
 */
#include "qv/menus/elements/MenuDrag.h"

#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuScreen.h"

namespace QV {

MenuDrag::MenuDrag() {
    isClickable = true;
}

MenuDrag::~MenuDrag() = default;

void MenuDrag::Declare() {
    MenuElement::Declare();
    label = "Element";
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    anchor = engine::TextAnchor::MiddleCenter;
    SetSize({10.0f, 5.0f});
    textEffects = TextEffects::None;
    dragRect = {0.0f, 0.0f, 100.0f, 100.0f};
    dragType = DragElementType::EntireMenu;
    elementName.clear();
}

std::unique_ptr<MenuElement> MenuDrag::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuDrag::Copy(const MenuElement& source, bool /*fromEditor*/, bool /*ignoreEngineUI*/) {
    CopyKind<MenuDrag>(source);
    // A copy must not hold the source's target. Resetting the language to -1 makes the next
    // PreDisplay fetch the label again.
    menuToDrag = nullptr;
    elementToDrag = nullptr;
    textLanguage_ = -1;
}

void MenuDrag::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/) {
    // The label is translated only when the language changes, not on each draw.
    if (languageNumber == textLanguage_) return;
    textLanguage_ = languageNumber;
    fullText = TranslateLabel(languageNumber);
}

void MenuDrag::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    DrawSlotText(ZoomRect(GetSlotRectRelative(slot), zoom), fullText, textStyle, anchor, zoom,
                 textEffects, engine::Color::black(), 2.0f);
}

std::string MenuDrag::GetLabel(int /*slot*/, int languageNumber) {
    return TranslateLabel(languageNumber);
}

void MenuDrag::AutoSize() {
    MenuElement::AutoSize(label);
}

bool MenuDrag::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    if (!menu || !menu->IsClickable()) return false;
    // The base click below runs even if the drag was refused, so the sound and the click event
    // still happen.
    if (mouseState == MouseState::SingleClick && StartDrag(menu)) {
        if (PlayerInput* input = KickStarter::playerInput()) input->SetActiveDragElement(this);
    }
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

bool MenuDrag::StartDrag(Menu* menu) {
    // Both targets are cleared first, so a refused drag holds nothing and at most one of the two
    // is ever set.
    menuToDrag = nullptr;
    elementToDrag = nullptr;
    if (!menu) return false;
    if (dragType == DragElementType::EntireMenu) {
        menuToDrag = menu;
        // Keeping the offset from before the drag lets a second drag continue where the first one
        // ended.
        dragStartPosition = menu->dragOffset;
        return true;
    }
    MenuElement* element = menu->GetElementWithName(elementName);
    if (!element) {
        QVDebug::LogWarning("Cannot drag " + elementName + " as it cannot be found on " +
                            menu->title);
        return false;
    }
    if (element->positionType == QV_PositionType2::Aligned) {
        QVDebug::LogWarning("Cannot drag " + elementName + " as its Position is set to Aligned");
        return false;
    }
    if (menu->sizeType == QV_SizeType::Automatic) {
        QVDebug::LogWarning("Cannot drag " + elementName +
                            " as its parent Menu's Size is set to Automatic");
        return false;
    }
    elementToDrag = element;
    dragStartPosition = element->dragOffset;
    return true;
}

engine::Rect MenuDrag::GetDragRectRelative() const {
    if (sizeType == QV_SizeType::AbsolutePixels) return dragRect;
    const engine::Rect area = MenuScreen::GetPlayableScreenArea(false);
    // Percentages become pixels: a width of 50 on an area 1920 wide gives 960.
    engine::Rect r{dragRect.x * area.width / 100.0f, dragRect.y * area.height / 100.0f,
                   dragRect.width * area.width / 100.0f, dragRect.height * area.height / 100.0f};
    // A menu is kept inside the area on the screen, an element inside its menu.
    if (dragType == DragElementType::EntireMenu) {
        r.x += area.x;
        r.y += area.y;
    }
    return r;
}

bool MenuDrag::DoDrag(const engine::Vector2& dragVector) {
    if (Menu* menu = menuToDrag.get()) {
        // The vector is the total movement since the drag began, not a step since the last call: a
        // start of 30 and a vector of 12 give 42, however often this runs.
        menu->SetDragOffset(dragStartPosition + dragVector, GetDragRectRelative());
        return true;
    }
    if (MenuElement* element = elementToDrag.get()) {
        element->SetDragOffset(dragStartPosition + dragVector, GetDragRectRelative());
        return true;
    }
    return false;
}

bool MenuDrag::CheckStop(const engine::Vector2& pointer) {
    const Menu* menu = parentMenu;
    // A bar without a parent menu also ends the drag. The bar has a single slot, hence index 0.
    if (!menu || !menu->IsPointerOverSlot(this, 0, pointer)) {
        menuToDrag = nullptr;
        elementToDrag = nullptr;
        return true;
    }
    return false;
}

}  // namespace QV
