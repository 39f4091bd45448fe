/*
 * Provides the shared behaviour of menu elements: slot layout, label translation, scrolling,
 * dragging, click handling and links to canvas controls. RecalculateSize turns slotSize,
 * slotSpacing and numSlots into the pixel size in relativeRect, and GetSlotRectRelative later
 * derives each slot's rectangle from the same values for drawing. Canvas callbacks enter through
 * ProcessClickUI, which hands over to ProcessClick, where the sound is played and the event
 * raised. Many bodies here are neutral defaults that a derived kind replaces when it supports the
 * feature. Initialise or OnMenuTurnOn must have set parentMenu before scrolling can refresh the
 * menu.
 */
#include "qv/menus/elements/MenuElement.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ReflectCopy.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "qv/control/HotspotLabelData.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"
#include "qv/core/QuelGame.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuScreen.h"
#include "qv/menus/UISlot.h"
#include "qv/menus/UISlotClick.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

MenuElement::MenuElement() = default;
MenuElement::~MenuElement() = default;

// ---- Common operations ----

void MenuElement::Declare() {
    // Visibility, slot count, slot size and title are not touched here, so a derived Declare sets
    // those it needs, as MenuDrag does after calling this.
    fontScaleFactor = 2.0f;
    fontColor = engine::Color::white();
    fontHighlightColor = engine::Color::white();
    sizeType = QV_SizeType::Automatic;
    positionType = QV_PositionType2::Aligned;
    lineID = -1;
    orientation = ElementOrientation::Vertical;
    gridWidth = 3;
    hoverSound = nullptr;
    clickSound = nullptr;
    changeCursor = false;
    maxAutoWidthFactor = 0.5f;
}

std::unique_ptr<MenuElement> MenuElement::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    auto copy = std::make_unique<MenuElement>();
    copy->Copy(*this, fromEditor, ignoreEngineUI);
    return copy;
}

void MenuElement::Copy(const MenuElement& source, bool /*fromEditor*/, bool /*ignoreEngineUI*/) {
    engine::CopyReflected(source, *this);
    // The name is assigned separately from the reflected fields. The drag offset is reset so that
    // the copy does not start out displaced by a drag of the source.
    name = source.name;
    ResetDragOffset();
}

void MenuElement::Initialise(Menu* menu) {
    parentMenu = menu;
}

void MenuElement::LoadEngineUI(Menu* /*menu*/, engine::Canvas* /*canvas*/,
                               bool /*addEventListeners*/) {}

void MenuElement::ProcessClickUI(Menu* menu, int slot, MouseState mouseState) {
    // Canvas events are dropped here while the menu ignores mouse clicks; direct calls to
    // ProcessClick do not pass this test.
    if (!menu || menu->ignoreMouseClicks) return;
    // The input's click is reset before the element reacts, so whatever ProcessClick triggers runs
    // after the reset.
    if (PlayerInput* input = KickStarter::playerInput()) input->ResetClick();
    ProcessClick(menu, slot, mouseState);
}

// An override that adds its own reaction should still end in this one, as MenuDrag does, or the
// click sound and the click event are lost. Without scene settings the sound is skipped but the
// event is still raised.
bool MenuElement::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    if (SceneSettings* scene = KickStarter::sceneSettings()) {
        scene->PlayDefaultSound(clickSound.get(), false);
    }
    EventManager::Call_OnMenuElementClick(menu, this, slot, static_cast<int>(mouseState));
    return true;
}

bool MenuElement::ProcessContinuousClick(Menu* /*menu*/, MouseState /*mouseState*/) {
    return false;
}

engine::GameObject* MenuElement::GetObjectToSelect(int /*slot*/) {
    return nullptr;
}

engine::RectTransform* MenuElement::GetRectTransform(int /*slot*/) {
    return nullptr;
}

void MenuElement::SetSpeech(Speech* /*speech*/) {}

void MenuElement::ClearSpeech() {}

