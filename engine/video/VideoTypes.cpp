/*
 * Enters the player and the clip into the type registry on the first call; later calls find the
 * static already initialised.
 */
#include "engine/video/VideoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoTypes() {
    static const bool once = [] {
        TypeRegistry::Register<VideoPlayer>("VideoPlayer");
        TypeRegistry::Register<VideoClip>("VideoClip");
        return true;
    }();
    (void)once;
}

}  // namespace engine
