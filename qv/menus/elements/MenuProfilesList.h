/*
 * Declares the menu element that maps a few visible slots onto a possibly longer list of profiles.
 * The settings are kept through Reflect, while the slot texts are worked out at run time. The slot
 * count and the scroll offset come from the base class, and RecalculateSize has to bring them up
 * to date after the number of profiles changes.
 */
#pragma once
// The player profiles as a list: a click switches to the profile in that slot (or to one fixed
// profile), or only runs a designer's list with the slot's number.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/UISlot.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

class ActionListAsset;

class MenuProfilesList : public MenuElement {
public:
    // The canvas buttons, one per slot. This may hold fewer entries than numSlots, so PreDisplay
    // checks the index first.
    std::vector<UISlot> uiSlots;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    // Upper limit for the slots shown at once. Profiles beyond it are reached by shifting.
    int maxSlots = 5;
    // Runs after a click, but with autoHandle only if the profile switch succeeded. It may be
    // null.
    engine::Ref<ActionListAsset> actionListOnClick;
    // The active profile is listed too.
    bool showActive = true;
    UIHideStyle uiHideStyle = UIHideStyle::DisableObject;
    // A click switches the profile itself. When off, only the action list runs.
    bool autoHandle = true;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;
    // Ties the element to optionToShow: one slot, no shifting, and maxSlots is ignored.
    bool fixedOption = false;
    // A profile ID.
    int optionToShow = 0;
    // Passed to the action list along with the number of the clicked profile.
    int parameterID = -1;

    // Run time.
    std::vector<std::string> labels;

    MenuProfilesList();

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    bool ProcessClick(Menu* menu, int slot, MouseState mouseState) override;
    engine::GameObject* GetObjectToSelect(int slot) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    std::string GetLabel(int slot, int languageNumber) override;
    bool IsSelectedByEventSystem(int slot) const override;
    bool IsSelectableInteractable(int slot) const override;
    bool ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const override;
    int GetSlotIndex(const engine::GameObject* gameObject) const override;
    void HideAllUISlots() override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    void Shift(QV_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(QV_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    void SetUIInteractableState(bool state) override;

    // The largest offset that still fills the window, or 0 if the list fits or fixedOption is set.
    int GetMaxOffset() const;

    // Passes the settings to the visitor. labels is left out because RecalculateSize and
    // PreDisplay rebuild it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(uiSlots);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(anchor);
        QV_FIELD(maxSlots);
        QV_FIELD(actionListOnClick);
        QV_FIELD(showActive);
        QV_FIELD(uiHideStyle);
        QV_FIELD(autoHandle);
        QV_FIELD(linkUIGraphic);
        QV_FIELD(fixedOption);
        QV_FIELD(optionToShow);
        QV_FIELD(parameterID);
    }

private:
    // The profiles the list can show.
    int NumListed() const;
    UISlot* SlotAt(int slot);
    const UISlot* SlotAt(int slot) const;
};

}  // namespace QV