std::string MenuElement::KindName() const {
    // typeid on the dereferenced object gives the run-time type, so a derived element reports its
    // own kind.
    return engine::TypeRegistry::NameOf(typeid(*this));
}

void MenuElement::OverrideLabel(const std::string& /*newLabel*/, int /*newLineID*/) {
    QVDebug::LogWarning("Overriding element labels of the type " + KindName() +
                        " is not supported");
}

std::string MenuElement::GetLabelToTranslate() const {
    return {};
}

std::string MenuElement::GetLabel(int /*slot*/, int /*languageNumber*/) {
    return {};
}

bool MenuElement::IsSelectedByEventSystem(int /*slot*/) const {
    return false;
}

bool MenuElement::IsSelectableInteractable(int /*slot*/) const {
    return false;
}

bool MenuElement::IsVisible() const {
    return isVisible;
}

void MenuElement::IsVisible(bool value) {
    // Setting the same value again raises no event, so callers such as AutoSetVisibility can run
    // repeatedly without flooding listeners.
    if (isVisible == value) return;
    isVisible = value;
    EventManager::Call_OnMenuElementChangeVisibility(this);
}

bool MenuElement::ReferencesObjectOrID(const engine::GameObject* /*gameObject*/, int /*id*/) const {
    return false;
}

int MenuElement::GetSlotIndex(const engine::GameObject* /*gameObject*/) const {
    return -1;
}

void MenuElement::HideAllUISlots() {}

std::string MenuElement::GetHotspotLabelOverride(int /*slot*/, int /*languageNumber*/) {
    return {};
}

void MenuElement::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/) {}

void MenuElement::Display(const engine::GUIStyle& /*textStyle*/, int slot, float zoom,
                          bool isActive) {
    const engine::Rect slotRect = ZoomRect(GetSlotRectRelative(slot), zoom);
    // The highlight replaces the background of an active slot rather than being drawn over it.
    if (isActive && highlightTexture) {
        engine::GUI::DrawTexture(slotRect, highlightTexture.get(), engine::ScaleMode::StretchToFill,
                                 true, 0.0f);
        return;
    }
    if (!backgroundTexture) return;
    if (singleSlotBackgrounds) {
        engine::GUI::DrawTexture(slotRect, backgroundTexture.get(),
                                 engine::ScaleMode::StretchToFill, true, 0.0f);
    } else if (slot == 0) {
        // A shared background covers the whole element and is drawn once, with slot 0. Slots
        // therefore have to be displayed in ascending order, or it would paint over those already
        // drawn.
        engine::GUI::DrawTexture(ZoomRect(relativeRect, zoom), backgroundTexture.get(),
                                 engine::ScaleMode::StretchToFill, true, 0.0f);
    }
}

void MenuElement::DrawOutline(bool isSelected, Menu* /*menu*/) {
    engine::GUIStyle style;
    style.normal.textColor = isSelected ? fontHighlightColor : fontColor;
    for (int i = 0; i < numSlots; ++i) engine::GUI::Box(GetSlotRectRelative(i), "", style);
}

int MenuElement::MaxSlotsForOffset() const {
    // With this default, LimitOffset brings any positive offset back to 0, since there is nothing
    // beyond the visible slots. A kind that scrolls returns its full entry count instead.
    return numSlots;
}

void MenuElement::Shift(QV_ShiftInventory /*shiftType*/, int /*amount*/) {
    QVDebug::LogWarning("The MenuElement " + title + " cannot be 'Shifted'");
}

bool MenuElement::CanBeShifted(QV_ShiftInventory /*shiftType*/) const {
    return true;
}

