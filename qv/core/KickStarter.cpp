/*
 * Gives static access to the current managers, engine components, player and cameras through one
 * shared cache of links. On a miss, managers are read from the References asset, persistent
 * components are found on or added to the persistent engine object, and scene components are only
 * looked up on the scene's engine object. Initialise empties the cache, sets the scene engine,
 * then finds or makes the persistent one, and after that starts the scene's parts. A change of
 * player runs through SwitchPlayer, which can also swap inventory, documents and objectives and
 * ends by raising an event.
 */
#include "qv/core/KickStarter.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/actions/ActionsManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/PlayerSpawner.h"
#include "qv/control/PlayerCursor.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/control/PlayerMovement.h"
#include "qv/control/PlayerQTE.h"
#include "qv/core/EventManager.h"
#include "qv/core/QVDebug.h"
#include "qv/core/References.h"
#include "qv/core/Resource.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvCollection.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/RuntimeObjectives.h"
#include "qv/menus/MenuManager.h"
#include "qv/menus/MenuPreview.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/LevelStorage.h"
#include "qv/save/Options.h"
#include "qv/save/PlayerData.h"
#include "qv/save/SaveSystem.h"
#include "qv/scenes/MultiSceneChecker.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneManager.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Music.h"
#include "qv/speech/RuntimeLanguages.h"
#include "qv/speech/SpeechManager.h"
#include "qv/variables/LocalVariables.h"
#include "qv/variables/RuntimeVariables.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

using engine::Ref;

namespace {

// One slot per cached link; a slot reads empty once its target is destroyed.
struct Caches {
    // Filled only by SwitchPlayer. No getter searches for a player, so this reads null until one
    // has been set.
    Ref<Player> player;
    Ref<MainCamera> mainCamera;
    Ref<engine::Camera> cameraMain;
    // Belongs to the camera in cameraMain. Code that changes that slot must empty this one too, or
    // CameraMainTransform would go on returning the previous camera's transform.
    Ref<engine::Transform> cameraMainTransform;
    // The object that PersistentComponent reads from and adds to; while this is empty, those
    // getters return only what is already cached.
    Ref<engine::GameObject> persistentEngine;
    Ref<engine::GameObject> gameEngine;

    Ref<SceneManager> sceneManager;
    Ref<SettingsManager> settingsManager;
    Ref<ActionsManager> actionsManager;
    Ref<VariablesManager> variablesManager;
    Ref<InventoryManager> inventoryManager;
    Ref<SpeechManager> speechManager;
    Ref<CursorManager> cursorManager;
    Ref<MenuManager> menuManager;

    Ref<Options> options;
    Ref<RuntimeInventory> runtimeInventory;
    Ref<RuntimeVariables> runtimeVariables;
    Ref<PlayerMenus> playerMenus;
    Ref<StateHandler> stateHandler;
    Ref<SceneChanger> sceneChanger;
    Ref<SaveSystem> saveSystem;
    Ref<LevelStorage> levelStorage;
    Ref<RuntimeLanguages> runtimeLanguages;
    Ref<RuntimeDocuments> runtimeDocuments;
    Ref<RuntimeObjectives> runtimeObjectives;
    Ref<ActionListAssetManager> actionListAssetManager;
    Ref<PlayerSpawner> playerSpawner;

    Ref<MenuSystem> menuSystem;
    Ref<Dialog> dialog;
    Ref<PlayerInput> playerInput;
    Ref<PlayerInteraction> playerInteraction;
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerCursor> playerCursor;
    Ref<PlayerQTE> playerQTE;
    Ref<SceneSettings> sceneSettings;
    Ref<NavigationManager> navigationManager;
    Ref<ActionListManager> actionListManager;
    Ref<LocalVariables> localVariables;
    Ref<MenuPreview> menuPreview;
    Ref<EventManager> eventManager;
    Ref<KickStarter> kickStarter;

    // Drops the links, not the assets. The next getter call reads References again, so an asset
    // put in through a setter is forgotten as well.
    void ClearManagers() {
        sceneManager = nullptr;
        settingsManager = nullptr;
        actionsManager = nullptr;
        variablesManager = nullptr;
        inventoryManager = nullptr;
        speechManager = nullptr;
        cursorManager = nullptr;
        menuManager = nullptr;
    }

