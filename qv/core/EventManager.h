/*
 * Declares a set of static events and the static dispatchers that raise them, built around one
 * macro table. The table is expanded inside the class: each row becomes an event member, and a row
 * marked plain also gets a small callable object that refers to that event. Rows marked own are
 * served by the functions declared by hand, which choose an event, unpack arguments, guard a
 * subject or return a handler's result. Control runs from the caller into a dispatcher, which
 * checks for handlers before the event passes the arguments on. No event state lives in the
 * component instance.
 */
#pragma once
// The framework's event hub. Subsystems, designer event hooks and game scripts learn here what
// happened (speech started, a hotspot was used, an item was added, a save finished ...).
//
// Every event is a static, process-wide handler list: it belongs to the type, not to the
// component, so it outlives scenes and works whether or not an EventManager exists. Subscribe
// when enabled into a connection member, and disconnect it when disabled; the connection also
// ends the subscription when it is destroyed or replaced, so a handler never outlives its owner:
//
//     connection = EventManager::OnInventoryAdd.Subscribe([](InvItem* item, int amount) { ... });
//     ...
//     connection.Disconnect();
//
// Events are raised only through the Call_... dispatchers, which do nothing (and allocate
// nothing) when nobody listens. The dispatchers are static too:
//
//     EventManager::Call_OnVariableChange(variable);
//
// The component itself sits on each scene's game-engine object and registers the designer
// event hooks of the settings while it is enabled.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/math/MathTypes.h"
#include "qv/core/DebugLogType.h"
#include "qv/core/FileAccessState.h"
#include "qv/core/GameState.h"
#include "qv/core/InventoryEventType.h"

namespace engine {
// The signatures below use these engine types only through pointers, so declaring them is enough.
// Vector2, Vector3 and Quaternion differ: they are passed by value, and calling a dispatcher with
// them needs their full definition, which is why the math header is included.
class AudioClip;
class AudioSource;
class GameObject;
class Object;
class PlayableDirector;
class Texture2D;
class Transform;
}  // namespace engine

