/*
 * Runs the game's frame: scene objects register here, and _Update, _LateUpdate, _FixedUpdate and
 * _OnGUI walk those registries and the KickStarter subsystems in a fixed order. The current game
 * state is not stored but worked out by gameState() on request; _LateUpdate and OnInitialiseScene
 * compare it with previousUpdateState and report a change. The handler for the enter-state event
 * turns a pause into a stopped clock and silent audio. A set of "IsOff" switches gates parts of
 * the passes and, apart from the draggables one, travels with the save data. Nothing runs until a
 * KickStarter is registered, and Initialise sets up the long-lived subsystems.
 */
#include "qv/core/StateHandler.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/physics3d/Collider.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/cameras/BackgroundCamera.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Char.h"
#include "qv/characters/FollowSortingMap.h"
#include "qv/characters/NavMeshBase.h"
#include "qv/characters/Player.h"
#include "qv/characters/SortingMap.h"
#include "qv/control/ActiveInput.h"
#include "qv/control/ArrowPrompt.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/control/PlayerMovement.h"
#include "qv/control/PlayerQTE.h"
#include "qv/control/QV_Trigger.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/Container.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/menus/StatusBox.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/MainData.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/sceneobjects/BackgroundImage.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/sceneobjects/Highlight.h"
#include "qv/sceneobjects/Parallax2D.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Music.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/Sound.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/Timer.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

StateHandler::StateHandler() = default;
StateHandler::~StateHandler() = default;

// These overloads ignore what Add and Remove return because nothing further hangs on it. The types
// that need a follow-up step, such as Hotspot and NavMeshBase, have their own versions below.
void StateHandler::Register(ArrowPrompt* item) { arrowPrompts.Add(item); }
void StateHandler::Unregister(ArrowPrompt* item) { arrowPrompts.Remove(item); }
void StateHandler::Register(DragBase* item) { dragBases.Add(item); }
void StateHandler::Unregister(DragBase* item) { dragBases.Remove(item); }
void StateHandler::Register(Parallax2D* item) { parallax2Ds.Add(item); }
void StateHandler::Unregister(Parallax2D* item) { parallax2Ds.Remove(item); }
void StateHandler::Register(Highlight* item) { highlights.Add(item); }
void StateHandler::Unregister(Highlight* item) { highlights.Remove(item); }
void StateHandler::Register(QV_Trigger* item) { triggers.Add(item); }
void StateHandler::Unregister(QV_Trigger* item) { triggers.Remove(item); }
void StateHandler::Register(_Camera* item) { cameras.Add(item); }
void StateHandler::Unregister(_Camera* item) { cameras.Remove(item); }
void StateHandler::Register(Sound* item) { sounds.Add(item); }
void StateHandler::Unregister(Sound* item) { sounds.Remove(item); }
void StateHandler::Register(Char* item) { characters.Add(item); }
void StateHandler::Unregister(Char* item) { characters.Remove(item); }
void StateHandler::Unregister(FollowSortingMap* item) { followSortingMaps.Remove(item); }
void StateHandler::Unregister(NavMeshBase* item) { navMeshBases.Remove(item); }
void StateHandler::Register(SortingMap* item) { sortingMaps.Add(item); }
void StateHandler::Unregister(SortingMap* item) { sortingMaps.Remove(item); }
void StateHandler::Unregister(BackgroundCamera* item) { backgroundCameras.Remove(item); }
void StateHandler::Register(BackgroundImage* item) { backgroundImages.Add(item); }
void StateHandler::Unregister(BackgroundImage* item) { backgroundImages.Remove(item); }
void StateHandler::Register(Container* item) { containers.Add(item); }
void StateHandler::Unregister(Container* item) { containers.Remove(item); }
// The lists are returned by value, so a caller can reorder or trim its vector without touching the
// registry. The pointers in it still refer to the live registered objects and can go stale if
// kept.
std::vector<Hotspot*> StateHandler::Hotspots() const { return hotspots.Items(); }
std::vector<_Camera*> StateHandler::Cameras() const { return cameras.Items(); }
std::vector<Sound*> StateHandler::Sounds() const { return sounds.Items(); }
std::vector<Char*> StateHandler::Characters() const { return characters.Items(); }
std::vector<FollowSortingMap*> StateHandler::FollowSortingMaps() const { return followSortingMaps.Items(); }
std::vector<SortingMap*> StateHandler::SortingMaps() const { return sortingMaps.Items(); }
std::vector<BackgroundCamera*> StateHandler::BackgroundCameras() const { return backgroundCameras.Items(); }
std::vector<BackgroundImage*> StateHandler::BackgroundImages() const { return backgroundImages.Items(); }
std::vector<Container*> StateHandler::Containers() const { return containers.Items(); }

