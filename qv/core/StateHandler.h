/*
 * Keeps the framework's run-time state in plain flags, and its scene objects in one
 * RegistrationSet per type. The engine calls the Behaviour callbacks, which hand over to the four
 * underscore passes or store a flag. Other code steers those passes through the Set... and
 * Enforce... methods, and objects enter and leave through the Register and Unregister overloads.
 * The system flags record "off", so their setters invert the argument. Reflect visits the flags
 * and the music and ambience references, but not the registered objects.
 */
#pragma once
// The frame driver: the component of the persistent engine object that runs, in a fixed order,
// the per-frame, late, physics-step and GUI work of the framework, works out the game state and
// announces its changes, holds the nine system switches and the on/off flag, and keeps the sets
// of registered scene objects.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "qv/core/ConstantIDManager.h"
#include "qv/core/GameState.h"
#include "qv/core/RegistrationSet.h"

namespace QV {

// The header uses these types just as pointers, references and template arguments, so declarations
// are enough here. Code that works with the objects themselves has to include their headers.
class Ambience;
class ArrowPrompt;
class BackgroundCamera;
class BackgroundImage;
class Char;
class ConstantID;
class Container;
class DragBase;
class FollowSortingMap;
class Highlight;
class Hotspot;
class KickStarter;
class MainData;
class Music;
class NavMeshBase;
class Parallax2D;
class QV_Trigger;
class Sound;
class SortingMap;
class _Camera;

class StateHandler : public engine::Behaviour {
public:
    StateHandler();
    ~StateHandler() override;

    engine::Ref<Music> music;
    engine::Ref<Ambience> ambience;
    // These two flags are independent of each other and of the system switches. They change
    // through the one-argument overloads of EnforceCutsceneMode and EnforcePauseMode, and the
    // overloads without an argument read them.
    bool inScriptedCutscene = false;
    bool inScriptedPause = false;
    GameState previousUpdateState = GameState::Normal;
    bool isQVDisabled = false;
    // Each of the nine switches stores "off", so the default false means that every system starts
    // switched on. A new switch should keep this sense, or its setter will not match the others.
    bool cursorIsOff = false;
    bool inputIsOff = false;
    bool interactionIsOff = false;
    bool draggablesIsOff = false;
    bool menuIsOff = false;
    bool movementIsOff = false;
    bool cameraIsOff = false;
    bool triggerIsOff = false;
    bool playerIsOff = false;
    // Starts true, so the application counts as focused until the engine first reports otherwise.
    bool applicationIsInFocus = true;
    bool applicationIsPaused = false;
    bool runAtLeastOnce = false;
    engine::Ref<KickStarter> activeKickStarter;
    // The type needs its QV:: qualifier because the accessor further down is also named
    // ConstantIDManager, and inside the class that name means the method.
    QV::ConstantIDManager constantIDManager;

    void Initialise(bool rebuildMenus = true);
    void RegisterInitialConstantIDs();
    bool CanRun() const;

    QV::GameState gameState() const;
    bool IsInGameplay() const;
    bool IsPaused() const;
    bool IsInCutscene() const;
    bool EnforceCutsceneMode() const { return inScriptedCutscene; }
    void EnforceCutsceneMode(bool value) { inScriptedCutscene = value; }
    bool EnforcePauseMode() const { return inScriptedPause; }
    void EnforcePauseMode(bool value) { inScriptedPause = value; }

    // Touches only isQVDisabled. The nine system switches keep their values, so turning the
    // framework off and on again brings back the same mix of enabled systems.
    void SetQVState(bool state) { isQVDisabled = !state; }
    bool IsQVEnabled() const { return !isQVDisabled; }
    // The argument means "on": SetCursorSystem(false) stores cursorIsOff = true.
    void SetCursorSystem(bool state) { cursorIsOff = !state; }
    void SetInputSystem(bool state) { inputIsOff = !state; }
    void SetInteractionSystem(bool state);
    void SetDraggableSystem(bool state);
    void SetMenuSystem(bool state) { menuIsOff = !state; }
    void SetMovementSystem(bool state) { movementIsOff = !state; }
    void SetCameraSystem(bool state) { cameraIsOff = !state; }
    void SetTriggerSystem(bool state) { triggerIsOff = !state; }
    void SetPlayerSystem(bool state) { playerIsOff = !state; }
    bool CanInteract() const { return !interactionIsOff; }
    bool CanReceiveInput() const { return !inputIsOff; }
    bool CanInteractWithDraggables() const { return !draggablesIsOff; }
    // Mind the sense of these getters: the three Can... methods answer true while their system is
    // on, whereas this one and the next two answer true while it is off. The cursor, menu and
    // player switches have no getter and are read from their fields.
    bool AreTriggersDisabled() const { return triggerIsOff; }
    bool AreCamerasDisabled() const { return cameraIsOff; }
    bool MovementIsOff() const { return movementIsOff; }

    void SaveMainData(MainData& mainData);
    void LoadMainData(const MainData& mainData);

    Music* GetMusicEngine();
    Ambience* GetAmbienceEngine();

    bool PlayGlobalOnStart();
    // Asks nothing and returns nothing: it puts runAtLeastOnce back to its starting value, false.
    void CanGlobalOnStart() { runAtLeastOnce = false; }
    void OnInitialiseScene();
    void IgnoreNavMeshCollisions();
    void UpdateAllMaxVolumes();
    bool ApplicationIsInFocus() const { return applicationIsInFocus; }
    bool ApplicationIsPaused() const { return applicationIsPaused; }

