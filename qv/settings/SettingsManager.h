/*
 * Holds the game's configuration as public fields with in-class defaults, and adds queries that
 * turn the stored choices into effective answers. Where a field and a method differ only in the
 * capital letter, as with seeInteractions and SeeInteractions(), the field is the raw choice and
 * the method is the derived answer. Reflect passes the base class and then the fields to a
 * visitor, so a single listing serves whichever visitor walks the asset. Users such as Ambience
 * fetch the shared instance from KickStarter::settingsManager(), check it for null and read fields
 * directly. The aspect ratio is the exception to direct reading, because its methods first bring
 * the legacy flag up to date.
 */
#pragma once
// The game-wide settings asset: saving, scenes and loading, players, control, inventory,
// movement, screen, hotspots, layers, audio, option defaults and debugging, with the queries
// that combine several fields into one answer. Read-only at run time, apart from the lazily
// derived save prefix, the default player entry and the upgrade of the legacy aspect flag.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/math/Color.h"
#include "qv/characters/PlayerPrefab.h"
#include "qv/control/ActiveInput.h"
#include "qv/control/CursorIconBase.h"
#include "qv/core/SettingsTypes.h"
#include "qv/inventory/InvVar.h"
#include "qv/save/SaveLabels.h"
#include "qv/speech/MusicStorage.h"

namespace engine {
// A declaration is enough here because Transform appears only as the argument of a Ref. Code that
// uses the transform itself has to include its header.
class Transform;
}

namespace QV {

// These types are used here only through Ref, unique_ptr or raw pointers, so their headers stay
// out of this widely shared one. EventBase is the one that puts a condition on the constructor and
// destructor below.
class ActionListAsset;
class Ambience;
class EventBase;
class Music;
class Player;

// Several methods carry the same name as an enum or class in QV, for example PlayerPrefab() and
// InventoryInteractions(). Inside the class the bare name would mean the method, so the types are
// written with QV:: in front; dropping the qualifier breaks the build. The object cannot be copied
// either, since events holds unique_ptr elements, so pass it by pointer or reference.
class SettingsManager : public engine::ScriptableObject {
public:
    // Declared here and defined where EventBase is complete: a constructor must be able to destroy
    // the members already built if a later one throws, and that includes the events vector.
    SettingsManager();
    // Must not be defaulted in this header. Destroying events deletes EventBase objects, and
    // unique_ptr refuses to compile that while the type is only forward declared.
    ~SettingsManager() override;

    // Used when the data path gives no usable folder name.
    static constexpr const char* kFallbackSavePrefix = "Save";

    // Saving
    std::string saveFileName;
    // The initialisers in this class are the values of a freshly built object. They remain in
    // force for a field until a visitor or other code writes it.
    QV::SaveTimeDisplay saveTimeDisplay = QV::SaveTimeDisplay::DateOnly;
    std::string customSaveFormat = "MMMM dd, yyyy";
    // Stored separately from saveScreenshots. Reflect visits both, and setting one leaves the
    // other as it was.
    bool takeSaveScreenshots = false;
    QV::SaveScreenshots saveScreenshots = QV::SaveScreenshots::Never;
    float screenshotResolutionFactor = 1.0f;
    bool useProfiles = false;
    int maxSaves = 5;
    bool orderSavesByUpdateTime = false;
    bool reloadSceneWhenLoading = false;
    bool saveWithThreading = false;
    bool saveCompression = false;
    bool saveAssetReferencesWithAssetKeys = false;
    bool savePlayerReferencesWithAssetKeys = false;
    // Held by value, so the labels exist for as long as the settings do and need no null check.
    SaveLabels saveLabels;
    // Uses the same enum as loadingSceneIs but is a separate choice: saves can refer to scenes one
    // way while the loading scene is picked another way.
    QV::ChooseSceneBy referenceScenesInSave = QV::ChooseSceneBy::Number;