    // The components stay on their object; as long as persistentEngine is set, the next getter
    // call finds them there again.
    void ClearPersistent() {
        options = nullptr;
        runtimeInventory = nullptr;
        runtimeVariables = nullptr;
        playerMenus = nullptr;
        stateHandler = nullptr;
        sceneChanger = nullptr;
        saveSystem = nullptr;
        levelStorage = nullptr;
        runtimeLanguages = nullptr;
        runtimeDocuments = nullptr;
        runtimeObjectives = nullptr;
        actionListAssetManager = nullptr;
        playerSpawner = nullptr;
    }

    // These links point into one scene's engine object, so they must be dropped whenever
    // SetGameEngine is given another.
    void ClearScene() {
        menuSystem = nullptr;
        dialog = nullptr;
        playerInput = nullptr;
        playerInteraction = nullptr;
        playerMovement = nullptr;
        playerCursor = nullptr;
        playerQTE = nullptr;
        sceneSettings = nullptr;
        navigationManager = nullptr;
        actionListManager = nullptr;
        localVariables = nullptr;
        menuPreview = nullptr;
        eventManager = nullptr;
        kickStarter = nullptr;
    }
};

// The static is built on first use, so a getter called during another file's static initialisation
// still finds a constructed cache.
Caches& C() {
    static Caches caches;
    return caches;
}

// The field pointer picks which manager to read from References. A cached link wins over the
// asset's own, which is how the setters override a manager. A null result is not cached, so a
// manager assigned to References later is still picked up.
template <class T>
T* Manager(Ref<T>& cache, Ref<T> References::*field) {
    if (cache) return cache.get();
    References* references = Resource::References();
    if (!references) return nullptr;
    T* manager = (references->*field).get();
    if (manager) cache = manager;
    return manager;
}

// Adds the component if the object has none, so a persistent engine prefab that lacks one gets it
// at the first request. It does not make the engine object itself: before SetPersistentEngine has
// run, an uncached request returns null.
template <class T>
T* PersistentComponent(Ref<T>& cache) {
    if (cache) return cache.get();
    engine::GameObject* engineObject = C().persistentEngine.get();
    if (!engineObject) return nullptr;
    T* component = engineObject->GetComponent<T>();
    if (!component) component = engineObject->AddComponent<T>();
    cache = component;
    return component;
}

// Unlike PersistentComponent, this adds nothing: a component absent from the scene's engine object
// gives null, so callers must test the result. A failed lookup is not cached and is tried again on
// the next call.
template <class T>
T* SceneComponent(Ref<T>& cache) {
    if (cache) return cache.get();
    // Passing null only searches for the engine object when none is known; otherwise it returns at
    // once.
    KickStarter::SetGameEngine(nullptr);
    engine::GameObject* engineObject = C().gameEngine.get();
    if (!engineObject) return nullptr;
    T* component = engineObject->GetComponent<T>();
    if (component) cache = component;
    return component;
}

// The text form of a component, as the engine's console shows objects.
std::string Describe(const engine::Object* o, const char* typeName) {
    // A player object named Hero reads as "Hero (QV.Player)", and a null one as "null
    // (QV.Player)".
    return (o ? o->name : std::string("null")) + " (QV." + typeName + ")";
}

}  // namespace

SceneManager* KickStarter::sceneManager() { return Manager(C().sceneManager, &References::sceneManager); }
// Storing null empties the slot, so the next read goes back to References. The other manager
// setters work the same way.
void KickStarter::sceneManager(SceneManager* v) { C().sceneManager = v; }
SettingsManager* KickStarter::settingsManager() {
    return Manager(C().settingsManager, &References::settingsManager);
}
void KickStarter::settingsManager(SettingsManager* v) { C().settingsManager = v; }
ActionsManager* KickStarter::actionsManager() {
    return Manager(C().actionsManager, &References::actionsManager);
}
void KickStarter::actionsManager(ActionsManager* v) { C().actionsManager = v; }
VariablesManager* KickStarter::variablesManager() {
    return Manager(C().variablesManager, &References::variablesManager);
}
void KickStarter::variablesManager(VariablesManager* v) { C().variablesManager = v; }
InventoryManager* KickStarter::inventoryManager() {
    return Manager(C().inventoryManager, &References::inventoryManager);
}
void KickStarter::inventoryManager(InventoryManager* v) { C().inventoryManager = v; }
SpeechManager* KickStarter::speechManager() { return Manager(C().speechManager, &References::speechManager); }
void KickStarter::speechManager(SpeechManager* v) { C().speechManager = v; }
CursorManager* KickStarter::cursorManager() { return Manager(C().cursorManager, &References::cursorManager); }
void KickStarter::cursorManager(CursorManager* v) { C().cursorManager = v; }
MenuManager* KickStarter::menuManager() { return Manager(C().menuManager, &References::menuManager); }
void KickStarter::menuManager(MenuManager* v) { C().menuManager = v; }

