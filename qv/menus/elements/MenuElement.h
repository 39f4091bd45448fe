#pragma once
// The base of every element a menu holds: identity, slot layout, font and colours, textures,
// sounds, visibility and clickability, a scroll offset and a translatable label, and the
// virtual operations through which the menu runtime and the menu drive every kind.
//
// Element kinds are registered by name (authored menus list them by "type") and override what
// they need. Besides the common operations, a kind that the runtime treats apart answers one
// of the hooks grouped at the end of the class (held inventory, drops, interaction icons,
// text input, dialogue options, save lists, journals, keyboard-driven values); the base answers
// as an ordinary element, so a kind plugs in without the runtime changing.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectCopy.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/QVDebug.h"
#include "qv/core/TextEffects.h"
#include "qv/menus/QV_ShiftInventory.h"
#include "qv/menus/QV_SizeType.h"
#include "qv/save/Serializer.h"

namespace engine {
class AudioClip;
class Canvas;
class Font;
class GameObject;
class GUIStyle;
class RectTransform;
class Selectable;
class Texture2D;
enum class TextAnchor;
}  // namespace engine

namespace QV {

class Button;
class Hotspot;
class HotspotLabelData;
class InvInstance;
class Menu;
class MenuTextInput;
class Speech;
class UISlot;
enum class MenuSource;
enum class LinkUIGraphic;

enum class QV_PositionType2 { Aligned = 0, AbsolutePixels = 1, RelativeToMenuSize = 2 };
QV_ENUM_TABLE(QV_PositionType2, {QV_PositionType2::Aligned, "Aligned"},
              {QV_PositionType2::AbsolutePixels, "AbsolutePixels"},
              {QV_PositionType2::RelativeToMenuSize, "RelativeToMenuSize"})

enum class ElementOrientation { Horizontal = 0, Vertical = 1, Grid = 2 };
QV_ENUM_TABLE(ElementOrientation, {ElementOrientation::Horizontal, "Horizontal"},
              {ElementOrientation::Vertical, "Vertical"}, {ElementOrientation::Grid, "Grid"})

enum class UIHideStyle { DisableObject = 0, ClearContent = 1 };
QV_ENUM_TABLE(UIHideStyle, {UIHideStyle::DisableObject, "DisableObject"},
              {UIHideStyle::ClearContent, "ClearContent"})

enum class UISelectableHideStyle { DisableObject = 0, DisableInteractability = 1 };
QV_ENUM_TABLE(UISelectableHideStyle, {UISelectableHideStyle::DisableObject, "DisableObject"},
              {UISelectableHideStyle::DisableInteractability, "DisableInteractability"})

// What counts as a click on a canvas selectable.
enum class UIPointerState { PointerClick = 0, PointerDown = 1, PointerEnter = 2 };
QV_ENUM_TABLE(UIPointerState, {UIPointerState::PointerClick, "PointerClick"},
              {UIPointerState::PointerDown, "PointerDown"},
              {UIPointerState::PointerEnter, "PointerEnter"})

class MenuElement : public engine::ScriptableObject {
public:
    int ID = 0;
    std::string title = "Element";
    // One slot, in percent of the playable screen (pixels with AbsolutePixels).
    engine::Vector2 slotSize{0.0f, 0.0f};
    QV_SizeType sizeType = QV_SizeType::Automatic;
    QV_PositionType2 positionType = QV_PositionType2::Aligned;
    // Between slots, in percent of the playable width.
    float slotSpacing = 0.0f;
    int lineID = -1;
    // An input button that clicks slot 0.
    std::string alternativeInputButton;
    engine::Ref<engine::Font> font;
    // Percent of the playable width, or pixels / 10 with AbsolutePixels.
    float fontScaleFactor = 60.0f;
    engine::Color fontColor = engine::Color::white();
    engine::Color fontHighlightColor = engine::Color::white();
    bool isVisible = true;
    bool isClickable = false;
    ElementOrientation orientation = ElementOrientation::Vertical;
    int gridWidth = 3;
    engine::Ref<engine::Texture2D> backgroundTexture;
    bool singleSlotBackgrounds = false;
    engine::Ref<engine::Texture2D> highlightTexture;
    engine::Ref<engine::AudioClip> hoverSound;
    engine::Ref<engine::AudioClip> clickSound;
    bool changeCursor = false;
    int cursorID = 0;
    // The persistent identity of the linked UI component inside the menu's canvas.
    int linkedUiID = 0;
    // The first item a list shows: slot i shows entry offset + i.
    int offset = 0;
    engine::Vector2 dragOffset{0.0f, 0.0f};
    // The widest an automatic size grows, as a fraction of the safe area.
    float maxAutoWidthFactor = 0.5f;
    // Layout within the menu (pixels); authored for absolute positions, recomputed by layout.
    engine::Rect relativeRect;
    // Percent of the menu's size, for RelativeToMenuSize.
    engine::Vector2 relativePosition{0.0f, 0.0f};
    int numSlots = 1;

