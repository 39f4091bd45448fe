#include "apps/qvplay/DemoWalkTo.h"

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
            engine::Log::Info(fmt::format("[Walk] {} sets off for ({:.2f}, {:.2f})",
                                          walker->gameObject()->name, destination.x, destination.y),
                              walker->gameObject());
            walker->MoveToPoint(destination, run, true);
        }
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