namespace QV {

// The enumerations the hooks carry, declared only: their subsystems define them, so the
// hub includes none of those folders.
enum class CameraSplitOrientation;
// A scoped enumeration declared without a base has int as its fixed underlying type, so it is
// already complete and can be passed by value without its enumerators being known. The definition
// has to keep int: giving it another base, such as unsigned char, would conflict with the
// declaration here.
enum class Hand;
enum class HighlightType;
enum class LoadingGame;
enum class QTEType;
enum class QV_ShiftInventory;
enum class SoundType;

// The framework types from here on are used only behind pointers, also inside
// std::vector<Hotspot*>, so this header does not need their definitions and does not pull in a
// rebuild when one of them changes. A new event that takes one of them by value would need the
// full definition before its dispatcher could be called.
class _Camera;
class ActionList;
class ActionListAsset;
class ActiveInput;
class Button;
class Char;
class Container;
class Conversation;
class DetectHotspots;
class DocumentInstance;
class DragBase;
class DragTrack;
// Keep the struct or class keyword the same as at the definition. A mismatch is legal C++, but the
// Microsoft compiler encodes the keyword in mangled names, so functions that take such a pointer
// could fail to link. The same goes for JournalPage.
struct Expression;
class FootstepSounds;
class GVar;
class Hotspot;
// The _Alt forms of the inventory add, remove, select and deselect events pass the collection
// beside the stack. Their older forms pass just an InvItem, plus an amount for add and remove, so
// a listener that must know which collection was affected has to subscribe to the _Alt form.
class InvCollection;
// Its count is what Call_OnChangeInventory reports by default. For a stack of 5, the default
// override of -1 reports 5 and an override of 2 reports 2. An override of 0 stays 0, because only
// a negative value selects the stack's count.
class InvInstance;
class InvItem;
struct JournalPage;
class Menu;
class MenuElement;
class MenuJournal;
class Moveable_PickUp;
class Objective;
class ObjectiveInstance;
class ObjectiveState;
class Paths;
class Player;
class PlayerStart;
class QV_Trigger;
class Recipe;
class SaveFile;
class SceneInfo;
class SceneItem;
class Sound;
class Speech;
class SubScene;
class Timer;
class TrackSnapData;
class Variables;

// Handler signatures. Events with the same parameters share one; a result type makes the
// event a filter (the last handler's result wins).

// Speech
using Delegate_StartSpeech = void(Char* speakingCharacter, const std::string& speechText,
                                  int lineID);
using Delegate_Speech = void(Speech* speech);
using Delegate_StopSpeech = void(Char* speakingCharacter);
using Delegate_SpeechToken = void(Char* speakingCharacter, int lineID, const std::string& tokenKey,
                                  const std::string& tokenValue);
using Delegate_SpeechTokenAlt = void(Speech* speech, const std::string& tokenKey,
                                     const std::string& tokenValue);
using Delegate_OnRequestSpeechTokenReplacement = std::string(Speech* speech,
                                                             const std::string& tokenKey,
                                                             const std::string& tokenValue);
using Delegate_OnRequestTextTokenReplacement = std::string(const std::string& tokenKey,
                                                           const std::string& tokenValue);
using Delegate_OnLoadSpeechAssetBundle = void(int language);
using Delegate_OnSkipSpeech = void(Speech* speech, bool justCompletingScroll);
// Game state
using Delegate_ChangeGameState = void(GameState gameState);
// Conversations
using Delegate_Conversation = void(Conversation* conversation);
using Delegate_ConversationChoice = void(Conversation* conversation, int optionID);
// Hotspots, triggers and teleports
using Delegate_Generic = void();
using Delegate_ChangeHotspot = void(Hotspot* hotspot);
using Delegate_InteractHotspot = void(Hotspot* hotspot, Button* button);
using Delegate_HotspotCollection = std::vector<Hotspot*>(DetectHotspots* hotspotDetector,
                                                         const std::vector<Hotspot*>& hotspots);
using Delegate_OnHotspotSetInteractionState = void(Hotspot* hotspot, Button* button,
                                                   bool newState);
using Delegate_OnRunTrigger = void(QV_Trigger* trigger, engine::GameObject* collidingObject);
using Delegate_OnTeleport = void(engine::GameObject* gameObject);
// Variables and timers
using Delegate_OnVariableChange = void(GVar* variable);
using Delegate_OnVariableUpload = void(GVar* variable, Variables* variables);
using Delegate_Timer = void(Timer* variableTimer);
// Menus and cursor
using Delegate_OnMenuElementClick = void(Menu* _menu, MenuElement* _element, int _slot,
                                         int buttonPressed);
using Delegate_OnMouseOverMenu = void(Menu* _menu, MenuElement* _element, int _slot);
using Delegate_OnMenuElementVisiblity = void(MenuElement* _element);
using Delegate_OnMenuElementShift = void(MenuElement* _element, QV_ShiftInventory shiftType);
using Delegate_OnMenuTurnOn = void(Menu* _menu, bool isInstant);
using Delegate_OnUpdateDragLine = void(engine::Vector2 startScreenPosition,
                                       engine::Vector2 endScreenPosition);
using Delegate_OnEnableInteractionMenus = void(Hotspot* hotspot, InvItem* invItem);
using Delegate_OnModifyJournalPage = void(MenuJournal* journal, JournalPage* page, int index);
using Delegate_OnRequestMenuElementHotspotLabel = std::string(Menu* _menu, MenuElement* _element,
                                                              int _slot, int _language);
using Delegate_OnRequestInventoryCountText = std::string(InvInstance* invInstance,
                                                         bool isSelectedCursor);
using Delegate_OnHideSelectedElement = void(Menu* _menu, MenuElement* _element, int _slot);
using Delegate_OnChangeCursorMode = void(int cursorID);
using Delegate_OnSetHardwareCursor = void(engine::Texture2D* cursorTexture,
                                          engine::Vector2 clickOffset);
using Delegate_OnCursorLock = void(bool isLocked);
// Save, load, import and profiles
using Delegate_SaveID = void(int saveID);
using Delegate_SaveFile = void(SaveFile* saveFile);
using Delegate_OnSwitchProfile = void(int profileID);
// Players and characters
using Delegate_Player = void(Player* player);
using Delegate_OnCharacterTimeline = void(Char* character, engine::PlayableDirector* director,
                                          int trackIndex);
using Delegate_OnCharacterEndPath = void(Char* character, Paths* path);
using Delegate_OnCharacterSetPath = void(Char* character, Paths* path);
using Delegate_OnCharacterReachNode = void(Char* character, Paths* path, int node);
// Handlers may change the destination.
using Delegate_OnCharacterRecalculatePathfind = void(Char* character,
                                                     engine::Vector3& targetPosition);
using Delegate_SetHeadTurnTarget = void(Char* character, engine::Transform* headTurnTarget,
                                        engine::Vector3 targetOffset, bool isInstant);
using Delegate_ClearHeadTurnTarget = void(Char* character, bool isInstant);
using Delegate_OnOccupyPlayerStart = void(Player* player, PlayerStart* playerStart);
using Delegate_OnPointAndClick = void(const std::vector<engine::Vector3>& pointArray, bool run);
using Delegate_OnSetLookDirection = void(Char* character, engine::Vector3 direction,
                                         bool isInstant);
using Delegate_OnCharacterSetExpression = void(Char* character, Expression* expression);
using Delegate_OnCharacterTeleport = void(Char* character, engine::Vector3 position,
                                          engine::Quaternion rotation);
using Delegate_OnCharacterHoldObject = void(Char* character, engine::GameObject* heldObject,
                                            Hand hand);
// Inventory and containers
using Delegate_ChangeInventory = void(InvItem* invItem, int amount);
using Delegate_ChangeInventory_Alt = void(InvCollection* invCollection, InvInstance* invInstance,
                                          int amount);
using Delegate_Inventory = void(InvItem* invItem);
using Delegate_Inventory_Alt = void(InvCollection* invCollection, InvInstance* invInstance);
using Delegate_InteractInventory_Alt = void(InvInstance* invInstance, int iconID);
using Delegate_CombineInventory = void(InvItem* invItem, InvItem* invItem2);
using Delegate_CombineInventory_Alt = void(InvInstance* invInstanceA, InvInstance* invInstanceB);
using Delegate_ContainerItem = void(Container* container, InvInstance* containerItem);
using Delegate_Container = void(Container* container);
using Delegate_Crafting = void(Recipe* recipe, InvInstance* invInstance);
using Delegate_InventoryHighlight = void(InvItem* invItem, HighlightType highlightType);
using Delegate_InventoryHighlight_Alt = void(InvInstance* invInstance, HighlightType highlightType);
using Delegate_OnInventorySpawn = void(InvInstance* invInstance, SceneItem* sceneItem);
// Draggables and pick-ups
using Delegate_OnMoveable = void(DragBase* dragBase);
using Delegate_OnDraggableSnap = void(DragBase* dragBase, DragTrack* track,
                                      TrackSnapData* trackSnapData);
using Delegate_OnPickUpThrow = void(Moveable_PickUp* pickUp);
// Cameras
using Delegate_OnSwitchCamera = void(_Camera* fromCamera, _Camera* toCamera, float transitionTime);
using Delegate_OnShakeCamera = void(float intensity, float duration);
using Delegate_OnCameraSplitScreenStart = void(_Camera* camera,
                                               CameraSplitOrientation splitOrientation,
                                               float splitAmountMain, float splitAmountOther,
                                               bool isTopLeftSplit);
using Delegate_OnCameraSplitScreenStop = void(_Camera* camera);
// Options
using Delegate_OnChangeLanguage = void(int language);
using Delegate_OnChangeVolume = void(SoundType soundType, float volume);
using Delegate_OnChangeSubtitles = void(bool showSubtitles);
// Scenes and the framework
using Delegate_NoParameters = void();
using Delegate_OnCompleteScenePreload = void(const std::string& nextSceneName);
using Delegate_AfterSceneChange = void(LoadingGame loadingGame);
using Delegate_Scene = void(SubScene* subScene);
using Delegate_OnDelayChangeScene = void(SceneInfo* sceneInfo,
                                         const std::function<void()>& callback);
using Delegate_OnDebugLog = std::string(const std::string& message, DebugLogType debugLogType,
                                        const engine::Object* context, bool isDisplayed);
// Documents and objectives
using Delegate_HandleDocument = void(DocumentInstance* documentInstance);
using Delegate_HandleObjective = void(Objective* objective, ObjectiveState* state);
// Music, ambience and sounds
using Delegate_OnPlaySoundtrack = void(int trackID, bool loop, float fadeTime, int startingSample);
using Delegate_OnStopSoundtrack = void(float fadeTime);
using Delegate_PlayFootstepSound = void(Char* character, FootstepSounds* footstepSounds,
                                        bool isWalkingSound, engine::AudioSource* audioSource,
                                        engine::AudioClip* audioClip);
using Delegate_OnHandleSound = void(Sound* sound, engine::AudioSource* audioSource,
                                    engine::AudioClip* audioClip, float fadeTime);
// Action lists, quick-time events and active inputs
using Delegate_OnBeginActionList = void(ActionList* actionList, ActionListAsset* actionListAsset,
                                        int startingIndex, bool isSkipping);
using Delegate_OnEndActionList = void(ActionList* actionList, ActionListAsset* actionListAsset,
                                      bool isSkipping);
using Delegate_OnPauseActionList = void(ActionList* actionList);
using Delegate_OnQTEBegin = void(QTEType qteType, const std::string& inputName, float duration);
using Delegate_OnQTEWinLose = void(QTEType qteType);
using Delegate_ActiveInput = void(ActiveInput* activeInput);

// Every event, once: X(name, signature, dispatcher). "plain" events get a dispatcher
// Call_<name> that passes its arguments straight on; "own" events are raised by the
// dispatchers written out below the table (old and new forms, pairs, guards, filters).
#define QV_EVENTMANAGER_EVENTS(X)                                                   \
    /* Speech */                                                                    \
    X(OnStartSpeech, Delegate_StartSpeech, own)                                     \
    X(OnStartSpeech_Alt, Delegate_Speech, own)                                      \
    X(OnStopSpeech, Delegate_StopSpeech, own)                                       \
    X(OnStopSpeech_Alt, Delegate_Speech, own)                                       \
    X(OnStartSpeechScroll, Delegate_StartSpeech, own)                               \
    X(OnStartSpeechScroll_Alt, Delegate_Speech, own)                                \
    X(OnEndSpeechScroll, Delegate_StartSpeech, own)                                 \
    X(OnEndSpeechScroll_Alt, Delegate_Speech, own)                                  \
    X(OnCompleteSpeechScroll, Delegate_StartSpeech, own)                            \
    X(OnCompleteSpeechScroll_Alt, Delegate_Speech, own)                             \
    X(OnSpeechToken, Delegate_SpeechToken, own)                                     \
    X(OnSpeechToken_Alt, Delegate_SpeechTokenAlt, own)                              \
    X(OnRequestSpeechTokenReplacement, Delegate_OnRequestSpeechTokenReplacement, own) \
    X(OnRequestTextTokenReplacement, Delegate_OnRequestTextTokenReplacement, own)   \
    X(OnLoadSpeechAssetBundle, Delegate_OnLoadSpeechAssetBundle, plain)             \
    X(OnSkipSpeech, Delegate_OnSkipSpeech, plain)                                   \
    /* Game state */                                                                \
    X(OnEnterGameState, Delegate_ChangeGameState, own)                              \
    X(OnExitGameState, Delegate_ChangeGameState, own)                               \
    /* Conversations */                                                             \
    X(OnStartConversation, Delegate_Conversation, own)                              \
    X(OnClickConversation, Delegate_ConversationChoice, plain)                      \
    X(OnEndConversation, Delegate_Conversation, own)                                \
    /* Hotspots */                                                                  \
    X(OnHotspotSelect, Delegate_ChangeHotspot, own)                                 \
    X(OnHotspotDeselect, Delegate_ChangeHotspot, own)                               \
    X(OnHotspotInteract, Delegate_InteractHotspot, own)                             \
    X(OnDoubleClickHotspot, Delegate_InteractHotspot, own)                          \
    X(OnHotspotTurnOn, Delegate_ChangeHotspot, own)                                 \
    X(OnHotspotTurnOff, Delegate_ChangeHotspot, own)                                \
    X(OnHotspotStopMovingTo, Delegate_ChangeHotspot, own)                           \
    X(OnHotspotReach, Delegate_InteractHotspot, own)                                \
    X(OnModifyHotspotDetectorCollection, Delegate_HotspotCollection, own)           \
    X(OnRegisterHotspot, Delegate_ChangeHotspot, own)                               \
    X(OnUnregisterHotspot, Delegate_ChangeHotspot, own)                             \
    X(OnHotspotSetInteractionState, Delegate_OnHotspotSetInteractionState, own)     \
    X(OnHotspotsFlash, Delegate_Generic, plain)                                     \
    /* Triggers and teleports */                                                    \
    X(OnRunTrigger, Delegate_OnRunTrigger, own)                                     \
    X(OnTeleport, Delegate_OnTeleport, own)                                         \
    /* Variables */                                                                 \
    X(OnVariableChange, Delegate_OnVariableChange, plain)                           \
    X(OnUploadVariable, Delegate_OnVariableUpload, plain)                           \
    X(OnDownloadVariable, Delegate_OnVariableUpload, plain)                         \
    /* Timers */                                                                    \
    X(OnTimerStart, Delegate_Timer, plain)                                          \
    X(OnTimerUpdate, Delegate_Timer, plain)                                         \
    X(OnTimerComplete, Delegate_Timer, plain)                                       \
    /* Menus */                                                                     \
    X(OnMenuElementClick, Delegate_OnMenuElementClick, plain)                       \
    X(OnMouseOverMenu, Delegate_OnMouseOverMenu, own)                               \
    X(OnMenuElementShow, Delegate_OnMenuElementVisiblity, own)                      \
    X(OnMenuElementHide, Delegate_OnMenuElementVisiblity, own)                      \
    X(OnMenuElementShift, Delegate_OnMenuElementShift, plain)                       \
    X(OnGenerateMenus, Delegate_Generic, plain)                                     \
    X(OnMenuTurnOn, Delegate_OnMenuTurnOn, plain)                                   \
    X(OnMenuTurnOff, Delegate_OnMenuTurnOn, plain)                                  \
    X(OnUpdateDragLine, Delegate_OnUpdateDragLine, plain)                           \
    X(OnEnableInteractionMenus, Delegate_OnEnableInteractionMenus, own)             \
    X(OnJournalPageAdd, Delegate_OnModifyJournalPage, own)                          \
    X(OnJournalPageRemove, Delegate_OnModifyJournalPage, own)                       \
    X(OnRequestMenuElementHotspotLabel, Delegate_OnRequestMenuElementHotspotLabel, own) \
    X(OnRequestInventoryCountText, Delegate_OnRequestInventoryCountText, own)       \
    X(OnHideSelectedElement, Delegate_OnHideSelectedElement, plain)                 \
    /* Cursor */                                                                    \
    X(OnChangeCursorMode, Delegate_OnChangeCursorMode, plain)                       \
    X(OnSetHardwareCursor, Delegate_OnSetHardwareCursor, plain)                     \
    X(OnCursorLock, Delegate_OnCursorLock, plain)                                   \
    /* Save, load, import and profiles */                                           \
    X(OnBeforeSaving, Delegate_SaveID, own)                                         \
    X(OnFinishSaving, Delegate_SaveFile, own)                                       \
    X(OnFailSaving, Delegate_SaveID, own)                                           \
    X(OnBeforeLoading, Delegate_SaveFile, own)                                      \
    X(OnFinishLoading, Delegate_SaveID, own)                                        \
    X(OnFailLoading, Delegate_SaveID, own)                                          \
    X(OnBeforeImporting, Delegate_Generic, own)                                     \
    X(OnFinishImporting, Delegate_Generic, own)                                     \
    X(OnFailImporting, Delegate_Generic, own)                                       \
    X(OnSwitchProfile, Delegate_OnSwitchProfile, plain)                             \
    X(OnRestartGame, Delegate_Generic, plain)                                       \
    X(OnPrepareSaveThread, Delegate_SaveFile, plain)                                \
    /* Players and characters */                                                    \
    X(OnSetPlayer, Delegate_Player, own)                                            \
    X(OnPlayerSpawn, Delegate_Player, own)                                          \
    X(OnPlayerRemove, Delegate_Player, own)                                         \
    X(OnPlayerJump, Delegate_Player, plain)                                         \
    X(OnCharacterEnterTimeline, Delegate_OnCharacterTimeline, own)                  \
    X(OnCharacterExitTimeline, Delegate_OnCharacterTimeline, own)                   \
    X(OnCharacterEndPath, Delegate_OnCharacterEndPath, plain)                       \
    X(OnCharacterSetPath, Delegate_OnCharacterSetPath, plain)                       \
    X(OnCharacterReachNode, Delegate_OnCharacterReachNode, plain)                   \
    X(OnCharacterRecalculatePathfind, Delegate_OnCharacterRecalculatePathfind, plain) \
    X(OnSetHeadTurnTarget, Delegate_SetHeadTurnTarget, plain)                       \
    X(OnClearHeadTurnTarget, Delegate_ClearHeadTurnTarget, plain)                   \
    X(OnOccupyPlayerStart, Delegate_OnOccupyPlayerStart, own)                       \
    X(OnPointAndClick, Delegate_OnPointAndClick, plain)                             \
    X(OnSetLookDirection, Delegate_OnSetLookDirection, plain)                       \
    X(OnCharacterSetExpression, Delegate_OnCharacterSetExpression, plain)           \
    X(OnCharacterTeleport, Delegate_OnCharacterTeleport, plain)                     \
    X(OnCharacterHoldObject, Delegate_OnCharacterHoldObject, plain)                 \
    X(OnCharacterDropObject, Delegate_OnCharacterHoldObject, plain)                 \
    /* Inventory and containers */                                                  \
    X(OnInventoryAdd, Delegate_ChangeInventory, own)                                \
    X(OnInventoryAdd_Alt, Delegate_ChangeInventory_Alt, own)                        \
    X(OnInventoryRemove, Delegate_ChangeInventory, own)                             \
    X(OnInventoryRemove_Alt, Delegate_ChangeInventory_Alt, own)                     \
    X(OnInventorySelect, Delegate_Inventory, own)                                   \
    X(OnInventorySelect_Alt, Delegate_Inventory_Alt, own)                           \
    X(OnInventoryDeselect, Delegate_Inventory, own)                                 \
    X(OnInventoryDeselect_Alt, Delegate_Inventory_Alt, own)                         \
    X(OnInventoryHover, Delegate_Inventory_Alt, plain)                              \
    X(OnInventoryInteract, Delegate_ChangeInventory, own)                           \
    X(OnInventoryInteract_Alt, Delegate_InteractInventory_Alt, own)                 \
    X(OnInventoryCombine, Delegate_CombineInventory, own)                           \
    X(OnInventoryCombine_Alt, Delegate_CombineInventory_Alt, own)                   \
    X(OnContainerAdd, Delegate_ContainerItem, own)                                  \
    X(OnContainerRemove, Delegate_ContainerItem, own)                               \
    X(OnContainerRemoveFail, Delegate_ContainerItem, own)                           \
    X(OnContainerOpen, Delegate_Container, own)                                     \
    X(OnContainerClose, Delegate_Container, own)                                    \
    X(OnCraftingSucceed, Delegate_Crafting, plain)                                  \
    X(OnInventoryHighlight, Delegate_InventoryHighlight, own)                       \
    X(OnInventoryHighlight_Alt, Delegate_InventoryHighlight_Alt, own)               \
    X(OnInventorySpawn, Delegate_OnInventorySpawn, plain)                           \
    /* Draggables and pick-ups */                                                   \
    X(OnGrabMoveable, Delegate_OnMoveable, plain)                                   \
    X(OnDropMoveable, Delegate_OnMoveable, plain)                                   \
    X(OnDraggableSnap, Delegate_OnDraggableSnap, plain)                             \
    X(OnPickUpThrow, Delegate_OnPickUpThrow, plain)                                 \
    /* Cameras */                                                                   \
    X(OnSwitchCamera, Delegate_OnSwitchCamera, own)                                 \
    X(OnShakeCamera, Delegate_OnShakeCamera, plain)                                 \
    X(OnUpdatePlayableScreenArea, Delegate_Generic, plain)                          \
    X(OnCameraSplitScreenStart, Delegate_OnCameraSplitScreenStart, own)             \
    X(OnCameraSplitScreenStop, Delegate_OnCameraSplitScreenStop, own)               \
    /* Options */                                                                   \
    X(OnChangeLanguage, Delegate_OnChangeLanguage, plain)                           \
    X(OnChangeVoiceLanguage, Delegate_OnChangeLanguage, plain)                      \
    X(OnChangeVolume, Delegate_OnChangeVolume, plain)                               \
    X(OnChangeSubtitles, Delegate_OnChangeSubtitles, plain)                         \
    /* Scenes */                                                                    \
    X(OnBeginGame, Delegate_Generic, plain)                                         \
    X(OnBeforeChangeScene, Delegate_OnCompleteScenePreload, plain)                  \
    X(OnAfterChangeScene, Delegate_AfterSceneChange, plain)                         \
    X(OnStartScene, Delegate_NoParameters, plain)                                   \
    X(OnCompleteScenePreload, Delegate_OnCompleteScenePreload, plain)               \
    X(OnAwaitSceneActivation, Delegate_OnCompleteScenePreload, plain)               \
    X(OnAddSubScene, Delegate_Scene, plain)                                         \
    X(OnDelayChangeScene, Delegate_OnDelayChangeScene, own)                         \
    /* Framework */                                                                 \
    X(OnManuallyTurnQVOn, Delegate_NoParameters, own)                               \
    X(OnManuallyTurnQVOff, Delegate_NoParameters, own)                              \
    X(OnInitialiseScene, Delegate_NoParameters, plain)                              \
    X(OnDebugLog, Delegate_OnDebugLog, own)                                         \
    /* Documents */                                                                 \
    X(OnDocumentOpen, Delegate_HandleDocument, own)                                 \
    X(OnDocumentClose, Delegate_HandleDocument, own)                                \
    X(OnDocumentAdd, Delegate_HandleDocument, own)                                  \
    X(OnDocumentRemove, Delegate_HandleDocument, own)                               \
    /* Objectives */                                                                \
    X(OnObjectiveUpdate, Delegate_HandleObjective, own)                             \
    X(OnObjectiveSelect, Delegate_HandleObjective, own)                             \
    /* Music, ambience and sounds */                                                \
    X(OnPlayMusic, Delegate_OnPlaySoundtrack, own)                                  \
    X(OnPlayAmbience, Delegate_OnPlaySoundtrack, own)                               \
    X(OnStopMusic, Delegate_OnStopSoundtrack, own)                                  \
    X(OnStopAmbience, Delegate_OnStopSoundtrack, own)                               \
    X(OnPlayFootstepSound, Delegate_PlayFootstepSound, plain)                       \
    X(OnPlaySound, Delegate_OnHandleSound, plain)                                   \
    X(OnStopSound, Delegate_OnHandleSound, plain)                                   \
    /* Action lists */                                                              \
    X(OnBeginActionList, Delegate_OnBeginActionList, plain)                         \
    X(OnEndActionList, Delegate_OnEndActionList, plain)                             \
    X(OnPauseActionList, Delegate_OnPauseActionList, plain)                         \
    X(OnResumeActionList, Delegate_OnPauseActionList, plain)                        \
    X(OnSkipCutscene, Delegate_Generic, plain)                                      \
    /* Quick-time events */                                                         \
    X(OnQTEBegin, Delegate_OnQTEBegin, plain)                                       \
    X(OnQTEWin, Delegate_OnQTEWinLose, own)                                         \
    X(OnQTELose, Delegate_OnQTEWinLose, own)                                        \
    /* Active inputs */                                                             \
    X(OnActiveInputFire, Delegate_ActiveInput, plain)

namespace detail {

// A dispatcher that passes its arguments straight on to one event: called like a static
// function (EventManager::Call_OnSkipSpeech(speech, false)), with the event's own parameter
// types, so the signature is written only in the table.
template <class E>
struct EventDispatcher;

// Matches only events whose signature returns void. The primary template has no body, so marking a
// filter such as OnDebugLog as plain gives its dispatcher an incomplete type and stops the build;
// filters need a handwritten function that returns the result. Args keeps references as the
// signature declares them: OnCharacterRecalculatePathfind takes engine::Vector3&, so a handler
// that assigns to targetPosition changes the caller's own variable.
template <class... Args>
struct EventDispatcher<engine::Event<void(Args...)>> {
    // Held by reference, so the dispatcher raises the one static event and sees handlers that
    // subscribe later; a copy would have its own separate list. A reference to an object with
    // static storage is a valid constant initialiser, which lets the dispatchers be constexpr. The
    // call operator can be const because the dispatcher's constness does not extend to the event
    // behind the reference.
    engine::Event<void(Args...)>& event;
    void operator()(Args... args) const {
        if (event.HasHandlers()) event.Raise(args...);
    }
};

}  // namespace detail

// All events and dispatchers are static members, so raising or subscribing needs no instance, and
// two instances would share the same handler lists. To add an event, write its signature alias,
// add a table row, and for an own row also declare a Call_ function in the class. The table and
// the handwritten declarations have to be kept in step by hand.
class EventManager : public engine::Behaviour {
public:
// Expands to nothing, so an own row yields just the event. Its dispatcher must be declared by hand
// further down; forgetting it still compiles, but leaves the event without a Call_ function. The
// reverse mistake is caught: a handwritten Call_ function with the same name as the one generated
// for a plain row is a conflicting member and does not compile.
#define QV_EVENTMANAGER_DISPATCHER_own(name)
// For the row OnSkipSpeech this makes Call_OnSkipSpeech, of type
// EventDispatcher<engine::Event<void(Speech*, bool)>>; decltype reads that type from the event, so
// the row's signature need not be passed in. The result is an object with a call operator, not a
// function, so it cannot be overloaded or given default arguments. Being static constexpr it is
// implicitly inline since C++17 and needs no definition outside the class.
#define QV_EVENTMANAGER_DISPATCHER_plain(name) \
    static constexpr detail::EventDispatcher<decltype(name)> Call_##name{name};
// The event has to come first, because the decltype and the initialiser of its dispatcher name it,
// and a static member's initialiser sees only members declared before it. The third column is
// pasted onto the prefix to select one of the two macros above. Any word other than own or plain
// forms a name that no macro defines, so a typing error in the table fails to compile.
#define QV_EVENTMANAGER_DECLARE(name, signature, dispatcher) \
    static engine::Event<signature> name;                    \
    QV_EVENTMANAGER_DISPATCHER_##dispatcher(name)

