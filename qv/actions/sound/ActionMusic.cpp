/*
 * Binds the shared soundtrack run to the state handler's music engine, or to null without a
 * handler.
 */
#include "qv/actions/sound/ActionMusic.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/speech/Music.h"

namespace QV {

Soundtrack* ActionMusic::FindEngine() const {
    StateHandler* state = KickStarter::stateHandler();
    return state ? state->GetMusicEngine() : nullptr;
}

}  // namespace QV