void StateHandler::Register(Hotspot* item) {
    // Listeners hear of a hotspot only when Add returns true, so a call that the registry turns
    // down raises no event. Unregister mirrors this, with false as the event's second argument.
    if (!hotspots.Add(item)) return;
    EventManager::Call_OnRegisterHotspot(item, true);
}

void StateHandler::Unregister(Hotspot* item) {
    if (!hotspots.Remove(item)) return;
    EventManager::Call_OnRegisterHotspot(item, false);
}

void StateHandler::Register(FollowSortingMap* item) {
    followSortingMaps.Add(item);
    // Runs for a non-null item whatever Add returned, so registering the same item again still
    // refreshes its sorting map.
    if (item) item->UpdateSortingMap();
}

void StateHandler::Register(NavMeshBase* item) {
    // The item is used below with no null check of its own, so the result of Add is the only
    // guard. A newly accepted mesh sets up its own collisions here; IgnoreNavMeshCollisions()
    // redoes the work for all registered meshes.
    if (!navMeshBases.Add(item)) return;
    item->IgnoreNavMeshCollisions();
}

void StateHandler::Register(BackgroundCamera* item) {
    if (!backgroundCameras.Add(item)) return;
    item->UpdateRect();
}

void StateHandler::Register(ConstantID* item) { constantIDManager.Register(item); }
void StateHandler::Unregister(ConstantID* item) { constantIDManager.Unregister(item); }

void StateHandler::Register(KickStarter* item) {
    // The latest KickStarter to register wins, and a null leaves the current one in place.
    if (item) activeKickStarter = item;
}

void StateHandler::Unregister(KickStarter* item) {
    // Only the current KickStarter can clear the slot. If B registers while A is active and A
    // unregisters afterwards, A no longer matches and B stays; without the comparison CanRun()
    // would turn false although B is there.
    if (item && activeKickStarter.get() == item) activeKickStarter = nullptr;
}

void StateHandler::OnEnable() {
    // Both callbacks capture this, so the connections are kept for OnDisable to cut. Otherwise the
    // events could still call into a handler that is disabled or gone.
    enterGameStateConnection_ =
        EventManager::OnEnterGameState.Subscribe([this](GameState s) { OnEnterGameState(s); });
    addSubSceneConnection_ = EventManager::OnAddSubScene.Subscribe([this](SubScene*) { OnAddSubScene(); });
}

void StateHandler::OnDisable() {
    enterGameStateConnection_.Disconnect();
    addSubSceneConnection_.Disconnect();
}

// Brings up the subsystems in a fixed order, skipping those that KickStarter returns as null. The
// variables are handled in two halves: they are filled from their manager before Options and
// LevelStorage initialise, and their own initialisation follows both. Keep that order when adding
// a step.
void StateHandler::Initialise(bool rebuildMenus) {
    RegisterInitialConstantIDs();
    // The time scale is global, so a zero left by an earlier PauseGame() would otherwise carry
    // over.
    engine::Time::timeScale(1.0f);
    // Only an object without a parent is marked to survive scene loads; a child is left to
    // whatever keeps its parent.
    if (engine::Host* host = engine::Host::Current(); host && !gameObject()->parent()) {
        host->scenes().DontDestroyOnLoad(gameObject());
    }
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->CreateEventSystem();
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->OnInitPersistentEngine();
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->OnInitPersistentEngine();
    if (SaveSystem* save = KickStarter::saveSystem()) save->SetInitialPlayerID();
    if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) languages->OnInitPersistentEngine();
    RuntimeVariables* variables = KickStarter::runtimeVariables();
    if (variables) variables->TransferFromManager();
    if (Options* opts = KickStarter::options()) opts->OnInitPersistentEngine();
    if (LevelStorage* storage = KickStarter::levelStorage()) storage->OnInitPersistentEngine();
    if (variables) variables->OnInitPersistentEngine();
    if (RuntimeDocuments* documents = KickStarter::runtimeDocuments()) documents->OnInitPersistentEngine();
    if (RuntimeObjectives* objectives = KickStarter::runtimeObjectives()) objectives->OnInitPersistentEngine();
    PlayerMenus* menus = KickStarter::playerMenus();
    // Menus are rebuilt only on request, but the recalculation after it runs either way.
    if (menus && rebuildMenus) menus->OnInitPersistentEngine();
    if (menus) menus->RecalculateAll();
}

