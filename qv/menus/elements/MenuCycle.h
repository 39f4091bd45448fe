/*
 * Ties one index, selected, to options from the source that cycleType names, and declares the
 * calls that read, step, show and click through them. The authored settings, the index among them,
 * pass through Reflect together with the base class's own. References to UI objects, the variable
 * pointer, the built text and the private members are left out of it, so code that works through
 * Reflect sees none of them and they have to be set up by other means.
 */
#pragma once
// One of several options, stepped through by clicks: the language, a PopUp, Integer or
// Boolean global variable, or a list of its own that a script reads. Drawn by the framework,
// or bound to a canvas button (with a picture per option) or a dropdown.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
// Names alone are enough for the Ref members and pointers below; a source file that uses these
// classes has to include their headers itself.
class Button;
class Dropdown;
class RawImage;
class Text;
}  // namespace engine

namespace QV {

class ActionListAsset;
class GVar;

enum class QV_CycleType { Language = 0, CustomScript = 1, Variable = 2 };
// Pairs each enumerator with a name, so a new one needs a row here as well as a value above.
QV_ENUM_TABLE(QV_CycleType, {QV_CycleType::Language, "Language"},
              {QV_CycleType::CustomScript, "CustomScript"}, {QV_CycleType::Variable, "Variable"})

enum class SplitLanguageType { TextAndVoice = 0, TextOnly = 1, VoiceOnly = 2 };
QV_ENUM_TABLE(SplitLanguageType, {SplitLanguageType::TextAndVoice, "TextAndVoice"},
              {SplitLanguageType::TextOnly, "TextOnly"},
              {SplitLanguageType::VoiceOnly, "VoiceOnly"})

enum class CycleUIBasis { Button = 0, Dropdown = 1 };
QV_ENUM_TABLE(CycleUIBasis, {CycleUIBasis::Button, "Button"}, {CycleUIBasis::Dropdown, "Dropdown"})

class MenuCycle : public MenuElement {
public:
    engine::Ref<engine::Button> uiButton;
    engine::Ref<engine::Dropdown> uiDropdown;
    engine::Ref<engine::Text> uiText;
    engine::Ref<ActionListAsset> actionListOnClick;
    std::string label = "Cycle";
    std::string labelSuffix = " : ";
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft;
    // Reflected like the settings, so the choice is part of the element's data and not just
    // run-time state.
    int selected = 0;
    std::vector<std::string> optionsArray;
    QV_CycleType cycleType = QV_CycleType::CustomScript;
    SplitLanguageType splitLanguageType = SplitLanguageType::TextAndVoice;
    // The number is what Reflect passes on; the matching pointer, linkedVariable, is null until it
    // is looked up.
    int varID = 0;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    CycleUIBasis cycleUIBasis = CycleUIBasis::Button;
    std::vector<engine::Ref<engine::Texture2D>> optionTextures;
    engine::Ref<engine::RawImage> rawImage;
    bool rightClickGoesBack = false;
    // Run time.
    GVar* linkedVariable = nullptr;
    std::string cycleText;

    MenuCycle();
    // Has no body here, so the members need not be destroyed in a header where the UI classes are
    // only forward-declared.
    ~MenuCycle() override;

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    engine::GameObject* GetObjectToSelect(int slot) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    bool IsSelectedByEventSystem(int slot) const override;
    bool IsSelectableInteractable(int slot) const override;
    void SetUIInteractableState(bool state) override;
    void HideAllUISlots() override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    // Gives the label alone, without labelSuffix or the option's text.
    std::string GetLabelToTranslate() const override { return label; }
    std::string GetLabel(int slot, int languageNumber) override;
    bool ProcessClick(Menu* menu, int slot, MouseState mouseState) override;
    void OnMenuTurnOn(Menu* menu) override;
    void AutoSize() override;

    // Reads the options and the selected one from the source (while the game runs).
    void CalculateValue();
    int GetNumOptions() const;
    std::string GetOptionLabel(int index) const;
    void CycleOption();
    void CycleOptionBack();
    void UIDropdownValueChangedHandler(int index);

    // One template serves every visitor type. A setting added to the class stays unseen by
    // visitors until it gets a line here, and the base class's fields go first.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(actionListOnClick);
        QV_FIELD(label);
        QV_FIELD(labelSuffix);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(anchor);
        QV_FIELD(selected);
        QV_FIELD(optionsArray);
        QV_FIELD(cycleType);
        QV_FIELD(splitLanguageType);
        QV_FIELD(varID);
        QV_FIELD(uiSelectableHideStyle);
        QV_FIELD(cycleUIBasis);
        QV_FIELD(optionTextures);
        QV_FIELD(rightClickGoesBack);
    }

private:
    engine::Selectable* LinkedSelectable() const;
    void ApplySelection(Menu* menu, int slot, MouseState mouseState);
    void RefreshDropdown();
    void UpdateText(int languageNumber);

    engine::ScopedConnection buttonClicked_;
    engine::ScopedConnection dropdownChanged_;
    // These start at -1, which no list index or option count can equal, so the starting values
    // cannot be mistaken for real ones.
    int textLanguage_ = -1;
    int textSelected_ = -1;
    int textOptions_ = -1;
};

}  // namespace QV
