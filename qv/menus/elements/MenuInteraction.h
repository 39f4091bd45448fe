#pragma once
// The interaction icons of an interaction menu, the menu that opens for a hotspot or an item
// when the player chooses an interaction. A fixed-icon element stands for one cursor icon and
// shows only while the hotspot or item offers it; a list element has one slot per icon (every
// cursor icon, or only those offered when the settings hide the others). A click hands the
// icon to the interaction system, which runs the matching interaction.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/gui/GUIStyle.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/UISlot.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
class Button;
class Image;
class Text;
class Texture2D;
}  // namespace engine

namespace QV {

class CursorManager;
struct CursorIcon;

// Icon-only is 0 here, unlike the conversation display type.
enum class QV_DisplayType { IconOnly = 0, TextOnly = 1, IconAndText = 2 };
QV_ENUM_TABLE(QV_DisplayType, {QV_DisplayType::IconOnly, "IconOnly"},
              {QV_DisplayType::TextOnly, "TextOnly"}, {QV_DisplayType::IconAndText, "IconAndText"})

class MenuInteraction : public MenuElement {
public:
    engine::Ref<engine::Button> uiButton;
    std::vector<UISlot> uiSlots;
    UIPointerState uiPointerState = UIPointerState::PointerClick;
    bool fixedIcon = true;
    int maxSlots = 5;
    QV_DisplayType displayType = QV_DisplayType::IconOnly;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    TextEffects textEffects = TextEffects::None;
    float outlineSize = 2.0f;
    engine::Color effectColour = engine::Color::black();
    int iconID = -1;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    // Framework-drawn fixed icon: drawn instead while its icon is the selected cursor.
    bool overrideTexture = false;
    engine::Ref<engine::Texture2D> activeTexture;
    LinkUIGraphic linkUIGraphic = LinkUIGraphic::ImageComponent;
    engine::Ref<engine::Text> uiText;
    engine::Ref<engine::Image> uiImage;

    // Run time. The icons belong to the cursor settings.
    CursorIcon* icon = nullptr;
    // One label for a fixed icon, one per listed icon otherwise.
    std::vector<std::string> labels;
    bool isDefaultIcon = false;
    std::vector<int> iconIDs;
    CursorManager* cursorManager = nullptr;

    MenuInteraction();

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

    // The hooks through which a menu matches a hotspot's or an item's interactions.
    void MatchInteractions(Hotspot* hotspot, bool includeInventory) override;
    void MatchInteractions(const std::shared_ptr<InvInstance>& item,
                           bool includeInventory) override;
    void HideInteractions() override;
    void MatchUseInteraction(Button* button) override;
    void MatchLookInteraction() override;
    void OfferHotspotLabel(HotspotLabelData& data, Menu* menu, int slot,
                           const std::string& label) override;
    bool IsActiveInCyclingMode(Menu* menu, int slot) const override;
    bool IsHighlightedWhenIdle(int /*slot*/) const override { return IsDefaultIcon(); }

    // A fixed icon shows exactly when one of these offers its icon (lists are unchanged).
    void MatchInteractions(const InvInstance& item);
    void MatchInteractions(const std::vector<Button>& buttons);
    // These only ever show a fixed icon.
    void MatchUseInteraction(const Button& button);
    void MatchInteraction(int _iconID);

    // The icon a slot stands for: -1 beyond the list.
    int GetIconIDAtSlot(int slot) const;
    CursorIcon* GetIconAtSlot(int slot) const;
    // The fixed icon is the default interaction of what the menu is shown for.
    bool IsDefaultIcon() const { return fixedIcon && isDefaultIcon; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(uiSlots);
        QV_FIELD(uiPointerState);
        QV_FIELD(fixedIcon);
        QV_FIELD(maxSlots);
        QV_FIELD(displayType);
        QV_FIELD(anchor);
        QV_FIELD(textEffects);
        QV_FIELD(outlineSize);
        QV_FIELD(effectColour);
        QV_FIELD(iconID);
        QV_FIELD(uiSelectableHideStyle);
        QV_FIELD(overrideTexture);
        QV_FIELD(activeTexture);
        QV_FIELD(linkUIGraphic);
    }

private:
    // The label shown in a slot, or none.
    const std::string* LabelAt(int slot) const;
    UISlot* SlotAt(int slot);
    const UISlot* SlotAt(int slot) const;
    void FillList(bool inPlay);
    void RefillCanvasList();
    void SetDefaultIcon();
    void UpdateUIButton(bool isActive);
    void UpdateUISlot(int slot, bool isActive);
    // In the cycling interaction mode the canvas selects the icon cycled to.
    void SelectCycledIcon();
};

}  // namespace QV
