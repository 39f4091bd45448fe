#pragma once
// A text that can follow live game data: a fixed label, the hotspot label, the current line
// or its speaker, a global variable, an item property, the active document, objective or
// container. Drawn by the framework or shown in a canvas text component.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
class Text;
}  // namespace engine

namespace QV {

class Document;

enum class QV_LabelType {
    Normal = 0,
    Hotspot = 1,
    DialogueLine = 2,
    DialogueSpeaker = 3,
    GlobalVariable = 4,
    ActiveSaveProfile = 5,
    InventoryProperty = 6,
    DocumentTitle = 7,
    SelectedObjective = 8,
    ActiveContainer = 9
};
QV_ENUM_TABLE(QV_LabelType, {QV_LabelType::Normal, "Normal"}, {QV_LabelType::Hotspot, "Hotspot"},
              {QV_LabelType::DialogueLine, "DialogueLine"},
              {QV_LabelType::DialogueSpeaker, "DialogueSpeaker"},
              {QV_LabelType::GlobalVariable, "GlobalVariable"},
              {QV_LabelType::ActiveSaveProfile, "ActiveSaveProfile"},
              {QV_LabelType::InventoryProperty, "InventoryProperty"},
              {QV_LabelType::DocumentTitle, "DocumentTitle"},
              {QV_LabelType::SelectedObjective, "SelectedObjective"},
              {QV_LabelType::ActiveContainer, "ActiveContainer"})

enum class InventoryPropertyType {
    SelectedItem = 0,
    LastClickedItem = 1,
    MouseOverItem = 2,
    CustomScript = 3
};
QV_ENUM_TABLE(InventoryPropertyType, {InventoryPropertyType::SelectedItem, "SelectedItem"},
              {InventoryPropertyType::LastClickedItem, "LastClickedItem"},
              {InventoryPropertyType::MouseOverItem, "MouseOverItem"},
              {InventoryPropertyType::CustomScript, "CustomScript"})

enum class SelectedObjectiveLabelType {
    Title = 0,
    Description = 1,
    StateLabel = 2,
    StateDescription = 3,
    StateType = 4
};
QV_ENUM_TABLE(SelectedObjectiveLabelType, {SelectedObjectiveLabelType::Title, "Title"},
              {SelectedObjectiveLabelType::Description, "Description"},
              {SelectedObjectiveLabelType::StateLabel, "StateLabel"},
              {SelectedObjectiveLabelType::StateDescription, "StateDescription"},
              {SelectedObjectiveLabelType::StateType, "StateType"})

class MenuLabel : public MenuElement {
public:
    engine::Ref<engine::Text> uiText;
    // On a canvas: the whole line is set and only the characters scrolled in so far show.
    bool hideScrollingCharacters = false;
    std::string label = "Label";
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    QV_LabelType labelType = QV_LabelType::Normal;
    int variableID = 0;
    bool useCharacterColour = false;
    bool autoAdjustHeight = true;
    bool updateIfEmpty = false;
    bool showPendingWhileMovingToHotspot = false;
    int itemPropertyID = 0;
    bool multiplyByItemCount = false;
    InventoryPropertyType inventoryPropertyType = InventoryPropertyType::SelectedItem;
    SelectedObjectiveLabelType selectedObjectiveLabelType = SelectedObjectiveLabelType::Title;
    int itemSlotNumber = 0;

    // Run time.
    std::shared_ptr<InvInstance> overrideInventoryInstance;
    // The text before tokens are replaced.
    std::string newLabel;
    Speech* speech = nullptr;
    engine::Color speechColour = engine::Color::white();
    bool isDuppingSpeech = false;

    MenuLabel();

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    std::string GetLabelToTranslate() const override { return label; }
    std::string GetLabel(int slot, int languageNumber) override;
    void OverrideLabel(const std::string& newLabel, int newLineID = -1) override;
    void SetSpeech(Speech* speech) override;
    void ClearSpeech() override;
    void AutoSize() override;

    // Fills newLabel by the label type.
    void UpdateLabelText(int languageNumber);
    // The line this label follows: its copy's own, else the latest one its menu may show.
    void UpdateSpeechLink();
    // The shown text (tokens replaced).
    const std::string& DisplayedText() const { return displayedText_; }
    // The item's property `itemPropertyID` as shown (times the stack with
    // multiplyByItemCount); empty for no valid item or no such property.
    std::string GetPropertyDisplayValue(int languageNumber, InvInstance* invInstance) const;
    // The active document, shown by DocumentTitle labels; none when no document is open.
    const QV::Document* Document() const;
    void OverrideInventoryInstance(const std::shared_ptr<InvInstance>& value) {
        overrideInventoryInstance = value;
    }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(hideScrollingCharacters);
        QV_FIELD(label);
        QV_FIELD(anchor);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(labelType);
        QV_FIELD(variableID);
        QV_FIELD(useCharacterColour);
        QV_FIELD(autoAdjustHeight);
        QV_FIELD(updateIfEmpty);
        QV_FIELD(showPendingWhileMovingToHotspot);
        QV_FIELD(itemPropertyID);
        QV_FIELD(multiplyByItemCount);
        QV_FIELD(inventoryPropertyType);
        QV_FIELD(selectedObjectiveLabelType);
        QV_FIELD(itemSlotNumber);
    }

private:
    bool IsSpeechLabel() const {
        return labelType == QV_LabelType::DialogueLine ||
               labelType == QV_LabelType::DialogueSpeaker;
    }
    // The text of this frame into candidate_; false when this label type shows nothing yet.
    bool ComposeText(int languageNumber);
    void ComposeSpeechText(int languageNumber);
    void ComposeInventoryProperty(int languageNumber);
    void ComposeObjectiveText(int languageNumber);
    void ShowOnCanvas();

    std::string candidate_;
    std::string displayedText_;
    // The copy's line was taken away: the text stays as it was while the copy fades.
    bool speechGone_ = false;
    int warnedVariableID_ = -1;
    bool warnedRightToLeft_ = false;
};

}  // namespace QV
