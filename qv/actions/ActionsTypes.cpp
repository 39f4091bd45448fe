#include "qv/actions/ActionsTypes.h"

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
#include "qv/actions/camera/ActionCamera.h"
#include "qv/actions/camera/ActionCameraCheck.h"
#include "qv/actions/camera/ActionCameraCrossfade.h"
#include "qv/actions/camera/ActionCameraShake.h"
#include "qv/actions/camera/ActionCameraSplit.h"
#include "qv/actions/camera/ActionCameraTP.h"
#include "qv/actions/camera/ActionFade.h"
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
#include "qv/actions/container/ActionContainerCheck.h"
#include "qv/actions/container/ActionContainerOpen.h"
#include "qv/actions/container/ActionContainerSet.h"
#include "qv/actions/custom/ActionCutsceneSequencer.h"
#include "qv/actions/custom/ActionUnlockAchievement.h"
#include "qv/actions/custom/ActionVisualScript.h"
#include "qv/actions/dialogue/ActionConversation.h"
#include "qv/actions/dialogue/ActionDialogOption.h"
#include "qv/actions/dialogue/ActionDialogOptionRename.h"
#include "qv/actions/dialogue/ActionSpeech.h"
#include "qv/actions/dialogue/ActionSpeechStop.h"
#include "qv/actions/dialogue/ActionSpeechWait.h"
#include "qv/actions/document/ActionDocumentCheck.h"
#include "qv/actions/document/ActionDocumentCollection.h"
#include "qv/actions/document/ActionDocumentOpen.h"
#include "qv/actions/engine/ActionEndGame.h"
#include "qv/actions/engine/ActionMovie.h"
#include "qv/actions/engine/ActionPause.h"
#include "qv/actions/engine/ActionPlatformCheck.h"
#include "qv/actions/engine/ActionSystemLock.h"
#include "qv/actions/engine/ActionTimeline.h"
#include "qv/actions/engine/ActionTimescale.h"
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
#include "qv/actions/menu/ActionMenuCheck.h"
#include "qv/actions/menu/ActionMenuJournal.h"
#include "qv/actions/menu/ActionMenuSelect.h"
#include "qv/actions/menu/ActionMenuSetInputBox.h"
#include "qv/actions/menu/ActionMenuSlotCheck.h"
#include "qv/actions/menu/ActionMenuState.h"
#include "qv/actions/moveable/ActionMoveableCheck.h"
#include "qv/actions/moveable/ActionTrackCheck.h"
#include "qv/actions/moveable/ActionTrackRegion.h"
#include "qv/actions/moveable/ActionTrackSet.h"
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
#include "qv/actions/objective/ActionObjectiveCheck.h"
#include "qv/actions/objective/ActionObjectiveCheckType.h"
#include "qv/actions/objective/ActionObjectiveSet.h"
#include "qv/actions/physics/ActionRaycast.h"
#include "qv/actions/player/ActionPlayerCheck.h"
#include "qv/actions/player/ActionPlayerLock.h"
#include "qv/actions/player/ActionPlayerLockPath.h"
#include "qv/actions/player/ActionPlayerSwitch.h"
#include "qv/actions/player/ActionPlayerTeleportInactive.h"
#include "qv/actions/save/ActionManageProfiles.h"
#include "qv/actions/save/ActionManageSaves.h"
#include "qv/actions/save/ActionOptionSet.h"
#include "qv/actions/save/ActionSaveCheck.h"
#include "qv/actions/save/ActionSaveHandle.h"
#include "qv/actions/scene/ActionNavMesh.h"
#include "qv/actions/scene/ActionScene.h"
#include "qv/actions/scene/ActionSceneAdd.h"
#include "qv/actions/scene/ActionSceneCheck.h"
#include "qv/actions/scene/ActionSceneCheckAttribute.h"
#include "qv/actions/scene/ActionSceneSwitchPrevious.h"
#include "qv/actions/sound/ActionAmbience.h"
#include "qv/actions/sound/ActionFootstepSounds.h"
#include "qv/actions/sound/ActionMixerSnapshot.h"
#include "qv/actions/sound/ActionMusic.h"
#include "qv/actions/sound/ActionSound.h"
#include "qv/actions/sound/ActionSoundShot.h"
#include "qv/actions/sound/ActionVolume.h"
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
#include "qv/control/Hotspot.h"
#include "qv/characters/Marker.h"
#include "qv/characters/NPC.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/Paths.h"
#include "qv/characters/PlayerStart.h"
#include "qv/characters/SortingMap.h"
#include "qv/characters/TintMap.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/SceneItem.h"
#include "qv/sceneobjects/DragTrack.h"
#include "qv/sceneobjects/Moveable_Drag.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Sound.h"
#include "qv/variables/Variables.h"

