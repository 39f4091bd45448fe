/*
 * Registers three families of action kinds with ActionCatalogue: inventory, hotspot and input.
 * Each line binds one class to its name, and the whole function runs as the fifth group inside
 * RegisterActionsTypes, after the dialogue and variable kinds and before the menu and camera ones.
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
#include "qv/actions/hotspot/ActionHotspotEnable.h"
#include "qv/actions/hotspot/ActionInteraction.h"
#include "qv/actions/hotspot/ActionInteractionCheck.h"
#include "qv/actions/hotspot/ActionInteractionRun.h"
#include "qv/actions/hotspot/ActionRename.h"
#include "qv/actions/input/ActionInputActive.h"
#include "qv/actions/input/ActionInputCheck.h"
#include "qv/actions/input/ActionInputSimulate.h"
#include "qv/actions/input/ActionQTE.h"
#include "qv/actions/inventory/ActionInvProperty.h"
#include "qv/actions/inventory/ActionInventoryCheck.h"
#include "qv/actions/inventory/ActionInventoryCheckSelected.h"
#include "qv/actions/inventory/ActionInventoryCrafting.h"
#include "qv/actions/inventory/ActionInventoryInteraction.h"
#include "qv/actions/inventory/ActionInventoryPrefab.h"
#include "qv/actions/inventory/ActionInventorySelect.h"
#include "qv/actions/inventory/ActionInventorySet.h"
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

// The function's name leaves out the input kinds, which are registered at its end; add a new one
// there, not in a group of its own. As in the other groups, the guard against a second run lies in
// the caller.
void RegisterInventoryAndHotspotActions() {
    // Inventory
    ActionCatalogue::Register<ActionInvProperty>("ActionInvProperty");
    // From here on the inventory names spell the word in full, unlike ActionInvProperty above. The
    // text has to follow its own class, not the pattern of its neighbours.
    ActionCatalogue::Register<ActionInventoryCheck>("ActionInventoryCheck");
    ActionCatalogue::Register<ActionInventoryCheckSelected>("ActionInventoryCheckSelected");
    ActionCatalogue::Register<ActionInventoryCrafting>("ActionInventoryCrafting");
    // Not the same class as ActionInteraction further down, whose header comes from the hotspot
    // folder; each has its own entry.
    ActionCatalogue::Register<ActionInventoryInteraction>("ActionInventoryInteraction");
    ActionCatalogue::Register<ActionInventoryPrefab>("ActionInventoryPrefab");
    ActionCatalogue::Register<ActionInventorySelect>("ActionInventorySelect");
    ActionCatalogue::Register<ActionInventorySet>("ActionInventorySet");
    // Hotspot
    ActionCatalogue::Register<ActionHotspotEnable>("ActionHotspotEnable");
    ActionCatalogue::Register<ActionInteraction>("ActionInteraction");
    ActionCatalogue::Register<ActionInteractionCheck>("ActionInteractionCheck");
    ActionCatalogue::Register<ActionInteractionRun>("ActionInteractionRun");
    // The name is general, but the header belongs to the hotspot folder. ActionCharRename and
    // ActionDialogOptionRename are classes of their own, registered by other groups.
    ActionCatalogue::Register<ActionRename>("ActionRename");
    // Input
    ActionCatalogue::Register<ActionInputActive>("ActionInputActive");
    ActionCatalogue::Register<ActionInputCheck>("ActionInputCheck");
    ActionCatalogue::Register<ActionInputSimulate>("ActionInputSimulate");
    // Last of the input kinds. Like the lines before it, it compiles only while its header is
    // included above, since the template argument needs the class to be declared.
    ActionCatalogue::Register<ActionQTE>("ActionQTE");
}

}  // namespace QV