void StateHandler::RegisterInitialConstantIDs() {
    // Searches for the IDs that exist already, so lookups do not depend on each of them having
    // called Register first.
    for (ConstantID* id : engine::FindAll<ConstantID>()) constantIDManager.Register(id);
}

bool StateHandler::CanRun() const { return !isQVDisabled && activeKickStarter; }

// The first match wins, so the order of the checks is the priority. A scripted pause beats
// everything, pause menus beat a scripted cutscene, and a conversation counts only when nothing
// blocks gameplay. With inScriptedCutscene set and a pause menu open, the result is Paused, unless
// an action list is blocking gameplay unfrozen, which gives Cutscene.
GameState StateHandler::gameState() const {
    if (inScriptedPause) return GameState::Paused;
    PlayerMenus* menus = KickStarter::playerMenus();
    ActionListManager* lists = KickStarter::actionListManager();
    if (menus && menus->ArePauseMenusOn()) {
        return (lists && lists->IsGameplayBlockedAndUnfrozen()) ? GameState::Cutscene : GameState::Paused;
    }
    if (inScriptedCutscene) return GameState::Cutscene;
    if (MainCamera* camera = KickStarter::mainCamera(); camera && camera->IsShowingForcedOverlay()) {
        return GameState::Cutscene;
    }
    if (PlayerInteraction* interaction = KickStarter::playerInteraction();
        interaction && interaction->inPreInteractionCutscene) {
        return GameState::Cutscene;
    }
    if (lists && lists->IsGameplayBlocked()) return GameState::Cutscene;
    if (PlayerInput* input = KickStarter::playerInput(); input && input->IsInConversation(true)) {
        return GameState::DialogOptions;
    }
    return GameState::Normal;
}

// IsInGameplay, IsPaused and IsInCutscene are all false while QV is disabled, so a false from one
// of them does not imply that another is true. gameState() itself ignores that switch.
bool StateHandler::IsInGameplay() const {
    if (isQVDisabled) return false;
    const GameState state = gameState();
    if (state == GameState::Normal) return true;
    if (state == GameState::DialogOptions) {
        // A conversation counts as gameplay only if the settings allow it; with no settings it
        // does not.
        SettingsManager* settings = KickStarter::settingsManager();
        return settings && settings->allowGameplayDuringConversations;
    }
    return false;
}

bool StateHandler::IsPaused() const { return !isQVDisabled && gameState() == GameState::Paused; }
bool StateHandler::IsInCutscene() const { return !isQVDisabled && gameState() == GameState::Cutscene; }

void StateHandler::SetInteractionSystem(bool state) {
    // The flag is stored inverted: passing true clears it. Switching off also drops the selected
    // hotspot, since _Update then stops calling UpdateInteraction, which would otherwise leave the
    // selection standing.
    interactionIsOff = !state;
    if (!state) {
        if (PlayerInteraction* interaction = KickStarter::playerInteraction()) interaction->DeselectHotspot(true);
    }
}

void StateHandler::SetDraggableSystem(bool state) {
    draggablesIsOff = !state;
    // Switching off releases whatever the player is holding, so that no drag stays in progress.
    if (!state) {
        if (PlayerInput* input = KickStarter::playerInput()) input->LetGo();
    }
}

bool StateHandler::InLoadingScene() const {
    SettingsManager* settings = KickStarter::settingsManager();
    return settings && settings->IsInLoadingScene();
}

// Visits the registered characters, leaving out the player while playerIsOff is set. The switch is
// read once before the loop, so a character that flips it during its update affects the next pass,
// not the rest of this one.
template <class F>
void StateHandler::ForEachActiveCharacter(F&& f) {
    const bool playerOff = playerIsOff;
    characters.ForEach([playerOff, &f](Char* c) {
        if (playerOff && c->IsPlayer()) return;
        f(c);
    });
}

