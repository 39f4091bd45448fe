/*
 * Ties a menu slider to a volume option, a global variable or a script's own value, and lets the
 * pointer, keys or a linked canvas slider change it. Two numbers carry the state: amount is the
 * real value between minValue and maxValue, and visualAmount is the position along the slider from
 * 0 to 1. PreDisplay reads the source through CalculateValue and brings the position in line.
 * Input goes the other way: it sets visualAmount and calls UpdateValue, which works out amount,
 * stores it and may start the action list. Without a canvas slider, Display draws the bar from
 * visualAmount.
 */
#include "qv/menus/elements/MenuSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/variables/GVar.h"
#include "qv/variables/GlobalVariables.h"

namespace QV {

MenuSlider::MenuSlider() {
    isClickable = true;
}

MenuSlider::~MenuSlider() = default;

void MenuSlider::Declare() {
    MenuElement::Declare();
    uiSlider = nullptr;
    uiText = nullptr;
    label = "Slider";
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    amount = 1.0f;
    minValue = 0.0f;
    maxValue = 1.0f;
    anchor = engine::TextAnchor::MiddleLeft;
    sliderType = QV_SliderType::CustomScript;
    sliderDisplayType = SliderDisplayType::FillBar;
    sliderOrientation = SliderOrientation::Horizontal;
    blockSize = {0.05f, 1.0f};
    useFullWidth = false;
    varID = 0;
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    numberOfSteps = 0;
    actionListOnChange = nullptr;
    uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    // Does not match amount, which starts at 1; the first PreDisplay brings the position in line.
    visualAmount = 0.0f;
}

std::unique_ptr<MenuElement> MenuSlider::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuSlider::Copy(const MenuElement& source, bool /*fromEditor*/, bool /*ignoreEngineUI*/) {
    CopyKind<MenuSlider>(source);
    // The copy must not drive the source's canvas objects. LoadEngineUI looks up its own.
    uiSlider = nullptr;
    uiText = nullptr;
    // Makes the next PreDisplay see a change of language and fetch the text again.
    textLanguage_ = -1;
    // Keys step at once on the first press.
    timeSinceStepChange = 1000.0f;
}

void MenuSlider::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    ClearUIEvents();
    // Releases the old subscription before linking, so loading the canvas twice does not make one
    // change count as two clicks.
    valueChanged_ = engine::ScopedConnection();
    uiSlider = LinkUIElement<engine::Slider>(canvas);
    uiText = nullptr;
    // Without a canvas slider the element falls back to drawing itself, and the other methods test
    // uiSlider to choose between the two ways.
    if (!uiSlider) return;
    uiText = uiSlider->gameObject()->GetComponentInChildren<engine::Text>(true);
    if (!addEventListeners) return;
    engine::Ref<Menu> menuRef(menu);
    engine::Ref<MenuElement> self(this);
    // The new value passed in is ignored because ProcessClick reads the position from the slider
    // itself. The handler tests both references before it uses them.
    valueChanged_ = uiSlider->onValueChanged.Subscribe([menuRef, self](float) {
        if (menuRef && self) self->ProcessClickUI(menuRef.get(), 0, MouseState::SingleClick);
    });
    CreateHoverSoundHandler(uiSlider.get(), menu, 0);
}

engine::GameObject* MenuSlider::GetObjectToSelect(int /*slot*/) {
    return SelectableObject(uiSlider.get());
}

engine::RectTransform* MenuSlider::GetRectTransform(int /*slot*/) {
    return SelectableRect(uiSlider.get());
}

bool MenuSlider::IsSelectedByEventSystem(int /*slot*/) const {
    return SelectableSelected(uiSlider.get());
}

bool MenuSlider::IsSelectableInteractable(int /*slot*/) const {
    return SelectableInteractable(uiSlider.get());
}

void MenuSlider::SetUIInteractableState(bool state) {
    if (uiSlider) uiSlider->interactable = state;
}

void MenuSlider::HideAllUISlots() {
    if (uiSlider && uiSlider->gameObject()->activeSelf()) uiSlider->gameObject()->SetActive(false);
}

// Values are read every frame: each warning is given once until it changes.
void MenuSlider::Warn(const std::string& message) {
    if (warned_ == message) return;
    warned_ = message;
    QVDebug::LogWarning(message);
}