Options* KickStarter::options() { return PersistentComponent(C().options); }
RuntimeInventory* KickStarter::runtimeInventory() { return PersistentComponent(C().runtimeInventory); }
RuntimeVariables* KickStarter::runtimeVariables() { return PersistentComponent(C().runtimeVariables); }
PlayerMenus* KickStarter::playerMenus() { return PersistentComponent(C().playerMenus); }
StateHandler* KickStarter::stateHandler() { return PersistentComponent(C().stateHandler); }
SceneChanger* KickStarter::sceneChanger() { return PersistentComponent(C().sceneChanger); }
SaveSystem* KickStarter::saveSystem() { return PersistentComponent(C().saveSystem); }
LevelStorage* KickStarter::levelStorage() { return PersistentComponent(C().levelStorage); }
RuntimeLanguages* KickStarter::runtimeLanguages() { return PersistentComponent(C().runtimeLanguages); }
RuntimeDocuments* KickStarter::runtimeDocuments() { return PersistentComponent(C().runtimeDocuments); }
RuntimeObjectives* KickStarter::runtimeObjectives() { return PersistentComponent(C().runtimeObjectives); }
ActionListAssetManager* KickStarter::actionListAssetManager() {
    return PersistentComponent(C().actionListAssetManager);
}
PlayerSpawner* KickStarter::playerSpawner() { return PersistentComponent(C().playerSpawner); }

MenuSystem* KickStarter::menuSystem() { return SceneComponent(C().menuSystem); }
Dialog* KickStarter::dialog() { return SceneComponent(C().dialog); }
PlayerInput* KickStarter::playerInput() { return SceneComponent(C().playerInput); }
PlayerInteraction* KickStarter::playerInteraction() { return SceneComponent(C().playerInteraction); }
PlayerMovement* KickStarter::playerMovement() { return SceneComponent(C().playerMovement); }
PlayerCursor* KickStarter::playerCursor() { return SceneComponent(C().playerCursor); }
PlayerQTE* KickStarter::playerQTE() { return SceneComponent(C().playerQTE); }
SceneSettings* KickStarter::sceneSettings() { return SceneComponent(C().sceneSettings); }
NavigationManager* KickStarter::navigationManager() { return SceneComponent(C().navigationManager); }
ActionListManager* KickStarter::actionListManager() { return SceneComponent(C().actionListManager); }
LocalVariables* KickStarter::localVariables() { return SceneComponent(C().localVariables); }
MenuPreview* KickStarter::menuPreview() { return SceneComponent(C().menuPreview); }
EventManager* KickStarter::eventManager() { return SceneComponent(C().eventManager); }
KickStarter* KickStarter::kickStarter() { return SceneComponent(C().kickStarter); }

// A plain read of the slot: unlike the component getters it neither searches nor creates, so it is
// null until SetPersistentEngine has found or made the object.
engine::GameObject* KickStarter::persistentEngine() { return C().persistentEngine.get(); }
engine::GameObject* KickStarter::gameEngine() { return C().gameEngine.get(); }

// Not cached here: the StateHandler is asked on each call, and without a persistent engine there
// is no music.
Music* KickStarter::music() {
    StateHandler* handler = stateHandler();
    return handler ? handler->GetMusicEngine() : nullptr;
}

Player* KickStarter::player() { return C().player.get(); }
// Not a plain store: setting the player can move objects between scenes, reload inventory and
// raise the player event.
void KickStarter::player(Player* value) { SwitchPlayer(value); }

