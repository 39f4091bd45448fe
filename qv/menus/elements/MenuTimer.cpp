/*
 * Keeps a bar in step with one changing fraction. While a host is running, PreDisplay fetches the
 * target from the source chosen by timerType, eases it into progress, inverts a copy if asked, and
 * sets the canvas slider or, without one, the width of timerRect. Display draws that rectangle, so
 * PreDisplay has to run first. A negative progress marks a fresh start: Copy and OnMenuTurnOn set
 * it, and the next PreDisplay then skips the easing.
 */
#include "qv/menus/elements/MenuTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerQTE.h"
#include "qv/core/KickStarter.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/speech/Conversation.h"
#include "qv/variables/Timer.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

namespace {

// The conversation whose options show, when it is timed.
Conversation* TimedConversation() {
    // No input, no conversation and an untimed conversation all give null, so the caller needs one
    // test.
    const PlayerInput* input = KickStarter::playerInput();
    Conversation* conversation = input ? input->activeConversation.get() : nullptr;
    return conversation && conversation->isTimed ? conversation : nullptr;
}

}  // namespace

MenuTimer::MenuTimer() {
    isClickable = false;
}

void MenuTimer::Declare() {
    // These values repeat the member initialisers in the header; a changed default has to be
    // changed in both places.
    MenuElement::Declare();
    uiSlider = nullptr;
    doInvert = false;
    timerTexture = nullptr;
    timerType = QV_TimerType::Conversation;
    timerID = 0;
    uiSelectableHideStyle = UISelectableHideStyle::DisableObject;
    smoothingFactor = 0.0f;
    autoSetVisibility = false;
    isVisible = true;
    isClickable = false;
    numSlots = 1;
    slotSize = {20.0f, 5.0f};
}

std::unique_ptr<MenuElement> MenuTimer::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuTimer::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuTimer>(source);
    // The slider link is carried over only when the canvas side is wanted and the source is of
    // this kind.
    if (const auto* other = dynamic_cast<const MenuTimer*>(&source); other && !ignoreEngineUI) {
        uiSlider = other->uiSlider;
    }
    // Run-time state is not inherited: the timer is looked up again by ID, and the bar does not
    // ease from the source's last value.
    timer = nullptr;
    progressSmoothing = FloatLerp(false);
    progress = -1.0f;
}

void MenuTimer::LoadEngineUI(Menu* /*menu*/, engine::Canvas* canvas, bool /*addEventListeners*/) {
    uiSlider = LinkUIElement<engine::Slider>(canvas);
    if (engine::Slider* slider = uiSlider.get()) {
        // The range matches the fraction, and whole numbers are off because the bar could
        // otherwise show only empty or full.
        slider->minValue = 0.0f;
        slider->maxValue = 1.0f;
        slider->wholeNumbers = false;
        slider->value = 1.0f;
        slider->interactable = false;
    }
}

engine::RectTransform* MenuTimer::GetRectTransform(int /*slot*/) {
    return uiSlider ? uiSlider->GetComponent<engine::RectTransform>() : nullptr;
}

bool MenuTimer::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    if (uiSlider && uiSlider->gameObject() == gameObject) return true;
    // An ID of 0 means no link, so asking for 0 does not match elements that have none.
    return id != 0 && linkedUiID == id;
}

int MenuTimer::GetSlotIndex(const engine::GameObject* gameObject) const {
    if (uiSlider && uiSlider->gameObject() == gameObject) return 0;
    return MenuElement::GetSlotIndex(gameObject);
}

float MenuTimer::GetProgress() {
    switch (timerType) {
        case QV_TimerType::Conversation: {
            const Conversation* conversation = TimedConversation();
            return conversation ? conversation->GetTimeRemaining() : 0.0f;
        }
        case QV_TimerType::QuickTimeEventProgress:
        case QV_TimerType::QuickTimeEventRemaining: {
            PlayerQTE* qte = KickStarter::playerQTE();
            // Both quick-time kinds read as empty while no event is active.
            if (!qte || !qte->QTEIsActive()) return 0.0f;
            return timerType == QV_TimerType::QuickTimeEventProgress
                       ? qte->GetProgress()
                       : qte->GetRemainingTimeFactor();
        }
        case QV_TimerType::LoadingProgress: {
            const SceneChanger* changer = KickStarter::sceneChanger();
            return changer ? changer->GetLoadingProgress() : 0.0f;
        }
        case QV_TimerType::Timer: {
            // The found timer is kept between frames and looked up again only when timerID no
            // longer matches it.
            if (!timer || timer->ID() != timerID) {
                VariablesManager* variables = KickStarter::variablesManager();
                timer = variables ? variables->GetTimer(timerID) : nullptr;
            }
            if (!timer) {
                QVDebug::LogWarning("Timer element " + title + " cannot find Timer with ID " +
                                    std::to_string(timerID));
                return 0.0f;
            }
            return timer->Progress();
        }
    }
    return 0.0f;
}

void MenuTimer::PreDisplay(int /*slot*/, int /*languageNumber*/, bool /*isActive*/) {
    // With no host running there is no source to read, so the bar is laid out at full width.
    if (!engine::Host::Current()) {
        timerRect = relativeRect;
        return;
    }
    const float target = GetProgress();
    if (progress < 0.0f) {
        // A load's bar fills from empty rather than jumping to where the load already is.
        progress = timerType == QV_TimerType::LoadingProgress ? 0.0f : target;
    } else if (smoothingFactor > 0.0f) {
        // The last argument falls as smoothing rises: a factor of 0.5 gives 5.25 and 1 gives 0.5,
        // so it stays above zero even at full smoothing.
        progress = progressSmoothing.Update(progress, target, 10.0f - 9.5f * smoothingFactor);
    } else {
        progress = target;
    }
    // Only the shown copy is inverted, 0.3 becoming 0.7; progress stays uninverted for the next
    // easing step.
    const float shown = doInvert ? 1.0f - progress : progress;
    if (engine::Slider* slider = uiSlider.get()) {
        slider->value = shown;
        UpdateUISelectable(slider, uiSelectableHideStyle);
        return;
    }
    // The width starts from relativeRect each time, since scaling the last result would shrink it
    // every frame. At 0.25, a width of 200 becomes 50.
    timerRect = relativeRect;
    timerRect.width *= shown;
}

void MenuTimer::Display(const engine::GUIStyle& textStyle, int slot, float zoom, bool isActive) {
    if (timerTexture) {
        engine::GUI::DrawTexture(ZoomRect(timerRect, zoom), timerTexture.get(),
                                 engine::ScaleMode::StretchToFill, true, 0.0f);
    }
    MenuElement::Display(textStyle, slot, zoom, isActive);
}

void MenuTimer::OnMenuTurnOn(Menu* menu) {
    progress = -1.0f;
    progressSmoothing.Reset();
    // With no active conversation the visibility stays as it was.
    if (timerType == QV_TimerType::Conversation && autoSetVisibility) {
        const PlayerInput* input = KickStarter::playerInput();
        if (const Conversation* conversation = input ? input->activeConversation.get() : nullptr) {
            IsVisible(conversation->isTimed);
        }
    }
    MenuElement::OnMenuTurnOn(menu);
}

}  // namespace QV
