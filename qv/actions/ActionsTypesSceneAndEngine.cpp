/*
 * Adds three groups of kinds to ActionCatalogue in turn: scene, engine, and those from outside
 * packages or the game itself. It is the last part in the order that RegisterActionsTypes follows,
 * so its final line is also the end of that sequence. Like the other parts it keeps no state of
 * its own and acts through the catalogue's static Register.
 */
#include "qv/actions/ActionsTypesParts.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Texture.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/Cutscene.h"
#include "qv/actionlists/RuntimeActionList.h"
#include "qv/actions/ActionCatalogue.h"
#include "qv/actions/custom/ActionCutsceneSequencer.h"
#include "qv/actions/custom/ActionUnlockAchievement.h"
#include "qv/actions/custom/ActionVisualScript.h"
#include "qv/actions/engine/ActionEndGame.h"
#include "qv/actions/engine/ActionMovie.h"
#include "qv/actions/engine/ActionPause.h"
#include "qv/actions/engine/ActionPlatformCheck.h"
#include "qv/actions/engine/ActionSystemLock.h"
#include "qv/actions/engine/ActionTimeline.h"
#include "qv/actions/engine/ActionTimescale.h"
#include "qv/actions/scene/ActionNavMesh.h"
#include "qv/actions/scene/ActionScene.h"
#include "qv/actions/scene/ActionSceneAdd.h"
#include "qv/actions/scene/ActionSceneCheck.h"
#include "qv/actions/scene/ActionSceneCheckAttribute.h"
#include "qv/actions/scene/ActionSceneSwitchPrevious.h"
#include "qv/cameras/GameCameraThirdPerson.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Char.h"
#include "qv/characters/FollowTintMap.h"
#include "qv/characters/FootstepSounds.h"
#include "qv/characters/Marker.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/Paths.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/TintMap.h"
#include "qv/control/Hotspot.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/SceneItem.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Sound.h"
#include "qv/variables/Variables.h"

namespace QV {

// A class and its key are given separately in each call, and the compiler does not check that the
// two agree. When a line is copied for a new kind, both halves must be changed, or one class would
// be registered under another's key.
void RegisterSceneAndEngineActions() {
    // Scene
    ActionCatalogue::Register<ActionNavMesh>("ActionNavMesh");
    ActionCatalogue::Register<ActionScene>("ActionScene");
    ActionCatalogue::Register<ActionSceneAdd>("ActionSceneAdd");
    ActionCatalogue::Register<ActionSceneCheck>("ActionSceneCheck");
    ActionCatalogue::Register<ActionSceneCheckAttribute>("ActionSceneCheckAttribute");
    ActionCatalogue::Register<ActionSceneSwitchPrevious>("ActionSceneSwitchPrevious");
    // Engine
    ActionCatalogue::Register<ActionEndGame>("ActionEndGame");
    // The scene and engine groups are alphabetical within themselves, but the groups are not
    // merged: ActionEndGame follows ActionSceneSwitchPrevious.
    ActionCatalogue::Register<ActionMovie>("ActionMovie");
    ActionCatalogue::Register<ActionPause>("ActionPause");
    ActionCatalogue::Register<ActionPlatformCheck>("ActionPlatformCheck");
    ActionCatalogue::Register<ActionSystemLock>("ActionSystemLock");
    ActionCatalogue::Register<ActionTimeline>("ActionTimeline");
    ActionCatalogue::Register<ActionTimescale>("ActionTimescale");
    // Outside packages and the game's own
    ActionCatalogue::Register<ActionCutsceneSequencer>("ActionCutsceneSequencer");
    // This last group is not alphabetical. Sorting it would put ActionUnlockAchievement before
    // ActionVisualScript and so change the order of registration.
    ActionCatalogue::Register<ActionVisualScript>("ActionVisualScript");
    ActionCatalogue::Register<ActionUnlockAchievement>("ActionUnlockAchievement");
}

}  // namespace QV