void StateHandler::_Update() {
    if (!CanRun()) return;
    SettingsManager* settings = KickStarter::settingsManager();
    SceneChanger* changer = KickStarter::sceneChanger();
    // While loading, only the loading menus are updated, and the return below holds back the rest,
    // timers and input included.
    if (InLoadingScene() || (changer && changer->isLoading)) {
        if (!menuIsOff) {
            if (PlayerMenus* menus = KickStarter::playerMenus()) menus->UpdateLoadingMenus();
        }
        return;
    }

    if (VariablesManager* variables = KickStarter::variablesManager()) {
        for (auto& timer : variables->timers) timer.Update();
    }

    PlayerInput* input = KickStarter::playerInput();
    if (!inputIsOff && input) {
        // gameState() is asked again at each check instead of being cached, because the input
        // calls in between may change what it is worked out from.
        if (gameState() == GameState::DialogOptions) input->DetectConversationInputs();
        input->UpdateInput();
        input->UpdateDirectInput(IsInGameplay());
        // Quick-time events keep running during cutscenes and conversations and stop only when
        // paused. They sit inside the input check, so switching input off halts them too.
        if (gameState() != GameState::Paused) {
            if (PlayerQTE* qte = KickStarter::playerQTE()) qte->UpdateQTE();
        }
    }

    if (Dialog* dialog = KickStarter::dialog()) dialog->_Update();
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (interaction) interaction->UpdateInteractionLabel();

    if (!cursorIsOff) {
        if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->UpdateCursor();
        // The cursor switch covers hotspot icons and proximity as well, because UpdateHotspots is
        // called only from here.
        UpdateHotspots();
    }

    PlayerMenus* menus = KickStarter::playerMenus();
    if (!menuIsOff && menus) {
        menus->CheckForInput();
        // On touch screens, a frame with mouse activity updates the menus here as well as further
        // down, so they are current before UpdateInteraction deals with the same touch.
        if (settings && settings->inputMethod == InputMethod::TouchScreen && input &&
            input->GetMouseState() != MouseState::Normal) {
            menus->UpdateAllMenus();
        }
    }

    if (!interactionIsOff) {
        if (interaction) interaction->UpdateInteraction();
        highlights.ForEach([](Highlight* h) { h->_Update(); });
        if (settings && settings->hotspotDetection == HotspotDetection::MouseOver &&
            settings->scaleHighlightWithMouseProximity) {
            const bool inGameplay = IsInGameplay();
            hotspots.ForEach([inGameplay](Hotspot* h) { h->SetProximity(inGameplay); });
        }
    }

    if (!triggerIsOff) triggers.ForEach([](QV_Trigger* t) { t->_Update(); });
    if (!menuIsOff && menus) menus->UpdateAllMenus();
    dragBases.ForEach([](DragBase* d) { d->UpdateMovement(); });

    // Read after input, menus and interaction have run, so a pause or cutscene begun by them
    // already stops player movement in this frame.
    if (!movementIsOff && IsInGameplay() && settings && settings->movementMethod != MovementMethod::None) {
        if (PlayerMovement* movement = KickStarter::playerMovement()) movement->UpdatePlayerMovement();
    }
    if (!interactionIsOff && interaction) interaction->UpdateInventory();

    sounds.ForEach([](Sound* s) { s->_Update(); });
    ForEachActiveCharacter([](Char* c) { c->_Update(); });
    // Cameras come after the characters so that they work from characters already updated this
    // frame.
    if (!cameraIsOff) cameras.ForEach([](_Camera* c) { c->_Update(); });
}

// Settings are turned into flags once, before the loop, so each hotspot only tests booleans.
void StateHandler::UpdateHotspots() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return;
    const bool checkUnhandled = settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
                                settings->hideUnhandledHotspots;
    const bool icons = settings->hotspotIconDisplay != HotspotIconDisplay::Never;
    const bool worldSpace = settings->hotspotDrawing == ScreenWorld::WorldSpace;
    Player* player = KickStarter::player();
    // Including player in this condition is what makes the dereference inside the loop valid.
    const bool proximity = settings->hotspotDetection == HotspotDetection::PlayerVicinity &&
                           settings->placeDistantHotspotsOnSeparateLayer && player;
    hotspots.ForEach([&](Hotspot* h) {
        // A hotspot that reports false here gets neither an icon nor a proximity update in this
        // frame.
        if (checkUnhandled && !h->UpdateUnhandledVisibility()) return;
        if (icons) {
            h->UpdateIcon();
            // World-space icons are drawn from this update with true; screen-space ones wait for
            // _OnGUI, which passes false.
            if (worldSpace) h->DrawHotspotIcon(true);
        }
        if (proximity) h->UpdateProximity(player->hotspotDetector.get());
    });
}