    // Must stand between the helper macros and their #undef lines, since a macro is expanded where
    // it is used. The events are only declared here: a static member of class type that is not
    // inline needs exactly one definition outside the class, and the table macro stays defined so
    // it can be expanded again for that. OnMouseOverMenu is marked own so that no
    // Call_OnMouseOverMenu appears beside the differently named dispatcher that follows.
    QV_EVENTMANAGER_EVENTS(QV_EVENTMANAGER_DECLARE)

#undef QV_EVENTMANAGER_DECLARE
#undef QV_EVENTMANAGER_DISPATCHER_plain
#undef QV_EVENTMANAGER_DISPATCHER_own

    // The one plain dispatcher not named after its event.
    static constexpr detail::EventDispatcher<decltype(OnMouseOverMenu)>
        Call_OnMouseOverMenuElement{OnMouseOverMenu};

    // Old form, then the newer form (each only when it has handlers).
    static void Call_OnStartSpeech(Speech* speech, Char* speakingCharacter,
                                   const std::string& speechText, int lineID);
    // The character, text and line ID are for OnStartSpeechScroll, the Speech pointer for
    // OnStartSpeechScroll_Alt. A listener subscribed to both forms runs twice for one call, so
    // choose one. A listener that needs the Speech object has to take the _Alt form, because the
    // older signature has no room for it.
    static void Call_OnStartSpeechScroll(Speech* speech, Char* speakingCharacter,
                                         const std::string& speechText, int lineID);
    // Raises the OnEndSpeechScroll pair, which is separate from the OnCompleteSpeechScroll pair
    // although the signatures are equal. One handler function can serve both, but nothing in its
    // arguments tells it which event was raised; use two subscriptions with different handlers
    // where that matters.
    static void Call_OnEndSpeechScroll(Speech* speech, Char* speakingCharacter,
                                       const std::string& speechText, int lineID);
    // Listeners to OnEndSpeechScroll are not reached through this pair, so code that must react to
    // both outcomes subscribes to both events.
    static void Call_OnCompleteSpeechScroll(Speech* speech, Char* speakingCharacter,
                                            const std::string& speechText, int lineID);
    // Unlike the start and scroll forms, this one takes no text or line ID, and OnStopSpeech
    // handlers get just the character. To match a stop with its start, a listener can use the _Alt
    // events, which pass a Speech pointer both times, or remember the line per character.
    static void Call_OnStopSpeech(Speech* speech, Char* speakingCharacter);
    // The old form gets the speech's speaker and the line ID of its log entry.
    static void Call_OnSpeechToken(Speech* speech, const std::string& tokenKey,
                                   const std::string& tokenValue);
    // These three raise nothing unless the instances are valid.
    static void Call_OnUseInventory(InvInstance* invInstance, int iconID);
    // Both instances have to be valid; one valid instance is not enough. OnInventoryCombine
    // carries two InvItem pointers and OnInventoryCombine_Alt the two stacks, so two stacks of the
    // same item can be told apart only through the _Alt form.
    static void Call_OnCombineInventory(InvInstance* invInstanceA, InvInstance* invInstanceB);
    // Handlers of OnInventoryHighlight receive an InvItem and those of OnInventoryHighlight_Alt
    // the stack itself. Both get the same highlightType, so the choice of form affects how
    // precisely the highlighted object is identified, not what is known about the highlight.
    static void Call_OnInventoryHighlight(InvInstance* invInstance, HighlightType highlightType);

