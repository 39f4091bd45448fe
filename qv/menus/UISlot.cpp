/*
 * Connects one slot of a menu element to a button in a UI canvas and changes what that button
 * shows. LinkUIElements has to come first: it finds the button by its stored ID, picks the text
 * and image to write to, and records the original colours and sprite. The setters and the show and
 * hide calls work on those references and do nothing when theirs is missing. Sprites made from
 * textures are held by the slot itself, while the UI image only refers to them.
 */
#include "qv/menus/UISlot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "qv/core/QVDebug.h"
#include "qv/core/Resource.h"
#include "qv/menus/UISlotClick.h"
#include "qv/menus/UISlotClickRight.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/save/Serializer.h"

namespace QV {

UISlot::UISlot() = default;
UISlot::~UISlot() = default;
UISlot::UISlot(UISlot&&) noexcept = default;
UISlot& UISlot::operator=(UISlot&&) noexcept = default;

void UISlot::LinkUIElements(engine::Canvas* canvas, LinkUIGraphic linkUIGraphic,
                            engine::Texture2D* emptySlotTexture) {
    if (!canvas) return;
    uiButton =
        Serializer::GetGameObjectComponent<engine::Selectable>(uiButtonID, canvas->gameObject());
    engine::Selectable* button = uiButton.get();
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    uiText = object->GetComponentInChildren<engine::Text>(true);
    // Both are cleared so that a repeated link cannot leave an old target behind. SetImage prefers
    // the raw image, so a stale one would take the picture meant for the new image.
    uiImage = nullptr;
    uiRawImage = nullptr;
    if (linkUIGraphic == LinkUIGraphic::ButtonTargetGraphic) {
        engine::Graphic* target = button->targetGraphic.get();
        if (!target) {
            // The slot remains usable after this warning: its text and colours still work, but the
            // image calls have no target.
            QVDebug::LogWarning("Cannot assign UI Image for " + object->name +
                                "'s target graphic because it has none.");
        } else if (auto* image = dynamic_cast<engine::Image*>(target)) {
            uiImage = image;
        } else {
            QVDebug::LogWarning("Cannot assign UI Image for " + object->name +
                                "'s target graphic as " + target->gameObject()->name +
                                " is not an Image component.");
        }
    } else {
        uiImage = object->GetComponentInChildren<engine::Image>(true);
        // The raw image is only a fallback, so at most one of the two references is set after
        // linking.
        if (!uiImage) uiRawImage = object->GetComponentInChildren<engine::RawImage>(true);
    }
    // RestoreColour puts these back. They are read from the button as it stands, so linking has to
    // happen before SetColours changes it.
    originalNormalColour = button->colors.normalColor;
    originalHighlightedColour = button->colors.highlightedColor;
    originalSelectedColour = button->colors.selectedColor;
    if (uiImage) {
        originalSprite = uiImage->sprite;
        // Marks originalSprite as really recorded. ShowUIElement checks it before writing the
        // sprite back.
        canSetOriginalImage = true;
    }
    engine::Texture2D* empty = emptySlotTexture;
    if (!empty) empty = dynamic_cast<engine::Texture2D*>(Resource::EmptySlot());
    if (empty) {
        // The slot owns the new sprite and emptySprite merely points to it, so the two must be
        // replaced together. The element's own texture takes precedence over the shared one from
        // Resource.
        ownedEmptySprite_ = engine::Sprite::Create(empty, {});
        emptySprite = ownedEmptySprite_.get();
    }
}

void UISlot::SetText(const std::string& text) {
    if (uiText && uiText->text != text) uiText->text = text;
}

// Keeps one sprite, for the last texture used. Asking for the same texture again costs nothing,
// but the sequence A, B, A creates three sprites. The slot keeps ownership of the result.
engine::Sprite* UISlot::SpriteFor(engine::Texture2D* texture) {
    if (cacheTexture.get() != texture || !cachedSprite_) {
        cachedSprite_ = engine::Sprite::Create(texture, {}, {0.5f, 0.5f}, 100.0f);
        cacheTexture = texture;
    }
    return cachedSprite_.get();
}

void UISlot::SetImage(engine::Texture* texture) {
    // A raw image accepts any kind of texture, and null as well, so neither the empty sprite nor
    // the 2D check below applies to it.
    if (uiRawImage) {
        uiRawImage->texture = texture;
        return;
    }
    if (!uiImage) return;
    // Null means an empty slot. HideUIElement uses this to clear the picture while leaving the
    // button in place.
    if (!texture) {
        uiImage->sprite = emptySprite;
        return;
    }
    auto* texture2D = dynamic_cast<engine::Texture2D*>(texture);
    if (!texture2D) {
        QVDebug::LogWarning("Cannot show texture " + texture->name + " in UI Image " +
                            uiImage->gameObject()->name +
                            " because it is not a 2D Texture. Use a UI RawImage component "
                            "instead.");
        // The image keeps the sprite it had before.
        return;
    }
    uiImage->sprite = SpriteFor(texture2D);
}

void UISlot::SetImageAsSprite(engine::Sprite* value) {
    // Affects only a normal image; a slot linked to a raw image ignores the call. Null shows the
    // empty sprite, as in SetImage.
    if (uiImage) uiImage->sprite = value ? engine::Ref<engine::Sprite>(value) : emptySprite;
}

bool UISlot::IsSelected() const {
    const engine::EventSystem* events = engine::EventSystem::current();
    return events && uiButton && events->currentSelectedGameObject() == uiButton->gameObject();
}

// Returns whether the slot was selected just before it was hidden, or false if there was nothing
// to do. An object that is already inactive counts as nothing to do, so repeated calls return
// false.
bool UISlot::HideUIElement(UIHideStyle hideStyle) {
    engine::Selectable* button = uiButton.get();
    if (!engine::Host::Current() || !button || !button->gameObject()->activeSelf()) return false;
    // Asked before the button is changed, so that the answer describes the state before hiding.
    const bool wasSelected = IsSelected();
    if (hideStyle == UIHideStyle::DisableObject) {
        button->gameObject()->SetActive(false);
    } else {
        SetImage(nullptr);
        SetText("");
    }
    return wasSelected;
}

// Unlike the other overload, this one does not look at whether the object is active, and its
// milder style leaves picture and text alone and only stops the button from reacting.
bool UISlot::HideUIElement(UISelectableHideStyle hideStyle) {
    engine::Selectable* button = uiButton.get();
    if (!engine::Host::Current() || !button) return false;
    const bool wasSelected = IsSelected();
    if (hideStyle == UISelectableHideStyle::DisableObject) {
        button->gameObject()->SetActive(false);
    } else {
        button->interactable = false;
    }
    return wasSelected;
}

void UISlot::ShowUIElement(UIHideStyle hideStyle) {
    engine::Selectable* button = uiButton.get();
    if (!engine::Host::Current() || !button) return;
    if (hideStyle == UIHideStyle::DisableObject) {
        if (!button->gameObject()->activeSelf()) button->gameObject()->SetActive(true);
    } else if (canSetOriginalImage && uiImage) {
        // Only the picture is brought back. Text blanked by HideUIElement stays empty until
        // SetText is called again.
        uiImage->sprite = originalSprite;
    }
}

void UISlot::ShowUIElement(UISelectableHideStyle hideStyle) {
    engine::Selectable* button = uiButton.get();
    if (!engine::Host::Current() || !button) return;
    if (hideStyle == UISelectableHideStyle::DisableObject) {
        if (!button->gameObject()->activeSelf()) button->gameObject()->SetActive(true);
    } else {
        button->interactable = true;
    }
}

// Leaves the button with a UISlotClickRight, reusing one that is there and otherwise removing a
// plain UISlotClick before adding it. Repeated calls therefore do not pile up handlers.
void UISlot::AddClickHandler(MenuElement* element, Menu* menu, int slot) {
    engine::Selectable* button = uiButton.get();
    if (!button) return;
    engine::GameObject* object = button->gameObject();
    auto* right = object->GetComponent<UISlotClickRight>();
    if (!right) {
        if (auto* plain = object->GetComponent<UISlotClick>()) {
            if (engine::Host* host = engine::Host::Current()) host->DestroyImmediate(plain);
        }
        right = object->AddComponent<UISlotClickRight>();
    }
    // Runs for a reused handler too, so it always refers to the latest menu, element and slot.
    right->Setup(menu, element, slot);
}

void UISlot::SetColours(const engine::Color& normal, const engine::Color& highlighted) {
    if (!uiButton) return;
    uiButton->colors.normalColor = normal;
    uiButton->colors.highlightedColor = highlighted;
    // A selected button looks the same as a highlighted one until RestoreColour brings back its
    // separate colour.
    uiButton->colors.selectedColor = highlighted;
}

void UISlot::RestoreColour() {
    if (!uiButton) return;
    uiButton->colors.normalColor = originalNormalColour;
    uiButton->colors.highlightedColor = originalHighlightedColour;
    uiButton->colors.selectedColor = originalSelectedColour;
}

bool UISlot::CanOverrideHotspotLabel() const {
    return uiButton && uiButton->interactable;
}

engine::RectTransform* UISlot::GetRectTransform() const {
    return uiButton ? uiButton->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace QV
