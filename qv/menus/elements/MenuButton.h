/*
 * Declares the button's settings, its run-time state and its overrides of the element interface.
 * The click type decides which settings matter: each action reads its own few and ignores the
 * rest. Reflect covers the settings, but not the canvas link or the run-time members, which
 * linking, turning on and displaying fill in again.
 */
#pragma once
// One clickable slot with a text: it turns its menu off, cross-fades to another, shifts a
// list or a journal, runs an action list, calls the designer hook or simulates an input.
// Drawn by the framework (with a click flash) or bound to a canvas button.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace QV {

class ActionListAsset;

// ProcessClick switches over these values. A new one needs a case there and a row in the table
// below; one that shifts an element must also be added to ShiftsSomething.
enum class QV_ButtonClickType {
    TurnOffMenu = 0,
    Crossfade = 1,
    OffsetElementSlot = 2,
    RunActionList = 3,
    CustomScript = 4,
    OffsetJournal = 5,
    SimulateInput = 6
};
QV_ENUM_TABLE(QV_ButtonClickType, {QV_ButtonClickType::TurnOffMenu, "TurnOffMenu"},
              {QV_ButtonClickType::Crossfade, "Crossfade"},
              {QV_ButtonClickType::OffsetElementSlot, "OffsetElementSlot"},
              {QV_ButtonClickType::RunActionList, "RunActionList"},
              {QV_ButtonClickType::CustomScript, "CustomScript"},
              {QV_ButtonClickType::OffsetJournal, "OffsetJournal"},
              {QV_ButtonClickType::SimulateInput, "SimulateInput"})

class MenuButton : public MenuElement {
public:
    engine::Ref<engine::Button> uiButton;
    // The pointer event the canvas button listens for. It also decides whether a simulated input
    // repeats while the button is held.
    UIPointerState uiPointerState = UIPointerState::PointerClick;
    std::string label = "Button";
    // Offered as the hotspot label while the pointer is over the button.
    std::string hotspotLabel;
    // Goes with hotspotLabel into the translation lookup; Declare sets it back to -1.
    int hotspotLabelID = -1;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    QV_ButtonClickType buttonClickType = QV_ButtonClickType::TurnOffMenu;
    engine::Ref<ActionListAsset> actionList;
    int parameterID = -1;
    int parameterValue = 0;
    bool doFade = false;
    std::string switchMenuTitle;
    // Name of the element to shift within the same menu. Both offset types use it, so it may name
    // a journal too.
    std::string inventoryBoxTitle;
    QV_ShiftInventory shiftInventory = QV_ShiftInventory::ShiftPrevious;
    int shiftAmount = 1;
    // Has an effect only for the offset types; other buttons stay effective.
    bool onlyShowWhenEffective = false;
    // Handed to ShiftPage, and also exempts the button from the effectiveness test.
    bool loopJournal = false;
    std::string inputAxis;
    SimulateInputType simulateInput = SimulateInputType::Button;
    float simulateValue = 1.0f;
    // Drawn over the text during the flash. Without it the flash still counts down, but nothing
    // shows.
    engine::Ref<engine::Texture2D> clickTexture;
    // Read for CustomScript only: the hook is then also called while the button is held.
    bool allowContinuousClick = false;
    // With DisableInteractability an ineffective button stays in sight but cannot be used; with
    // other styles IsVisible reports it as hidden.
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    // Run time.
    bool shiftButtonIsEffective = true;
    // Not owned: it points at another element of the menu and is looked up again at Initialise and
    // at each turn-on.
    MenuElement* elementToShift = nullptr;
    // Opacity of the click flash, from 1 at the click down to 0, where drawing it stops.
    float clickAlpha = 0.0f;
    // Translated text with its tokens replaced. PreDisplay writes it and Display reads it, so
    // PreDisplay has to run first.
    std::string fullText;
    // Whether the menu, and not the shift target, is what keeps the button from being used.
    bool disabledUI = false;
    engine::Ref<engine::Text> uiText;

    MenuButton();

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void Initialise(Menu* menu) override;
    void OnMenuTurnOn(Menu* menu) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    engine::GameObject* GetObjectToSelect(int slot) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    bool IsSelectedByEventSystem(int slot) const override;
    bool IsSelectableInteractable(int slot) const override;
    void SetUIInteractableState(bool state) override;
    void HideAllUISlots() override;
    bool IsVisible() const override;
    void IsVisible(bool value) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    std::string GetLabelToTranslate() const override { return label; }
    std::string GetLabel(int slot, int languageNumber) override;
    void OverrideLabel(const std::string& newLabel, int newLineID = -1) override;
    std::string GetHotspotLabelOverride(int slot, int languageNumber) override;
    bool ProcessClick(Menu* menu, int slot, MouseState mouseState) override;
    bool ProcessContinuousClick(Menu* menu, MouseState mouseState) override;
    void AutoSize() override;

    // Starts the click flash.
    void ShowClick();
    // Shift buttons that only show while their target can move.
    void SetEffectiveVisibility(bool fromMenuChange = false);
    std::string GetHotspotLabel(int languageNumber);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(uiPointerState);
        QV_FIELD(label);
        QV_FIELD(hotspotLabel);
        QV_FIELD(hotspotLabelID);
        QV_FIELD(anchor);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(buttonClickType);
        QV_FIELD(actionList);
        QV_FIELD(parameterID);
        QV_FIELD(parameterValue);
        QV_FIELD(doFade);
        QV_FIELD(switchMenuTitle);
        QV_FIELD(inventoryBoxTitle);
        QV_FIELD(shiftInventory);
        QV_FIELD(shiftAmount);
        QV_FIELD(onlyShowWhenEffective);
        QV_FIELD(loopJournal);
        QV_FIELD(inputAxis);
        QV_FIELD(simulateInput);
        QV_FIELD(simulateValue);
        QV_FIELD(clickTexture);
        QV_FIELD(allowContinuousClick);
        QV_FIELD(uiSelectableHideStyle);
    }

private:
    bool ShiftsSomething() const;
    // Sets elementToShift, or null if the click type does not shift or nothing has the name.
    void FindElementToShift(Menu* menu);
    // Needs a menu that is not null; it is used without a test.
    void ShiftTarget(Menu* menu);
};

}  // namespace QV