    // One of a pair, chosen by a flag or state. The hotspot, character and container forms
    // raise nothing without their subject; the register form raises regardless.
    static void Call_OnChangeGameState(GameState oldGameState, GameState newGameState);
    // With wasSelected true the hotspot goes to OnHotspotSelect, with false to OnHotspotDeselect;
    // one call never reports both. Moving the selection from hotspot A to hotspot B therefore
    // takes two calls, one with A and false and one with B and true.
    static void Call_OnChangeHotspot(Hotspot* hotspot, bool wasSelected);
    // Picks OnHotspotTurnOn or OnHotspotTurnOff. The handler signature has no flag, so a function
    // that serves both events cannot tell from its arguments which way the hotspot was switched.
    static void Call_OnTurnHotspot(Hotspot* hotspot, bool isOn);
    // Chooses between OnRegisterHotspot and OnUnregisterHotspot. Because this form raises even for
    // a null hotspot, handlers of these two events have to test the pointer before using it,
    // unlike handlers of the select and turn-on pairs.
    static void Call_OnRegisterHotspot(Hotspot* hotspot, bool wasRegistered);
    // There is no flag to choose between OnMenuElementShow and OnMenuElementHide, so the choice
    // rests on the state of the element itself. Update the element's visibility before calling
    // this, or the event would describe the old state.
    static void Call_OnMenuElementChangeVisibility(MenuElement* element);
    // wasAdded selects OnJournalPageAdd or OnJournalPageRemove, and both carry the same journal,
    // page and index. The guard described for this group covers hotspots, characters and
    // containers, so a caller should not count on a null journal or page being filtered out here.
    static void Call_OnModifyJournalPage(MenuJournal* journal, JournalPage* page, int index,
                                         bool wasAdded);
    // isEntering selects OnCharacterEnterTimeline or OnCharacterExitTimeline. Both carry the
    // director and track index, so a listener that keeps state per track can find the same entry
    // again on exit.
    static void Call_OnCharacterTimeline(Char* character, engine::PlayableDirector* director,
                                         int trackIndex, bool isEntering);
    // wasOpened true leads to OnContainerOpen, false to OnContainerClose. Neither event carries an
    // item; changes to the contents are reported by the add and remove events, which pass an
    // InvInstance as well.
    static void Call_OnContainerOpenClose(Container* container, bool wasOpened);
    // Raises OnManuallyTurnQVOn or OnManuallyTurnQVOff. Neither has parameters, so the event a
    // handler subscribed to is the whole message.
    static void Call_OnManuallySwitchQV(bool turnOn);
    // Opening and closing are reported apart from adding and removing: this raises OnDocumentOpen
    // or OnDocumentClose, and the next dispatcher the other two. All four share one signature, so
    // swapping the two dispatchers by mistake would compile and inform the wrong listeners.
    static void Call_OnHandleDocument(DocumentInstance* documentInstance, bool isOpening);
    // isAdded true raises OnDocumentAdd, false OnDocumentRemove. A listener that wants to know
    // when the document is shown has to use the open event instead.
    static void Call_OnAddRemoveDocument(DocumentInstance* documentInstance, bool isAdded);
    // A fade time of 0 or below reaches the handlers as 0.
    static void Call_OnPlaySoundtrack(int trackID, bool isMusic, bool loop, float fadeTime,
                                      int startingSample);
    // isMusic true reaches OnStopMusic, false OnStopAmbience. The handlers receive just the fade
    // time, without a track ID, so a listener that needs to know which track is ending must
    // remember it from the matching play event.
    static void Call_OnStopSoundtrack(bool isMusic, float fadeTime);
    // wasWon selects OnQTEWin or OnQTELose, and both pass only the type. The input name and
    // duration are given once, by OnQTEBegin, so a listener that needs them at the end has to
    // store them then.
    static void Call_OnQTEEnd(QTEType qteType, bool wasWon);