    // Start-up, scenes and loading
    std::vector<InvVar> sceneAttributes;
    engine::Ref<ActionListAsset> actionListOnStart;
    bool blackOutWhenSkipping = false;
    // Owned through pointers so that objects of types derived from EventBase can be stored without
    // being cut down to the base. Growing the vector leaves the event objects where they are, but
    // erasing an element destroys its event and leaves raw pointers to it dangling.
    std::vector<std::unique_ptr<EventBase>> events;
    bool useLoadingScreen = false;
    bool manualSceneActivation = false;
    // loadingSceneName and loadingScene are both kept whatever this says, so changing the choice
    // does not lose the other value. The defaults are Number with loadingScene at 0.
    QV::ChooseSceneBy loadingSceneIs = QV::ChooseSceneBy::Number;
    bool loadScenesFromAssetKeys = false;
    std::string loadingSceneName;
    int loadingScene = 0;
    bool useAsyncLoading = false;
    float loadingDelay = 0.0f;
    bool blackOutWhenInitialising = true;
    bool spawnPersistentEnginePrefab = true;
    bool autoCallUnloadUnusedAssets = true;

    // Players
    QV::PlayerSwitching playerSwitching = QV::PlayerSwitching::DoNotAllow;
    engine::Ref<Player> legacyPlayer;
    // One entry held by value, separate from the players list. With DoNotAllow the player queries
    // answer for the single player, so code should go through them and not pick between this and
    // the list itself.
    QV::PlayerPrefab playerPrefab;
    // Entries are stored by value, so adding one can move the whole list and invalidate pointers
    // or references to its elements. Across such a change keep the player's ID and look the entry
    // up again.
    std::vector<QV::PlayerPrefab> players;

    // Control methods
    QV::MovementMethod movementMethod = QV::MovementMethod::PointAndClick;
    QV::InputMethod inputMethod = QV::InputMethod::MouseAndKeyboard;
    float simulatedCursorMoveSpeed = 4.0f;
    QV::QV_InteractionMethod interactionMethod = QV::QV_InteractionMethod::ContextSensitive;
    // The raw choice; SelectInteractionMethod() is the query to ask when the effective method
    // matters, and its name does not follow the capital-letter pattern of the others.
    QV::SelectInteractions selectInteractions = QV::SelectInteractions::ClickingMenu;
    bool autoHideInteractionIcons = true;
    QV::CancelInteractions cancelInteractions = QV::CancelInteractions::CursorLeavesMenuOrHotspot;
    // Raw choice again. Code that reacts to the player should ask SeeInteractions(), which can
    // take other settings into account, while an editor of the asset works on this field.
    QV::SeeInteractions seeInteractions = QV::SeeInteractions::ClickOnHotspot;
    bool closeInteractionMenuIfTapHotspot = true;
    bool stopPlayerOnClickHotspot = false;
    bool cycleInventoryCursors = true;
    bool scaleCursorSpeedWithScreen = true;
    bool autoCycleWhenInteract = false;
    bool showHoverInteractionInHotspotLabel = false;
    bool allowDefaultinteractions = false;
    bool alwaysCloseInteractionMenus = true;
    QV::WhenReselectHotspot whenReselectHotspot = QV::WhenReselectHotspot::RestoreHotspotIcon;
    bool lockCursorOnStart = false;
    bool hideLockedCursor = false;
    bool onlyInteractWhenCursorUnlocked = false;
    bool runConversationsWithKeys = false;
    bool clickUpInteractions = false;
    bool clickUpHotspots = false;
    bool defaultMouseClicks = true;
    bool allowGameplayDuringConversations = false;
    bool walkToHotspotMarkers = true;
    float dragThreshold = 0.0f;
    bool assumeInputsDefined = false;
    std::vector<ActiveInput> activeInputs;
    bool engineUIClicksAlwaysBlocks = false;

