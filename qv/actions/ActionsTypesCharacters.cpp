/*
 * Enters the character and player action kinds in ActionCatalogue, with one template call per
 * class that pairs the class with the name it is registered under. RegisterActionsTypes runs this
 * as the seventh of its eight groups, and the once-only guard there covers the calls made here.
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
#include "qv/actions/character/ActionCharAnim.h"
#include "qv/actions/character/ActionCharFace.h"
#include "qv/actions/character/ActionCharFaceDirection.h"
#include "qv/actions/character/ActionCharFollow.h"
#include "qv/actions/character/ActionCharHold.h"
#include "qv/actions/character/ActionCharMove.h"
#include "qv/actions/character/ActionCharPathFind.h"
#include "qv/actions/character/ActionCharPortrait.h"
#include "qv/actions/character/ActionCharRename.h"
#include "qv/actions/character/ActionCharRender.h"
#include "qv/actions/player/ActionPlayerCheck.h"
#include "qv/actions/player/ActionPlayerLock.h"
#include "qv/actions/player/ActionPlayerLockPath.h"
#include "qv/actions/player/ActionPlayerSwitch.h"
#include "qv/actions/player/ActionPlayerTeleportInactive.h"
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

// Nothing in this function stops a second run, so reach it through RegisterActionsTypes rather
// than calling it directly. A new character or player kind needs its header included above and a
// line of its own below.
void RegisterCharacterActions() {
    // Character
    ActionCatalogue::Register<ActionCharAnim>("ActionCharAnim");
    ActionCatalogue::Register<ActionCharFace>("ActionCharFace");
    // The class and the string are separate arguments: a misspelt class stops the build, while a
    // misspelt string still compiles. ActionCharFace and this name start alike, so compare both
    // halves of the line when editing either.
    ActionCatalogue::Register<ActionCharFaceDirection>("ActionCharFaceDirection");
    ActionCatalogue::Register<ActionCharFollow>("ActionCharFollow");
    ActionCatalogue::Register<ActionCharHold>("ActionCharHold");
    ActionCatalogue::Register<ActionCharMove>("ActionCharMove");
    ActionCatalogue::Register<ActionCharPathFind>("ActionCharPathFind");
    ActionCatalogue::Register<ActionCharPortrait>("ActionCharPortrait");
    // A separate class from ActionRename, which is registered with the hotspot kinds.
    ActionCatalogue::Register<ActionCharRename>("ActionCharRename");
    ActionCatalogue::Register<ActionCharRender>("ActionCharRender");
    // Player
    ActionCatalogue::Register<ActionPlayerCheck>("ActionPlayerCheck");
    ActionCatalogue::Register<ActionPlayerLock>("ActionPlayerLock");
    // Registered apart from ActionPlayerLock although the names start alike; removing one line
    // leaves the other kind in place.
    ActionCatalogue::Register<ActionPlayerLockPath>("ActionPlayerLockPath");
    ActionCatalogue::Register<ActionPlayerSwitch>("ActionPlayerSwitch");
    ActionCatalogue::Register<ActionPlayerTeleportInactive>("ActionPlayerTeleportInactive");
}

}  // namespace QV