// Scrolls by amount entries and keeps the offset within the list. With 10 entries, 4 slots and
// steps of 4, going forward from 4 gives 8, which is pulled back to 6; going back from 6 gives 2
// and then 0.
void MenuElement::Shift(QV_ShiftInventory shiftType, int amount, int itemCount, int visibleSlots) {
    const int before = offset;
    if (shiftType == QV_ShiftInventory::ShiftPrevious) {
        if (offset >= 1) offset = std::max(0, offset - amount);
    } else {
        offset += amount;
        // The last page starts where the final entries fill the slots; with fewer entries
        // than slots the first entry stays first.
        if (offset + visibleSlots >= itemCount) offset = std::max(0, itemCount - visibleSlots);
    }
    // At either end of the list nothing moves, so neither the event nor the menu refresh is
    // triggered.
    if (offset == before) return;
    EventManager::Call_OnMenuElementShift(this, shiftType);
    if (parentMenu) parentMenu->ResetVisibleElements();
}

// Pixels per unit of slotSize and slotSpacing: 1 when sizes are in pixels, otherwise one percent
// of the playable area, so 19.2 by 10.8 on 1920 by 1080. The unit stored by RecalculateSize is
// preferred, which keeps slot rectangles consistent with relativeRect until the next layout. The
// live area serves only while no positive unit is stored.
engine::Vector2 MenuElement::SizeUnit() const {
    if (sizeType == QV_SizeType::AbsolutePixels) return {1.0f, 1.0f};
    if (layoutUnit_.x > 0.0f) return layoutUnit_;
    return MenuScreen::GetPlayableScreenArea(false).size() / 100.0f;
}

void MenuElement::RecalculateSize(MenuSource source) {
    if (source != MenuSource::Quelvane) return;
    // The unit is refreshed before anything reads it through SizeUnit; a stale one would lay the
    // slots out for the previous screen size.
    layoutUnit_ = MenuScreen::GetPlayableScreenArea(false).size() / 100.0f;
    ResetDragOffset();
    // This has to come before the width and height are worked out, because AutoSize changes
    // slotSize.
    if (sizeType == QV_SizeType::Automatic) AutoSize();
    const engine::Vector2 unit = SizeUnit();
    const float n = static_cast<float>(std::max(0, numSlots));
    // Spacing lies only between slots, so n slots have n - 1 gaps. Three vertical slots of height
    // 5 with spacing 1 and a unit of 10 pixels take 150 + 20 = 170 pixels. The floor at 0 stops an
    // empty element from getting a negative gap.
    const float gaps = std::max(0.0f, n - 1.0f);
    float width = unit.x * slotSize.x;
    float height = unit.y * slotSize.y;
    switch (orientation) {
        case ElementOrientation::Horizontal:
            width = unit.x * slotSize.x * n + unit.x * slotSpacing * gaps;
            break;
        case ElementOrientation::Vertical:
            height = unit.y * slotSize.y * n + unit.y * slotSpacing * gaps;
            break;
        case ElementOrientation::Grid: {
            // A grid width below 1 counts as 1, which also avoids dividing by zero below.
            const int columnsWanted = std::max(1, gridWidth);
            const int columns = std::min(numSlots, columnsWanted);
            // Rows are rounded up: 7 slots in 3 columns need (7 + 2) / 3 = 3 rows. Fewer slots
            // than columns make a single row only as wide as the slots present, and no slots make
            // no rows.
            const int rows = numSlots < columnsWanted
                                 ? (numSlots > 0 ? 1 : 0)
                                 : (numSlots + columnsWanted - 1) / columnsWanted;
            width = unit.x * slotSize.x * static_cast<float>(columns) +
                    unit.x * slotSpacing * static_cast<float>(std::max(0, columns - 1));
            height = unit.y * slotSize.y * static_cast<float>(rows) +
                     unit.y * slotSpacing * static_cast<float>(std::max(0, rows - 1));
            break;
        }
    }
    relativeRect.width = width;
    relativeRect.height = height;
}

void MenuElement::AutoSize() {}

