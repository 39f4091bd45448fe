#pragma once
// Runs a quick-time event (a single press, a held button, button mashing, an axis push or a
// thumbstick rotation), with a menu shown while it runs; passes when it is won.

#include <string>

#include "qv/actionlists/ActionCheck.h"
#include "qv/control/PlayerQTE.h"
#include "qv/control/QTEType.h"

namespace engine {
class Animator;
}

namespace QV {

class ActionQTE : public ActionCheck {
public:
    QTEType qteType = QTEType::SingleKeypress;
    std::string inputName;
    int inputNameParameterID = -1;
    float duration = 3.0f;
    int durationParameterID = -1;
    bool runIndefinitely = false;
    std::string menuName;
    int menuNameParameterID = -1;
    bool animateUI = false;
    bool wrongKeyFails = false;
    float holdDuration = 1.0f;
    QTEHoldReleaseBehaviour qteHoldReleaseBehaviour = QTEHoldReleaseBehaviour::Reset;
    int targetPresses = 10;
    int targetPressesParameterID = -1;
    bool doCooldown = false;
    float cooldownTime = 0.5f;
    float axisThreshold = 0.2f;
    std::string verticalInputName;
    int verticalInputNameParameterID = -1;
    float targetRotations = 1.0f;
    int targetRotationsParameterID = -1;
    bool rotationIsClockwise = true;

    ActionCategory Category() const override { return ActionCategory::Input; }
    std::string Title() const override { return "QTE"; }
    std::string Description() const override {
        return "Initiates a Quick Time Event for a set duration. The QTE type can either be a "
               "single key- press, holding a button down, or button-mashing. The input button "
               "must be defined in the game's input settings.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(qteType);
        QV_FIELD(inputName);
        QV_FIELD(inputNameParameterID);
        QV_FIELD(duration);
        QV_FIELD(durationParameterID);
        QV_FIELD(runIndefinitely);
        QV_FIELD(menuName);
        QV_FIELD(menuNameParameterID);
        QV_FIELD(animateUI);
        QV_FIELD(wrongKeyFails);
        QV_FIELD(holdDuration);
        QV_FIELD(qteHoldReleaseBehaviour);
        QV_FIELD(targetPresses);
        QV_FIELD(targetPressesParameterID);
        QV_FIELD(doCooldown);
        QV_FIELD(cooldownTime);
        QV_FIELD(axisThreshold);
        QV_FIELD(verticalInputName);
        QV_FIELD(verticalInputNameParameterID);
        QV_FIELD(targetRotations);
        QV_FIELD(targetRotationsParameterID);
        QV_FIELD(rotationIsClockwise);
    }

private:
    // Whether this run started an event; one that completes without starting fails, rather
    // than answering with an earlier event's result.
    bool started_ = false;

    bool CanStart() const;
    // The menu shown during the event, turned on, and the animator it hands the event.
    engine::Animator* ShowMenu() const;
    void HideMenu() const;
    void StartEvent(PlayerQTE& qte, engine::Animator* animator) const;
};

}  // namespace QV
