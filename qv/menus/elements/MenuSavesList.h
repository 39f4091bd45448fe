#pragma once
// The save menus' slot list: the active profile's saves, which a click saves into, loads or
// imports variables from; or, without handling that itself, only runs a designer's list with
// the clicked slot's number. Slots can also stand for fixed save IDs, filled or not.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/UISlot.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/speech/ITranslatable.h"

namespace QV {

class ActionListAsset;
class SaveFile;

enum class QV_SaveListType { Save = 0, Load = 1, Import = 2 };
QV_ENUM_TABLE(QV_SaveListType, {QV_SaveListType::Save, "Save"}, {QV_SaveListType::Load, "Load"},
              {QV_SaveListType::Import, "Import"})

enum class SaveDisplayType { LabelOnly = 0, ScreenshotOnly = 1, LabelAndScreenshot = 2 };
QV_ENUM_TABLE(SaveDisplayType, {SaveDisplayType::LabelOnly, "LabelOnly"},
              {SaveDisplayType::ScreenshotOnly, "ScreenshotOnly"},
              {SaveDisplayType::LabelAndScreenshot, "LabelAndScreenshot"})

class MenuSavesList : public MenuElement, public ITranslatable {
public:
    std::vector<UISlot> uiSlots;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    QV_SaveListType saveListType = QV_SaveListType::Save;
    int maxSlots = 5;
    engine::Ref<ActionListAsset> actionListOnSave;
    SaveDisplayType displayType = SaveDisplayType::LabelOnly;
    engine::Ref<engine::Texture2D> blankSlotTexture;
    std::string importProductName;
    std::string importSaveFilename;
    bool checkImportBool = false;
    int checkImportVar = 0;
    bool allowEmptySlots = false;
    bool fixedOption = false;
    int optionToShow = 1;
    int parameterID = -1;
    std::string newSaveText = "New save";
    std::string emptySlotText;
    int emptySlotTextLineID = -1;
    bool showNewSaveOption = true;
    bool hideIfNotValid = false;
    bool autoHandle = true;
    UIHideStyle uiHideStyle = UIHideStyle::DisableObject;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;

    // Run time.
    std::vector<std::string> labels;
    bool newSaveSlot = false;
    int eventSlot = 0;

    MenuSavesList();
    ~MenuSavesList() override;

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
    bool ListsSaves() const override { return true; }

    // Index 1 is the empty-slot text, any other the new-save text.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

    // The number handed to the action list: the fixed save ID, else offset + slot.
    int GetOptionID(int slot) const;
    SaveFile* GetSaveFile(int slot) const;
    int GetNumFilledSlots() const;
    int GetMaxOffset() const;

    void OnCompleteSave(const SaveFile& saveFile);
    void OnCompleteLoad(int saveID);
    void OnCompleteImport();
    void OnFailSaveLoad(int saveID);
    void OnFailImport();
    void ClearAllEvents();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(uiSlots);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(anchor);
        QV_FIELD(saveListType);
        QV_FIELD(maxSlots);
        QV_FIELD(actionListOnSave);
        QV_FIELD(displayType);
        QV_FIELD(blankSlotTexture);
        QV_FIELD(importProductName);
        QV_FIELD(importSaveFilename);
        QV_FIELD(checkImportBool);
        QV_FIELD(checkImportVar);
        QV_FIELD(allowEmptySlots);
        QV_FIELD(fixedOption);
        QV_FIELD(optionToShow);
        QV_FIELD(parameterID);
        QV_FIELD(newSaveText);
        QV_FIELD(emptySlotText);
        QV_FIELD(emptySlotTextLineID);
        QV_FIELD(showNewSaveOption);
        QV_FIELD(hideIfNotValid);
        QV_FIELD(autoHandle);
        QV_FIELD(uiHideStyle);
        QV_FIELD(linkUIGraphic);
    }

private:
    // What slot s stands for: the element slot, the save ID and whether the ID is used.
    struct Target {
        int elementSlot = 0;
        int saveID = 0;
        bool useSaveID = false;
    };
    Target TargetOf(int slot) const;
    // The slot makes a new save: one rule for its label and its click.
    bool IsNewSaveSlot(int slot) const;
    bool SaveExists(int saveID) const;
    std::string Translated(const std::string& text, int lineID, int languageNumber) const;
    // The slot's screenshot as a texture (made once per picture), or the blank texture.
    engine::Texture2D* ScreenshotTexture(int slot);
    void RunActionList(int slot);
    void LabelAt(int slot, int languageNumber);

    struct Picture {
        const void* from = nullptr;
        std::unique_ptr<engine::Texture2D> texture;
    };
    std::vector<Picture> pictures_;
    // The number for the action list, taken at the click: a threaded save reports later,
    // when the offset may have moved.
    int eventOptionID_ = 0;
    std::vector<engine::ScopedConnection> reports_;
};

}  // namespace QV