    // Run time.
    std::string cachedLabel;
    Menu* parentMenu = nullptr;

    MenuElement();
    ~MenuElement() override;

    // --- The common operations.
    virtual void Declare();
    // A copy of this element; the kinds make their own.
    virtual std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI);
    virtual void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI);
    virtual void Initialise(Menu* menu);
    virtual void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners);
    virtual void ProcessClickUI(Menu* menu, int slot, MouseState mouseState);
    virtual bool ProcessClick(Menu* menu, int slot, MouseState mouseState);
    virtual bool ProcessContinuousClick(Menu* menu, MouseState mouseState);
    virtual engine::GameObject* GetObjectToSelect(int slot);
    virtual engine::RectTransform* GetRectTransform(int slot);
    virtual void SetSpeech(Speech* speech);
    virtual void ClearSpeech();
    virtual void OverrideLabel(const std::string& newLabel, int newLineID = -1);
    virtual std::string GetLabelToTranslate() const;
    virtual std::string GetLabel(int slot, int languageNumber);
    virtual bool IsSelectedByEventSystem(int slot) const;
    virtual bool IsSelectableInteractable(int slot) const;
    virtual bool IsVisible() const;
    virtual void IsVisible(bool value);
    virtual bool ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const;
    virtual int GetSlotIndex(const engine::GameObject* gameObject) const;
    virtual void HideAllUISlots();
    virtual std::string GetHotspotLabelOverride(int slot, int languageNumber);
    virtual void PreDisplay(int slot, int languageNumber, bool isActive);
    virtual void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive);
    virtual void DrawOutline(bool isSelected, Menu* menu);
    virtual int MaxSlotsForOffset() const;
    virtual void Shift(QV_ShiftInventory shiftType, int amount);
    virtual bool CanBeShifted(QV_ShiftInventory shiftType) const;
    virtual void RecalculateSize(MenuSource source);
    virtual void AutoSize();
    virtual void SetUIInteractableState(bool state);
    virtual engine::AudioClip* GetHoverSound(int slot);
    virtual void OnMenuTurnOn(Menu* menu);

    // --- Shared operations.
    void UpdateLabel(int languageNumber);
    const std::string& TranslateLabel(int languageNumber);
    // "ID=True+" or "ID=False+".
    std::string GetVisibilitySaveData() const;
    int GetFontSize() const;
    engine::Vector2 GetSize() const;
    // Position plus size.
    engine::Vector2 GetSizeFromCorner() const;
    void SetSize(const engine::Vector2& size);
    void SetAbsoluteSize(const engine::Vector2& pixels);
    void SetPosition(const engine::Vector2& position);
    void SetRelativePosition(const engine::Vector2& menuSizeFraction);
    engine::Rect GetSlotRectRelative(int slot) const;
    // Every slot's centre in screen pixels (y downwards).
    std::vector<engine::Vector2> GetSlotCentres(const Menu* menu) const;
    engine::Rect ZoomRect(const engine::Rect& rect, float zoom) const;
    engine::Vector2 GetDragStart() const;
    void SetDragOffset(const engine::Vector2& offset, const engine::Rect& dragRect);
    void ResetDragOffset() { dragOffset = {0.0f, 0.0f}; }
    void AutoSetVisibility();
    int GetNumSlots() const { return numSlots; }
    int GetOffset() const { return offset; }
    void SetOffset(int value);
    void LimitOffset();
    void UpdateID(const std::vector<int>& idsInUse);
    void ClearCache();
    Menu* ParentMenu() const { return parentMenu; }
    std::string ToString() const;

    // The common scroll of list kinds over itemCount entries showing visibleSlots of them.
    void Shift(QV_ShiftInventory shiftType, int amount, int itemCount, int visibleSlots);

    // --- Hooks for the kinds the runtime treats apart (the base is an ordinary element).
    // The pointer is over an interactive slot outside a cutscene (inventory and crafting
    // kinds set the hovered item there).
    virtual void OnSlotHover(Menu* menu, int slot);
    // Writes the label offered for a slot into the runtime's hotspot-label record: the base
    // names this element and slot.
    virtual void OfferHotspotLabel(HotspotLabelData& data, Menu* menu, int slot,
                                   const std::string& label);
    // Dragged items may be dropped on it (inventory boxes and crafting ingredients).
    virtual bool CanBeDroppedOnto() const { return false; }
    // It shows the player's items, so inventory changes lay its menu out again.
    virtual bool HoldsInventory() const { return false; }
    // On canvases a held press is its click, so a held pointer is not turned into one.
    virtual bool ClicksOnPointerDown() const { return false; }
    // With release-click interactions its canvas slots click when the pointer is let go.
    virtual bool ClicksOnRelease() const { return false; }
    // In the cycling interaction mode: the slot stands for the interaction cycled to.
    virtual bool IsActiveInCyclingMode(Menu* menu, int slot) const;
    // Drawn highlighted (though not active) when nothing is under the pointer.
    virtual bool IsHighlightedWhenIdle(int slot) const;
    // Interaction icons and hotspot-based inventory follow a hotspot's or item's
    // interactions; the base has none.
    virtual void MatchInteractions(Hotspot* hotspot, bool includeInventory);
    virtual void MatchInteractions(const std::shared_ptr<InvInstance>& item, bool includeInventory);
    virtual void HideInteractions();
    virtual void MatchUseInteraction(Button* button);
    virtual void MatchLookInteraction();
    // Dialogue options changed.
    virtual bool ShowsDialogueOptions() const { return false; }
    // A recipe was made (crafting output).
    virtual void OnCreateRecipe() {}
    // It lists save slots (such menus close while a scene loads).
    virtual bool ListsSaves() const { return false; }
    // Journals turn pages: false for everything else.
    virtual bool ShiftPage(QV_ShiftInventory shiftType, bool doLoop, int amount);
    virtual engine::Texture2D* GetPageTexture() { return nullptr; }
    // Values moved by keys (sliders): true when the direction was used.
    virtual bool KeyboardControl(const engine::Vector2& direction);
    // Text entry (none in the base).
    virtual MenuTextInput* AsTextInput() { return nullptr; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(ID);
        QV_FIELD(title);
        QV_FIELD(slotSize);
        QV_FIELD(sizeType);
        QV_FIELD(positionType);
        QV_FIELD(slotSpacing);
        QV_FIELD(lineID);
        QV_FIELD(alternativeInputButton);
        QV_FIELD(font);
        QV_FIELD(fontScaleFactor);
        QV_FIELD(fontColor);
        QV_FIELD(fontHighlightColor);
        QV_FIELD(isVisible);
        QV_FIELD(isClickable);
        QV_FIELD(orientation);
        QV_FIELD(gridWidth);
        QV_FIELD(backgroundTexture);
        QV_FIELD(singleSlotBackgrounds);
        QV_FIELD(highlightTexture);
        QV_FIELD(hoverSound);
        QV_FIELD(clickSound);
        QV_FIELD(changeCursor);
        QV_FIELD(cursorID);
        QV_FIELD(linkedUiID);
        QV_FIELD(offset);
        QV_FIELD(dragOffset);
        QV_FIELD(maxAutoWidthFactor);
        QV_FIELD(relativeRect);
        QV_FIELD(relativePosition);
        QV_FIELD(numSlots);
    }

