/*
 * Gives the engine's component and asset types the names under which the type registry knows them.
 * Some are registered here one by one; physics, navigation, render, UI, timeline and video types
 * come in through functions of their own. Each direct entry pairs a C++ class with its name as
 * text, and here the two are spelled alike.
 */
#include "engine/core/EngineTypes.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/TextAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/physics3d/Physics3DTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/timeline/TimelineTypes.h"
#include "engine/ui/UITypes.h"
#include "engine/video/VideoTypes.h"

namespace engine {

void RegisterEngineTypes() {
    // The list runs as the initializer of a local static: C++ runs it on the first call, makes
    // other threads wait for it and skips it afterwards. The `true` only gives the variable a
    // value.
    static const bool once = [] {
        TypeRegistry::Register<Camera>("Camera");
        TypeRegistry::Register<AudioSource>("AudioSource");
        TypeRegistry::Register<AudioListener>("AudioListener");
        TypeRegistry::Register<AudioClip>("AudioClip");
        TypeRegistry::Register<TextAsset>("TextAsset");
        RegisterPhysics2DTypes();
        RegisterPhysics3DTypes();
        RegisterNavigationTypes();
        RegisterRenderTypes();
        TypeRegistry::Register<Animation>("Animation");
        TypeRegistry::Register<Animator>("Animator");
        TypeRegistry::Register<RuntimeAnimatorController>("RuntimeAnimatorController");
        TypeRegistry::Register<AnimationClip>("AnimationClip");
        TypeRegistry::Register<AudioMixer>("AudioMixer");
        TypeRegistry::Register<AudioMixerGroup>("AudioMixerGroup");
        TypeRegistry::Register<AudioMixerSnapshot>("AudioMixerSnapshot");
        RegisterUITypes();
        RegisterTimelineTypes();
        RegisterVideoTypes();
        return true;
    }();
    (void)once;
}

}  // namespace engine