// The scene is searched only while the slot is empty. With no camera present, each call searches
// again.
MainCamera* KickStarter::mainCamera() {
    if (C().mainCamera) return C().mainCamera.get();
    if (MainCamera* found = engine::FindFirst<MainCamera>()) C().mainCamera = found;
    return C().mainCamera.get();
}

// Null is ignored, so a link cannot be cleared this way; ClearVariables does that.
void KickStarter::mainCamera(MainCamera* value) {
    if (value) C().mainCamera = value;
}

// With cacheCameraMain on, the engine is asked only when the slot is empty. A later change of the
// engine's main camera then goes unnoticed until the cached one is destroyed or replaced through
// the setter. Without a settings asset, the uncached path is taken.
engine::Camera* KickStarter::CameraMain() {
    SettingsManager* settings = settingsManager();
    if (settings && settings->cacheCameraMain) {
        if (!C().cameraMain) {
            C().cameraMain = engine::Camera::main();
            C().cameraMainTransform = nullptr;
        }
        return C().cameraMain.get();
    }
    // Not cached: follow whichever camera is the main one now, and let the transform follow.
    engine::Camera* current = engine::Camera::main();
    if (current != C().cameraMain.get()) {
        C().cameraMain = current;
        C().cameraMainTransform = nullptr;
    }
    return current;
}

// With caching off, the value holds only until the next CameraMain() call, which goes back to the
// engine's main camera.
void KickStarter::CameraMain(engine::Camera* value) {
    if (!value) return;
    C().cameraMain = value;
    C().cameraMainTransform = nullptr;
}

engine::Transform* KickStarter::CameraMainTransform() {
    // Must come before the transform slot is read, because this call empties that slot when the
    // main camera has changed.
    engine::Camera* camera = CameraMain();
    if (!camera) return nullptr;
    if (!C().cameraMainTransform) C().cameraMainTransform = camera->transform();
    return C().cameraMainTransform.get();
}

// Only reports the problem; startup is not stopped by it.
void KickStarter::Awake() {
    if (!GetComponent<MultiSceneChecker>()) {
        QVDebug::LogError(
            "A 'MultiSceneChecker' component must be attached to the GameEngine prefab - please "
            "re-import Quelvane.",
            gameObject());
    }
}

// Has two uses. Given an object, it makes that the scene's engine and drops the links into the old
// one. Given null, it keeps a known engine, and otherwise takes the object that carries the first
// SceneSettings found.
void KickStarter::SetGameEngine(engine::GameObject* engineObject) {
    if (engineObject) {
        C().gameEngine = engineObject;
        C().ClearScene();
        // PlayerMenus is a persistent link, so ClearScene does not cover it; the next
        // playerMenus() call finds the component again on the persistent engine.
        C().playerMenus = nullptr;
        return;
    }
    if (C().gameEngine) return;
    if (SceneSettings* settings = engine::FindFirst<SceneSettings>()) {
        C().gameEngine = settings->gameObject();
    }
}

