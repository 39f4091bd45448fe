#pragma once
// An on/off element: it shows and flips the subtitles option, a Boolean global variable or a
// state of its own that a script reads, with the state's name after its label. Drawn by the
// framework with an on and an off picture, or bound to a canvas toggle.

#include <memory>
#include <string>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace QV {

class ActionListAsset;

enum class QV_ToggleType { Subtitles = 0, CustomScript = 1, Variable = 2 };
QV_ENUM_TABLE(QV_ToggleType, {QV_ToggleType::Subtitles, "Subtitles"},
              {QV_ToggleType::CustomScript, "CustomScript"}, {QV_ToggleType::Variable, "Variable"})

class MenuToggle : public MenuElement {
public:
    engine::Ref<engine::Toggle> uiToggle;
    QV_ToggleType toggleType = QV_ToggleType::CustomScript;
    engine::Ref<ActionListAsset> actionListOnClick;
    std::string label = "Toggle";
    std::string labelSuffix = " : ";
    bool isOn = false;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft;
    int varID = 0;
    bool appendState = true;
    engine::Ref<engine::Texture2D> onTexture;
    engine::Ref<engine::Texture2D> offTexture;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    std::string onText = "On";
    int onTextLineID = -1;
    std::string offText = "Off";
    int offTextLineID = -1;
    engine::Ref<engine::Text> uiText;
    // Run time: the text shown.
    std::string fullText;

    MenuToggle();
    ~MenuToggle() override;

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
    std::string GetLabelToTranslate() const override { return label; }
    std::string GetLabel(int slot, int languageNumber) override;
    bool ProcessClick(Menu* menu, int slot, MouseState mouseState) override;
    void AutoSize() override;

    // Reads the state from its source (while the game runs).
    void CalculateValue();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(toggleType);
        QV_FIELD(actionListOnClick);
        QV_FIELD(label);
        QV_FIELD(labelSuffix);
        QV_FIELD(isOn);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(anchor);
        QV_FIELD(varID);
        QV_FIELD(appendState);
        QV_FIELD(onTexture);
        QV_FIELD(offTexture);
        QV_FIELD(uiSelectableHideStyle);
        QV_FIELD(onText);
        QV_FIELD(onTextLineID);
        QV_FIELD(offText);
        QV_FIELD(offTextLineID);
    }

private:
    void UpdateText(int languageNumber);

    engine::ScopedConnection valueChanged_;
    // What fullText was made from; it is made again only when one of them changes.
    int textLanguage_ = -1;
    bool textIsOn_ = false;
    int warnedVarID_ = -1;
};

}  // namespace QV