// Fits slotSize to the text. The measurement is kept and repeated only when the font, font size,
// wrap width or text changes, since measuring on every layout would be wasteful.
void MenuElement::AutoSize(const std::string& content) {
    const int fontSize = GetFontSize();
    const float wrapWidth = maxAutoWidthFactor * QVScreen::safeArea().width;
    const engine::Font* usedFont = font.get();
    if (measured_.fontSize != fontSize || measured_.font != usedFont ||
        measured_.wrapWidth != wrapWidth || measured_.text != content) {
        measured_.font = usedFont;
        measured_.fontSize = fontSize;
        measured_.wrapWidth = wrapWidth;
        measured_.text = content;
        measured_.size = {0.0f, 0.0f};
        if (!content.empty()) {
            engine::GUIStyle style;
            style.font = font;
            style.fontSize = fontSize;
            style.wordWrap = false;
            const engine::Vector2 line = style.CalcSize(content);
            style.wordWrap = true;
            const float wrappedHeight = style.CalcHeight(content, wrapWidth);
            // The text counts as a single line only if it is narrower than the limit and wrapping
            // adds no height. With a limit of 960, a 300 pixel line gives a width of 302, while a
            // 1200 pixel line wraps and gives 962.
            const bool fits = line.x < wrapWidth && std::abs(wrappedHeight - line.y) < 0.5f;
            measured_.size = {(fits ? line.x : wrapWidth) + 2.0f, wrappedHeight};
        }
    }
    // This runs even when the measurement is reused, because the same pixel size converts to other
    // percentages once the playable area changes.
    SetAbsoluteSize(measured_.size);
}

void MenuElement::SetUIInteractableState(bool /*state*/) {}

engine::AudioClip* MenuElement::GetHoverSound(int /*slot*/) {
    return hoverSound.get();
}

void MenuElement::OnMenuTurnOn(Menu* menu) {
    parentMenu = menu;
}

// ---- Labels ----

void MenuElement::UpdateLabel(int languageNumber) {
    const std::string label = GetLabelToTranslate();
    // An empty label leaves cachedLabel as it was.
    if (label.empty()) return;
    if (const RuntimeLanguages* languages = KickStarter::runtimeLanguages()) {
        cachedLabel = languages->GetTranslation(label, lineID, languageNumber);
    } else {
        cachedLabel = label;
    }
}

// Returns a reference to a member, so a caller that keeps the text must copy it: the next request
// for a language other than the current one overwrites otherLanguageLabel_.
const std::string& MenuElement::TranslateLabel(int languageNumber) {
    const int current = Options::GetLanguage();
    if (languageNumber == current) {
        // The cache does not record its language. After the current language changes, UpdateLabel
        // has to run or the cache be emptied, otherwise the old translation is returned.
        if (cachedLabel.empty()) UpdateLabel(languageNumber);
        return cachedLabel;
    }
    const std::string label = GetLabelToTranslate();
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    otherLanguageLabel_ =
        languages ? languages->GetTranslation(label, lineID, languageNumber) : label;
    return otherLanguageLabel_;
}

void MenuElement::ConvertTokensInto(const std::string& text, int languageNumber, std::string& out) {
    // Text without a '[' holds no tokens and skips the conversion. It is assigned only when
    // different, which spares a needless copy for text that is the same on each draw.
    if (text.find('[') == std::string::npos) {
        if (out != text) out.assign(text);
        return;
    }
    out = QuelGame::ConvertTokens(text, languageNumber, nullptr, nullptr);
}

std::string MenuElement::GetVisibilitySaveData() const {
    // For example, a visible element with ID 7 gives "7=True+".
    return std::to_string(ID) + "=" + (isVisible ? "True" : "False") + "+";
}

// In pixel mode a factor of 2 gives 20. Otherwise the factor is a percentage of the playable
// width, rounded down: 2 on a width of 1920 gives 38.
int MenuElement::GetFontSize() const {
    if (sizeType == QV_SizeType::AbsolutePixels) {
        return static_cast<int>(std::lround(fontScaleFactor * 10.0f));
    }
    const float width = MenuScreen::GetPlayableScreenArea(false).width;
    return static_cast<int>(width * fontScaleFactor / 100.0f);
}

