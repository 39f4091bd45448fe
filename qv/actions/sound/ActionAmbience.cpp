/*
 * Binds the shared soundtrack run to the state handler's ambience engine, or to null without a
 * handler.
 */
#include "qv/actions/sound/ActionAmbience.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/speech/Ambience.h"

namespace QV {

Soundtrack* ActionAmbience::FindEngine() const {
    StateHandler* state = KickStarter::stateHandler();
    return state ? state->GetAmbienceEngine() : nullptr;
}

}  // namespace QV
