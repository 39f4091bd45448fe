#pragma once
// Binds one slot of a list element to a selectable of a canvas (a button, usually), with the
// text and image inside it, and hides, shows and fills it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/Color.h"

namespace engine {
class Canvas;
class Image;
class RawImage;
class RectTransform;
class Selectable;
class Sprite;
class Text;
class Texture;
class Texture2D;
}  // namespace engine

namespace QV {

class Menu;
class MenuElement;
enum class UIHideStyle;
enum class UISelectableHideStyle;

// Where a slot's picture goes: an image or raw image inside the button, or the button's own
// target graphic.
enum class LinkUIGraphic { ImageComponent = 0, ButtonTargetGraphic = 1 };
QV_ENUM_TABLE(LinkUIGraphic, {LinkUIGraphic::ImageComponent, "ImageComponent"},
              {LinkUIGraphic::ButtonTargetGraphic, "ButtonTargetGraphic"})

class UISlot {
public:
    engine::Ref<engine::Selectable> uiButton;
    int uiButtonID = 0;
    engine::Ref<engine::Texture2D> sprite;
    engine::Ref<engine::Text> uiText;
    engine::Ref<engine::Image> uiImage;
    engine::Ref<engine::RawImage> uiRawImage;
    engine::Color originalNormalColour = engine::Color::white();
    engine::Color originalHighlightedColour = engine::Color::white();
    engine::Color originalSelectedColour = engine::Color::white();
    engine::Ref<engine::Sprite> emptySprite;
    engine::Ref<engine::Texture2D> cacheTexture;
    engine::Ref<engine::Sprite> originalSprite;
    bool canSetOriginalImage = false;

    UISlot();
    ~UISlot();
    UISlot(UISlot&&) noexcept;
    UISlot& operator=(UISlot&&) noexcept;

    void LinkUIElements(engine::Canvas* canvas, LinkUIGraphic linkUIGraphic,
                        engine::Texture2D* emptySlotTexture = nullptr);
    void SetText(const std::string& text);
    void SetImage(engine::Texture* texture);
    void SetImageAsSprite(engine::Sprite* value);
    // Both report whether the slot was the UI event system's selection.
    bool HideUIElement(UIHideStyle hideStyle);
    bool HideUIElement(UISelectableHideStyle hideStyle);
    void ShowUIElement(UIHideStyle hideStyle);
    void ShowUIElement(UISelectableHideStyle hideStyle);
    // Gives the button a right-click handler set up for this slot.
    void AddClickHandler(MenuElement* element, Menu* menu, int slot);
    void SetColours(const engine::Color& normal, const engine::Color& highlighted);
    void RestoreColour();
    bool CanOverrideHotspotLabel() const;
    engine::RectTransform* GetRectTransform() const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(uiButtonID);
    }

private:
    bool IsSelected() const;
    engine::Sprite* SpriteFor(engine::Texture2D* texture);

    // Sprites made from textures, kept while the slot shows them.
    std::unique_ptr<engine::Sprite> ownedEmptySprite_;
    std::unique_ptr<engine::Sprite> cachedSprite_;
};

}  // namespace QV