// Tries three sources in order: an engine object that already exists, the prefab in Resources, and
// an object built here component by component.
bool KickStarter::SetPersistentEngine() {
    if (!C().persistentEngine) {
        // A StateHandler marks an existing persistent engine. Without this search, Initialise,
        // which has just emptied the slot, would make a second engine in each new scene.
        if (StateHandler* existing = engine::FindFirst<StateHandler>()) {
            C().persistentEngine = existing->gameObject();
        }
    }
    if (C().persistentEngine) {
        // A reused engine only registers its constant IDs. It does not go through Initialise,
        // which is kept for a newly made one, so its running state is not set up afresh on a scene
        // change.
        if (StateHandler* handler = stateHandler()) handler->RegisterInitialConstantIDs();
        return true;
    }

    engine::Host* host = engine::Host::Current();
    engine::GameObject* made = nullptr;
    SettingsManager* settings = settingsManager();
    // Without a settings asset the prefab is still tried. With spawnPersistentEnginePrefab off,
    // the object is built below and no warning is logged.
    if (host && (!settings || settings->spawnPersistentEnginePrefab)) {
        auto* stored = host->resources().Load<engine::GameObject>(Resource::persistentEngine);
        if (stored) {
            made = host->Instantiate(*stored);
            if (made) made->name = Resource::persistentEngine;
        } else {
            QVDebug::LogWarning("Cannot find the PersistentEngine prefab in Resources - generating it "
                                "from scratch.");
        }
    }
    // Reached when the prefab is turned off, not found or could not be instantiated.
    if (!made && host) {
        made = host->CreateGameObject(Resource::persistentEngine);
        // Set before the components are added, so that a persistent getter called meanwhile
        // already reaches this object.
        C().persistentEngine = made;
        C().options = made->AddComponent<Options>();
        C().runtimeInventory = made->AddComponent<RuntimeInventory>();
        C().runtimeVariables = made->AddComponent<RuntimeVariables>();
        C().stateHandler = made->AddComponent<StateHandler>();
        C().sceneChanger = made->AddComponent<SceneChanger>();
        C().saveSystem = made->AddComponent<SaveSystem>();
        C().levelStorage = made->AddComponent<LevelStorage>();
        C().playerMenus = made->AddComponent<PlayerMenus>();
        C().runtimeLanguages = made->AddComponent<RuntimeLanguages>();
        C().actionListAssetManager = made->AddComponent<ActionListAssetManager>();
        C().playerSpawner = made->AddComponent<PlayerSpawner>();
        C().runtimeDocuments = made->AddComponent<RuntimeDocuments>();
        C().runtimeObjectives = made->AddComponent<RuntimeObjectives>();
    }
    // On the prefab path this is where the slot is first set. It must come before stateHandler(),
    // which would otherwise find no object and skip Initialise.
    C().persistentEngine = made;
    // The argument is the one OnRestart fills with rebuildMenus, so a new engine starts with its
    // menus rebuilt.
    if (StateHandler* handler = stateHandler()) handler->Initialise(true);
    return true;
}

void KickStarter::Initialise() {
    // Stays false until the last step, so a startup that is bypassed in the loading scene leaves
    // the flag false.
    isInitialised = false;
    SettingsManager* settings = settingsManager();
    if (settings && settings->IsInLoadingScene()) {
        QVDebug::Log("Bypassing regular QV startup because the current scene is the 'Loading' scene.");
        return;
    }
    // Has to come first: links left from the previous scene would otherwise be returned by the
    // getters used below.
    ClearVariables();
    // ClearVariables ends with a search that may settle on another scene's engine object, so this
    // one is set explicitly afterwards.
    SetGameEngine(gameObject());
    SetPersistentEngine();
    if (SceneSettings* scene = sceneSettings()) CheckRequiredManagerPackage(scene->requiredManagerPackage.get());
    // A scene without a MainCamera only gets a warning; input, local variables and scene settings
    // are still started.
    if (MainCamera* camera = mainCamera()) {
        camera->OnInitGameEngine(true);
    } else {
        QVDebug::LogWarning(
            "No MainCamera found - please organise the scene at the top of the Scene Manager to "
            "create one.");
    }
    if (PlayerInput* input = playerInput()) input->OnInitGameEngine();
    if (LocalVariables* locals = localVariables()) locals->OnInitGameEngine();
    if (SceneSettings* scene = sceneSettings()) scene->OnInitGameEngine();
    isInitialised = true;
}

// Empties links without destroying anything. Slots are written directly, so clearing the player
// here does not run SwitchPlayer and raises no event.
void KickStarter::ClearVariables() {
    auto& c = C();
    c.player = nullptr;
    c.mainCamera = nullptr;
    c.persistentEngine = nullptr;
    c.gameEngine = nullptr;
    c.ClearManagers();
    c.ClearPersistent();
    c.ClearScene();
    // Works as a search only because gameEngine was emptied above; the slot may therefore be
    // filled again on return.
    SetGameEngine(nullptr);
}

void KickStarter::ClearManagerCache() { C().ClearManagers(); }

void KickStarter::CheckRequiredManagerPackage(ManagerPackage*) {}

void KickStarter::TurnOffQV() {
    StateHandler* handler = stateHandler();
    if (!handler) {
        QVDebug::LogWarning("Cannot turn QV off because it is not on!");
        return;
    }
    // The event goes out before the flag is set, so listeners still run with QV enabled. TurnOnQV
    // uses the opposite order for the same result.
    EventManager::Call_OnManuallySwitchQV(false);
    handler->isQVDisabled = true;
    QVDebug::Log("Quelvane has been turned off.");
}

