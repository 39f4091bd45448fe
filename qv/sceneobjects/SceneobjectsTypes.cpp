/*
 * Enters the scene-object components into the engine's type registry, pairing a class with the
 * string it is registered under. One function holds the whole list, and a flag inside it makes
 * repeated calls harmless. Registration is a template call on the class itself, so the component
 * headers are included in full. Headers such as Parallax2D.h and ParticleSwitch.h only
 * forward-declare the engine types that their references name, and the definitions of those types
 * are included here as well.
 */
#include "qv/sceneobjects/SceneobjectsTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/Interaction.h"
#include "qv/cameras/_Camera.h"
#include "qv/sceneobjects/AlignToCamera.h"
#include "qv/sceneobjects/BackgroundImage.h"
#include "qv/sceneobjects/BackgroundImageUI.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/DragTrack_Curved.h"
#include "qv/sceneobjects/DragTrack_Hinge.h"
#include "qv/sceneobjects/DragTrack_Straight.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/InteractiveBoundary.h"
#include "qv/sceneobjects/Invisible.h"
#include "qv/sceneobjects/JointBreaker.h"
#include "qv/sceneobjects/LightSwitch.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/sceneobjects/MenuLink.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/sceneobjects/Moveable_PickUp.h"
#include "qv/sceneobjects/Parallax2D.h"
#include "qv/sceneobjects/ParticleSwitch.h"
#include "qv/sceneobjects/SetDragParameters.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/sceneobjects/SpriteFader.h"
#include "qv/sceneobjects/SurviveSceneChanges.h"
#include "qv/sceneobjects/_Collision.h"

namespace QV {

void RegisterSceneobjectsTypes() {
    // The flag lives as long as the program and is set before the first registration, so a second
    // call, even one made while the list is still being worked through, returns without
    // registering a type twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The string is written by hand and not derived from the type, so renaming a class leaves its
    // entry under the old string until that is edited too. A new component needs its include above
    // and a line here.
    engine::TypeRegistry::Register<DragBase>("DragBase");
    engine::TypeRegistry::Register<DragTrack>("DragTrack");
    engine::TypeRegistry::Register<DragTrack_Straight>("DragTrack_Straight");
    engine::TypeRegistry::Register<DragTrack_Curved>("DragTrack_Curved");
    engine::TypeRegistry::Register<DragTrack_Hinge>("DragTrack_Hinge");
    engine::TypeRegistry::Register<Moveable_Drag>("Moveable_Drag");
    engine::TypeRegistry::Register<InteractiveBoundary>("InteractiveBoundary");
    engine::TypeRegistry::Register<Moveable_PickUp>("Moveable_PickUp");
    engine::TypeRegistry::Register<SetDragParameters>("SetDragParameters");
    engine::TypeRegistry::Register<JointBreaker>("JointBreaker");
    engine::TypeRegistry::Register<Parallax2D>("Parallax2D");
    engine::TypeRegistry::Register<Highlight>("Highlight");
    engine::TypeRegistry::Register<BackgroundImage>("BackgroundImage");
    engine::TypeRegistry::Register<DetectHotspots>("DetectHotspots");
    engine::TypeRegistry::Register<SpriteFader>("SpriteFader");
    engine::TypeRegistry::Register<LimitVisibility>("LimitVisibility");
    // The ShapeGroup and ShapeKey objects inside a Shapeable have no entry of their own: they are
    // plain values, not behaviours, and are reached through the Reflect of the Shapeable that
    // holds them.
    engine::TypeRegistry::Register<Shapeable>("Shapeable");
    engine::TypeRegistry::Register<Invisible>("Invisible");
    engine::TypeRegistry::Register<AlignToCamera>("AlignToCamera");
    engine::TypeRegistry::Register<BackgroundImageUI>("BackgroundImageUI");
    engine::TypeRegistry::Register<_Collision>("_Collision");
    engine::TypeRegistry::Register<SurviveSceneChanges>("SurviveSceneChanges");
    engine::TypeRegistry::Register<LightSwitch>("LightSwitch");
    engine::TypeRegistry::Register<ParticleSwitch>("ParticleSwitch");
    engine::TypeRegistry::Register<MenuLink>("MenuLink");
}

}  // namespace QV
