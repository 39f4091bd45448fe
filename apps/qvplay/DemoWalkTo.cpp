/*
 * Starts a character along a path object or towards a point on the first call, then asks to be
 * called again for as long as the character still has a path. Skip places the character at the
 * destination, but leaves it where it is when a path object is set.
 */
#include "apps/qvplay/DemoWalkTo.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "qv/characters/Char.h"
#include "qv/characters/Paths.h"

namespace qvplay {

float DemoWalkTo::Run() {
    QV::Char* walker = character.get();
    if (!walker) {
        engine::Log::Warning("[Walk] no character to send");
        return 0.0f;
    }
    if (!isRunning) {
        if (path) {
            walker->SetPath(path.get());
        } else {
            // A z of exactly 0 is left out of the log, so (1, 2, 0) reads "(1.00, 2.00)".
            const std::string to =
                destination.z != 0.0f
                    ? fmt::format("({:.2f}, {:.2f}, {:.2f})", destination.x, destination.y,
                                  destination.z)
                    : fmt::format("({:.2f}, {:.2f})", destination.x, destination.y);
            engine::Log::Info(fmt::format("[Walk] {} {} off for {}", walker->gameObject()->name,
                                          run ? "runs" : "sets", to),
                              walker->gameObject());
            walker->MoveToPoint(destination, run, true);
        }
        // A walker without a path after the order has nothing to wait for, so the step ends in the
        // same call.
        if (!waitUntilFinish || !walker->GetPath()) return 0.0f;
        isRunning = true;
        return defaultPauseTime;
    }
    if (walker->GetPath()) return defaultPauseTime;
    isRunning = false;
    return 0.0f;
}

void DemoWalkTo::Skip() {
    QV::Char* walker = character.get();
    if (walker && !path) walker->Teleport(destination);
}

}  // namespace qvplay
