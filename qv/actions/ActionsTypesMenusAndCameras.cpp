/*
 * Hands the menu and camera action kinds to ActionCatalogue, one class and one name per call. It
 * is the sixth group in RegisterActionsTypes, between the inventory, hotspot and input kinds and
 * the character and player kinds.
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
#include "qv/actions/camera/ActionCamera.h"
#include "qv/actions/camera/ActionCameraCheck.h"
#include "qv/actions/camera/ActionCameraCrossfade.h"
#include "qv/actions/camera/ActionCameraShake.h"
#include "qv/actions/camera/ActionCameraSplit.h"
#include "qv/actions/camera/ActionCameraTP.h"
#include "qv/actions/camera/ActionFade.h"
#include "qv/actions/menu/ActionMenuCheck.h"
#include "qv/actions/menu/ActionMenuJournal.h"
#include "qv/actions/menu/ActionMenuSelect.h"
#include "qv/actions/menu/ActionMenuSetInputBox.h"
#include "qv/actions/menu/ActionMenuSlotCheck.h"
#include "qv/actions/menu/ActionMenuState.h"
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

// Runs straight through on each call and keeps no record of having run; the static in
// RegisterActionsTypes is what limits it to one pass.
void RegisterMenuAndCameraActions() {
    // Menu
    ActionCatalogue::Register<ActionMenuCheck>("ActionMenuCheck");
    ActionCatalogue::Register<ActionMenuJournal>("ActionMenuJournal");
    ActionCatalogue::Register<ActionMenuSelect>("ActionMenuSelect");
    ActionCatalogue::Register<ActionMenuSetInputBox>("ActionMenuSetInputBox");
    // Separate from ActionMenuCheck: the two check kinds are different classes, and each needs its
    // own line to be registered.
    ActionCatalogue::Register<ActionMenuSlotCheck>("ActionMenuSlotCheck");
    ActionCatalogue::Register<ActionMenuState>("ActionMenuState");
    // Camera
    ActionCatalogue::Register<ActionCamera>("ActionCamera");
    // ActionCamera is both a full class name and the start of this one and the next four. When
    // renaming it, match whole words, or the other camera kinds change with it.
    ActionCatalogue::Register<ActionCameraCheck>("ActionCameraCheck");
    ActionCatalogue::Register<ActionCameraCrossfade>("ActionCameraCrossfade");
    ActionCatalogue::Register<ActionCameraShake>("ActionCameraShake");
    ActionCatalogue::Register<ActionCameraSplit>("ActionCameraSplit");
    // The capitals TP belong to the class name, so the text repeats them exactly.
    ActionCatalogue::Register<ActionCameraTP>("ActionCameraTP");
    // The name does not mention a camera, but the header is in the camera folder, which is why the
    // kind is registered in this half.
    ActionCatalogue::Register<ActionFade>("ActionFade");
}

}  // namespace QV