// ---- Layout ----

engine::Vector2 MenuElement::GetSize() const {
    return relativeRect.size();
}

engine::Vector2 MenuElement::GetSizeFromCorner() const {
    // The result is the far corner's position, not a size: x 10 and width 50 give 60.
    return relativeRect.position() + relativeRect.size();
}

void MenuElement::SetSize(const engine::Vector2& size) {
    slotSize = size;
}

// Stores a pixel size in the unit slotSize uses, the reverse of what RecalculateSize does: 192
// pixels on a 1920 wide area become 10.
void MenuElement::SetAbsoluteSize(const engine::Vector2& pixels) {
    if (sizeType == QV_SizeType::AbsolutePixels) {
        slotSize = pixels;
        return;
    }
    const engine::Vector2 area = MenuScreen::GetPlayableScreenArea(false).size();
    // With no usable area the old slotSize stays, which avoids a division by zero.
    if (area.x <= 0.0f || area.y <= 0.0f) return;
    slotSize = {pixels.x / area.x * 100.0f, pixels.y / area.y * 100.0f};
}

void MenuElement::SetPosition(const engine::Vector2& position) {
    relativeRect.x = position.x;
    relativeRect.y = position.y;
}

void MenuElement::SetRelativePosition(const engine::Vector2& menuSizeFraction) {
    SetPosition(relativePosition * menuSizeFraction);
}

// The slot's rectangle in pixels at zoom 1, before any drag; ZoomRect adds the drag offset. Each
// step is the slot's size plus the spacing, so with height 5, spacing 1 and a unit of 10 pixels,
// slot 2 starts 120 pixels below slot 0.
engine::Rect MenuElement::GetSlotRectRelative(int slot) const {
    slot = std::clamp(slot, 0, std::max(0, numSlots));
    const engine::Vector2 unit = SizeUnit();
    const engine::Vector2 size = slotSize * unit;
    const engine::Vector2 step = (slotSize + engine::Vector2(slotSpacing, slotSpacing)) * unit;
    engine::Rect r{relativeRect.x, relativeRect.y, size.x, size.y};
    switch (orientation) {
        case ElementOrientation::Horizontal:
            r.x += step.x * static_cast<float>(slot);
            break;
        case ElementOrientation::Vertical:
            r.y += step.y * static_cast<float>(slot);
            break;
        case ElementOrientation::Grid: {
            const int columns = std::max(1, gridWidth);
            // Slots fill a row from left to right before the next begins: with 3 columns, slot 5
            // lands in column 2 of row 1, counting from 0.
            r.x += step.x * static_cast<float>(slot % columns);
            r.y += step.y * static_cast<float>(slot / columns);
            break;
        }
    }
    return r;
}

std::vector<engine::Vector2> MenuElement::GetSlotCentres(const Menu* menu) const {
    std::vector<engine::Vector2> centres;
    if (!menu) return centres;
    centres.reserve(static_cast<size_t>(std::max(0, numSlots)));
    for (int i = 0; i < numSlots; ++i) centres.push_back(menu->GetSlotCentre(this, i));
    return centres;
}

engine::Rect MenuElement::ZoomRect(const engine::Rect& r, float zoom) const {
    // The tolerance treats a zoom that has almost settled at 1 as unzoomed. Only in this case, and
    // with a current Host, is the drag offset added; other zooms scale the position and size about
    // the origin.
    if (std::abs(zoom - 1.0f) < 0.001f) {
        if (!engine::Host::Current()) return r;
        return {r.x + dragOffset.x, r.y + dragOffset.y, r.width, r.height};
    }
    return {r.x * zoom, r.y * zoom, r.width * zoom, r.height * zoom};
}

engine::Vector2 MenuElement::GetDragStart() const {
    return relativeRect.position() + dragOffset;
}

