#include "qv/control/PlayerInput.h"

#include <array>

#include "engine/gui/GUIEvent.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/SettingsManager.h"
#include "qv/inventory/Container.h"
#include "qv/menus/elements/MenuDialogList.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Dialog.h"

namespace QV {

namespace {

bool OptionKeysOn(const PlayerInput& input) {
    const SettingsManager* settings = KickStarter::settingsManager();
    return input.activeConversation && settings && settings->runConversationsWithKeys;
}

// The option a digit key 1 to 9 picks, from 1; 0 for other keys.
int OptionKeyNumber(engine::KeyCode key) {
    const int alpha = static_cast<int>(key) - static_cast<int>(engine::KeyCode::Alpha1);
    if (alpha >= 0 && alpha < 9) return alpha + 1;
    const int keypad = static_cast<int>(key) - static_cast<int>(engine::KeyCode::Keypad1);
    if (keypad >= 0 && keypad < 9) return keypad + 1;
    return 0;
}

}  // namespace

void PlayerInput::OnInitGameEngine() {}

// Until input reading lands, the pointer and the primary buttons are read plainly, so that
// menus can be pointed at and clicked; a click read here lasts one frame, and a pointer or a
// state set from elsewhere is left alone until the host's pointer moves or clicks.
void PlayerInput::UpdateInput() {
    const engine::Vector2 host = engine::Input::mousePosition();
    if (host.x != hostPointer_.x || host.y != hostPointer_.y) {
        hostPointer_ = host;
        mousePosition = host;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        mouseState = MouseState::SingleClick;
        readClick_ = true;
    } else if (engine::Input::GetMouseButtonDown(1)) {
        mouseState = MouseState::RightClick;
        readClick_ = true;
    } else if (readClick_) {
        mouseState = MouseState::Normal;
        readClick_ = false;
    }
}

engine::Vector2 PlayerInput::GetInvertedMouse() const {
    return {mousePosition.x, static_cast<float>(engine::Screen::height()) - mousePosition.y};
}

void PlayerInput::DetectConversationInputs() {
    static const std::array<std::string, 9> kButtons = {
        "DialogueOption1", "DialogueOption2", "DialogueOption3",
        "DialogueOption4", "DialogueOption5", "DialogueOption6",
        "DialogueOption7", "DialogueOption8", "DialogueOption9"};
    if (!OptionKeysOn(*this)) return;
    for (int n = 1; n <= 9; ++n) {
        if (InputGetButtonDown(kButtons[n - 1])) {
            activeConversation->RunOption(ConversationOptionOffset() + n - 1);
            return;
        }
    }
}

void PlayerInput::UpdateDirectInput(bool /*isInGameplay*/) {}

void PlayerInput::DetectConversationNumerics() {
    const engine::GUIEvent* e = engine::GUIEvent::current();
    if (!e || e->type != engine::GUIEventType::KeyDown || !OptionKeysOn(*this)) return;
    if (const int n = OptionKeyNumber(e->keyCode); n > 0) {
        activeConversation->RunOption(ConversationOptionOffset() + n - 1);
    }
}

int PlayerInput::ConversationOptionOffset() const {
    const MenuDialogList* list =
        activeConversation ? activeConversation->linkedDialogList.get() : nullptr;
    if (list && list->elementSlotMapping == ElementSlotMapping::List &&
        list->indexPrefixDisplay != IndexPrefixDisplay::GlobalOrder) {
        return list->offset;
    }
    return 0;
}

void PlayerInput::DrawDragLine() {}

void PlayerInput::_FixedUpdate() {}

void PlayerInput::LetGo() {}

bool PlayerInput::IsInConversation(bool alsoPendingOption) const {
    return activeConversation || (alsoPendingOption && pendingOptionConversation);
}

MouseState PlayerInput::GetMouseState(bool /*forScene*/) const {
    return mouseState;
}

bool PlayerInput::InputGetButtonDown(const std::string& buttonName, bool /*showError*/) const {
    return engine::Input::GetButtonDown(buttonName).value;
}

bool PlayerInput::InputGetButtonUp(const std::string& buttonName) const {
    return engine::Input::GetButtonUp(buttonName).value;
}

void PlayerInput::SimulateInput(SimulateInputType /*simulateInputType*/,
                                const std::string& /*axisName*/, float /*axisValue*/) {}

void PlayerInput::EndConversation() {
    // Cleared first: a handler of the end event may open the next conversation.
    Conversation* ended = activeConversation.get();
    if (!ended) return;
    activeConversation = nullptr;
    EventManager::Call_OnEndConversation(ended);
}

void PlayerInput::DelayConversation(Conversation* conversation, std::function<void()> callback) {
    StartRoutine(DelayConversationCo(conversation, std::move(callback)));
}

engine::Routine PlayerInput::DelayConversationCo(engine::Ref<Conversation> conversation,
                                                 std::function<void()> callback) {
    pendingOptionConversation = conversation;
    const Dialog* dialog = KickStarter::dialog();
    const float delay = dialog ? dialog->conversationDelay : 0.0f;
    float elapsed = 0.0f;
    while (elapsed < delay) {
        co_await engine::WaitForEndOfFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (callback) callback();
    if (pendingOptionConversation == conversation) pendingOptionConversation = nullptr;
}

Conversation* PlayerInput::PendingOptionConversation() const {
    return pendingOptionConversation.get();
}

void PlayerInput::PendingOptionConversation(Conversation* conversation) {
    pendingOptionConversation = conversation;
}

void PlayerInput::EnforcePreInventoryDragState() {}

MainData PlayerInput::SaveMainData(MainData mainData) {
    mainData.timeScale = timeScale;
    return mainData;
}

void PlayerInput::LoadMainData(const MainData& mainData) {
    timeScale = mainData.timeScale;
    if (mainData.toggleCursorState > 0) toggleCursorOn = mainData.toggleCursorState == 1;
}

}  // namespace QV