protected:
    // The copies the kinds make of themselves: a new element of the kind with every authored
    // field of the source.
    template <class Kind>
    static std::unique_ptr<MenuElement> DuplicateKind(const Kind& source, bool fromEditor,
                                                      bool ignoreEngineUI);
    // Copies every authored field when the source is of the same kind (the base's only
    // otherwise).
    template <class Kind>
    void CopyKind(const MenuElement& source);

    // The unit of sizes: a pixel for AbsolutePixels, else a percent of the playable area (as
    // at the last layout, so that slots always tile the element's rectangle).
    engine::Vector2 SizeUnit() const;
    // Measures a text in the element's font and size (remembered until one of them changes).
    void AutoSize(const std::string& content);

    // The component of type T with identity linkedUiID (or the given one) in the canvas.
    template <class T>
    T* LinkUIElement(engine::Canvas* canvas, int id = -1);
    // While the game runs, the component's object follows the element's visibility.
    template <class T>
    void UpdateUIElement(T* component);
    void UpdateUISelectable(engine::Selectable* selectable, UISelectableHideStyle hideStyle);
    // Wires a selectable so that its click (or press, or hover) runs this slot's click.
    void CreateUIEvent(engine::Selectable* selectable, Menu* menu, int slot,
                       UIPointerState pointerState);
    void CreateHoverSoundHandler(engine::Selectable* selectable, Menu* menu, int slot);
    static void SetUISlotsInteractableState(std::vector<UISlot>& slots, bool state);
    // The list kinds answer their slot queries from their linked canvas slots.
    static engine::GameObject* UISlotObject(const std::vector<UISlot>& slots, int slot);
    static engine::RectTransform* UISlotRect(const std::vector<UISlot>& slots, int slot);
    static bool UISlotSelected(const std::vector<UISlot>& slots, int slot);
    static bool UISlotInteractable(const std::vector<UISlot>& slots, int slot);
    static bool UISlotsReference(const std::vector<UISlot>& slots,
                                 const engine::GameObject* gameObject, int id);
    static int UISlotIndex(const std::vector<UISlot>& slots, const engine::GameObject* gameObject);
    // The same queries for a kind bound to one canvas selectable.
    static engine::GameObject* SelectableObject(const engine::Selectable* selectable);
    static engine::RectTransform* SelectableRect(const engine::Selectable* selectable);
    static bool SelectableSelected(const engine::Selectable* selectable);
    static bool SelectableInteractable(const engine::Selectable* selectable);
    // Links every slot; with listeners, a slot's click reaches ProcessClickUI with the input's
    // mouse state, and its hover plays the hover sound.
    void LinkUISlots(std::vector<UISlot>& slots, Menu* menu, engine::Canvas* canvas,
                     LinkUIGraphic linkUIGraphic, bool addEventListeners);
    // A list slot's text in the framework's GUI pass: wrapped, aligned, shrunk with the zoom.
    static void DrawSlotText(const engine::Rect& rect, const std::string& text,
                             const engine::GUIStyle& textStyle, engine::TextAnchor anchor,
                             float zoom, TextEffects textEffects, const engine::Color& effectColour,
                             float outlineSize);
    void LimitUISlotVisibility(std::vector<UISlot>& slots, int count, UIHideStyle hideStyle,
                               engine::Texture2D* emptySlotTexture = nullptr);

    // The kinds' name in messages.
    std::string KindName() const;
    // Text tokens replaced into out; text without tokens is copied into out's own buffer, so
    // a steady label costs no allocation.
    static void ConvertTokensInto(const std::string& text, int languageNumber, std::string& out);
    // Ends the canvas listeners wired so far (before linking again).
    void ClearUIEvents() { uiConnections_.clear(); }

