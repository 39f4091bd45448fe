/*
 * Makes the camera, fade, character animation and head-turn tracks and clips known to the engine's
 * type registry, each under a string name. Repeated calls have no further effect.
 */
#include "qv/timeline/TimelineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/timeline/CameraFadeShot.h"
#include "qv/timeline/CameraFadeTrack.h"
#include "qv/timeline/CharacterAnimation2DShot.h"
#include "qv/timeline/CharacterAnimation2DTrack.h"
#include "qv/timeline/CharacterAnimation3DShot.h"
#include "qv/timeline/CharacterAnimation3DTrack.h"
#include "qv/timeline/HeadTurnShot.h"
#include "qv/timeline/HeadTurnTrack.h"
#include "qv/timeline/MainCameraShot.h"
#include "qv/timeline/MainCameraTrack.h"

namespace QV {

void RegisterTimelineTypes() {
    static bool registered = false;
    // Later calls leave here, so more than one start-up path may call this without registering a
    // name twice.
    if (registered) return;
    registered = true;
    // The registered name is a separate string, so renaming the C++ class leaves it unchanged,
    // while editing the string changes the name the type is registered under.
    engine::TypeRegistry::Register<MainCameraTrack>("MainCameraTrack");
    engine::TypeRegistry::Register<MainCameraShot>("MainCameraShot");
    engine::TypeRegistry::Register<CameraFadeTrack>("CameraFadeTrack");
    engine::TypeRegistry::Register<CameraFadeShot>("CameraFadeShot");
    engine::TypeRegistry::Register<CharacterAnimation2DTrack>("CharacterAnimation2DTrack");
    engine::TypeRegistry::Register<CharacterAnimation2DShot>("CharacterAnimation2DShot");
    engine::TypeRegistry::Register<CharacterAnimation3DTrack>("CharacterAnimation3DTrack");
    engine::TypeRegistry::Register<CharacterAnimation3DShot>("CharacterAnimation3DShot");
    engine::TypeRegistry::Register<HeadTurnTrack>("HeadTurnTrack");
    engine::TypeRegistry::Register<HeadTurnShot>("HeadTurnShot");
}

}  // namespace QV
