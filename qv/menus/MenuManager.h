#pragma once
// The authored menus and the keyboard-control options.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"

namespace QV {

class Menu;

class MenuManager : public engine::ScriptableObject {
public:
    MenuManager();
    ~MenuManager() override;

    // A template used instead of the default UI event system.
    engine::Ref<engine::GameObject> eventSystem;
    std::vector<std::unique_ptr<Menu>> menus;
    int globalDepth = 0;
    // A texture, linked as a plain asset and cast where it is drawn.
    engine::Ref<engine::Object> pauseTexture;
    bool scaleTextEffects = false;
    bool keyboardControlWhenPaused = true;
    bool keyboardControlWhenCutscene = false;
    bool keyboardControlWhenDialogOptions = true;
    bool autoSelectValidRaycasts = false;
    std::string horizontalInputAxis = "Horizontal";
    std::string verticalInputAxis = "Vertical";
    bool useAssetKeys = false;
    bool hasUpgraded = false;

    // Once per asset: the keyboard-control options follow the settings' input method.
    void Upgrade();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(eventSystem);
        QV_FIELD(menus);
        QV_FIELD(globalDepth);
        QV_FIELD(pauseTexture);
        QV_FIELD(scaleTextEffects);
        QV_FIELD(keyboardControlWhenPaused);
        QV_FIELD(keyboardControlWhenCutscene);
        QV_FIELD(keyboardControlWhenDialogOptions);
        QV_FIELD(autoSelectValidRaycasts);
        QV_FIELD(horizontalInputAxis);
        QV_FIELD(verticalInputAxis);
        QV_FIELD(useAssetKeys);
        QV_FIELD(hasUpgraded);
    }
};

}  // namespace QV