void StateHandler::_LateUpdate() {
    // Only the loading scene stops this pass and _FixedUpdate. While SceneChanger reports
    // isLoading in an ordinary scene, _Update returns early but these two still run.
    if (!CanRun() || InLoadingScene()) return;
    ForEachActiveCharacter([](Char* c) { c->_LateUpdate(); });
    if (!cameraIsOff) {
        if (MainCamera* camera = KickStarter::mainCamera()) camera->_LateUpdate();
    }
    // Parallax offsets follow the main camera's update, so they are based on where it stands in
    // this frame.
    parallax2Ds.ForEach([](Parallax2D* p) { p->UpdateOffset(); });
    sortingMaps.ForEach([](SortingMap* m) { m->UpdateSimilarFollowers(); });
    if (Dialog* dialog = KickStarter::dialog()) dialog->_LateUpdate();

    const GameState state = gameState();
    if (state != previousUpdateState) {
        const GameState previous = previousUpdateState;
        // Stored before the event goes out, so a listener that leads to another check does not
        // report the same change twice. Going from Normal to Paused sends (Normal, Paused) once;
        // the next pass finds Paused equal to Paused and stays silent. A state that comes and goes
        // between two checks is not reported.
        previousUpdateState = state;
        EventManager::Call_OnChangeGameState(previous, state);
    }
}

void StateHandler::_FixedUpdate() {
    if (!CanRun() || InLoadingScene()) return;
    ForEachActiveCharacter([](Char* c) { c->_FixedUpdate(); });
    dragBases.ForEach([](DragBase* d) { d->_FixedUpdate(); });
    if (PlayerInput* input = KickStarter::playerInput()) input->_FixedUpdate();
}

// Order matters here, since what is drawn later lies over what was drawn before.
void StateHandler::_OnGUI() {
    if (!CanRun()) return;
    SettingsManager* settings = KickStarter::settingsManager();
    SceneChanger* changer = KickStarter::sceneChanger();
    MainCamera* camera = KickStarter::mainCamera();
    PlayerMenus* menus = KickStarter::playerMenus();
    const bool loadingScene = InLoadingScene();
    if (loadingScene || (changer && changer->isLoading)) {
        // During a load the fade is drawn before the menus, so they stay visible on top of it. In
        // normal play the fade comes after the menus and the cursor and covers them.
        if (!cameraIsOff && !loadingScene && camera) camera->DrawCameraFade();
        if (!menuIsOff && menus) {
            if (loadingScene) {
                menus->DrawLoadingMenus();
            } else {
                menus->DrawMenus();
            }
        }
        if (!cameraIsOff && camera) camera->DrawBorders();
        StatusBox::DrawDebugWindow();
        return;
    }

    SaveSystem* save = KickStarter::saveSystem();
    // Hotspot and grab icons are left out while a save screenshot is taken, so they do not end up
    // in the picture.
    if (!cursorIsOff && !(save && save->isTakingSaveScreenshot) && settings) {
        if (settings->hotspotIconDisplay != HotspotIconDisplay::Never &&
            settings->hotspotDrawing == ScreenWorld::ScreenSpace) {
            hotspots.ForEach([](Hotspot* h) { h->DrawHotspotIcon(false); });
        }
        if (IsInGameplay()) dragBases.ForEach([](DragBase* d) { d->DrawGrabIcon(); });
    }
    if (!inputIsOff) {
        if (PlayerInput* input = KickStarter::playerInput()) {
            if (gameState() == GameState::DialogOptions) input->DetectConversationNumerics();
            input->DrawDragLine();
        }
        arrowPrompts.ForEach([](ArrowPrompt* a) { a->DrawArrows(); });
    }
    if (!menuIsOff && menus) menus->DrawMenus();
    if (!cursorIsOff) {
        CursorManager* cursors = KickStarter::cursorManager();
        // The cursor itself is drawn here only in software mode. In other modes only the item
        // count of a valid selected inventory instance is added.
        if (cursors && cursors->cursorRendering == CursorRendering::Software) {
            if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->DrawCursor();
        } else if (RuntimeInventory* inventory = KickStarter::runtimeInventory();
                   inventory && InvInstance::IsValid(inventory->selectedInstance)) {
            inventory->DrawSelectedInventoryCount();
        }
    }
    if (!cameraIsOff && camera) {
        camera->DrawCameraFade();
        camera->DrawBorders();
    }
    StatusBox::DrawDebugWindow();
}