void KickStarter::TurnOnQV() {
    StateHandler* handler = stateHandler();
    if (!handler) {
        QVDebug::LogWarning(
            "Cannot turn QV on because the PersistentEngine and GameEngine are not present!");
        return;
    }
    handler->isQVDisabled = false;
    EventManager::Call_OnManuallySwitchQV(true);
    QVDebug::Log("Quelvane has been turned on.");
}

// The part both RestartGame overloads share. It resets the running game but does not change scene;
// the caller does that next.
void KickStarter::OnRestart(bool rebuildMenus, bool killActionLists) {
    if (killActionLists) {
        if (ActionListManager* lists = actionListManager()) lists->KillAllLists();
    }
    if (RuntimeInventory* inventory = runtimeInventory()) {
        inventory->SetNull();
        inventory->RemoveRecipes();
    }
    SettingsManager* settings = settingsManager();
    if (settings && settings->blackOutWhenInitialising) {
        // The overlay is forced for 6 frames, which hides the picture while the game is set up
        // again.
        if (MainCamera* camera = mainCamera()) camera->ForceOverlayForFrames(6);
    }
    // SwitchPlayer marks a parentless non-local player to survive scene loads, so the scene change
    // alone would not remove it. A local player is left where it is.
    if (Player* p = player(); p && !p->IsLocalPlayer()) p->RemoveFromScene(true);
    if (SaveSystem* save = saveSystem()) save->ClearAllData();
    if (LevelStorage* storage = levelStorage()) storage->ClearAllLevelData();
    StateHandler* handler = stateHandler();
    if (handler) handler->Initialise(rebuildMenus);
    // Listeners run after the data is cleared and the handler set up again, but before the scene
    // changes, so the old scene is still loaded.
    EventManager::Call_OnRestartGame();
    // Comes after both Initialise and the event, so code run by either does not yet see the flag
    // reset here.
    if (handler) handler->runAtLeastOnce = false;
}

void KickStarter::RestartGame(bool rebuildMenus, int sceneIndex, bool killActionLists) {
    OnRestart(rebuildMenus, killActionLists);
    if (SceneChanger* changer = sceneChanger()) changer->ChangeScene(sceneIndex, false, true, false);
}

void KickStarter::RestartGame(bool rebuildMenus, const std::string& sceneName, bool killActionLists) {
    OnRestart(rebuildMenus, killActionLists);
    if (SceneChanger* changer = sceneChanger()) changer->ChangeScene(sceneName, false, true, false);
}

// Resets data within the current scene: unlike OnRestart it kills no action lists, removes no
// player and raises no restart event. Everything is cleared first, and only then are the
// persistent components initialised again.
void KickStarter::ResetData() {
    if (RuntimeInventory* inventory = runtimeInventory()) {
        inventory->SetNull();
        inventory->RemoveRecipes();
    }
    if (SaveSystem* save = saveSystem()) save->ClearAllData();
    if (LevelStorage* storage = levelStorage()) storage->ClearAllLevelData();
    if (SceneChanger* changer = sceneChanger()) changer->OnInitPersistentEngine();
    if (RuntimeInventory* inventory = runtimeInventory()) inventory->OnInitPersistentEngine();
    if (RuntimeVariables* variables = runtimeVariables()) {
        // The variables are taken from their manager again before they are initialised, so the
        // second step works on fresh ones.
        variables->TransferFromManager();
        variables->OnInitPersistentEngine();
    }
    if (RuntimeDocuments* documents = runtimeDocuments()) documents->OnInitPersistentEngine();
    if (RuntimeObjectives* objectives = runtimeObjectives()) objectives->OnInitPersistentEngine();
    // Last, so the menus are recalculated from the inventory, variables, documents and objectives
    // just reset.
    if (PlayerMenus* menus = playerMenus()) menus->RecalculateAll();
}

