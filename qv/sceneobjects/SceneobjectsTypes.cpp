#include "qv/sceneobjects/SceneobjectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/cameras/_Camera.h"
#include "qv/sceneobjects/AlignToCamera.h"
#include "qv/sceneobjects/BackgroundImage.h"
#include "qv/sceneobjects/BackgroundImageUI.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/Invisible.h"
#include "qv/sceneobjects/LimitVisibility.h"
#include "qv/sceneobjects/Parallax2D.h"
#include "qv/sceneobjects/Shapeable.h"
#include "qv/sceneobjects/SpriteFader.h"
#include "qv/sceneobjects/SurviveSceneChanges.h"
#include "qv/sceneobjects/_Collision.h"

namespace QV {

void RegisterSceneobjectsTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::TypeRegistry::Register<DragBase>("DragBase");
    engine::TypeRegistry::Register<DragTrack>("DragTrack");
    engine::TypeRegistry::Register<Parallax2D>("Parallax2D");
    engine::TypeRegistry::Register<Highlight>("Highlight");
    engine::TypeRegistry::Register<BackgroundImage>("BackgroundImage");
    engine::TypeRegistry::Register<DetectHotspots>("DetectHotspots");
    engine::TypeRegistry::Register<SpriteFader>("SpriteFader");
    engine::TypeRegistry::Register<LimitVisibility>("LimitVisibility");
    engine::TypeRegistry::Register<Shapeable>("Shapeable");
    engine::TypeRegistry::Register<Invisible>("Invisible");
    engine::TypeRegistry::Register<AlignToCamera>("AlignToCamera");
    engine::TypeRegistry::Register<BackgroundImageUI>("BackgroundImageUI");
    engine::TypeRegistry::Register<_Collision>("_Collision");
    engine::TypeRegistry::Register<SurviveSceneChanges>("SurviveSceneChanges");
}

}  // namespace QV
