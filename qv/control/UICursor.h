#pragma once
// The cursor drawn as an engine-UI image: the component on the UI cursor template the cursor
// settings name for EngineUI rendering. It follows the pointer, shows the texture the cursor
// sends, and feeds an animator the cursor and item IDs, the visibility and clicks.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/animation/Animator.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Texture2D;
}  // namespace engine

namespace QV {

class InvItem;

class UICursor : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> rawImageToControl;
    bool updateImageNativeSize = true;
    engine::Ref<engine::RectTransform> rectTransformToPosition;
    engine::Ref<engine::CanvasScaler> rootCanvasScaler;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Animator> _animator;
    std::string cursorIDIntParameter = "CursorID";
    std::string inventoryIDIntParameter = "InventoryID";
    std::string cursorVisibleBoolParameter = "CursorIsVisible";
    std::string clickTriggerParameter = "Click";

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(rawImageToControl);
        QV_FIELD(updateImageNativeSize);
        QV_FIELD(rectTransformToPosition);
        QV_FIELD(itemCountText);
        QV_FIELD(_animator);
        QV_FIELD(cursorIDIntParameter);
        QV_FIELD(inventoryIDIntParameter);
        QV_FIELD(cursorVisibleBoolParameter);
        QV_FIELD(clickTriggerParameter);
    }

private:
    void OnSetHardwareCursor(engine::Texture2D* texture, engine::Vector2 clickOffset);
    void OnInventoryDeselect(InvItem* item);
    // The canvas scaler's factor for the screen, 1 without one that scales with the screen.
    float ScaleFactor() const;

    engine::EventConnection setCursor_, deselect_;
};

}  // namespace QV