void StateHandler::OnEnterGameState(GameState state) {
    // Cancels a pause still waiting in PauseNextFrameCo. Without this, entering Paused at time
    // zero and leaving it before the next frame would still stop the game a frame later.
    StopAllRoutines();
    if (state == GameState::Paused) {
        // At time zero the pause waits one frame, so the clock is not stopped while it still reads
        // zero.
        if (engine::Time::time() <= 0.0f) {
            StartRoutine(PauseNextFrameCo());
        } else {
            PauseGame();
        }
        return;
    }
    // Only a stopped clock is restarted. Going from Normal to Cutscene at scale 0.5 returns here
    // and keeps 0.5; leaving Paused at scale 0 resumes the audio and takes the scale from
    // PlayerInput, or 1 if there is none.
    if (engine::Time::timeScale() > 0.0f) return;
    engine::AudioListener::pause(false);
    PlayerInput* input = KickStarter::playerInput();
    engine::Time::timeScale(input ? input->timeScale : 1.0f);
}

void StateHandler::PauseGame() {
    engine::AudioListener::pause(true);
    engine::Time::timeScale(0.0f);
}

engine::Routine StateHandler::PauseNextFrameCo() {
    co_await engine::WaitForNextFrame{};
    PauseGame();
}

// A new sub-scene can bring colliders that the registered meshes have not dealt with, so the whole
// pass is repeated.
void StateHandler::OnAddSubScene() { IgnoreNavMeshCollisions(); }

// Makes the same comparison as _LateUpdate without waiting for the end of a frame.
void StateHandler::OnInitialiseScene() {
    const GameState state = gameState();
    if (state != previousUpdateState) {
        const GameState previous = previousUpdateState;
        previousUpdateState = state;
        EventManager::Call_OnChangeGameState(previous, state);
    }
    // Cleared after the check, so a scripted cutscene carried into the scene is still seen as
    // Cutscene above. If nothing else blocks play, the next _LateUpdate then reports (Cutscene,
    // Normal).
    inScriptedCutscene = false;
}

// Does its work once in the handler's lifetime. True means that the start action list was
// launched; false covers both a repeated call and the lack of such a list.
bool StateHandler::PlayGlobalOnStart() {
    if (runAtLeastOnce) return false;
    // Set before any of the calls below, so if one of them leads back here it returns at once.
    runAtLeastOnce = true;
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ShowEnabledOnStartMenus();
    SettingsManager* settings = KickStarter::settingsManager();
    if (settings) {
        ActiveInput::Upgrade();
        for (auto& activeInput : settings->activeInputs) activeInput.SetDefaultState();
    }
    if (VariablesManager* variables = KickStarter::variablesManager()) {
        for (auto& timer : variables->timers) timer.SetDefaultState();
    }
    // Audio is left alone if the game starts paused, for instance because a menu shown above
    // pauses it.
    if (gameState() != GameState::Paused) engine::AudioListener::pause(false);
    EventManager::Call_OnBeginGame();
    if (settings && settings->actionListOnStart) {
        QuelGame::RunActionListAsset(settings->actionListOnStart.get(), -1, 0);
        return true;
    }
    return false;
}

void StateHandler::IgnoreNavMeshCollisions() {
    // Gathered once for every mesh.
    const std::vector<engine::Collider*> allColliders = engine::FindAll<engine::Collider>();
    navMeshBases.ForEach([&allColliders](NavMeshBase* mesh) { mesh->IgnoreNavMeshCollisions(&allColliders); });
}

void StateHandler::UpdateAllMaxVolumes() {
    sounds.ForEach([](Sound* s) { s->SetMaxVolume(); });
}

