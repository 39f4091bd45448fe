#pragma once
// The menu element that shows the running conversation's options and lets the player choose
// one: a scrolling list of the options that can be shown, or one fixed option (by position or
// by option ID). Each slot shows the option's label, its icon or both, optionally numbered and
// coloured when already chosen; a click hands the choice to the conversation.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/cursors/CursorIconBase.h"
#include "qv/menus/UISlot.h"
#include "qv/menus/elements/MenuElement.h"

namespace QV {

class ButtonDialog;
class Conversation;

enum class ConversationDisplayType { TextOnly = 0, IconOnly = 1, IconAndText = 2 };
QV_ENUM_TABLE(ConversationDisplayType, {ConversationDisplayType::TextOnly, "TextOnly"},
              {ConversationDisplayType::IconOnly, "IconOnly"},
              {ConversationDisplayType::IconAndText, "IconAndText"})

enum class ElementSlotMapping { List = 0, FixedSlotIndex = 1, FixedOptionID = 2 };
QV_ENUM_TABLE(ElementSlotMapping, {ElementSlotMapping::List, "List"},
              {ElementSlotMapping::FixedSlotIndex, "FixedSlotIndex"},
              {ElementSlotMapping::FixedOptionID, "FixedOptionID"})

enum class IndexPrefixDisplay { None = 0, GlobalOrder = 1, DisplayOrder = 2 };
QV_ENUM_TABLE(IndexPrefixDisplay, {IndexPrefixDisplay::None, "None"},
              {IndexPrefixDisplay::GlobalOrder, "GlobalOrder"},
              {IndexPrefixDisplay::DisplayOrder, "DisplayOrder"})

// What one slot shows: the option's label (with its number), a copy of its icon and whether
// it was chosen before. A default-made reference is an empty entry.
struct DialogueOptionReference {
    std::string Label;
    CursorIconBase Icon;
    bool Chosen = false;
    bool isEmpty = true;

    DialogueOptionReference() = default;
    DialogueOptionReference(std::string label, const CursorIconBase* icon, bool chosen);
};

class MenuDialogList : public MenuElement {
public:
    std::vector<UISlot> uiSlots;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    ConversationDisplayType displayType = ConversationDisplayType::TextOnly;
    engine::Ref<engine::Texture2D> testIcon;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft;
    // Older data: one fixed slot (see Upgrade).
    bool fixedOption = false;
    // FixedSlotIndex: the option's position from 1; FixedOptionID: the option's ID.
    int optionToShow = 1;
    int maxSlots = 10;
    bool markAlreadyChosen = false;
    engine::Color alreadyChosenFontColour = engine::Color::white();
    engine::Color alreadyChosenFontHighlightedColour = engine::Color::white();
    // Older data: number the options (see Upgrade).
    bool showIndexNumbers = false;
    bool showWhenDisabled = false;
    IndexPrefixDisplay indexPrefixDisplay = IndexPrefixDisplay::None;
    bool autoRunOption = true;
    UIHideStyle uiHideStyle = UIHideStyle::DisableObject;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;
    bool resetOffsetWhenRestart = true;
    bool limitMaxScroll = true;
    ElementSlotMapping elementSlotMapping = ElementSlotMapping::List;

    // Run time.
    engine::Ref<Conversation> linkedConversation;
    engine::Ref<Conversation> overrideConversation;
    int numOptions = 0;
    std::vector<DialogueOptionReference> optionReferences;

    MenuDialogList();

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void Initialise(Menu* menu) override;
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
    std::string GetHotspotLabelOverride(int slot, int languageNumber) override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() const override;
    void Shift(QV_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(QV_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;
    void AutoSize() override;
    void SetUIInteractableState(bool state) override;
    void OnMenuTurnOn(Menu* menu) override;
    bool ShowsDialogueOptions() const override { return true; }

    void OverrideConversation(Conversation* conversation);
    // The linked conversation's option at position offset + slot; none without one.
    ButtonDialog* GetDialogueOption(int slot);
    // Older data's switches become the mapping and the prefix.
    void Upgrade();
    std::string AddIndexNumber(const std::string& label, int i) const;
    // Without a scroll limit a list is padded with empty entries to whole pages.
    std::vector<DialogueOptionReference> AddExtraNulls(
        std::vector<DialogueOptionReference> entries) const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(uiSlots);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(displayType);
        QV_FIELD(testIcon);
        QV_FIELD(anchor);
        QV_FIELD(fixedOption);
        QV_FIELD(optionToShow);
        QV_FIELD(maxSlots);
        QV_FIELD(markAlreadyChosen);
        QV_FIELD(alreadyChosenFontColour);
        QV_FIELD(alreadyChosenFontHighlightedColour);
        QV_FIELD(showIndexNumbers);
        QV_FIELD(showWhenDisabled);
        QV_FIELD(indexPrefixDisplay);
        QV_FIELD(autoRunOption);
        QV_FIELD(uiHideStyle);
        QV_FIELD(linkUIGraphic);
        QV_FIELD(resetOffsetWhenRestart);
        QV_FIELD(limitMaxScroll);
        QV_FIELD(elementSlotMapping);
    }

private:
    bool IsFixed() const { return elementSlotMapping != ElementSlotMapping::List; }
    // The entry a slot shows (entry 0 for a fixed mapping), or none.
    DialogueOptionReference* EntryFor(int slot);
    const DialogueOptionReference* EntryFor(int slot) const;
    UISlot* SlotAt(int slot);
    const UISlot* SlotAt(int slot) const;
    void FillList(Conversation& conversation, MenuSource source);
    void FillPreview();
    // How many linked slots stay shown.
    int ShownUISlots() const;
};

}  // namespace QV