    // The overload is picked by the static type of the pointer, not by the object's real type, so
    // a caller must hold the pointer as the type whose set is meant. A bare nullptr does not
    // compile, since it fits every overload.
    void Register(ArrowPrompt* item);
    void Unregister(ArrowPrompt* item);
    void Register(DragBase* item);
    void Unregister(DragBase* item);
    void Register(Parallax2D* item);
    void Unregister(Parallax2D* item);
    void Register(Hotspot* item);
    void Unregister(Hotspot* item);
    void Register(Highlight* item);
    void Unregister(Highlight* item);
    void Register(QV_Trigger* item);
    void Unregister(QV_Trigger* item);
    void Register(_Camera* item);
    void Unregister(_Camera* item);
    void Register(Sound* item);
    void Unregister(Sound* item);
    void Register(Char* item);
    void Unregister(Char* item);
    void Register(FollowSortingMap* item);
    void Unregister(FollowSortingMap* item);
    void Register(NavMeshBase* item);
    void Unregister(NavMeshBase* item);
    void Register(SortingMap* item);
    void Unregister(SortingMap* item);
    void Register(BackgroundCamera* item);
    void Unregister(BackgroundCamera* item);
    void Register(BackgroundImage* item);
    void Unregister(BackgroundImage* item);
    void Register(Container* item);
    void Unregister(Container* item);
    // ConstantID and KickStarter are the two registered types without a RegistrationSet among the
    // private fields.
    void Register(ConstantID* item);
    void Unregister(ConstantID* item);
    void Register(KickStarter* item);
    void Unregister(KickStarter* item);

    // These getters return a vector by value. The caller may loop over it while objects register
    // or unregister, but it does not follow those changes, and each call pays for building it.
    std::vector<Hotspot*> Hotspots() const;
    std::vector<_Camera*> Cameras() const;
    std::vector<Sound*> Sounds() const;
    std::vector<Char*> Characters() const;
    std::vector<FollowSortingMap*> FollowSortingMaps() const;
    std::vector<SortingMap*> SortingMaps() const;
    // The followers without a copy, for the per-frame pass.
    RegistrationSet<FollowSortingMap>& FollowSortingMapSet() { return followSortingMaps; }
    std::vector<BackgroundCamera*> BackgroundCameras() const;
    std::vector<BackgroundImage*> BackgroundImages() const;
    std::vector<Container*> Containers() const;
    std::vector<ConstantID*> ConstantIDs() const;
    QV::ConstantIDManager& ConstantIDManager() { return constantIDManager; }

    // The four passes.
    void _Update();
    void _LateUpdate();
    void _FixedUpdate();
    void _OnGUI();

    // The engine's callbacks only forward, so calling a pass by hand while the engine also drives
    // this component runs that pass twice in the frame.
    void Update() override { _Update(); }
    void LateUpdate() override { _LateUpdate(); }
    void FixedUpdate() override { _FixedUpdate(); }
    void OnGUI() override { _OnGUI(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focus) override { applicationIsInFocus = focus; }
    void OnApplicationPause(bool pause) override { applicationIsPaused = pause; }

    // A field is visited only if it is listed here, so a new flag must be added by hand.
    // activeKickStarter, constantIDManager, the registration sets and the connections are left
    // out.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(music);
        QV_FIELD(ambience);
        QV_FIELD(inScriptedCutscene);
        QV_FIELD(inScriptedPause);
        QV_FIELD(previousUpdateState);
        QV_FIELD(isQVDisabled);
        QV_FIELD(cursorIsOff);
        QV_FIELD(inputIsOff);
        QV_FIELD(interactionIsOff);
        QV_FIELD(draggablesIsOff);
        QV_FIELD(menuIsOff);
        QV_FIELD(movementIsOff);
        QV_FIELD(cameraIsOff);
        QV_FIELD(triggerIsOff);
        QV_FIELD(playerIsOff);
        QV_FIELD(applicationIsInFocus);
        QV_FIELD(applicationIsPaused);
        QV_FIELD(runAtLeastOnce);
    }

private:
    void OnEnterGameState(GameState state);
    void OnAddSubScene();
    bool InLoadingScene() const;
    void UpdateHotspots();
    engine::Routine PauseNextFrameCo();
    void PauseGame();
    void CreateMusicEngine();
    void CreateAmbienceEngine();
    // Every registered character, less the players while the player system is off.
    template <class F>
    void ForEachActiveCharacter(F&& f);

    RegistrationSet<ArrowPrompt> arrowPrompts;
    RegistrationSet<DragBase> dragBases;
    RegistrationSet<Parallax2D> parallax2Ds;
    RegistrationSet<Hotspot> hotspots;
    RegistrationSet<Highlight> highlights;
    RegistrationSet<QV_Trigger> triggers;
    RegistrationSet<_Camera> cameras;
    RegistrationSet<Sound> sounds;
    RegistrationSet<Char> characters;
    RegistrationSet<FollowSortingMap> followSortingMaps;
    RegistrationSet<NavMeshBase> navMeshBases;
    RegistrationSet<SortingMap> sortingMaps;
    RegistrationSet<BackgroundCamera> backgroundCameras;
    RegistrationSet<BackgroundImage> backgroundImages;
    RegistrationSet<Container> containers;

    // Members are destroyed in reverse order of declaration, so the connections go before the sets
    // above them. Keep them last.
    engine::ScopedConnection enterGameStateConnection_;
    engine::ScopedConnection addSubSceneConnection_;
};

}  // namespace QV