void MenuSlider::CalculateValue() {
    // Outside a running host amount and visualAmount stay as they were set.
    if (!engine::Host::Current()) return;
    // Null until the options exist; the volume cases then keep the last amount.
    const OptionsData* options = Options::optionsData ? &*Options::optionsData : nullptr;
    switch (sliderType) {
        case QV_SliderType::Speech:
            if (options) amount = options->speechVolume;
            break;
        case QV_SliderType::Music:
            if (options) amount = options->musicVolume;
            break;
        case QV_SliderType::SFX:
            if (options) amount = options->sfxVolume;
            break;
        case QV_SliderType::FloatVariable: {
            // Negative IDs are never looked up. With a missing variable or one of the wrong type,
            // amount keeps its last value.
            GVar* variable = varID >= 0 ? GlobalVariables::GetVariable(varID) : nullptr;
            if (!variable) {
                Warn("Slider " + title + " is referencing Gloval Variable " +
                     std::to_string(varID) + ", which does not exist.");
            } else if (variable->type != VariableType::Float) {
                Warn("Cannot link MenuSlider " + title + " to Variable " + std::to_string(varID) +
                     " as it is not a Float.");
            } else {
                // The bounds are sorted because std::clamp needs the lower one first, and a slider
                // may run backwards. With minValue 10 and maxValue 0, a variable holding 12 is
                // brought to 10.
                const float clamped =
                    std::clamp(variable->FloatValue(), std::min(minValue, maxValue),
                               std::max(minValue, maxValue));
                // Written back only when the value was out of range, so reading the slider does
                // not normally touch the variable.
                if (clamped != variable->FloatValue()) variable->FloatValue(clamped);
                amount = clamped;
            }
            break;
        }
        case QV_SliderType::CustomScript:
            // No source to read: amount is whatever was last set, by a script or by UpdateValue.
            break;
    }
    // PreDisplay works out the position for a canvas slider.
    if (uiSlider) return;
    if (maxValue == minValue) {
        // An empty range has no position along it (and would divide by zero).
        Warn("Slider " + title + " has the same minimum and maximum value.");
        visualAmount = 0.0f;
        return;
    }
    // With a range of 10 to 20, an amount of 15 gives 0.5. A backward range works too: from 10
    // down to 0, an amount of 2.5 gives -7.5 / -10 = 0.75.
    visualAmount = (amount - minValue) / (maxValue - minValue);
}

void MenuSlider::UpdateValue() {
    if (!uiSlider) {
        // Pointer and key input may run past either end, so the position is brought back to 0 to 1
        // here, before it is turned into a value. A canvas slider's position is used as it comes.
        visualAmount = std::clamp(visualAmount, 0.0f, 1.0f);
        if (numberOfSteps >= 1) {
            // Halfway between two steps goes to the upper one.
            const float steps = static_cast<float>(numberOfSteps);
            // Steps are the gaps between stops, so 4 steps give 5 stops. A position of 0.6 becomes
            // 2.4, rounds to 2 and ends at 0.5.
            visualAmount = std::round(visualAmount * steps) / steps;
        }
    }
    amount = minValue + visualAmount * (maxValue - minValue);
    // The value has to be stored now, because the next CalculateValue reads the source again and
    // would undo the change.
    switch (sliderType) {
        case QV_SliderType::Speech:
            Options::SetSpeechVolume(amount);
            break;
        case QV_SliderType::Music:
            Options::SetMusicVolume(amount);
            break;
        case QV_SliderType::SFX:
            Options::SetSFXVolume(amount);
            break;
        case QV_SliderType::FloatVariable:
            GlobalVariables::SetFloatValue(varID, amount);
            break;
        case QV_SliderType::CustomScript:
            break;
    }
    if (!actionListOnChange) return;
    // A list still running is not started again, so a drag that changes the value many times does
    // not pile up runs. Without a manager to ask, the list is started.
    const ActionListAssetManager* running = KickStarter::actionListAssetManager();
    if (!running || !running->IsListRunning(actionListOnChange.get()))
        actionListOnChange->Interact();
}

