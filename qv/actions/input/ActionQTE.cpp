/*
 * Starts a quick-time event, waits for it to end and reports whether it was won. Run is called
 * repeatedly: the first call shows the menu and starts the event, later ones wait while PlayerQTE
 * reports Running, and the last hides the menu. The event's state is kept by PlayerQTE, so
 * started_ ties a win to this run.
 */
#include "qv/actions/input/ActionQTE.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "qv/core/KickStarter.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

void ActionQTE::AssignValues(std::vector<ActionParameter>* parameters) {
    menuName = AssignString(parameters, menuNameParameterID, menuName);
    inputName = AssignString(parameters, inputNameParameterID, inputName);
    duration = AssignFloat(parameters, durationParameterID, duration);
    targetPresses = AssignInteger(parameters, targetPressesParameterID, targetPresses);
    // Bound as well: the data carries their parameter IDs like the others.
    verticalInputName = AssignString(parameters, verticalInputNameParameterID, verticalInputName);
    targetRotations = AssignFloat(parameters, targetRotationsParameterID, targetRotations);
}

bool ActionQTE::CanStart() const {
    if (inputName.empty()) {
        // Without a name, a touch screen takes any tap; an axis always needs its name.
        const SettingsManager* settings = KickStarter::settingsManager();
        const bool touch = settings && settings->inputMethod == InputMethod::TouchScreen;
        if (!touch || qteType == QTEType::SingleAxis) return false;
    }
    // A duration of 0 is refused unless runIndefinitely is set, in which case the duration is not
    // looked at.
    return runIndefinitely || duration > 0.0f;
}

float ActionQTE::Run() {
    PlayerQTE* qte = KickStarter::playerQTE();
    if (!isRunning) {
        // Cleared before the guard, so a refused start fails even if PlayerQTE still reports an
        // earlier win.
        started_ = false;
        if (!qte || !CanStart()) return 0.0f;
        isRunning = true;
        StartEvent(*qte, ShowMenu());
        // The event reader may still refuse the event; then nothing was won either.
        started_ = qte->GetState() == QTEState::Running;
        return defaultPauseTime;
    }
    if (qte && qte->GetState() == QTEState::Running) return defaultPauseTime;
    // Also reached when the event was refused or PlayerQTE is gone, so the menu turned on by the
    // first call does not stay up.
    HideMenu();
    isRunning = false;
    return 0.0f;
}

void ActionQTE::Skip() {
    PlayerQTE* qte = KickStarter::playerQTE();
    // A skip may come without any Run before it, so started_ is set here and the state left by
    // SkipQTE decides the result.
    started_ = qte != nullptr;
    if (qte) qte->SkipQTE();
    HideMenu();
}

bool ActionQTE::CheckCondition() {
    const PlayerQTE* qte = KickStarter::playerQTE();
    return started_ && qte && qte->GetState() == QTEState::Win;
}

engine::Animator* ActionQTE::ShowMenu() const {
    if (menuName.empty()) return nullptr;
    Menu* menu = PlayerMenus::GetMenuWithName(menuName);
    if (!menu) return nullptr;
    menu->TurnOn(true);
    // From here on a null result means only that there is nothing to animate; the menu is already
    // on.
    if (!animateUI) return nullptr;
    engine::Canvas* canvas = menu->RuntimeCanvas();
    if (!canvas || !canvas->gameObject()) return nullptr;
    // An animator on the canvas object itself wins over one on its children.
    if (auto* own = canvas->gameObject()->GetComponent<engine::Animator>()) return own;
    return canvas->gameObject()->GetComponentInChildren<engine::Animator>();
}

void ActionQTE::HideMenu() const {
    if (menuName.empty()) return;
    // Looked up again by name, so no menu pointer has to be kept while the event runs.
    if (Menu* menu = PlayerMenus::GetMenuWithName(menuName)) menu->TurnOff(true);
}

void ActionQTE::StartEvent(PlayerQTE& qte, engine::Animator* animator) const {
    // Without a limit, -1 is passed whatever duration holds; otherwise a duration of 3 is passed
    // as 3.
    const float timeLimit = runIndefinitely ? -1.0f : duration;
    switch (qteType) {
        case QTEType::SingleKeypress:
            qte.StartSinglePressQTE(inputName, timeLimit, animator, wrongKeyFails);
            break;
        case QTEType::HoldKey:
            qte.StartHoldKeyQTE(inputName, timeLimit, holdDuration, qteHoldReleaseBehaviour,
                                animator, wrongKeyFails);
            break;
        case QTEType::ButtonMash:
            qte.StartButtonMashQTE(inputName, timeLimit, targetPresses, doCooldown, cooldownTime,
                                   animator, wrongKeyFails);
            break;
        case QTEType::SingleAxis:
            qte.StartSingleAxisQTE(inputName, timeLimit, axisThreshold, animator, wrongKeyFails);
            break;
        case QTEType::ThumbstickRotation:
            qte.StartThumbstickRotationQTE(inputName, verticalInputName, timeLimit, targetRotations,
                                           rotationIsClockwise, animator, wrongKeyFails);
            break;
    }
}

}  // namespace QV