void MenuElement::SetDragOffset(const engine::Vector2& value, const engine::Rect& dragRect) {
    dragOffset = value;
    if (dragRect.width <= 0.0f || dragRect.height <= 0.0f) return;
    const engine::Rect r = relativeRect;
    // The limit applies to the dragged position, not to the offset, so the base position is added
    // first and subtracted afterwards. With x 100, width 50 and an area from 0 to 400, an offset
    // of 300 would put the element at 400; it is held at 350 and the offset becomes 250.
    dragOffset.x = std::clamp(r.x + dragOffset.x, dragRect.x,
                              std::max(dragRect.x, dragRect.xMax() - r.width)) -
                   r.x;
    dragOffset.y = std::clamp(r.y + dragOffset.y, dragRect.y,
                              std::max(dragRect.y, dragRect.yMax() - r.height)) -
                   r.y;
}

void MenuElement::AutoSetVisibility() {
    IsVisible(numSlots > 0);
}

void MenuElement::SetOffset(int value) {
    offset = value;
    LimitOffset();
}

void MenuElement::LimitOffset() {
    // The upper limit comes first because it can go negative: 3 entries in 4 slots give -1, which
    // the next line raises to 0. With 10 entries and 4 slots, an offset of 8 becomes 6.
    if (offset + numSlots > MaxSlotsForOffset()) offset = MaxSlotsForOffset() - numSlots;
    if (offset < 0) offset = 0;
}

// Moves ID past those in use in a single pass, which relies on the list being in ascending order:
// ID 1 against 1, 2, 3 ends at 4, but a smaller value that comes later in the list is not compared
// again.
void MenuElement::UpdateID(const std::vector<int>& idsInUse) {
    for (int used : idsInUse) {
        if (used == ID) ++ID;
    }
}

void MenuElement::ClearCache() {
    // Forces the next AutoSize to measure again. This matters when a font changes in place, since
    // the stored key compares only its pointer.
    measured_ = Measured();
}

std::string MenuElement::ToString() const {
    std::string text = "Element ID " + std::to_string(ID);
    if (!title.empty()) text += "; " + title;
    return text;
}

// ---- Hooks ----

void MenuElement::OnSlotHover(Menu* /*menu*/, int /*slot*/) {}

void MenuElement::OfferHotspotLabel(HotspotLabelData& data, Menu* /*menu*/, int slot,
                                    const std::string& label) {
    data.SetData(this, slot, label);
}

bool MenuElement::IsActiveInCyclingMode(Menu* /*menu*/, int /*slot*/) const {
    return false;
}

bool MenuElement::IsHighlightedWhenIdle(int /*slot*/) const {
    return false;
}

void MenuElement::MatchInteractions(Hotspot* /*hotspot*/, bool /*includeInventory*/) {}

void MenuElement::MatchInteractions(const std::shared_ptr<InvInstance>& /*item*/,
                                    bool /*includeInventory*/) {}

void MenuElement::HideInteractions() {}

void MenuElement::MatchUseInteraction(Button* /*button*/) {}

void MenuElement::MatchLookInteraction() {}

bool MenuElement::ShiftPage(QV_ShiftInventory /*shiftType*/, bool /*doLoop*/, int /*amount*/) {
    return false;
}

bool MenuElement::KeyboardControl(const engine::Vector2& /*direction*/) {
    return false;
}

// ---- Canvas links ----

engine::GameObject* MenuElement::CanvasRoot(engine::Canvas* canvas) {
    return canvas ? canvas->gameObject() : nullptr;
}

void MenuElement::UpdateUISelectable(engine::Selectable* selectable,
                                     UISelectableHideStyle hideStyle) {
    if (!selectable || !engine::Host::Current()) return;
    const bool show = IsVisible();
    if (hideStyle == UISelectableHideStyle::DisableObject) {
        // The two styles differ in what hiding means: one acts on the object itself, the other
        // leaves it in view and only turns off interaction.
        UpdateUIElement(selectable);
    } else if (selectable->interactable != show) {
        selectable->interactable = show;
    }
}