    // Inventory
    int maxInventorySlots = 0;
    bool shareInventory = false;
    // Has both a derived getter and a setter under the name InventoryDragDrop. Reading the field
    // directly skips whatever the getter combines with it.
    bool inventoryDragDrop = false;
    bool allowInventoryInteractionsDuringConversations = false;
    bool inventoryDropLook = false;
    bool inventoryDropLookNoDrag = false;
    QV::InventoryInteractions inventoryInteractions = QV::InventoryInteractions::Single;
    bool inventoryDisableLeft = true;
    bool allowDefaultInventoryInteractions = false;
    bool inventoryDisableUnhandled = true;
    bool inventoryDisableDefined = true;
    bool inventoryInteractionsHaltPlayer = false;
    bool activeWhenHover = false;
    QV::InventoryActiveEffect inventoryActiveEffect = QV::InventoryActiveEffect::Simple;
    float inventoryPulseSpeed = 1.0f;
    bool activeWhenUnhandled = true;
    bool canReorderItems = false;
    QV::SelectInventoryDisplay selectInventoryDisplay = QV::SelectInventoryDisplay::NoChange;
    QV::RightClickInventory rightClickInventory = QV::RightClickInventory::DeselectsItem;
    bool reverseInventoryCombinations = false;
    bool canMoveWhenActive = true;
    bool selectInvWithUnhandled = false;
    // Defaults to 0 even while selectInvWithUnhandled is false, so the ID alone cannot show
    // whether the feature is on; test the flag first. giveInvWithUnhandled and giveInvWithIconID
    // form the same kind of pair.
    int selectInvWithIconID = 0;
    bool giveInvWithUnhandled = false;
    int giveInvWithIconID = 0;
    bool autoDisableUnhandledHotspots = false;

    // Movement and navigation
    engine::Ref<engine::Transform> clickPrefab;
    bool showClickPrefabWithStraightToCursorHeld = false;
    QV::ClickMarkerPosition clickMarkerPosition = QV::ClickMarkerPosition::ColliderContactPoint;
    float walkableClickRange = 0.5f;
    QV::NavMeshSearchDirection navMeshSearchDirection =
        QV::NavMeshSearchDirection::RadiallyOutwardsFromCursor;
    bool ignoreOffScreenNavMesh = true;
    QV::DoubleClickMovement doubleClickMovement = QV::DoubleClickMovement::MakesPlayerRun;
    bool magnitudeAffectsDirect = false;
    QV::DirectTurnMode directTurnMode = QV::DirectTurnMode::TurningCircle;
    bool stopTurningWhenReleaseInput = false;
    bool disableMovementWhenInterationMenusAreOpen = false;
    QV::DirectMovementType directMovementType = QV::DirectMovementType::RelativeToCamera;
    QV::LimitDirectMovement limitDirectMovement = QV::LimitDirectMovement::NoLimit;
    float cameraLockSnapAngleThreshold = 5.0f;
    bool directMovementPerspective = false;
    float destinationAccuracy = 0.8f;
    bool experimentalAccuracy = false;
    float pathfindUpdateFrequency = 0.0f;
    float verticalReductionFactor = 0.7f;
    bool rotationsAffectedByVerticalReduction = true;
    bool alwaysPathfindInSpriteDirection = false;
    bool singleTapStraight = false;
    bool singleTapStraightPathfind = false;
    float clickHoldSeparationStraight = 0.3f;

    // First person and touch
    bool useFPCamDuringConversations = true;
    bool disableFreeAimWhenDragging = false;
    bool disableFreeAimWhenDraggingPickUp = false;
    float freeAimSmoothSpeed = 50.0f;
    bool firstPersonMovementSmoothing = true;
    float freeAimTouchSpeed = 0.01f;
    float dragWalkThreshold = 5.0f;
    // The defaults put this above dragWalkThreshold, 20 against 5, so a value of 12 is past the
    // walking threshold and short of the running one. They are two plain fields, and nothing in
    // their types keeps them in that order.
    float dragRunThreshold = 20.0f;
    bool drawDragLine = false;
    float dragLineWidth = 3.0f;
    // With all four components at 1 the line is white at full opacity.
    engine::Color dragLineColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Takes part in the touch without cursor rule. With touch-screen input and the default false,
    // the touch counts as having no cursor. Setting it to true gives it one, except under
    // first-person movement, where the touch still counts as having none.
    bool offsetTouchCursor = false;
    QV::TouchScreenHotspotInput touchScreenHotspotInput = QV::TouchScreenHotspotInput::TouchTwice;
    QV::FirstPersonTouchScreen firstPersonTouchScreen =
        QV::FirstPersonTouchScreen::OneTouchToMoveAndTurn;
    QV::DirectTouchScreen directTouchScreen = QV::DirectTouchScreen::DragBased;
    bool touchUpWhenPaused = false;
    bool touchUpInteractScene = false;