std::vector<ConstantID*> StateHandler::ConstantIDs() const { return constantIDManager.ConstantIDs(); }

namespace {

// The switches the main record keeps, under the same names on both sides; the draggables
// switch is not saved.
template <class From, class To>
void CopySavedSwitches(const From& from, To& to) {
    // A new saved switch needs a line here and a field of the same name in both StateHandler and
    // MainData, as this one function serves saving and loading.
    to.cursorIsOff = from.cursorIsOff;
    to.inputIsOff = from.inputIsOff;
    to.interactionIsOff = from.interactionIsOff;
    to.menuIsOff = from.menuIsOff;
    to.movementIsOff = from.movementIsOff;
    to.cameraIsOff = from.cameraIsOff;
    to.triggerIsOff = from.triggerIsOff;
    to.playerIsOff = from.playerIsOff;
}

}  // namespace

void StateHandler::SaveMainData(MainData& mainData) {
    CopySavedSwitches(*this, mainData);
    // Tests the stored pointers instead of calling GetMusicEngine() and GetAmbienceEngine(), so
    // saving does not create an engine that was never used. Its part of mainData is then left as
    // the caller passed it.
    if (music) music->SaveMainData(mainData);
    if (ambience) ambience->SaveMainData(mainData);
    if (RuntimeObjectives* objectives = KickStarter::runtimeObjectives()) {
        objectives->SaveGlobalObjectives(mainData);
    }
}

void StateHandler::LoadMainData(const MainData& mainData) {
    // Writes the flags directly, without the deselecting and releasing done by the Set...System
    // methods.
    CopySavedSwitches(mainData, *this);
    // Unlike saving, loading creates the engine when there is none, so that the saved data has
    // somewhere to go.
    if (Music* m = GetMusicEngine()) m->LoadMainData(mainData);
    if (Ambience* a = GetAmbienceEngine()) a->LoadMainData(mainData);
    if (RuntimeObjectives* objectives = KickStarter::runtimeObjectives()) {
        objectives->AssignGlobalObjectives(mainData);
    }
}

Music* StateHandler::GetMusicEngine() {
    // Created on first use. The result can still be null, when there is no host or the override
    // lacks the component, and the next call then tries again.
    if (!music) CreateMusicEngine();
    return music.get();
}

Ambience* StateHandler::GetAmbienceEngine() {
    if (!ambience) CreateAmbienceEngine();
    return ambience.get();
}

namespace {

// Builds the object that carries a Music or Ambience component. With an override it copies the
// template and returns the component found on the copy, which is null if the template has none;
// otherwise it makes an object with an AudioSource from scratch. Both ways turn off playOnAwake,
// so nothing sounds before the engine starts it.
template <class T>
T* MakeSoundtrackEngine(engine::GameObject* overrideTemplate, const char* name) {
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    if (overrideTemplate) {
        engine::GameObject* made = host->Instantiate(*overrideTemplate);
        if (!made) return nullptr;
        if (auto* source = made->GetComponent<engine::AudioSource>()) source->playOnAwake = false;
        return made->GetComponent<T>();
    }
    engine::GameObject* made = host->CreateGameObject(name);
    auto* source = made->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    // Zero blend makes this a plain 2D sound, so its volume does not depend on the listener's
    // position. A copied template keeps its own blend.
    source->spatialBlend = 0.0f;
    return made->AddComponent<T>();
}

}  // namespace

void StateHandler::CreateMusicEngine() {
    if (music) return;
    SettingsManager* settings = KickStarter::settingsManager();
    // Missing settings and a missing override both give null, which selects the built-from-scratch
    // path.
    engine::GameObject* prefab = settings && settings->musicPrefabOverride ? settings->musicPrefabOverride->gameObject() : nullptr;
    music = MakeSoundtrackEngine<Music>(prefab, "_Music");
}

void StateHandler::CreateAmbienceEngine() {
    if (ambience) return;
    SettingsManager* settings = KickStarter::settingsManager();
    engine::GameObject* prefab =
        settings && settings->ambiencePrefabOverride ? settings->ambiencePrefabOverride->gameObject() : nullptr;
    ambience = MakeSoundtrackEngine<Ambience>(prefab, "_Ambience");
}

}  // namespace QV
