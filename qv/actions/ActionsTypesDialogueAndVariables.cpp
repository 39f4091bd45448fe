/*
 * Registers the dialogue and variable action kinds, giving ActionCatalogue each class as a
 * template argument and its name as text. It is the fourth group that RegisterActionsTypes runs,
 * and its calls follow one another with no condition and no result checked.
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
#include "qv/actions/dialogue/ActionConversation.h"
#include "qv/actions/dialogue/ActionDialogOption.h"
#include "qv/actions/dialogue/ActionDialogOptionRename.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/actions/dialogue/ActionSpeechStop.h"
#include "qv/actions/dialogue/ActionSpeechWait.h"
#include "qv/actions/variable/ActionRandomCheck.h"
#include "qv/actions/variable/ActionTimerSet.h"
#include "qv/actions/variable/ActionVarCheck.h"
#include "qv/actions/variable/ActionVarCopy.h"
#include "qv/actions/variable/ActionVarPopup.h"
#include "qv/actions/variable/ActionVarPreset.h"
#include "qv/actions/variable/ActionVarSequence.h"
#include "qv/actions/variable/ActionVarSet.h"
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

// Both halves keep the alphabetical order of the headers included from the dialogue and variable
// folders, so a kind that lacks its line shows up when the two lists are compared.
void RegisterDialogueAndVariableActions() {
    // Dialogue
    ActionCatalogue::Register<ActionConversation>("ActionConversation");
    ActionCatalogue::Register<ActionDialogOption>("ActionDialogOption");
    // This name begins with the whole of the one before it, as ActionSpeechStop and
    // ActionSpeechWait do with ActionSpeech. A search for the shorter name finds the longer ones
    // too, so replace such names with care.
    ActionCatalogue::Register<ActionDialogOptionRename>("ActionDialogOptionRename");
    ActionCatalogue::Register<ActionSpeech>("ActionSpeech");
    ActionCatalogue::Register<ActionSpeechStop>("ActionSpeechStop");
    ActionCatalogue::Register<ActionSpeechWait>("ActionSpeechWait");
    // Variable
    ActionCatalogue::Register<ActionRandomCheck>("ActionRandomCheck");
    // This kind and ActionRandomCheck have no Var in their names, but their headers come from the
    // same variable folder as the kinds below.
    ActionCatalogue::Register<ActionTimerSet>("ActionTimerSet");
    ActionCatalogue::Register<ActionVarCheck>("ActionVarCheck");
    ActionCatalogue::Register<ActionVarCopy>("ActionVarCopy");
    ActionCatalogue::Register<ActionVarPopup>("ActionVarPopup");
    ActionCatalogue::Register<ActionVarPreset>("ActionVarPreset");
    ActionCatalogue::Register<ActionVarSequence>("ActionVarSequence");
    // Renaming a class means changing the text as well as the template argument. ActionsManager
    // also keeps a class name as text in defaultClassName, which a rename in the code does not
    // update.
    ActionCatalogue::Register<ActionVarSet>("ActionVarSet");
}

}  // namespace QV