void MenuElement::CreateUIEvent(engine::Selectable* selectable, Menu* menu, int slot,
                                UIPointerState pointerState) {
    if (!selectable) return;
    // The callback can fire long after this call, so it holds Refs and tests both the element and
    // the menu each time before using them.
    engine::Ref<Menu> menuRef(menu);
    engine::Ref<MenuElement> self(this);
    auto click = [menuRef, self, slot]() {
        if (MenuElement* element = self.get(); element && menuRef) {
            element->ProcessClickUI(menuRef.get(), slot, MouseState::SingleClick);
        }
    };
    if (pointerState == UIPointerState::PointerClick) {
        // PointerClick needs a Button, as it relies on onClick; any other Selectable gets no
        // handler for it.
        if (auto* button = dynamic_cast<engine::Button*>(selectable)) {
            uiConnections_.emplace_back(button->onClick.Subscribe(click));
        }
        return;
    }
    engine::GameObject* object = selectable->gameObject();
    auto* trigger = object->GetComponent<engine::EventTrigger>();
    // An existing trigger is reused, so several events on one object share a single component.
    if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
    const engine::EventTriggerType type = pointerState == UIPointerState::PointerDown
                                              ? engine::EventTriggerType::PointerDown
                                              : engine::EventTriggerType::PointerEnter;
    // Press and enter events reach the element as a SingleClick too. The connection is stored with
    // the others so that it can be dropped when the links are rebuilt.
    uiConnections_.emplace_back(
        trigger->AddEntry(type).callback.Subscribe([click](engine::BaseEventData&) { click(); }));
}

void MenuElement::CreateHoverSoundHandler(engine::Selectable* selectable, Menu* menu, int slot) {
    if (!selectable) {
        QVDebug::LogWarning("No linked Selectable found for element " + title + " inside menu " +
                            (menu ? menu->title : std::string()));
        return;
    }
    auto* click = selectable->gameObject()->GetComponent<UISlotClick>();
    // Reusing the component means that linking again updates the handler instead of adding a
    // second one.
    if (!click) click = selectable->gameObject()->AddComponent<UISlotClick>();
    click->Setup(menu, this, slot);
}

void MenuElement::SetUISlotsInteractableState(std::vector<UISlot>& slots, bool state) {
    for (UISlot& slot : slots) {
        if (slot.uiButton) slot.uiButton->interactable = state;
    }
}

// Shows the first count slots and hides the rest, so a count of 0 hides them all.
void MenuElement::LimitUISlotVisibility(std::vector<UISlot>& slots, int count,
                                        UIHideStyle hideStyle,
                                        engine::Texture2D* /*emptySlotTexture*/) {
    engine::EventSystem* events = engine::EventSystem::current();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (static_cast<int>(i) < count) {
            slots[i].ShowUIElement(hideStyle);
            continue;
        }
        // HideUIElement stands first in the condition so that the slot is hidden even when there
        // is no event system; only the event depends on both.
        if (slots[i].HideUIElement(hideStyle) && events) {
            EventManager::Call_OnHideSelectedElement(parentMenu, this, static_cast<int>(i));
        }
    }
}

engine::GameObject* MenuElement::UISlotObject(const std::vector<UISlot>& slots, int slot) {
    // Canvas slots are a separate list that may be shorter than numSlots, so an index beyond it
    // yields null rather than reading past the end.
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    const UISlot& ui = slots[static_cast<size_t>(slot)];
    return ui.uiButton ? ui.uiButton->gameObject() : nullptr;
}

engine::RectTransform* MenuElement::UISlotRect(const std::vector<UISlot>& slots, int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(slot)].GetRectTransform();
}

bool MenuElement::UISlotSelected(const std::vector<UISlot>& slots, int slot) {
    const engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* object = UISlotObject(slots, slot);
    return events && object && events->currentSelectedGameObject() == object;
}

