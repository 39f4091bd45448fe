#pragma once
// A bar showing a fraction from 0 to 1: the time left to choose a dialogue option, a quick-time
// event's progress or time left, a scene load's progress, or a designer timer's progress. The
// framework draws it as a texture whose width follows the value; on a canvas it is a slider the
// player cannot move. The value can be eased and inverted.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "qv/core/FloatLerp.h"
#include "qv/menus/elements/MenuElement.h"

namespace engine {
class Slider;
}

namespace QV {

class Timer;

enum class QV_TimerType {
    Conversation = 0,
    QuickTimeEventProgress = 1,
    QuickTimeEventRemaining = 2,
    LoadingProgress = 3,
    Timer = 4
};
QV_ENUM_TABLE(QV_TimerType, {QV_TimerType::Conversation, "Conversation"},
              {QV_TimerType::QuickTimeEventProgress, "QuickTimeEventProgress"},
              {QV_TimerType::QuickTimeEventRemaining, "QuickTimeEventRemaining"},
              {QV_TimerType::LoadingProgress, "LoadingProgress"}, {QV_TimerType::Timer, "Timer"})

class MenuTimer : public MenuElement {
public:
    engine::Ref<engine::Slider> uiSlider;
    bool doInvert = false;
    engine::Ref<engine::Texture2D> timerTexture;
    QV_TimerType timerType = QV_TimerType::Conversation;
    // Timer: the designer timer's ID.
    int timerID = 0;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    // 0: no easing; up to 1: slower easing.
    float smoothingFactor = 0.0f;
    // Conversation: shown only for timed conversations.
    bool autoSetVisibility = false;

    // Run time.
    QV::Timer* timer = nullptr;
    FloatLerp progressSmoothing{false};
    // The eased value before inversion; negative until the first frame after turning on.
    float progress = -1.0f;
    engine::Rect timerRect;

    MenuTimer();

    void Declare() override;
    std::unique_ptr<MenuElement> DuplicateSelf(bool fromEditor, bool ignoreEngineUI) override;
    void Copy(const MenuElement& source, bool fromEditor, bool ignoreEngineUI) override;
    void LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) override;
    engine::RectTransform* GetRectTransform(int slot) override;
    bool ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const override;
    int GetSlotIndex(const engine::GameObject* gameObject) const override;
    void PreDisplay(int slot, int languageNumber, bool isActive) override;
    void Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) override;
    void OnMenuTurnOn(Menu* menu) override;

    // The value the bar follows, before easing and inversion.
    float GetProgress();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(MenuElement);
        QV_FIELD(doInvert);
        QV_FIELD(timerTexture);
        QV_FIELD(timerType);
        QV_FIELD(timerID);
        QV_FIELD(uiSelectableHideStyle);
        QV_FIELD(smoothingFactor);
        QV_FIELD(autoSetVisibility);
    }
};

}  // namespace QV