    // Screen and camera
    bool forceAspectRatio = false;
    // Read it through AspectRatioEnforcement(). An asset that still carries forceAspectRatio holds
    // its real choice in that flag until the first read through a method upgrades it, so a direct
    // read before then can see an outdated value.
    QV::AspectRatioEnforcement aspectRatioEnforcement = QV::AspectRatioEnforcement::NoneEnforced;
    float wantedAspectRatio = 1.5f;
    // A separate limit from wantedAspectRatio. The defaults span 1.5, which is 3:2, up to 2.39.
    float maxAspectRatio = 2.39f;
    bool renderBorderCamera = true;
    bool landscapeModeOnly = true;
    QV::CameraPerspective cameraPerspective = QV::CameraPerspective::ThreeD;
    bool cacheCameraMain = false;
    bool linearColorTextures = false;
    // Stored beside the cameraPerspective enum as an independent number. Assigning one does not
    // update the other, so code that changes the perspective has to consider both.
    int cameraPerspective_int = 0;
    bool relyOnSafeArea = true;
    QV::MovingTurning movingTurning = QV::MovingTurning::Native2D;

    // Hotspots
    QV::HotspotDetection hotspotDetection = QV::HotspotDetection::MouseOver;
    bool closeInteractionMenusIfPlayerLeavesVicinity = false;
    bool placeDistantHotspotsOnSeparateLayer = true;
    QV::HotspotsInVicinity hotspotsInVicinity = QV::HotspotsInVicinity::NearestOnly;
    bool highlightAllHotspotsInVicinity = true;
    QV::HotspotIconDisplay hotspotIconDisplay = QV::HotspotIconDisplay::Never;
    QV::HotspotIcon hotspotIcon = QV::HotspotIcon::Texture;
    // A texture, linked as a plain asset and cast where it is drawn.
    engine::Ref<engine::Object> hotspotIconTexture;
    // Held by value as CursorIconBase, so assigning an object of a derived type would keep just
    // its base part. It exists alongside hotspotIconTexture whichever kind hotspotIcon selects.
    CursorIconBase hotspotIconGraphic;
    std::string highlightMaterialPropertyOverride;
    float hotspotIconSize = 0.04f;
    bool playerFacesHotspots = false;
    bool onlyFaceHotspotOnSelect = false;
    bool scaleHighlightWithMouseProximity = false;
    float highlightProximityFactor = 4.0f;
    bool occludeIcons = false;
    bool hideIconUnderInteractionMenu = false;
    QV::ScreenWorld hotspotDrawing = QV::ScreenWorld::ScreenSpace;
    bool hideUnhandledHotspots = false;
    bool selectLowestOverlappingHotspot = false;

    // Raycasts and layers
    float navMeshRaycastLength = 100.0f;
    float hotspotRaycastLength = 100.0f;
    // Each of the three raycasts has its own length. With the defaults, something 50 away is
    // within the 100 of the navigation and hotspot rays but beyond the 30 used here.
    float moveableRaycastLength = 30.0f;
    // Layers are kept by name, not by number. The compiler cannot check these strings, so renaming
    // a layer in the project means changing the matching entry here as well.
    std::string hotspotLayer = "Default";
    std::string distantHotspotLayer = "DistantHotspot";
    std::string navMeshLayer = "NavMesh";
    std::string backgroundImageLayer = "BackgroundImage";
    std::string deactivatedLayer = "Ignore Raycast";

    // Audio
    bool playMusicWhilePaused = false;
    // Ambience copies this in Awake, so a change made later does not reach an Ambience object that
    // is already awake.
    bool playAmbienceWhilePaused = false;
    std::vector<MusicStorage> musicStorages;
    // Ambience::Storages() hands out a span straight over this vector. Do not add or remove
    // entries while such a span is in use, since it would point at freed or shifted memory.
    std::vector<MusicStorage> ambienceStorages;
    // Unlike playAmbienceWhilePaused, this and the next two fields are fetched by Ambience each
    // time it asks, so a change takes effect from its next query. The three music fields below are
    // their separate counterparts.
    float loadAmbienceFadeTime = 0.0f;
    bool crossfadeAmbienceWhenLoading = false;
    bool restartAmbienceTrackWhenLoading = false;
    float loadMusicFadeTime = 0.0f;
    bool crossfadeMusicWhenLoading = false;
    bool restartMusicTrackWhenLoading = false;
    bool autoEndOtherMusicWhenPlayed = true;
    engine::Ref<Music> musicPrefabOverride;
    engine::Ref<Ambience> ambiencePrefabOverride;
    QV::VolumeControl volumeControl = QV::VolumeControl::AudioSources;
    // Mixer groups, linked as plain assets and cast where a source is routed to one.
    engine::Ref<engine::Object> musicMixerGroup;
    // The Ref accepts any engine object, so the type system does not stop the wrong kind of asset
    // being linked; the mismatch can only show at the cast.
    engine::Ref<engine::Object> sfxMixerGroup;
    engine::Ref<engine::Object> speechMixerGroup;
    std::string musicAttentuationParameter = "musicVolume";
    std::string sfxAttentuationParameter = "sfxVolume";
    std::string speechAttentuationParameter = "speechVolume";