void MenuSlider::Change(const engine::Vector2& pointerInMenu) {
    const engine::Rect r = GetSlotRectRelative(0);
    const engine::Vector2 block = blockSize * SizeUnit();
    const engine::Vector2 p = pointerInMenu - dragOffset;
    if (sliderOrientation == SliderOrientation::Horizontal) {
        // Unless the full width is used, the block stays inside the slot and its centre travels
        // from half a block in to half a block before the end. With width 100 and block 10, the
        // travel is 90 and starts at 5, so a pointer at 50 gives 45 / 90 = 0.5. A block as wide as
        // the slot leaves no travel, and the position is 0.
        const float length = useFullWidth ? r.width : r.width - block.x;
        const float start = useFullWidth ? r.x : r.x + block.x / 2.0f;
        visualAmount = length > 0.0f ? (p.x - start) / length : 0.0f;
    } else {
        // Measured upwards from the bottom of the slot.
        const float length = useFullWidth ? r.height : r.height - block.y;
        // Y grows downwards, so the pointer is subtracted from the start. With height 100 and
        // block 20, the start is 90 and the travel 80; a pointer at 50 gives 40 / 80 = 0.5.
        const float start = useFullWidth ? r.yMax() : r.yMax() - block.y / 2.0f;
        visualAmount = length > 0.0f ? (start - p.y) / length : 0.0f;
    }
    UpdateValue();
}

bool MenuSlider::KeysDriveMenus(const Menu* menu) const {
    const StateHandler* handler = KickStarter::stateHandler();
    // A missing menu or state handler counts as no keyboard control, which leaves the pointer in
    // charge.
    return menu && handler && menu->CanCurrentlyKeyboardControl(handler->gameState());
}

void MenuSlider::FollowPointer(Menu* menu) {
    const PlayerInput* input = KickStarter::playerInput();
    if (!input) return;
    // Slot rectangles are relative to the menu, so the menu's position is taken off the pointer.
    // The menu must not be null here; both callers check it first.
    Change(input->GetInvertedMouse() - menu->GetRect().position());
}

bool MenuSlider::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    if (!menu || !menu->IsClickable()) return false;
    if (uiSlider) {
        visualAmount = uiSlider->normalizedValue();
        // Under keyboard control the pointer is ignored, since a click would otherwise throw the
        // slider to wherever the pointer rests. KeyboardControl moves it instead.
        UpdateValue();
    } else if (!KeysDriveMenus(menu)) {
        FollowPointer(menu);
    }
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

bool MenuSlider::ProcessContinuousClick(Menu* menu, MouseState mouseState) {
    const StateHandler* handler = KickStarter::stateHandler();
    if (!menu || !menu->IsClickable() || (handler && handler->gameState() == GameState::Cutscene)) {
        return false;
    }
    // Remembered so that holding the button without moving does not repeat the click's effects.
    // UpdateValue still runs while held, and the method returns true either way.
    const float before = visualAmount;
    if (uiSlider) {
        visualAmount = uiSlider->normalizedValue();
        UpdateValue();
    } else if (!KeysDriveMenus(menu)) {
        FollowPointer(menu);
    }
    if (visualAmount != before) MenuElement::ProcessClick(menu, 0, mouseState);
    return true;
}

bool MenuSlider::KeyboardControl(const engine::Vector2& direction) {
    const engine::Vector2 increase = sliderOrientation == SliderOrientation::Horizontal
                                         ? engine::Vector2(1.0f, 0.0f)
                                         : engine::Vector2(0.0f, 1.0f);
    // Only an exact unit step along the slider's own axis counts. Other directions return false
    // and change nothing.
    const bool up = direction == increase;
    const bool down = direction == -increase;
    if (!up && !down) return false;
    // Real time, so that keys work while the game is paused.
    const float frame = engine::Time::unscaledDeltaTime();
    // Without steps the position moves by the frame time, so a key held on each frame crosses the
    // whole range in about one second.
    float change = frame;
    if (numberOfSteps > 0) {
        // With 4 steps each move is 0.25, and the next must wait 1.5 * 0.25 = 0.375 seconds. More
        // steps mean smaller and quicker moves, so crossing the range takes about 1.5 seconds
        // whatever their number.
        change = 1.0f / static_cast<float>(numberOfSteps);
        timeSinceStepChange += frame;
        // Returns true while waiting, because the direction is still meant for this slider.
        if (timeSinceStepChange < 1.5f * change) return true;
        timeSinceStepChange = 0.0f;
    }
    if (up) {
        if (SceneSettings* scene = KickStarter::sceneSettings()) {
            scene->PlayDefaultSound(clickSound.get(), false);
        }
        visualAmount += change;
    } else {
        visualAmount -= change;
    }
    // Brings a move past either end back into range and settles the position on a step.
    UpdateValue();
    return true;
}

