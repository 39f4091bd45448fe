/*
 * Enters the save system's components in the engine's type registry, each under a text name. One
 * function does it all, and a flag kept for the life of the program makes every call after the
 * first return at once. The headers above supply the full definitions of the registered classes,
 * so adding a type takes both its include and a line in the list.
 */
#include "qv/save/SaveTypes.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/video/VideoPlayer.h"
#include "qv/cameras/GameCamera2DDrag.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/control/Hotspot.h"
#include "qv/control/QV_Trigger.h"
#include "qv/inventory/Container.h"
#include "qv/moveables/Moveable.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Options.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/remember/RememberActionListParameters.h"
#include "qv/save/remember/RememberAnimator.h"
#include "qv/save/remember/RememberCollider.h"
#include "qv/save/remember/RememberContainer.h"
#include "qv/save/remember/RememberConversation.h"
#include "qv/save/remember/RememberFootstepSounds.h"
#include "qv/save/remember/RememberGameCamera2DDrag.h"
#include "qv/save/remember/RememberHotspot.h"
#include "qv/save/remember/RememberMaterial.h"
#include "qv/save/remember/RememberMoveable.h"
#include "qv/save/remember/RememberNPC.h"
#include "qv/save/remember/RememberName.h"
#include "qv/save/remember/RememberNavMesh2D.h"
#include "qv/save/remember/RememberParticleSystem.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/RememberShapeable.h"
#include "qv/save/remember/RememberSound.h"
#include "qv/save/remember/RememberTimeline.h"
#include "qv/save/remember/RememberTrack.h"
#include "qv/save/remember/RememberTransform.h"
#include "qv/save/remember/RememberTrigger.h"
#include "qv/save/remember/RememberVariables.h"
#include "qv/save/remember/RememberVideoPlayer.h"
#include "qv/save/remember/RememberVisibility.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Sound.h"
#include "qv/variables/Variables.h"

namespace QV {

void RegisterSaveTypes() {
    // Shared by all calls and kept between them, so callers need not know whether the types are
    // already registered.
    static bool registered = false;
    if (registered) return;
    // Set before the first registration, so a call made while the list is still being worked
    // through would return without registering anything twice.
    registered = true;
    // The name is a literal and is not derived from the class. Renaming a class therefore leaves
    // its registered name as it was, and code that looks the type up by that text keeps working
    // only while the literal stays the same.
    engine::TypeRegistry::Register<Options>("Options");
    engine::TypeRegistry::Register<SaveSystem>("SaveSystem");
    engine::TypeRegistry::Register<LevelStorage>("LevelStorage");
    engine::TypeRegistry::Register<SaveOperation>("SaveOperation");
    // From here on come the Remember components, one line for each. A new one that is left out
    // compiles without complaint but is not registered by this function.
    engine::TypeRegistry::Register<RememberTransform>("RememberTransform");
    engine::TypeRegistry::Register<RememberSceneItem>("RememberSceneItem");
    engine::TypeRegistry::Register<RememberName>("RememberName");
    engine::TypeRegistry::Register<RememberConversation>("RememberConversation");
    engine::TypeRegistry::Register<RememberContainer>("RememberContainer");
    engine::TypeRegistry::Register<RememberSound>("RememberSound");
    engine::TypeRegistry::Register<RememberVariables>("RememberVariables");
    engine::TypeRegistry::Register<RememberActionListParameters>("RememberActionListParameters");
    engine::TypeRegistry::Register<RememberCollider>("RememberCollider");
    engine::TypeRegistry::Register<RememberNavMesh2D>("RememberNavMesh2D");
    engine::TypeRegistry::Register<RememberNPC>("RememberNPC");
    engine::TypeRegistry::Register<RememberMoveable>("RememberMoveable");
    engine::TypeRegistry::Register<RememberVisibility>("RememberVisibility");
    engine::TypeRegistry::Register<RememberMaterial>("RememberMaterial");
    engine::TypeRegistry::Register<RememberTrigger>("RememberTrigger");
    engine::TypeRegistry::Register<RememberShapeable>("RememberShapeable");
    engine::TypeRegistry::Register<RememberAnimator>("RememberAnimator");
    engine::TypeRegistry::Register<RememberVideoPlayer>("RememberVideoPlayer");
    engine::TypeRegistry::Register<RememberTrack>("RememberTrack");
    engine::TypeRegistry::Register<RememberGameCamera2DDrag>("RememberGameCamera2DDrag");
    engine::TypeRegistry::Register<RememberHotspot>("RememberHotspot");
    engine::TypeRegistry::Register<RememberFootstepSounds>("RememberFootstepSounds");
    engine::TypeRegistry::Register<RememberTimeline>("RememberTimeline");
    engine::TypeRegistry::Register<RememberParticleSystem>("RememberParticleSystem");
}

}  // namespace QV
