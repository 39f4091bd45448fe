#include "engine/core/EngineTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TextAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterEngineTypes() {
    static const bool once = [] {
        TypeRegistry::Register<Camera>("Camera");
        TypeRegistry::Register<AudioSource>("AudioSource");
        TypeRegistry::Register<AudioClip>("AudioClip");
        TypeRegistry::Register<TextAsset>("TextAsset");
        return true;
    }();
    (void)once;
}

}  // namespace engine