bool MenuElement::UISlotInteractable(const std::vector<UISlot>& slots, int slot) {
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return false;
    const UISlot& ui = slots[static_cast<size_t>(slot)];
    return ui.uiButton && ui.uiButton->IsInteractable();
}

bool MenuElement::UISlotsReference(const std::vector<UISlot>& slots,
                                   const engine::GameObject* gameObject, int id) {
    for (const UISlot& slot : slots) {
        if (slot.uiButton && slot.uiButton->gameObject() == gameObject) return true;
        // An id of 0 is never compared, so slots that carry 0 do not match by accident.
        if (id != 0 && slot.uiButtonID == id) return true;
    }
    return false;
}

int MenuElement::UISlotIndex(const std::vector<UISlot>& slots,
                             const engine::GameObject* gameObject) {
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].uiButton && slots[i].uiButton->gameObject() == gameObject) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

engine::GameObject* MenuElement::SelectableObject(const engine::Selectable* selectable) {
    return selectable ? selectable->gameObject() : nullptr;
}

engine::RectTransform* MenuElement::SelectableRect(const engine::Selectable* selectable) {
    return selectable ? selectable->GetComponent<engine::RectTransform>() : nullptr;
}

bool MenuElement::SelectableSelected(const engine::Selectable* selectable) {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && selectable && events->currentSelectedGameObject() == selectable->gameObject();
}

bool MenuElement::SelectableInteractable(const engine::Selectable* selectable) {
    return selectable && selectable->IsInteractable();
}

// Connects each canvas slot to its control and, if asked, routes its clicks and hover handling to
// this element. Slots without a control are still linked but get no handlers.
void MenuElement::LinkUISlots(std::vector<UISlot>& slots, Menu* menu, engine::Canvas* canvas,
                              LinkUIGraphic linkUIGraphic, bool addEventListeners) {
    // Old connections go first; otherwise linking twice would make one click run ProcessClickUI
    // twice.
    ClearUIEvents();
    for (size_t i = 0; i < slots.size(); ++i) {
        UISlot& slot = slots[i];
        slot.LinkUIElements(canvas, linkUIGraphic, nullptr);
        if (!addEventListeners || !slot.uiButton) continue;
        const int index = static_cast<int>(i);
        if (auto* button = dynamic_cast<engine::Button*>(slot.uiButton.get())) {
            engine::Ref<Menu> menuRef(menu);
            engine::Ref<MenuElement> self(this);
            uiConnections_.emplace_back(button->onClick.Subscribe([menuRef, self, index]() {
                if (!menuRef || !self) return;
                const PlayerInput* input = KickStarter::playerInput();
                // The mouse state is read when the click happens, not when the slot is linked, so
                // the element learns which kind of click it was. Without a player input it counts
                // as a single click.
                self->ProcessClickUI(menuRef.get(), index,
                                     input ? input->GetMouseState() : MouseState::SingleClick);
            }));
        }
        CreateHoverSoundHandler(slot.uiButton.get(), menu, index);
    }
}

void MenuElement::DrawSlotText(const engine::Rect& rect, const std::string& text,
                               const engine::GUIStyle& textStyle, engine::TextAnchor anchor,
                               float zoom, TextEffects textEffects,
                               const engine::Color& effectColour, float outlineSize) {
    // The changes are made to a copy, so the caller's style stays intact for the next slot.
    engine::GUIStyle style = textStyle;
    style.wordWrap = true;
    style.alignment = anchor;
    // The font shrinks along with the slot while zoom is below 1, for example from 20 to 10 at
    // 0.5, but is not enlarged above 1.
    if (zoom < 1.0f) style.fontSize = static_cast<int>(static_cast<float>(style.fontSize) * zoom);
    if (textEffects != TextEffects::None) {
        QuelGame::DrawTextEffect(rect, text, style, effectColour, style.normal.textColor,
                                 outlineSize, textEffects);
    } else {
        engine::GUI::Label(rect, text, style);
    }
}

}  // namespace QV
