#pragma once
// A typed text: the GUI pass's key presses go into it while it is selected (with the
// on-screen keyboard where there is one), letters and digits, numbers only, or any character,
// up to a limit; Return clicks a linked button. Drawn by the framework or bound to a canvas
// text-input component, which then takes the keys itself.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/menus/elements/MenuTextInput.h"

namespace engine {
class InputField;
}  // namespace engine

namespace QV {

enum class QV_InputType { AlphaNumeric = 0, NumbericOnly = 1, AllowSpecialCharacters = 2 };
QV_ENUM_TABLE(QV_InputType, {QV_InputType::AlphaNumeric, "AlphaNumeric"},
              {QV_InputType::NumbericOnly, "NumbericOnly"},
              {QV_InputType::AllowSpecialCharacters, "AllowSpecialCharacters"})

class MenuInput : public MenuElement, public MenuTextInput {
public:
    // The text.
    std::string label;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    QV_InputType inputType = QV_InputType::AlphaNumeric;
    int characterLimit = 10;
    // The title of a button in the same menu that Return clicks.
    std::string linkedButton;
    bool allowDecimals = false;
    bool allowSpaces = false;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    bool requireSelection = false;
    engine::Ref<engine::InputField> uiInput;
    // Run time.
    bool isSelected = false;

    MenuInput();
    ~MenuInput() override;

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
    std::string GetLabel(int slot, int languageNumber) override;
    bool ProcessClick(Menu* menu, int slot, MouseState mouseState) override;
    void AutoSize() override;
    MenuTextInput* AsTextInput() override { return this; }

    // --- Text entry.
    std::string GetContents() const override;
    void SetContents(const std::string& text) override { SetLabel(text); }
    bool NumbersOnly() const override { return inputType == QV_InputType::NumbericOnly; }
    int CharacterLimit() const override { return characterLimit; }
    bool RequiresSelection() const override { return requireSelection; }
    void Deselect() override { isSelected = false; }
    void CheckForInput(const std::string& keycode, const std::string& character, bool shift,
                       const std::string& menuName) override;

    void SetLabel(const std::string& text);
    // Clicks the linked button of the named menu.
    void ProcessReturn(const std::string& input, const std::string& menuName);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(label);
        QV_FIELD(anchor);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(inputType);
        QV_FIELD(characterLimit);
        QV_FIELD(linkedButton);
        QV_FIELD(allowDecimals);
        QV_FIELD(allowSpaces);
        QV_FIELD(uiSelectableHideStyle);
        QV_FIELD(requireSelection);
    }

private:
    bool ReadsRightToLeft() const;
    // The text a key adds, or none when this box refuses it.
    bool Accepts(const std::string& keycode, const std::string& key) const;
    std::string KeyText(const std::string& key, bool shift) const;
    void RemoveCharacter();
    void AddText(const std::string& text);
};

}  // namespace QV