    // Option defaults, copied into a new options record
    int defaultLanguage = 0;
    int defaultVoiceLanguage = 0;
    bool defaultShowSubtitles = false;
    // Because the defaults are copied, changing one affects records created afterwards and leaves
    // existing options as they are.
    float defaultSfxVolume = 0.9f;
    float defaultMusicVolume = 0.6f;
    float defaultSpeechVolume = 1.0f;

    // Debug
    QV::ShowDebugLogs showDebugLogs = QV::ShowDebugLogs::Always;
    bool printActionCommentsInConsole = false;
    // Stored apart from printActionCommentsInConsole, so setting that flag does not change this
    // value from Never.
    QV::ActionCommentLogging actionCommentLogging = QV::ActionCommentLogging::Never;
    QV::DebugWindowDisplays showActiveActionLists = QV::DebugWindowDisplays::Never;

    // Derived queries. "Touch without cursor": touch-screen input where the touch does not
    // drive a cursor (no offset cursor, or first-person movement).
    QV::SeeInteractions SeeInteractions() const;
    // The queries are const and can be called through a const SettingsManager pointer. The answers
    // follow the current fields, so do not cache one across a change of settings.
    bool CanUseCursor() const;
    bool CanDragCursor() const;
    bool CanClickOffInteractionMenu() const;
    bool MouseOverForInteractionMenu() const;
    QV::SelectInteractions SelectInteractionMethod() const;
    bool CanSelectItems(bool showError) const;
    bool CanGiveItems() const;
    QV::InventoryInteractions InventoryInteractions() const;
    QV::RightClickInventory RightClickInventory() const;
    bool InventoryDragDrop() const;
    // Chosen by its argument: InventoryDragDrop(true) writes while InventoryDragDrop() reads. It
    // is not const, so it needs a non-const pointer to the settings.
    void InventoryDragDrop(bool value);
    bool AutoDisableUnhandledHotspots() const;
    bool ShowHoverInteractionInHotspotLabel() const;
    bool ReleaseClickInteractions() const;
    bool PlayerCanReverse() const;
    bool IsFirstPersonDragRotation() const;
    bool IsFirstPersonDragMovement() const;
    bool IsFirstPersonDragComplex() const;
    // Reads the settings of the running game.
    static bool CanDragPlayer();
    bool IsInFirstPerson() const;
    bool IsInLoadingScene() const;
    float GetDestinationThreshold(float offset) const;
    // Both upgrade the legacy forceAspectRatio flag on first read.
    float AspectRatio();
    // Not const, because the upgrade may write fields during what looks like a read. A caller that
    // has only a const pointer cannot use it.
    QV::AspectRatioEnforcement AspectRatioEnforcement();
    // The active player's jump speed; 0 and no effect without one.
    float jumpSpeed() const;
    void jumpSpeed(float value);

    // saveFileName; when empty, first derived from the folder that holds the game's data
    // folder and stored.
    std::string SavePrefix();
    // The folder name that holds the data folder: the second-to-last "/"-separated piece of
    // the path, or kFallbackSavePrefix when there is no such piece or it is empty.
    static std::string SavePrefixFromDataPath(std::string_view dataPath);