void MenuSlider::PreDisplay(int /*slot*/, int languageNumber, bool /*isActive*/) {
    // Comes first, because the canvas position below is worked out from the fresh amount.
    CalculateValue();
    // The translation is fetched only when the language changes, and Display and the canvas text
    // then reuse it.
    if (languageNumber != textLanguage_) {
        textLanguage_ = languageNumber;
        fullText = TranslateLabel(languageNumber);
    }
    if (!uiSlider) return;
    // With an empty range the canvas slider is left where it is, as there is no position to work
    // out.
    if (maxValue != minValue) {
        const float fraction = std::clamp((amount - minValue) / (maxValue - minValue), 0.0f, 1.0f);
        visualAmount = fraction;
        // The canvas slider has its own range, which need not match this one. A fraction of 0.5 on
        // a canvas range of 0 to 10 gives 5.
        const float wanted =
            uiSlider->minValue + (uiSlider->maxValue - uiSlider->minValue) * fraction;
        if (uiSlider->value != wanted) uiSlider->Set(wanted, false);
    }
    if (uiText && uiText->text != fullText) uiText->text = fullText;
    UpdateUISelectable(uiSlider.get(), uiSelectableHideStyle);
}

void MenuSlider::DrawHorizontalSlider(const engine::Rect& rect) {
    if (!sliderTexture) return;
    const engine::Vector2 block = blockSize * SizeUnit();
    if (sliderDisplayType == SliderDisplayType::FillBar) {
        // The texture is stretched to the filled part: a slot 200 wide at 0.25 shows 50.
        engine::GUI::DrawTexture({rect.x, rect.y, rect.width * visualAmount, rect.height},
                                 sliderTexture.get(), engine::ScaleMode::StretchToFill);
        return;
    }
    const float length = useFullWidth ? rect.width : rect.width - block.x;
    // Left edge of the block, using the same travel as Change so that the block sits under the
    // pointer. With width 100 and block 10 it runs from 0 to 90. At full width it runs from -5 to
    // 95, so the block's centre reaches both ends and half of it hangs over.
    const float x = rect.x + visualAmount * length - (useFullWidth ? block.x / 2.0f : 0.0f);
    engine::GUI::DrawTexture({x, rect.y + (rect.height - block.y) / 2.0f, block.x, block.y},
                             sliderTexture.get(), engine::ScaleMode::StretchToFill);
}

void MenuSlider::DrawVerticalSlider(const engine::Rect& rect) {
    if (!sliderTexture) return;
    const engine::Vector2 block = blockSize * SizeUnit();
    if (sliderDisplayType == SliderDisplayType::FillBar) {
        // The bar grows upwards, so its top edge moves up by the filled height while its bottom
        // stays on the slot's lower edge.
        const float filled = rect.height * visualAmount;
        engine::GUI::DrawTexture({rect.x, rect.yMax() - filled, rect.width, filled},
                                 sliderTexture.get(), engine::ScaleMode::StretchToFill);
        return;
    }
    const float length = useFullWidth ? rect.height : rect.height - block.y;
    // Top edge of the block, measured up from the bottom. With height 100 and block 20 it goes
    // from 80 at position 0 to 0 at position 1. At full height half a block is added, giving 90 to
    // -10.
    const float y =
        rect.yMax() - block.y - visualAmount * length + (useFullWidth ? block.y / 2.0f : 0.0f);
    engine::GUI::DrawTexture({rect.x + (rect.width - block.x) / 2.0f, y, block.x, block.y},
                             sliderTexture.get(), engine::ScaleMode::StretchToFill);
}

void MenuSlider::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    if (sliderOrientation == SliderOrientation::Horizontal) {
        DrawHorizontalSlider(r);
    } else {
        DrawVerticalSlider(r);
    }
    // Drawn after the bar so that the text lies on top. fullText comes from PreDisplay, which has
    // to run before this for the text to be current.
    DrawSlotText(r, fullText, textStyle, anchor, zoom, textEffects, effectColour, outlineSize);
}

std::string MenuSlider::GetLabel(int /*slot*/, int languageNumber) {
    // Translates afresh instead of returning fullText, which holds only the language last
    // displayed.
    return TranslateLabel(languageNumber);
}

void MenuSlider::AutoSize() {
    // Measures the untranslated label, so the size does not follow the current language.
    MenuElement::AutoSize(label);
}

}  // namespace QV
