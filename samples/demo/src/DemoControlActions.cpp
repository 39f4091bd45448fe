/*
 * Runs an arrow prompt as a step that spans many calls to Run. The first call turns the prompt on,
 * and later calls poll the named button and pass it on as the up arrow. The step ends once the
 * prompt itself shows a chosen direction, so the prompt and not the button decides when it is
 * over.
 */
#include "samples/demo/src/DemoControlActions.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/RegisterType.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/control/ArrowPrompt.h"

namespace qvplay {

float DemoArrowPrompt::Run() {
    QV::ArrowPrompt* arrows = prompt.get();
    if (!arrows) return 0.0f;
    // isRunning separates the first call from the polling ones; it is cleared at the end so that a
    // later run turns the prompt on again.
    if (!isRunning) {
        isRunning = true;
        arrows->TurnOn();
        engine::Log::Info(
            fmt::format("[Arrows] the door's prompt fades in (t={:.2f})", engine::Time::time()));
        return -1.0f;
    }
    // Held, as a pushed stick is: the prompt refuses it until it has faded in.
    if (engine::Input::GetButton(chooseInput).value) {
        if (!arrows->isOn) {
            if (!refusedOnce_) {
                engine::Log::Info(
                    fmt::format("[Arrows] '{}' during the fade-in: refused (alpha {:.2f})",
                                chooseInput, arrows->alpha));
            }
            // Remembered so that a button held through the fade-in gives one refusal line instead
            // of one per call.
            refusedOnce_ = true;
        } else {
            engine::Log::Info(fmt::format("[Arrows] '{}' chooses the up arrow (t={:.2f})",
                                          chooseInput, engine::Time::time()));
        }
        arrows->DoUp();
    }
    // Tested whether or not the button is down, so a direction set on the prompt by other means
    // ends the step too.
    if (arrows->directionToAnimate == QV::QV_Direction::None) return -1.0f;
    isRunning = false;
    return 0.0f;
}

QV_REGISTER_TYPE(DemoArrowPrompt);

}  // namespace qvplay