namespace QV {

void RegisterActionsTypes() {
    static const bool once = [] {
        // ActionList
        ActionCatalogue::Register<ActionCheckActionList>("ActionCheckActionList");
        ActionCatalogue::Register<ActionComment>("ActionComment");
        ActionCatalogue::Register<ActionParallel>("ActionParallel");
        ActionCatalogue::Register<ActionParamCheck>("ActionParamCheck");
        ActionCatalogue::Register<ActionParamSet>("ActionParamSet");
        ActionCatalogue::Register<ActionPauseActionList>("ActionPauseActionList");
        ActionCatalogue::Register<ActionRunActionList>("ActionRunActionList");
        ActionCatalogue::Register<ActionStopActionList>("ActionStopActionList");
        ActionCatalogue::Register<ActionWaitMultiple>("ActionWaitMultiple");
        // Container
        ActionCatalogue::Register<ActionContainerCheck>("ActionContainerCheck");
        ActionCatalogue::Register<ActionContainerOpen>("ActionContainerOpen");
        ActionCatalogue::Register<ActionContainerSet>("ActionContainerSet");
        // Document
        ActionCatalogue::Register<ActionDocumentCheck>("ActionDocumentCheck");
        ActionCatalogue::Register<ActionDocumentCollection>("ActionDocumentCollection");
        ActionCatalogue::Register<ActionDocumentOpen>("ActionDocumentOpen");
        // Moveable
        ActionCatalogue::Register<ActionMoveableCheck>("ActionMoveableCheck");
        ActionCatalogue::Register<ActionTrackCheck>("ActionTrackCheck");
        ActionCatalogue::Register<ActionTrackRegion>("ActionTrackRegion");
        ActionCatalogue::Register<ActionTrackSet>("ActionTrackSet");
        // Objective
        ActionCatalogue::Register<ActionObjectiveCheck>("ActionObjectiveCheck");
        ActionCatalogue::Register<ActionObjectiveCheckType>("ActionObjectiveCheckType");
        ActionCatalogue::Register<ActionObjectiveSet>("ActionObjectiveSet");
        // Object
        ActionCatalogue::Register<ActionAnim>("ActionAnim");
        ActionCatalogue::Register<ActionBlendShape>("ActionBlendShape");
        ActionCatalogue::Register<ActionChangeMaterial>("ActionChangeMaterial");
        ActionCatalogue::Register<ActionEvent>("ActionEvent");
        ActionCatalogue::Register<ActionHighlight>("ActionHighlight");
        ActionCatalogue::Register<ActionInstantiate>("ActionInstantiate");
        ActionCatalogue::Register<ActionObjectCheck>("ActionObjectCheck");
        ActionCatalogue::Register<ActionParent>("ActionParent");
        ActionCatalogue::Register<ActionSendMessage>("ActionSendMessage");
        ActionCatalogue::Register<ActionSpriteFade>("ActionSpriteFade");
        ActionCatalogue::Register<ActionTagCheck>("ActionTagCheck");
        ActionCatalogue::Register<ActionTeleport>("ActionTeleport");
        ActionCatalogue::Register<ActionTintMap>("ActionTintMap");
        ActionCatalogue::Register<ActionTransform>("ActionTransform");
        ActionCatalogue::Register<ActionTransformRecord>("ActionTransformRecord");
        ActionCatalogue::Register<ActionVisible>("ActionVisible");
        ActionCatalogue::Register<ActionVisibleCheck>("ActionVisibleCheck");
        // Physics
        ActionCatalogue::Register<ActionRaycast>("ActionRaycast");
        // Save
        ActionCatalogue::Register<ActionManageProfiles>("ActionManageProfiles");
        ActionCatalogue::Register<ActionManageSaves>("ActionManageSaves");
        ActionCatalogue::Register<ActionOptionSet>("ActionOptionSet");
        ActionCatalogue::Register<ActionSaveCheck>("ActionSaveCheck");
        ActionCatalogue::Register<ActionSaveHandle>("ActionSaveHandle");
        // Sound
        ActionCatalogue::Register<ActionAmbience>("ActionAmbience");
        ActionCatalogue::Register<ActionFootstepSounds>("ActionFootstepSounds");
        ActionCatalogue::Register<ActionMixerSnapshot>("ActionMixerSnapshot");
        ActionCatalogue::Register<ActionMusic>("ActionMusic");
        ActionCatalogue::Register<ActionSound>("ActionSound");
        ActionCatalogue::Register<ActionSoundShot>("ActionSoundShot");
        ActionCatalogue::Register<ActionVolume>("ActionVolume");
        // Dialogue
        ActionCatalogue::Register<ActionConversation>("ActionConversation");
        ActionCatalogue::Register<ActionDialogOption>("ActionDialogOption");
        ActionCatalogue::Register<ActionDialogOptionRename>("ActionDialogOptionRename");
        ActionCatalogue::Register<ActionSpeech>("ActionSpeech");
        ActionCatalogue::Register<ActionSpeechStop>("ActionSpeechStop");
        ActionCatalogue::Register<ActionSpeechWait>("ActionSpeechWait");
        // Variable
        ActionCatalogue::Register<ActionRandomCheck>("ActionRandomCheck");
        ActionCatalogue::Register<ActionTimerSet>("ActionTimerSet");
        ActionCatalogue::Register<ActionVarCheck>("ActionVarCheck");
        ActionCatalogue::Register<ActionVarCopy>("ActionVarCopy");
        ActionCatalogue::Register<ActionVarPopup>("ActionVarPopup");
        ActionCatalogue::Register<ActionVarPreset>("ActionVarPreset");
        ActionCatalogue::Register<ActionVarSequence>("ActionVarSequence");
        ActionCatalogue::Register<ActionVarSet>("ActionVarSet");
        // Inventory
        ActionCatalogue::Register<ActionInvProperty>("ActionInvProperty");
        ActionCatalogue::Register<ActionInventoryCheck>("ActionInventoryCheck");
        ActionCatalogue::Register<ActionInventoryCheckSelected>("ActionInventoryCheckSelected");
        ActionCatalogue::Register<ActionInventoryCrafting>("ActionInventoryCrafting");
        ActionCatalogue::Register<ActionInventoryInteraction>("ActionInventoryInteraction");
        ActionCatalogue::Register<ActionInventoryPrefab>("ActionInventoryPrefab");
        ActionCatalogue::Register<ActionInventorySelect>("ActionInventorySelect");
        ActionCatalogue::Register<ActionInventorySet>("ActionInventorySet");
        // Hotspot
        ActionCatalogue::Register<ActionHotspotEnable>("ActionHotspotEnable");
        ActionCatalogue::Register<ActionInteraction>("ActionInteraction");
        ActionCatalogue::Register<ActionInteractionCheck>("ActionInteractionCheck");
        ActionCatalogue::Register<ActionInteractionRun>("ActionInteractionRun");
        ActionCatalogue::Register<ActionRename>("ActionRename");
        // Input
        ActionCatalogue::Register<ActionInputActive>("ActionInputActive");
        ActionCatalogue::Register<ActionInputCheck>("ActionInputCheck");
        ActionCatalogue::Register<ActionInputSimulate>("ActionInputSimulate");
        ActionCatalogue::Register<ActionQTE>("ActionQTE");
        // Menu
        ActionCatalogue::Register<ActionMenuCheck>("ActionMenuCheck");
        ActionCatalogue::Register<ActionMenuJournal>("ActionMenuJournal");
        ActionCatalogue::Register<ActionMenuSelect>("ActionMenuSelect");
        ActionCatalogue::Register<ActionMenuSetInputBox>("ActionMenuSetInputBox");
        ActionCatalogue::Register<ActionMenuSlotCheck>("ActionMenuSlotCheck");
        ActionCatalogue::Register<ActionMenuState>("ActionMenuState");
        // Camera
        ActionCatalogue::Register<ActionCamera>("ActionCamera");
        ActionCatalogue::Register<ActionCameraCheck>("ActionCameraCheck");
        ActionCatalogue::Register<ActionCameraCrossfade>("ActionCameraCrossfade");
        ActionCatalogue::Register<ActionCameraShake>("ActionCameraShake");
        ActionCatalogue::Register<ActionCameraSplit>("ActionCameraSplit");
        ActionCatalogue::Register<ActionCameraTP>("ActionCameraTP");
        ActionCatalogue::Register<ActionFade>("ActionFade");
        // Character
        ActionCatalogue::Register<ActionCharAnim>("ActionCharAnim");
        ActionCatalogue::Register<ActionCharFace>("ActionCharFace");
        ActionCatalogue::Register<ActionCharFaceDirection>("ActionCharFaceDirection");
        ActionCatalogue::Register<ActionCharFollow>("ActionCharFollow");
        ActionCatalogue::Register<ActionCharHold>("ActionCharHold");
        ActionCatalogue::Register<ActionCharMove>("ActionCharMove");
        ActionCatalogue::Register<ActionCharPathFind>("ActionCharPathFind");
        ActionCatalogue::Register<ActionCharPortrait>("ActionCharPortrait");
        ActionCatalogue::Register<ActionCharRename>("ActionCharRename");
        ActionCatalogue::Register<ActionCharRender>("ActionCharRender");
        // Player
        ActionCatalogue::Register<ActionPlayerCheck>("ActionPlayerCheck");
        ActionCatalogue::Register<ActionPlayerLock>("ActionPlayerLock");
        ActionCatalogue::Register<ActionPlayerLockPath>("ActionPlayerLockPath");
        ActionCatalogue::Register<ActionPlayerSwitch>("ActionPlayerSwitch");
        ActionCatalogue::Register<ActionPlayerTeleportInactive>("ActionPlayerTeleportInactive");
        // Scene
        ActionCatalogue::Register<ActionNavMesh>("ActionNavMesh");
        ActionCatalogue::Register<ActionScene>("ActionScene");
        ActionCatalogue::Register<ActionSceneAdd>("ActionSceneAdd");
        ActionCatalogue::Register<ActionSceneCheck>("ActionSceneCheck");
        ActionCatalogue::Register<ActionSceneCheckAttribute>("ActionSceneCheckAttribute");
        ActionCatalogue::Register<ActionSceneSwitchPrevious>("ActionSceneSwitchPrevious");
        // Engine
        ActionCatalogue::Register<ActionEndGame>("ActionEndGame");
        ActionCatalogue::Register<ActionMovie>("ActionMovie");
        ActionCatalogue::Register<ActionPause>("ActionPause");
        ActionCatalogue::Register<ActionPlatformCheck>("ActionPlatformCheck");
        ActionCatalogue::Register<ActionSystemLock>("ActionSystemLock");
        ActionCatalogue::Register<ActionTimeline>("ActionTimeline");
        ActionCatalogue::Register<ActionTimescale>("ActionTimescale");
        // Outside packages and the game's own
        ActionCatalogue::Register<ActionCutsceneSequencer>("ActionCutsceneSequencer");
        ActionCatalogue::Register<ActionVisualScript>("ActionVisualScript");
        ActionCatalogue::Register<ActionUnlockAchievement>("ActionUnlockAchievement");
        return true;
    }();
    (void)once;
}

}  // namespace QV
