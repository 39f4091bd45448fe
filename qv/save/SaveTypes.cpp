#include "qv/save/SaveTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/video/VideoPlayer.h"
#include "qv/control/Hotspot.h"
#include "qv/control/QV_Trigger.h"
#include "qv/inventory/Container.h"
#include "qv/moveables/Moveable.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Sound.h"
#include "qv/variables/Variables.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Options.h"
#include "qv/save/SaveOperation.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/remember/RememberActionListParameters.h"
#include "qv/save/remember/RememberAnimator.h"
#include "qv/save/remember/RememberCollider.h"
#include "qv/save/remember/RememberContainer.h"
#include "qv/save/remember/RememberConversation.h"
#include "qv/save/remember/RememberMaterial.h"
#include "qv/save/remember/RememberMoveable.h"
#include "qv/save/remember/RememberNPC.h"
#include "qv/save/remember/RememberName.h"
#include "qv/save/remember/RememberNavMesh2D.h"
#include "qv/save/remember/RememberShapeable.h"
#include "qv/save/remember/RememberSound.h"
#include "qv/save/remember/RememberTrigger.h"
#include "qv/save/remember/RememberVariables.h"
#include "qv/save/remember/RememberVideoPlayer.h"
#include "qv/save/remember/RememberVisibility.h"
#include "qv/save/remember/RememberSceneItem.h"
#include "qv/save/remember/RememberTransform.h"

namespace QV {

void RegisterSaveTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<Options>("Options");
    engine::TypeRegistry::Register<SaveSystem>("SaveSystem");
    engine::TypeRegistry::Register<LevelStorage>("LevelStorage");
    engine::TypeRegistry::Register<SaveOperation>("SaveOperation");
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
}

}  // namespace QV