    // Players; with DoNotAllow each answers for the single player.
    QV::PlayerPrefab* PlayerPrefab();
    // The lower-case name matters: a member called Player would hide the class Player, which this
    // class uses unqualified in its own declarations.
    Player* player();
    int GetDefaultPlayerID() const;
    QV::PlayerPrefab* GetPlayerPrefab(int id);
    // Being const, it reserves nothing. Two calls with no player added in between give the same
    // ID, so add the entry before asking for the next one.
    int GetEmptyPlayerID() const;
    // Returned by value, so it is a snapshot that does not follow later changes to the players.
    std::vector<int> GetPlayerIDArray() const;
    // The vector is the caller's own copy, but its raw pointers do not keep the players alive. Use
    // them promptly and do not store them.
    std::vector<Player*> GetAllPlayerInstances() const;
    void SetDefaultPlayer(Player* player);

    // As with GetEmptyPlayerID(), the ID is only taken once an event using it has been added.
    int GetNextAvailableEventID() const;
    // The engine inputs these settings need, each entry "\n" + name.
    std::string GetInputList() const;

    template <class V>
    void Reflect(V& v);

private:
    // Keeps the touch without cursor rule in one place for the queries that depend on it.
    bool IsTouchWithoutCursor() const;
    // Has to run before the enforcement value is used, which is why the two aspect ratio methods
    // are the way in.
    void UpgradeAspectRatio();
    // Static, so it sees no settings; the caller decides which inputs are needed and passes the
    // list by reference to be changed in place.
    static void SmartAddInput(std::string& list, std::string_view name);
};

// Defined in the header because it is instantiated for each visitor type in the file that uses it.
// A data member added to the class must also be added here, or visitors pass over it and it keeps
// its initialiser. The listing follows the declaration order, which matters to a visitor that
// works by position and not by name.
template <class V>
void SettingsManager::Reflect(V& v) {
    // The base comes first, so inherited state is visited before the fields of this class.
    QV_BASE(engine::ScriptableObject);
    // Once SavePrefix() has stored a derived name, visitors see that name here and can no longer
    // tell it from one that was typed in.
    QV_FIELD(saveFileName);
    QV_FIELD(saveTimeDisplay);
    QV_FIELD(customSaveFormat);
    QV_FIELD(takeSaveScreenshots);
    QV_FIELD(saveScreenshots);
    QV_FIELD(screenshotResolutionFactor);
    QV_FIELD(useProfiles);
    QV_FIELD(maxSaves);
    QV_FIELD(orderSavesByUpdateTime);
    QV_FIELD(reloadSceneWhenLoading);
    QV_FIELD(saveWithThreading);
    QV_FIELD(saveCompression);
    QV_FIELD(saveAssetReferencesWithAssetKeys);
    QV_FIELD(savePlayerReferencesWithAssetKeys);
    QV_FIELD(saveLabels);
    QV_FIELD(referenceScenesInSave);

    QV_FIELD(sceneAttributes);
    QV_FIELD(actionListOnStart);
    QV_FIELD(blackOutWhenSkipping);
    // The elements are owning pointers to a base class, so a visitor has to handle null and the
    // actual derived type, unlike with the plain values around it.
    QV_FIELD(events);
    QV_FIELD(useLoadingScreen);
    QV_FIELD(manualSceneActivation);
    QV_FIELD(loadingSceneIs);
    QV_FIELD(loadScenesFromAssetKeys);
    QV_FIELD(loadingSceneName);
    QV_FIELD(loadingScene);
    QV_FIELD(useAsyncLoading);
    QV_FIELD(loadingDelay);
    QV_FIELD(blackOutWhenInitialising);
    QV_FIELD(spawnPersistentEnginePrefab);
    QV_FIELD(autoCallUnloadUnusedAssets);

    QV_FIELD(playerSwitching);
    // Still listed so that a value held in an existing asset reaches the object.
    QV_FIELD(legacyPlayer);
    QV_FIELD(playerPrefab);
    QV_FIELD(players);

    QV_FIELD(movementMethod);
    QV_FIELD(inputMethod);
    QV_FIELD(simulatedCursorMoveSpeed);
    QV_FIELD(interactionMethod);
    QV_FIELD(selectInteractions);
    QV_FIELD(autoHideInteractionIcons);
    QV_FIELD(cancelInteractions);
    QV_FIELD(seeInteractions);
    QV_FIELD(closeInteractionMenuIfTapHotspot);
    QV_FIELD(stopPlayerOnClickHotspot);
    QV_FIELD(cycleInventoryCursors);
    QV_FIELD(scaleCursorSpeedWithScreen);
    QV_FIELD(autoCycleWhenInteract);
    QV_FIELD(showHoverInteractionInHotspotLabel);
    QV_FIELD(allowDefaultinteractions);
    QV_FIELD(alwaysCloseInteractionMenus);
    QV_FIELD(whenReselectHotspot);
    QV_FIELD(lockCursorOnStart);
    QV_FIELD(hideLockedCursor);
    QV_FIELD(onlyInteractWhenCursorUnlocked);
    QV_FIELD(runConversationsWithKeys);
    QV_FIELD(clickUpInteractions);
    QV_FIELD(clickUpHotspots);
    QV_FIELD(defaultMouseClicks);
    QV_FIELD(allowGameplayDuringConversations);
    QV_FIELD(walkToHotspotMarkers);
    QV_FIELD(dragThreshold);
    QV_FIELD(assumeInputsDefined);
    QV_FIELD(activeInputs);
    QV_FIELD(engineUIClicksAlwaysBlocks);

    QV_FIELD(maxInventorySlots);
    QV_FIELD(shareInventory);
    QV_FIELD(inventoryDragDrop);
    QV_FIELD(allowInventoryInteractionsDuringConversations);
    QV_FIELD(inventoryDropLook);
    QV_FIELD(inventoryDropLookNoDrag);
    QV_FIELD(inventoryInteractions);
    QV_FIELD(inventoryDisableLeft);
    QV_FIELD(allowDefaultInventoryInteractions);
    QV_FIELD(inventoryDisableUnhandled);
    QV_FIELD(inventoryDisableDefined);
    QV_FIELD(inventoryInteractionsHaltPlayer);
    QV_FIELD(activeWhenHover);
    QV_FIELD(inventoryActiveEffect);
    QV_FIELD(inventoryPulseSpeed);
    QV_FIELD(activeWhenUnhandled);
    QV_FIELD(canReorderItems);
    QV_FIELD(selectInventoryDisplay);
    QV_FIELD(rightClickInventory);
    QV_FIELD(reverseInventoryCombinations);
    QV_FIELD(canMoveWhenActive);
    QV_FIELD(selectInvWithUnhandled);
    QV_FIELD(selectInvWithIconID);
    QV_FIELD(giveInvWithUnhandled);
    QV_FIELD(giveInvWithIconID);
    QV_FIELD(autoDisableUnhandledHotspots);

    QV_FIELD(clickPrefab);
    QV_FIELD(showClickPrefabWithStraightToCursorHeld);
    QV_FIELD(clickMarkerPosition);
    QV_FIELD(walkableClickRange);
    QV_FIELD(navMeshSearchDirection);
    QV_FIELD(ignoreOffScreenNavMesh);
    QV_FIELD(doubleClickMovement);
    QV_FIELD(magnitudeAffectsDirect);
    QV_FIELD(directTurnMode);
    QV_FIELD(stopTurningWhenReleaseInput);
    QV_FIELD(disableMovementWhenInterationMenusAreOpen);
    QV_FIELD(directMovementType);
    QV_FIELD(limitDirectMovement);
    QV_FIELD(cameraLockSnapAngleThreshold);
    QV_FIELD(directMovementPerspective);
    QV_FIELD(destinationAccuracy);
    QV_FIELD(experimentalAccuracy);
    QV_FIELD(pathfindUpdateFrequency);
    QV_FIELD(verticalReductionFactor);
    QV_FIELD(rotationsAffectedByVerticalReduction);
    QV_FIELD(alwaysPathfindInSpriteDirection);
    QV_FIELD(singleTapStraight);
    QV_FIELD(singleTapStraightPathfind);
    QV_FIELD(clickHoldSeparationStraight);

    QV_FIELD(useFPCamDuringConversations);
    QV_FIELD(disableFreeAimWhenDragging);
    QV_FIELD(disableFreeAimWhenDraggingPickUp);
    QV_FIELD(freeAimSmoothSpeed);
    QV_FIELD(firstPersonMovementSmoothing);
    QV_FIELD(freeAimTouchSpeed);
    QV_FIELD(dragWalkThreshold);
    QV_FIELD(dragRunThreshold);
    QV_FIELD(drawDragLine);
    QV_FIELD(dragLineWidth);
    QV_FIELD(dragLineColor);
    QV_FIELD(offsetTouchCursor);
    QV_FIELD(touchScreenHotspotInput);
    QV_FIELD(firstPersonTouchScreen);
    QV_FIELD(directTouchScreen);
    QV_FIELD(touchUpWhenPaused);
    QV_FIELD(touchUpInteractScene);

    // Must stay in the list although it is a legacy flag: the upgrade works on the loaded value,
    // and without this entry the flag would remain false and the old choice would be lost.
    QV_FIELD(forceAspectRatio);
    QV_FIELD(aspectRatioEnforcement);
    QV_FIELD(wantedAspectRatio);
    QV_FIELD(maxAspectRatio);
    QV_FIELD(renderBorderCamera);
    QV_FIELD(landscapeModeOnly);
    QV_FIELD(cameraPerspective);
    QV_FIELD(cacheCameraMain);
    QV_FIELD(linearColorTextures);
    QV_FIELD(cameraPerspective_int);
    QV_FIELD(relyOnSafeArea);
    QV_FIELD(movingTurning);

    QV_FIELD(hotspotDetection);
    QV_FIELD(closeInteractionMenusIfPlayerLeavesVicinity);
    QV_FIELD(placeDistantHotspotsOnSeparateLayer);
    QV_FIELD(hotspotsInVicinity);
    QV_FIELD(highlightAllHotspotsInVicinity);
    QV_FIELD(hotspotIconDisplay);
    QV_FIELD(hotspotIcon);
    QV_FIELD(hotspotIconTexture);
    QV_FIELD(hotspotIconGraphic);
    QV_FIELD(highlightMaterialPropertyOverride);
    QV_FIELD(hotspotIconSize);
    QV_FIELD(playerFacesHotspots);
    QV_FIELD(onlyFaceHotspotOnSelect);
    QV_FIELD(scaleHighlightWithMouseProximity);
    QV_FIELD(highlightProximityFactor);
    QV_FIELD(occludeIcons);
    QV_FIELD(hideIconUnderInteractionMenu);
    QV_FIELD(hotspotDrawing);
    QV_FIELD(hideUnhandledHotspots);
    QV_FIELD(selectLowestOverlappingHotspot);

    QV_FIELD(navMeshRaycastLength);
    QV_FIELD(hotspotRaycastLength);
    QV_FIELD(moveableRaycastLength);
    QV_FIELD(hotspotLayer);
    QV_FIELD(distantHotspotLayer);
    QV_FIELD(navMeshLayer);
    QV_FIELD(backgroundImageLayer);
    QV_FIELD(deactivatedLayer);

    QV_FIELD(playMusicWhilePaused);
    QV_FIELD(playAmbienceWhilePaused);
    QV_FIELD(musicStorages);
    // A visitor that refills this vector invalidates spans obtained earlier from
    // Ambience::Storages().
    QV_FIELD(ambienceStorages);
    QV_FIELD(loadAmbienceFadeTime);
    QV_FIELD(crossfadeAmbienceWhenLoading);
    QV_FIELD(restartAmbienceTrackWhenLoading);
    QV_FIELD(loadMusicFadeTime);
    QV_FIELD(crossfadeMusicWhenLoading);
    QV_FIELD(restartMusicTrackWhenLoading);
    QV_FIELD(autoEndOtherMusicWhenPlayed);
    QV_FIELD(musicPrefabOverride);
    QV_FIELD(ambiencePrefabOverride);
    QV_FIELD(volumeControl);
    QV_FIELD(musicMixerGroup);
    QV_FIELD(sfxMixerGroup);
    QV_FIELD(speechMixerGroup);
    QV_FIELD(musicAttentuationParameter);
    QV_FIELD(sfxAttentuationParameter);
    QV_FIELD(speechAttentuationParameter);

    QV_FIELD(defaultLanguage);
    QV_FIELD(defaultVoiceLanguage);
    QV_FIELD(defaultShowSubtitles);
    QV_FIELD(defaultSfxVolume);
    QV_FIELD(defaultMusicVolume);
    QV_FIELD(defaultSpeechVolume);

    QV_FIELD(showDebugLogs);
    QV_FIELD(printActionCommentsInConsole);
    QV_FIELD(actionCommentLogging);
    QV_FIELD(showActiveActionLists);
}

}  // namespace QV
