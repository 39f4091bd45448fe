#pragma once
// The locator every part of the framework goes through, and the start-up of a scene. The
// component sits on each scene's game-engine object; the static accessors return cached
// links to the eight manager assets, the persistent components, the active scene's
// components, the active player and the main camera.

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace QV {

class ActionListAssetManager;
class ActionListManager;
class ActionsManager;
class CursorManager;
class Dialog;
class EventManager;
class InventoryManager;
class LevelStorage;
class LocalVariables;
class MainCamera;
class ManagerPackage;
class MenuManager;
class MenuPreview;
class MenuSystem;
class Music;
class NavigationManager;
class Options;
class Player;
class PlayerCursor;
class PlayerInput;
class PlayerInteraction;
class PlayerMenus;
class PlayerMovement;
class PlayerQTE;
class PlayerSpawner;
class RuntimeDocuments;
class RuntimeInventory;
class RuntimeLanguages;
class RuntimeObjectives;
class RuntimeVariables;
class SaveSystem;
class SceneChanger;
class SceneManager;
class SceneSettings;
class SettingsManager;
class SpeechManager;
class StateHandler;
class VariablesManager;

class KickStarter : public engine::Behaviour {
public:
    // Managers, from the References asset; the setters overwrite the cache unchecked.
    static SceneManager* sceneManager();
    static void sceneManager(SceneManager* value);
    static SettingsManager* settingsManager();
    static void settingsManager(SettingsManager* value);
    static ActionsManager* actionsManager();
    static void actionsManager(ActionsManager* value);
    static VariablesManager* variablesManager();
    static void variablesManager(VariablesManager* value);
    static InventoryManager* inventoryManager();
    static void inventoryManager(InventoryManager* value);
    static SpeechManager* speechManager();
    static void speechManager(SpeechManager* value);
    static CursorManager* cursorManager();
    static void cursorManager(CursorManager* value);
    static MenuManager* menuManager();
    static void menuManager(MenuManager* value);

    // Persistent components: found on the persistent engine object, else added to it.
    static Options* options();
    static RuntimeInventory* runtimeInventory();
    static RuntimeVariables* runtimeVariables();
    static PlayerMenus* playerMenus();
    static StateHandler* stateHandler();
    static SceneChanger* sceneChanger();
    static SaveSystem* saveSystem();
    static LevelStorage* levelStorage();
    static RuntimeLanguages* runtimeLanguages();
    static RuntimeDocuments* runtimeDocuments();
    static RuntimeObjectives* runtimeObjectives();
    static ActionListAssetManager* actionListAssetManager();
    static PlayerSpawner* playerSpawner();

    // Scene components: found on the active scene's game-engine object, never added.
    static MenuSystem* menuSystem();
    static Dialog* dialog();
    static PlayerInput* playerInput();
    static PlayerInteraction* playerInteraction();
    static PlayerMovement* playerMovement();
    static PlayerCursor* playerCursor();
    static PlayerQTE* playerQTE();
    static SceneSettings* sceneSettings();
    static NavigationManager* navigationManager();
    static ActionListManager* actionListManager();
    static LocalVariables* localVariables();
    static MenuPreview* menuPreview();
    static EventManager* eventManager();
    static KickStarter* kickStarter();

    static Music* music();
    static Player* player();
    static void player(Player* value);
    static MainCamera* mainCamera();
    static void mainCamera(MainCamera* value);
    static engine::Camera* CameraMain();
    static void CameraMain(engine::Camera* value);
    static engine::Transform* CameraMainTransform();

    static engine::GameObject* persistentEngine();
    static engine::GameObject* gameEngine();

    bool HasInitialisedQV() const { return isInitialised; }

    void Initialise();
    static void SetGameEngine(engine::GameObject* gameEngine = nullptr);
    static bool SetPersistentEngine();
    static void ClearVariables();
    static void ClearManagerCache();
    // The package the scene was authored with; it has no effect at run time.
    static void CheckRequiredManagerPackage(ManagerPackage* requiredManagerPackage);
    static void TurnOffQV();
    static void TurnOnQV();
    static void RestartGame(bool rebuildMenus, int sceneIndex, bool killActionLists = true);
    static void RestartGame(bool rebuildMenus, const std::string& sceneName, bool killActionLists = true);
    static void OnRestart(bool rebuildMenus, bool killActionLists);
    static void ResetData();

    void Awake() override;

    bool isInitialised = false;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    static void SwitchPlayer(Player* value);
};

}  // namespace QV
