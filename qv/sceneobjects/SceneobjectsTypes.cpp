#include "qv/sceneobjects/SceneobjectsTypes.h"

#include "engine/core/TypeRegistry.h"
#include "qv/sceneobjects/BackgroundImage.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/Parallax2D.h"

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
}

}  // namespace QV