private:
    static engine::GameObject* CanvasRoot(engine::Canvas* canvas);

    // The last measurement of AutoSize.
    struct Measured {
        const engine::Font* font = nullptr;
        int fontSize = -1;
        float wrapWidth = -1.0f;
        std::string text;
        engine::Vector2 size{0.0f, 0.0f};
    };
    Measured measured_;
    // The playable area's percent at the last layout; zero before the first.
    engine::Vector2 layoutUnit_{0.0f, 0.0f};
    std::string otherLanguageLabel_;
    std::vector<engine::ScopedConnection> uiConnections_;
    // Whether the visibility of linked UI objects has been applied once.
    bool uiVisibilityApplied_ = false;
    bool uiVisibilityShown_ = false;
};

template <class Kind>
std::unique_ptr<MenuElement> MenuElement::DuplicateKind(const Kind& source, bool fromEditor,
                                                        bool ignoreEngineUI) {
    auto copy = std::make_unique<Kind>();
    copy->Copy(source, fromEditor, ignoreEngineUI);
    return copy;
}

template <class Kind>
void MenuElement::CopyKind(const MenuElement& source) {
    if (const auto* same = dynamic_cast<const Kind*>(&source)) {
        engine::CopyReflected(*same, static_cast<Kind&>(*this));
    } else {
        engine::CopyReflected(source, static_cast<MenuElement&>(*this));
    }
    name = source.name;
    ResetDragOffset();
}

template <class T>
T* MenuElement::LinkUIElement(engine::Canvas* canvas, int id) {
    if (!canvas) return nullptr;
    const int wanted = id < 0 ? linkedUiID : id;
    T* found = Serializer::GetGameObjectComponent<T>(wanted, CanvasRoot(canvas));
    if (!found) {
        QVDebug::LogWarning("Cannot find " + engine::TypeRegistry::NameOf<T>() +
                            " for menu element " + title + " in Canvas " +
                            CanvasRoot(canvas)->name);
    }
    return found;
}

template <class T>
void MenuElement::UpdateUIElement(T* component) {
    if (!component || !component->gameObject()) return;
    const bool show = IsVisible();
    if (uiVisibilityApplied_ && uiVisibilityShown_ == show) return;
    uiVisibilityApplied_ = true;
    uiVisibilityShown_ = show;
    if (component->gameObject()->activeSelf() != show) component->gameObject()->SetActive(show);
}

}  // namespace QV