    // The outcome of a file operation; a stage outside Before, After and Fail raises nothing.
    static void Call_OnSave(FileAccessState fileAccessState, int saveID, SaveFile* saveFile);
    // Loading and saving pass opposite data at each stage. OnBeforeLoading gives a SaveFile and
    // OnFinishLoading an ID, while OnBeforeSaving gives an ID and OnFinishSaving a SaveFile; both
    // failures give the ID. That is why these dispatchers take both arguments though each event
    // uses one: loading with ID 3 shows its handlers the SaveFile before and the number 3
    // afterwards.
    static void Call_OnLoad(FileAccessState fileAccessState, int saveID, SaveFile* saveFile);
    // The three import events have no parameters, so no save ID or file is taken here. A handler
    // knows the stage from the event it subscribed to and learns nothing else about the import.
    static void Call_OnImport(FileAccessState fileAccessState);

    // Guarded by their subject: nothing is raised without it.
    static void Call_OnStartConversation(Conversation* conversation);
    // A null conversation raises nothing here or at the start, so handlers of those two events do
    // not meet a null pointer. OnClickConversation is a plain event without this test: its
    // handlers get whatever pointer the caller passed.
    static void Call_OnEndConversation(Conversation* conversation);
    // The arguments equal the event's own signature, so a plain row would compile as well. It
    // would lose the guard, though, because the generated dispatcher tests only for handlers and
    // would hand a null hotspot to them. The same reason keeps the other events of this group
    // marked own.
    static void Call_OnInteractHotspot(Hotspot* hotspot, Button* button);
    // OnDoubleClickHotspot is a separate event with the signature of OnHotspotInteract. A listener
    // to one is not told of the other by this call, so code that treats both alike needs two
    // subscriptions.
    static void Call_OnDoubleClickHotspot(Hotspot* hotspot, Button* button);
    // Carries no button, unlike OnHotspotReach. A listener that follows an approach to a hotspot
    // therefore has to match the two events by hotspot alone.
    static void Call_OnHotspotStopMovingTo(Hotspot* hotspot);
    static void Call_OnHotspotReach(Hotspot* hotspot, Button* button);
    // newState is passed on to the handlers rather than used to choose an event, so one
    // subscription to OnHotspotSetInteractionState covers both directions. Handlers must read the
    // flag, in contrast to the paired hotspot events above.
    static void Call_OnHotspotSetInteractionState(Hotspot* hotspot, Button* button, bool newState);
    static void Call_OnRunTrigger(QV_Trigger* trigger, engine::GameObject* collidingObject);
    static void Call_OnTeleport(engine::GameObject* gameObject);
    // Since a null player raises nothing, OnSetPlayer cannot be used to learn that there is no
    // longer a player. Listeners that cache the pointer need another signal to drop it, such as
    // OnPlayerRemove.
    static void Call_OnSetPlayer(Player* player);
    static void Call_OnPlayerSpawn(Player* player);
    // Spawn, removal and selection are three events with one signature. OnPlayerJump shares that
    // signature but is plain, so its handlers lack the null guard that these three have.
    static void Call_OnPlayerRemove(Player* player);
    static void Call_OnOccupyPlayerStart(Player* player, PlayerStart* playerStart);
    // The names differ here: listeners subscribe to OnContainerRemoveFail, which has the same
    // parameters as the container add and remove events. A handler shared with those cannot tell a
    // failed removal from a real one by its arguments.
    static void Call_OnUseContainerFail(Container* container, InvInstance* invInstance);
    // One event carries both the old and the new camera, so there is no separate notice for the
    // camera being left. A listener bound to one camera compares it with both pointers to see
    // whether it was left or entered.
    static void Call_OnSwitchCamera(_Camera* fromCamera, _Camera* toCamera, float transitionTime);
    static void Call_OnCameraSplitScreenStart(_Camera* camera,
                                              CameraSplitOrientation splitOrientation,
                                              float splitAmountMain, float splitAmountOther,
                                              bool isTopLeftSplit);
    // The stop event names just the camera. A listener that has to undo what it did for the
    // orientation, the two split amounts or the side must keep those values from
    // OnCameraSplitScreenStart, stored by camera.
    static void Call_OnCameraSplitScreenStop(_Camera* splitCamera);