// Makes value the current player. The old one is released first, then the new one is set up by
// kind, local or not, and the steps common to both follow.
void KickStarter::SwitchPlayer(Player* value) {
    auto& c = C();
    // Setting the same player again does nothing, so the inventory is not reloaded and no event is
    // raised.
    if (c.player.get() == value) return;
    engine::Host* host = engine::Host::Current();
    // Undoes the DontDestroyOnLoad given below: a parentless old player goes back to an ordinary
    // scene and will be unloaded with it. A player with a parent is left where it is.
    if (Player* old = c.player.get(); old && !old->transform()->parent() && host) {
        SceneChanger* changer = sceneChanger();
        // The SceneChanger's idea of the current scene is preferred; the engine's active scene
        // serves only when there is no SceneChanger.
        engine::Scene* scene = changer ? changer->CurrentScene() : host->scenes().GetActiveScene();
        if (scene) host->scenes().MoveGameObjectToScene(old->gameObject(), scene);
    }
    // Stored before the setup below, so whatever that calls gets the new player from player().
    c.player = value;
    // With null the work ends here: no camera reset, no new player ID and no event.
    if (!value) return;

    SettingsManager* settings = settingsManager();
    if (value->IsLocalPlayer()) {
        // A local player takes over its scene, so the other players found are removed from it.
        for (Player* other : engine::FindAll<Player>()) {
            if (other != value) other->RemoveFromScene(false);
        }
        // The message makes sense only when a valid default player exists to be overridden.
        if (settings && settings->PlayerPrefab() && settings->PlayerPrefab()->IsValid()) {
            const engine::Scene* scene = value->gameObject()->scene();
            QVDebug::Log("Local player " + value->gameObject()->name +
                             " found - this will override the default for the duration of scene " +
                             (scene ? scene->name : std::string()),
                         value);
        }
    } else {
        if (settings && settings->playerSwitching == PlayerSwitching::Allow) {
            SaveSystem* save = saveSystem();
            PlayerData* record = save ? save->GetPlayerData(value->ID()) : nullptr;
            // With a shared inventory, items, documents and objectives carry over untouched; only
            // the camera data is then read from the record.
            if (!settings->shareInventory) {
                if (RuntimeInventory* inventory = runtimeInventory()) {
                    inventory->SetNull();
                    inventory->RemoveRecipes();
                    // The old player's stacks are cleared even when no record exists, so a new
                    // player without one starts with nothing instead of inheriting them.
                    inventory->playerInvCollection->invInstances.clear();
                }
                if (RuntimeObjectives* objectives = runtimeObjectives()) objectives->ClearUniqueToPlayer();
                if (RuntimeDocuments* documents = runtimeDocuments()) documents->ClearCollection();
                if (record) {
                    if (RuntimeInventory* inventory = runtimeInventory()) {
                        inventory->AssignPlayerInventory(InvCollection::LoadData(record->inventoryData));
                    }
                    if (RuntimeDocuments* documents = runtimeDocuments()) documents->AssignPlayerDocuments(*record);
                    if (RuntimeObjectives* objectives = runtimeObjectives()) objectives->AssignPlayerObjectives(*record);
                }
                // Runs after the new collection is assigned, so the inventory boxes are reset
                // against the new player's items.
                if (PlayerMenus* menus = playerMenus()) menus->ResetInventoryBoxes();
            }
            if (!record) {
                QVDebug::LogWarning("No PlayerData found for new Player " + Describe(value, "Player"), value);
            } else if (MainCamera* camera = mainCamera()) {
                camera->LoadData(*record, false);
            }
        }
        // Applies whether or not player switching is allowed, so a non-local player without a
        // parent stays through scene changes.
        if (host && !value->transform()->parent()) host->scenes().DontDestroyOnLoad(value->gameObject());
    }

    if (StateHandler* handler = stateHandler()) {
        handler->IgnoreNavMeshCollisions();
        handler->UpdateAllMaxVolumes();
        // The cameras are reset only now that the slot holds the new player; null entries in the
        // list are skipped.
        for (_Camera* camera : handler->Cameras()) {
            if (camera) camera->ResetTarget();
        }
    }
    // Follows the record lookup above, which goes by the new player's own ID and does not depend
    // on this one.
    if (SaveSystem* save = saveSystem()) save->CurrentPlayerID(value->ID());
    // Raised last, so listeners find the player, its data and the saved ID already in place.
    EventManager::Call_OnSetPlayer(value);
}

}  // namespace QV
