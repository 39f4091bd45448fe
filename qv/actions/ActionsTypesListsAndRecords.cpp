/*
 * Registers the action kinds that come from five folders: actionlist, container, document,
 * moveable and objective. Each call passes ActionCatalogue one class and the name to register it
 * under. RegisterActionsTypes runs this group first, so these kinds are handed over before those
 * of the other seven groups.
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
#include "qv/actions/actionlist/ActionCheckActionList.h"
#include "qv/actions/actionlist/ActionComment.h"
#include "qv/actions/actionlist/ActionParallel.h"
#include "qv/actions/actionlist/ActionParamCheck.h"
#include "qv/actions/actionlist/ActionParamSet.h"
#include "qv/actions/actionlist/ActionPauseActionList.h"
#include "qv/actions/actionlist/ActionRunActionList.h"
#include "qv/actions/actionlist/ActionStopActionList.h"
#include "qv/actions/actionlist/ActionWaitMultiple.h"
#include "qv/actions/container/ActionContainerCheck.h"
#include "qv/actions/container/ActionContainerOpen.h"
#include "qv/actions/container/ActionContainerSet.h"
#include "qv/actions/document/ActionDocumentCheck.h"
#include "qv/actions/document/ActionDocumentCollection.h"
#include "qv/actions/document/ActionDocumentOpen.h"
#include "qv/actions/moveable/ActionMoveableCheck.h"
#include "qv/actions/moveable/ActionTrackCheck.h"
#include "qv/actions/moveable/ActionTrackRegion.h"
#include "qv/actions/moveable/ActionTrackSet.h"
#include "qv/actions/objective/ActionObjectiveCheck.h"
#include "qv/actions/objective/ActionObjectiveCheckType.h"
#include "qv/actions/objective/ActionObjectiveSet.h"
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

// The comments inside mark where one folder's kinds end and the next begin, in the same order as
// the includes. Put a new kind under the heading of its folder, so that the two lists can still be
// checked against each other.
void RegisterListAndRecordActions() {
    // ActionList
    ActionCatalogue::Register<ActionCheckActionList>("ActionCheckActionList");
    ActionCatalogue::Register<ActionComment>("ActionComment");
    ActionCatalogue::Register<ActionParallel>("ActionParallel");
    ActionCatalogue::Register<ActionParamCheck>("ActionParamCheck");
    // The Param in this name and in ActionParamCheck is part of the class name, so the text keeps
    // it in the same short form.
    ActionCatalogue::Register<ActionParamSet>("ActionParamSet");
    ActionCatalogue::Register<ActionPauseActionList>("ActionPauseActionList");
    ActionCatalogue::Register<ActionRunActionList>("ActionRunActionList");
    // Pausing, running and stopping a list are three separate classes, each with its own line;
    // none of them is registered through another.
    ActionCatalogue::Register<ActionStopActionList>("ActionStopActionList");
    ActionCatalogue::Register<ActionWaitMultiple>("ActionWaitMultiple");
    // Container
    ActionCatalogue::Register<ActionContainerCheck>("ActionContainerCheck");
    ActionCatalogue::Register<ActionContainerOpen>("ActionContainerOpen");
    // A line copied from its neighbour must change in two places. Register<ActionContainerSet>
    // with the text ActionContainerOpen would still compile, and would pass the new class under a
    // name already used by the line above.
    ActionCatalogue::Register<ActionContainerSet>("ActionContainerSet");
    // Document
    ActionCatalogue::Register<ActionDocumentCheck>("ActionDocumentCheck");
    ActionCatalogue::Register<ActionDocumentCollection>("ActionDocumentCollection");
    ActionCatalogue::Register<ActionDocumentOpen>("ActionDocumentOpen");
    // Moveable
    ActionCatalogue::Register<ActionMoveableCheck>("ActionMoveableCheck");
    // The track kinds stand with the moveable ones because their headers share the moveable
    // folder; their names do not show it.
    ActionCatalogue::Register<ActionTrackCheck>("ActionTrackCheck");
    ActionCatalogue::Register<ActionTrackRegion>("ActionTrackRegion");
    ActionCatalogue::Register<ActionTrackSet>("ActionTrackSet");
    // Objective
    ActionCatalogue::Register<ActionObjectiveCheck>("ActionObjectiveCheck");
    // The whole of ActionObjectiveCheck is the start of this name, yet the two are different
    // classes. Shortening the text here would repeat the name of the line above.
    ActionCatalogue::Register<ActionObjectiveCheckType>("ActionObjectiveCheckType");
    ActionCatalogue::Register<ActionObjectiveSet>("ActionObjectiveSet");
}

}  // namespace QV
