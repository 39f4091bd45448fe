/*
 * Adds the save kinds and then the sound kinds to ActionCatalogue, pairing a class with a string
 * key in each call. Nothing here runs at program start: the kinds are absent from the catalogue
 * until RegisterActionsTypes reaches this part.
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
#include "qv/actions/save/ActionManageProfiles.h"
#include "qv/actions/save/ActionManageSaves.h"
#include "qv/actions/save/ActionOptionSet.h"
#include "qv/actions/save/ActionSaveCheck.h"
#include "qv/actions/save/ActionSaveHandle.h"
#include "qv/actions/sound/ActionAmbience.h"
#include "qv/actions/sound/ActionFootstepSounds.h"
#include "qv/actions/sound/ActionMixerSnapshot.h"
#include "qv/actions/sound/ActionMusic.h"
#include "qv/actions/sound/ActionSound.h"
#include "qv/actions/sound/ActionSoundShot.h"
#include "qv/actions/sound/ActionVolume.h"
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

// The key is a literal separate from the class name, so renaming a class in C++ leaves its key as
// it was. A new save or sound kind needs both its header above and a line here, set at its place
// in the catalogue's order.
void RegisterSaveAndSoundActions() {
    // Save
    ActionCatalogue::Register<ActionManageProfiles>("ActionManageProfiles");
    ActionCatalogue::Register<ActionManageSaves>("ActionManageSaves");
    // Calls run from top to bottom, so moving a line changes the order in which the catalogue
    // receives the kinds.
    ActionCatalogue::Register<ActionOptionSet>("ActionOptionSet");
    ActionCatalogue::Register<ActionSaveCheck>("ActionSaveCheck");
    ActionCatalogue::Register<ActionSaveHandle>("ActionSaveHandle");
    // Sound
    ActionCatalogue::Register<ActionAmbience>("ActionAmbience");
    // Within the sound group the keys are in alphabetical order, as they are in the save group,
    // which shows where a new one goes.
    ActionCatalogue::Register<ActionFootstepSounds>("ActionFootstepSounds");
    ActionCatalogue::Register<ActionMixerSnapshot>("ActionMixerSnapshot");
    ActionCatalogue::Register<ActionMusic>("ActionMusic");
    ActionCatalogue::Register<ActionSound>("ActionSound");
    ActionCatalogue::Register<ActionSoundShot>("ActionSoundShot");
    ActionCatalogue::Register<ActionVolume>("ActionVolume");
}

}  // namespace QV
