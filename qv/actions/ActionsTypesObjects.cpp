/*
 * Registers the object action kinds and one physics kind with ActionCatalogue, each under the name
 * given beside its class. RegisterActionsTypes calls it second, straight after the list and record
 * kinds. No state is kept here: the function only makes the calls, and whatever they store is held
 * elsewhere.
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
#include "qv/actions/object/ActionAnim.h"
#include "qv/actions/object/ActionBlendShape.h"
#include "qv/actions/object/ActionChangeMaterial.h"
#include "qv/actions/object/ActionEvent.h"
#include "qv/actions/object/ActionHighlight.h"
#include "qv/actions/object/ActionInstantiate.h"
#include "qv/actions/object/ActionObjectCheck.h"
#include "qv/actions/object/ActionParent.h"
#include "qv/actions/object/ActionSendMessage.h"
#include "qv/actions/object/ActionSpriteFade.h"
#include "qv/actions/object/ActionTagCheck.h"
#include "qv/actions/object/ActionTeleport.h"
#include "qv/actions/object/ActionTintMap.h"
#include "qv/actions/object/ActionTransform.h"
#include "qv/actions/object/ActionTransformRecord.h"
#include "qv/actions/object/ActionVisible.h"
#include "qv/actions/object/ActionVisibleCheck.h"
#include "qv/actions/physics/ActionRaycast.h"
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

// A kind whose header is included above but which has no line here is not registered by this
// group, and the build gives no sign of it. Check the includes from the object and physics folders
// against the calls when adding one.
void RegisterObjectActions() {
    // Object
    ActionCatalogue::Register<ActionAnim>("ActionAnim");
    // ActionAnim above is the object kind; ActionCharAnim is another class, registered with the
    // character kinds.
    ActionCatalogue::Register<ActionBlendShape>("ActionBlendShape");
    ActionCatalogue::Register<ActionChangeMaterial>("ActionChangeMaterial");
    ActionCatalogue::Register<ActionEvent>("ActionEvent");
    ActionCatalogue::Register<ActionHighlight>("ActionHighlight");
    ActionCatalogue::Register<ActionInstantiate>("ActionInstantiate");
    // The check kinds are not kept together: ActionTagCheck and ActionVisibleCheck follow further
    // down, because the list is alphabetical.
    ActionCatalogue::Register<ActionObjectCheck>("ActionObjectCheck");
    ActionCatalogue::Register<ActionParent>("ActionParent");
    ActionCatalogue::Register<ActionSendMessage>("ActionSendMessage");
    ActionCatalogue::Register<ActionSpriteFade>("ActionSpriteFade");
    ActionCatalogue::Register<ActionTagCheck>("ActionTagCheck");
    ActionCatalogue::Register<ActionTeleport>("ActionTeleport");
    // This is the action class, not the TintMap from the characters folder, whose header is
    // included above as well.
    ActionCatalogue::Register<ActionTintMap>("ActionTintMap");
    ActionCatalogue::Register<ActionTransform>("ActionTransform");
    // Starts with the full name of ActionTransform but is registered as a kind of its own, just as
    // ActionVisibleCheck is beside ActionVisible.
    ActionCatalogue::Register<ActionTransformRecord>("ActionTransformRecord");
    ActionCatalogue::Register<ActionVisible>("ActionVisible");
    // Ends the object kinds. The call after it registers the single physics kind, whose header
    // comes from a folder of its own.
    ActionCatalogue::Register<ActionVisibleCheck>("ActionVisibleCheck");
    // Physics
    ActionCatalogue::Register<ActionRaycast>("ActionRaycast");
}

}  // namespace QV
