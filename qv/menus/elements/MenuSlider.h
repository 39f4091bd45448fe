#pragma once
// A value between two bounds: the speech, music or effects volume, a Float global variable or
// a value of its own that a script reads. Dragged or clicked with the pointer, stepped by
// keys, drawn by the framework as a filling bar or a moving block, or bound to a canvas
// slider.

#include <memory>
#include <string>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace QV {

class ActionListAsset;

enum class SliderDisplayType { FillBar = 0, MoveableBlock = 1 };
QV_ENUM_TABLE(SliderDisplayType, {SliderDisplayType::FillBar, "FillBar"},
              {SliderDisplayType::MoveableBlock, "MoveableBlock"})

enum class SliderOrientation { Horizontal = 0, Vertical = 1 };
QV_ENUM_TABLE(SliderOrientation, {SliderOrientation::Horizontal, "Horizontal"},
              {SliderOrientation::Vertical, "Vertical"})

enum class QV_SliderType { Speech = 0, Music = 1, SFX = 2, CustomScript = 3, FloatVariable = 4 };
QV_ENUM_TABLE(QV_SliderType, {QV_SliderType::Speech, "Speech"}, {QV_SliderType::Music, "Music"},
              {QV_SliderType::SFX, "SFX"}, {QV_SliderType::CustomScript, "CustomScript"},
              {QV_SliderType::FloatVariable, "FloatVariable"})

class MenuSlider : public MenuElement {
public:
    engine::Ref<engine::Slider> uiSlider;
    float amount = 1.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    std::string label = "Slider";
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft;
    engine::Ref<engine::Texture2D> sliderTexture;
    SliderDisplayType sliderDisplayType = SliderDisplayType::FillBar;
    SliderOrientation sliderOrientation = SliderOrientation::Horizontal;
    QV_SliderType sliderType = QV_SliderType::CustomScript;
    // In the unit of slot sizes.
    engine::Vector2 blockSize{0.05f, 1.0f};
    bool useFullWidth = false;
    int varID = 0;
    // 0: continuous.
    int numberOfSteps = 0;
    engine::Ref<ActionListAsset> actionListOnChange;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    engine::Ref<engine::Text> uiText;
    // Run time: the fraction of the range, 0..1.
    float visualAmount = 0.0f;
    std::string fullText;
    // Real seconds since the keys last stepped the value.
    float timeSinceStepChange = 0.0f;

    MenuSlider();
    ~MenuSlider() override;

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
    bool ProcessContinuousClick(Menu* menu, MouseState mouseState) override;
    bool KeyboardControl(const engine::Vector2& direction) override;
    void AutoSize() override;

    // Reads the value from its source (while the game runs) and places the handle.
    void CalculateValue();
    // The fraction follows a point given relative to the menu.
    void Change(const engine::Vector2& pointerInMenu);
    // The handle's place becomes the value, written to its source.
    void UpdateValue();
    void DrawHorizontalSlider(const engine::Rect& rect);
    void DrawVerticalSlider(const engine::Rect& rect);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(amount);
        QV_FIELD(minValue);
        QV_FIELD(maxValue);
        QV_FIELD(label);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(anchor);
        QV_FIELD(sliderTexture);
        QV_FIELD(sliderDisplayType);
        QV_FIELD(sliderOrientation);
        QV_FIELD(sliderType);
        QV_FIELD(blockSize);
        QV_FIELD(useFullWidth);
        QV_FIELD(varID);
        QV_FIELD(numberOfSteps);
        QV_FIELD(actionListOnChange);
        QV_FIELD(uiSelectableHideStyle);
    }

private:
    // The pointer moves the handle unless keys or a controller drive menus now.
    bool KeysDriveMenus(const Menu* menu) const;
    void FollowPointer(Menu* menu);
    void Warn(const std::string& message);

    engine::ScopedConnection valueChanged_;
    int textLanguage_ = -1;
    std::string warned_;
};

}  // namespace QV
