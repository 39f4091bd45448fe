/*
 * Drives a cursor built from UI components. Each update passes cursor and item IDs to an animator,
 * moves a rect to the pointer and writes the item count, while the texture and visibility arrive
 * through the hardware cursor event. Enabling looks up the canvas scaler that turns screen pixels
 * into canvas units. The animator, rect, text and image are each optional, and whichever is unset
 * is skipped.
 */
#include "qv/control/UICursor.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/PlayerMenus.h"

namespace QV {

void UICursor::OnEnable() {
    setCursor_ = EventManager::OnSetHardwareCursor.Subscribe(
        [this](engine::Texture2D* texture, engine::Vector2 offset) { OnSetHardwareCursor(texture, offset); });
    deselect_ = EventManager::OnInventoryDeselect.Subscribe([this](InvItem* item) { OnInventoryDeselect(item); });
    engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    if (canvas) canvas->sortingOrder = 100;
    // Without a parent canvas the scaler is sought on this object; if none is found, ScaleFactor
    // falls back to 1.
    rootCanvasScaler = canvas ? canvas->gameObject()->GetComponent<engine::CanvasScaler>()
                              : GetComponent<engine::CanvasScaler>();
}

void UICursor::OnDisable() {
    setCursor_.Disconnect();
    deselect_.Disconnect();
}

float UICursor::ScaleFactor() const {
    const engine::CanvasScaler* scaler = rootCanvasScaler.get();
    // Only scaling with the screen size needs the calculation below; in other cases one pixel
    // counts as one canvas unit.
    if (!scaler || !scaler->enabled() ||
        scaler->uiScaleMode != engine::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
        return 1.0f;
    }
    // Screen pixels per reference unit on each axis, with the reference kept to at least 1 so that
    // a zero size can't divide by zero. A 1920x1080 screen with an 800x600 reference gives w = 2.4
    // and h = 1.8, so Expand returns 1.8 and Shrink 2.4.
    const float w = static_cast<float>(engine::Screen::width()) / std::max(scaler->referenceResolution.x, 1.0f);
    const float h = static_cast<float>(engine::Screen::height()) / std::max(scaler->referenceResolution.y, 1.0f);
    switch (scaler->screenMatchMode) {
        case engine::CanvasScaler::ScreenMatchMode::Expand:
            return std::min(w, h);
        case engine::CanvasScaler::ScreenMatchMode::Shrink:
            return std::max(w, h);
        default:
            // A linear blend: a match value of 0 gives w, 1 gives h, and 0.5 with the figures
            // above gives 2.1.
            return w * (1.0f - scaler->matchWidthOrHeight) + h * scaler->matchWidthOrHeight;
    }
}

void UICursor::Update() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const auto& selected = inventory ? inventory->selectedInstance : RuntimeInventory::Stack();
    const bool hasItem = InvInstance::IsValid(selected);
    if (engine::Animator* animator = _animator.get()) {
        const PlayerMenus* menus = KickStarter::playerMenus();
        const PlayerCursor* cursor = KickStarter::playerCursor();
        int cursorID = menus ? menus->GetElementOverCursorID() : -1;
        // A menu element's cursor ID comes first; a negative one hands over to the player cursor's
        // selection, or to -1 if there is no player cursor.
        if (cursorID < 0) cursorID = cursor ? cursor->GetSelectedCursorID() : -1;
        if (!cursorIDIntParameter.empty()) animator->SetInteger(cursorIDIntParameter, cursorID);
        if (!inventoryIDIntParameter.empty()) {
            // The animator receives -1 while no item is held.
            animator->SetInteger(inventoryIDIntParameter, hasItem && selected->invItem ? selected->invItem->id : -1);
        }
        // True only in the frame of the press, so holding the button sets the trigger once.
        if (!clickTriggerParameter.empty() && engine::Input::GetMouseButtonDown(0)) {
            animator->SetTrigger(clickTriggerParameter);
        }
    }
    if (engine::RectTransform* rect = rectTransformToPosition.get()) {
        const PlayerInput* input = KickStarter::playerInput();
        const engine::Vector2 pointer = input ? input->mousePosition : engine::Vector2(0.0f);
        const engine::Vector2 centre(static_cast<float>(engine::Screen::width()) / 2.0f,
                                     static_cast<float>(engine::Screen::height()) / 2.0f);
        // Turns the pointer into an offset from the screen centre, in canvas units. On a 1920x1080
        // screen with a factor of 2, a pointer at (1160, 740) is (200, 200) from the centre and
        // lands at (100, 100). The rect's depth is kept.
        const engine::Vector2 local = (pointer - centre) / ScaleFactor();
        rect->localPosition({local.x, local.y, rect->localPosition().z});
    }
    // The text is written only while an item is held and otherwise keeps its last value.
    if (engine::Text* count = itemCountText.get(); count && hasItem) {
        count->text = std::to_string(selected->GetInventoryDisplayCount());
    }
}

void UICursor::OnSetHardwareCursor(engine::Texture2D* texture, engine::Vector2) {
    engine::Animator* animator = _animator.get();
    // The parameter must exist on the animator as a bool, so controllers without it are left
    // alone.
    if (animator && !cursorVisibleBoolParameter.empty() &&
        animator->HasParameter(cursorVisibleBoolParameter, engine::AnimatorControllerParameterType::Bool)) {
        animator->SetBool(cursorVisibleBoolParameter, texture != nullptr);
    }
    engine::RawImage* image = rawImageToControl.get();
    if (!image) return;
    // The texture has to be set before SetNativeSize, which takes its size from it. A null texture
    // skips the sizing and disables the image.
    image->texture = texture;
    if (texture && updateImageNativeSize) image->SetNativeSize();
    image->enabled(texture != nullptr);
}

void UICursor::OnInventoryDeselect(InvItem*) {
    const CursorManager* cursors = KickStarter::cursorManager();
    // Deselecting hides the cursor by the same path as a null texture, but only when the display
    // mode is Never and the handling lets items change the cursor. Otherwise the image stays as it
    // is until the next cursor event.
    if (!cursors || cursors->cursorDisplay != CursorDisplay::Never) return;
    if (cursors->inventoryHandling == InventoryHandling::ChangeCursor ||
        cursors->inventoryHandling == InventoryHandling::ChangeCursorAndHotspotLabel) {
        OnSetHardwareCursor(nullptr, {0.0f, 0.0f});
    }
}

}  // namespace QV