    // Arguments transformed on the way.
    static void Call_OnEnableInteractionMenus(Hotspot* hotspot, InvInstance* invInstance);
    // Callers hold an ObjectiveInstance, but the event carries an Objective and an ObjectiveState,
    // so the instance is taken apart before the event is raised. Handlers do not see the instance;
    // one that needs it has to find it from the objective.
    static void Call_OnObjectiveUpdate(ObjectiveInstance* objectiveInstance);
    // Uses the same handler signature as the update event, so a handler can serve both. Selecting
    // an objective and changing its state remain separate notices.
    static void Call_OnObjectiveSelect(ObjectiveInstance* objectiveInstance);
    // Routes one change of a carried stack to the player-inventory, container and _Alt
    // events. A negative amountOverride passes the stack's count.
    static void Call_OnChangeInventory(InvCollection* invCollection, InvInstance* invInstance,
                                       InventoryEventType inventoryEventType,
                                       int amountOverride = -1);

    // Filters: the last handler's result, or the default without handlers (empty text; the
    // given list; the message unchanged).
    static std::string Call_OnRequestSpeechTokenReplacement(Speech* speech,
                                                            const std::string& tokenKey,
                                                            const std::string& tokenValue);
    // For text without a Speech; tokens in speech have their own filter above, and subscribing to
    // one does not cover the other. An empty result is ambiguous: it is what comes back without
    // handlers, but a handler may also return it.
    static std::string Call_OnRequestTextTokenReplacement(const std::string& tokenKey,
                                                          const std::string& tokenValue);
    // The last handler wins even when it has nothing to say. If the first returns "Open" and the
    // second returns an empty string for an element it does not know, the caller gets the empty
    // string and "Open" is lost. Take care when several listeners subscribe to one of these
    // filters.
    static std::string Call_OnRequestMenuElementHotspotLabel(Menu* _menu, MenuElement* _element,
                                                             int _slot, int language);
    // isSelectedCursor is passed so that handlers can give a stack carried by the cursor a
    // different text from the same stack elsewhere. As without handlers the result is empty, the
    // caller has to supply its normal count text itself.
    static std::string Call_OnRequestInventoryCountText(InvInstance* invInstance,
                                                        bool isSelectedCursor);
    // Takes the list by value so that, without handlers, it comes back without a copy.
    static std::vector<Hotspot*> Call_OnModifyHotspotDetectorCollection(
        DetectHotspots* hotspotDetector, std::vector<Hotspot*> hotspots);
    // Takes the message by value so that, without handlers, the same string can be handed back
    // without another copy. A handler that only observes the log must still return the message it
    // was given: its return value replaces the text, and an empty string returned by the last
    // handler leaves the caller with an empty message.
    static std::string Call_OnDebugLog(std::string message, DebugLogType debugLogType,
                                       const engine::Object* context, bool isDisplayed);

    // Lets handlers hold a scene change up. Each handler receives the callback and calls it
    // once when the change may go on; the change goes on, once, when every handler has done
    // so. Without handlers the callback runs at once.
    static void Call_OnDelayChangeScene(SceneInfo* sceneInfo, std::function<void()> callback);

    // The designer event hooks of the settings follow the enabled scene's EventManager.
    void OnEnable() override;
    // Ends what OnEnable began, for the designer hooks alone. Handlers subscribed directly by
    // other code stay connected, because the events are static and those subscriptions belong to
    // their own connections. An override that skips this step would leave the hooks registered
    // after the component is disabled.
    void OnDisable() override;

    // The class has no instance fields, so naming the base is all there is to do for the visitor;
    // the static events and dispatchers take no part. A new per-instance field that the visitor
    // should see has to be added here as well.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }
};

}  // namespace QV
