/*
 * Turns the stored project settings into the answers other code acts on. Many options make sense
 * only with certain input, movement and interaction methods, so the getters override a stored
 * value where the combination rules it out; IsTouchWithoutCursor and CanSelectItems are the tests
 * that several of them share. The rest looks up players, whose list counts only when switching is
 * allowed, derives the save prefix and lists the inputs a project needs. Some getters also write:
 * SavePrefix, PlayerPrefab and the aspect ratio pair store what they work out or carry over.
 */
#include "qv/settings/SettingsManager.h"

#include <algorithm>

#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/characters/Player.h"
#include "qv/control/CursorIcon.h"
#include "qv/core/IDAllocation.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/cursors/CursorManager.h"
#include "qv/eventhooks/EventBase.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/speech/Ambience.h"
#include "qv/speech/Music.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

// Defaulted here, so the members are built and destroyed with the full types included above in
// view.
SettingsManager::SettingsManager() = default;
SettingsManager::~SettingsManager() = default;

// First person drops the offset cursor even when offsetTouchCursor is set. On a touch screen
// exactly one of this and CanDragCursor is true; with other input methods both are false.
bool SettingsManager::IsTouchWithoutCursor() const {
    return inputMethod == QV::InputMethod::TouchScreen &&
           (!offsetTouchCursor || movementMethod == QV::MovementMethod::FirstPerson);
}

QV::SeeInteractions SettingsManager::SeeInteractions() const {
    // With no cursor to hover, a stored CursorOverHotspot could not be acted on, so clicking the
    // hotspot takes its place.
    return IsTouchWithoutCursor() ? QV::SeeInteractions::ClickOnHotspot : seeInteractions;
}

bool SettingsManager::CanUseCursor() const {
    return !IsTouchWithoutCursor();
}

bool SettingsManager::CanDragCursor() const {
    return inputMethod == QV::InputMethod::TouchScreen && offsetTouchCursor &&
           movementMethod != QV::MovementMethod::FirstPerson;
}

bool SettingsManager::CanClickOffInteractionMenu() const {
    // Touch without a cursor can close the menu by a tap outside it, whatever cancelInteractions
    // says.
    return cancelInteractions == QV::CancelInteractions::ClickOffMenu || IsTouchWithoutCursor();
}

bool SettingsManager::MouseOverForInteractionMenu() const {
    return seeInteractions == QV::SeeInteractions::CursorOverHotspot && !IsTouchWithoutCursor();
}

// The stored choice counts only when a hotspot is chosen first and the input is not touch;
// otherwise ClickingMenu is the answer.
QV::SelectInteractions SettingsManager::SelectInteractionMethod() const {
    if (inputMethod != QV::InputMethod::TouchScreen &&
        interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction) {
        return selectInteractions;
    }
    return QV::SelectInteractions::ClickingMenu;
}

// Items are ruled out only when all three settings coincide, because they then take their turn in
// the interaction cycle. The other getters pass false, so that asking a question does not log a
// warning.
bool SettingsManager::CanSelectItems(bool showError) const {
    if (interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
        selectInteractions == QV::SelectInteractions::CyclingCursorAndClickingHotspot &&
        cycleInventoryCursors) {
        if (showError) {
            QVDebug::LogWarning(
                "Inventory items cannot be selected with this combination of settings - they "
                "are included in Interaction cycles instead.",
                this);
        }
        return false;
    }
    return true;
}

bool SettingsManager::CanGiveItems() const {
    return interactionMethod != QV_InteractionMethod::ContextSensitive && CanSelectItems(false);
}

QV::InventoryInteractions SettingsManager::InventoryInteractions() const {
    // The stored value is ignored rather than changed, so it takes effect again if the interaction
    // method is switched back.
    return interactionMethod == QV_InteractionMethod::ContextSensitive
               ? QV::InventoryInteractions::Single
               : inventoryInteractions;
}

QV::RightClickInventory SettingsManager::RightClickInventory() const {
    if (!CanSelectItems(false) || inventoryDragDrop) return QV::RightClickInventory::DoesNothing;
    // Here ContextSensitive and Single go straight to the stored value.
    // ChooseInteractionThenHotspot with Multiple and cycled inventory cursors gives DoesNothing,
    // while the same setup with Single gives the stored value.
    if (interactionMethod != QV_InteractionMethod::ContextSensitive &&
        inventoryInteractions != QV::InventoryInteractions::Single) {
        if (interactionMethod == QV_InteractionMethod::CustomScript ||
            (interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
             cycleInventoryCursors)) {
            return QV::RightClickInventory::DoesNothing;
        }
    }
    return rightClickInventory;
}

// The stored flag is the last thing consulted: true can still come back as false, for example when
// an interaction is chosen first and inventory cursors are cycled.
bool SettingsManager::InventoryDragDrop() const {
    if (!CanSelectItems(false)) return false;
    const bool touch = inputMethod == QV::InputMethod::TouchScreen;
    if (cycleInventoryCursors &&
        (interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot ||
         (interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
          selectInteractions == QV::SelectInteractions::CyclingCursorAndClickingHotspot &&
          !touch))) {
        return false;
    }
    if (interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction && !touch &&
        selectInteractions == QV::SelectInteractions::CyclingMenuAndClickingHotspot &&
        inventoryInteractions == QV::InventoryInteractions::Multiple) {
        return false;
    }
    return inventoryDragDrop;
}

void SettingsManager::InventoryDragDrop(bool value) {
    // Stored as given; the getter may still answer false after true has been set.
    inventoryDragDrop = value;
}

bool SettingsManager::AutoDisableUnhandledHotspots() const {
    return CanSelectItems(false) && autoDisableUnhandledHotspots;
}

bool SettingsManager::ShowHoverInteractionInHotspotLabel() const {
    return interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
           showHoverInteractionInHotspotLabel;
}

bool SettingsManager::ReleaseClickInteractions() const {
    // On touch screens the flag applies to every interaction method; elsewhere it applies only
    // when interactions are clicked in a menu.
    if (inputMethod == QV::InputMethod::TouchScreen) return clickUpInteractions;
    return interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
           selectInteractions == QV::SelectInteractions::ClickingMenu && clickUpInteractions;
}

bool SettingsManager::PlayerCanReverse() const {
    return (movementMethod == QV::MovementMethod::Direct &&
            directMovementType == QV::DirectMovementType::TankControls) ||
           movementMethod == QV::MovementMethod::FirstPerson;
}

bool SettingsManager::IsFirstPersonDragRotation() const {
    // This and the next two methods test different values of the same field, so at most one of
    // them is true at a time.
    return movementMethod == QV::MovementMethod::FirstPerson &&
           inputMethod == QV::InputMethod::TouchScreen &&
           firstPersonTouchScreen == QV::FirstPersonTouchScreen::TouchControlsTurningOnly;
}

bool SettingsManager::IsFirstPersonDragMovement() const {
    return movementMethod == QV::MovementMethod::FirstPerson &&
           inputMethod == QV::InputMethod::TouchScreen &&
           firstPersonTouchScreen == QV::FirstPersonTouchScreen::OneTouchToMoveAndTurn;
}

bool SettingsManager::IsFirstPersonDragComplex() const {
    return movementMethod == QV::MovementMethod::FirstPerson &&
           inputMethod == QV::InputMethod::TouchScreen &&
           firstPersonTouchScreen == QV::FirstPersonTouchScreen::OneTouchToTurnAndTwoTouchesToMove;
}

bool SettingsManager::CanDragPlayer() {
    // The answer comes from the settings the locator holds, not from the fields of a particular
    // object.
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return false;
    switch (settings->movementMethod) {
        case QV::MovementMethod::Drag:
        case QV::MovementMethod::StraightToCursor:
            return true;
        case QV::MovementMethod::Direct:
        case QV::MovementMethod::FirstPerson:
            return settings->inputMethod == QV::InputMethod::TouchScreen;
        default:
            return false;
    }
}

bool SettingsManager::IsInFirstPerson() const {
    if (movementMethod == QV::MovementMethod::FirstPerson) return true;
    const Player* activePlayer = KickStarter::player();
    if (!activePlayer || !activePlayer->FirstPersonCamera()) return false;
    const MainCamera* mainCamera = KickStarter::mainCamera();
    const _Camera* attached = mainCamera ? mainCamera->attachedCamera() : nullptr;
    // Other movement methods count as first person while the main camera is attached to the
    // player's own first-person camera; the comparison is by transform, so it must be that very
    // object.
    return attached && attached->transform() == activePlayer->FirstPersonCamera();
}

// Only the active scene is looked at; a loading scene that is open but not active gives false.
bool SettingsManager::IsInLoadingScene() const {
    if (!useLoadingScreen) return false;
    engine::Host* host = engine::Host::Current();
    if (!host) return false;
    const engine::Scene* active = host->scenes().GetActiveScene();
    if (!active) return false;
    if (loadingSceneIs == QV::ChooseSceneBy::Name) return active->name == loadingSceneName;
    return active->buildIndex() == loadingScene;
}

float SettingsManager::GetDestinationThreshold(float offset) const {
    // Higher accuracy means a smaller threshold: with offset 0.1, accuracy 0.8 gives 0.3 and
    // accuracy 1 gives 0.1, the offset alone.
    return offset + 1.0f - destinationAccuracy;
}

// Carries the older flag over to the enforcement mode. Clearing the flag makes this happen once,
// so a mode chosen afterwards is not overwritten. Both getters below call it first, and so neither
// can be const.
void SettingsManager::UpgradeAspectRatio() {
    if (!forceAspectRatio) return;
    forceAspectRatio = false;
    aspectRatioEnforcement = QV::AspectRatioEnforcement::Fixed;
}

float SettingsManager::AspectRatio() {
    UpgradeAspectRatio();
    // -1 is the answer for no enforcement, so callers must test for it before using the ratio.
    return aspectRatioEnforcement == QV::AspectRatioEnforcement::NoneEnforced ? -1.0f
                                                                              : wantedAspectRatio;
}

QV::AspectRatioEnforcement SettingsManager::AspectRatioEnforcement() {
    UpgradeAspectRatio();
    return aspectRatioEnforcement;
}

// The value lives on the active player. Without one, reading gives 0 and writing is dropped.
float SettingsManager::jumpSpeed() const {
    const Player* activePlayer = KickStarter::player();
    return activePlayer ? activePlayer->jumpSpeed : 0.0f;
}

void SettingsManager::jumpSpeed(float value) {
    if (Player* activePlayer = KickStarter::player()) activePlayer->jumpSpeed = value;
}

std::string SettingsManager::SavePrefix() {
    // The prefix is worked out once and kept in saveFileName, the fallback included; later calls
    // return it even if the path has changed.
    if (saveFileName.empty()) {
        std::string dataPath;
        if (const engine::Host* host = engine::Host::Current()) {
            // The generic form uses forward slashes on every platform, and the search for '/'
            // depends on that.
            dataPath = host->game().ResourcesPath().generic_string();
        }
        saveFileName = SavePrefixFromDataPath(dataPath);
    }
    return saveFileName;
}

// Takes the name of the folder that holds the last piece: "D:/Games/Quest/Data" gives "Quest" and
// "Quest/Data" gives "Quest". "Data" has no parent and "/Data" has an empty one, so both give the
// fallback.
std::string SettingsManager::SavePrefixFromDataPath(std::string_view dataPath) {
    // The two last pieces, found from the end: [previous, last].
    const size_t lastSlash = dataPath.rfind('/');
    if (lastSlash == std::string_view::npos) return kFallbackSavePrefix;
    const std::string_view head = dataPath.substr(0, lastSlash);
    const size_t previousSlash = head.rfind('/');
    const std::string_view folder =
        previousSlash == std::string_view::npos ? head : head.substr(previousSlash + 1);
    if (folder.empty()) return kFallbackSavePrefix;
    return std::string(folder);
}

QV::PlayerPrefab* SettingsManager::PlayerPrefab() {
    // Older assets name their single player directly; carry it into the entry.
    if (!playerPrefab.playerOb && legacyPlayer) playerPrefab.playerOb = legacyPlayer;
    return &playerPrefab;
}

Player* SettingsManager::player() {
    // Going through PlayerPrefab makes sure that a player held in the older field is found as
    // well; the result is null when neither is set.
    return PlayerPrefab()->playerOb.get();
}

// If several entries are marked, the first in list order wins; if none is, the answer is 0.
int SettingsManager::GetDefaultPlayerID() const {
    if (playerSwitching == QV::PlayerSwitching::DoNotAllow) return 0;
    for (const auto& entry : players) {
        if (entry.isDefault) return entry.ID;
    }
    return 0;
}

// Without switching the ID is ignored and the single entry is returned. Otherwise the pointer
// refers into players and may dangle once SetDefaultPlayer has appended an entry.
QV::PlayerPrefab* SettingsManager::GetPlayerPrefab(int id) {
    if (playerSwitching == QV::PlayerSwitching::DoNotAllow) return PlayerPrefab();
    for (auto& entry : players) {
        if (entry.ID == id) return &entry;
    }
    return nullptr;
}

// The ID of the first entry that is not valid; 0 is also the answer when every entry is filled.
int SettingsManager::GetEmptyPlayerID() const {
    if (playerSwitching == QV::PlayerSwitching::DoNotAllow) return 0;
    for (const auto& entry : players) {
        if (!entry.IsValid()) return entry.ID;
    }
    return 0;
}

std::vector<int> SettingsManager::GetPlayerIDArray() const {
    std::vector<int> ids;
    ids.reserve(players.size());
    for (const auto& entry : players) ids.push_back(entry.ID);
    // The IDs come out in ascending order, not list order: entries 3, 0, 1 give 0, 1, 3.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<Player*> SettingsManager::GetAllPlayerInstances() const {
    std::vector<Player*> instances;
    if (playerSwitching == QV::PlayerSwitching::DoNotAllow) {
        // No null element when there is no active player: callers iterate without testing.
        if (Player* activePlayer = KickStarter::player()) instances.push_back(activePlayer);
        return instances;
    }
    for (const auto& entry : players) {
        if (!entry.IsValid()) continue;
        // An entry whose player has no instance in the scene adds nothing, so the result can be
        // shorter than players.
        if (Player* instance = entry.GetSceneInstance()) instances.push_back(instance);
    }
    return instances;
}

void SettingsManager::SetDefaultPlayer(Player* newDefault) {
    if (!newDefault) return;
    if (playerSwitching == QV::PlayerSwitching::DoNotAllow) {
        PlayerPrefab()->playerOb = newDefault;
        return;
    }
    bool found = false;
    // The loop runs through the whole list even after a match, because it also takes the mark off
    // the previous default.
    for (auto& entry : players) {
        entry.isDefault = entry.playerOb == newDefault;
        found = found || entry.isDefault;
    }
    if (found) return;
    // The IDs in use are collected before the new entry is built, since its constructor receives
    // them.
    const std::vector<int> ids = GetPlayerIDArray();
    QV::PlayerPrefab entry(ids);
    entry.playerOb = newDefault;
    // The player asked to be the default: the new entry is it, whatever the list held.
    entry.isDefault = true;
    players.push_back(std::move(entry));
}

int SettingsManager::GetNextAvailableEventID() const {
    std::vector<int> ids;
    ids.reserve(events.size());
    for (const auto& hook : events) {
        // Empty slots in the list are skipped and reserve no ID.
        if (hook) ids.push_back(hook->ID());
    }
    return IDAllocation::LowestFreeID(ids);
}

void SettingsManager::SmartAddInput(std::string& list, std::string_view name) {
    // The leading newline ties the search to the start of a line: "Horizontal (Axis)" is not
    // mistaken for the end of "CursorHorizontal (Axis)". A non-empty list therefore begins with a
    // newline.
    std::string entry = "\n";
    entry += name;
    if (list.find(entry) == std::string::npos) list += entry;
}

// Walks the settings and gathers the inputs they call for, one to a line. Sections may ask for the
// same input, as SmartAddInput drops repeats, and the order of the sections is the order of the
// list.
std::string SettingsManager::GetInputList() const {
    std::string list;
    const bool touch = inputMethod == QV::InputMethod::TouchScreen;
    const bool directOrFirstPerson = movementMethod == QV::MovementMethod::Direct ||
                                     movementMethod == QV::MovementMethod::FirstPerson;

    if (!touch) {
        SmartAddInput(list, "InteractionA (Button)");
        SmartAddInput(list, "InteractionB (Button)");
        SmartAddInput(list, "CursorHorizontal (Axis)");
        SmartAddInput(list, "CursorVertical (Axis)");
    }

    SmartAddInput(list, "ToggleCursor (Button)");

    // A keyboard or controller needs the two axes under every movement method, as they are not
    // tied to walking here; running and jumping are listed only for direct and first-person
    // movement.
    if ((directOrFirstPerson && !touch) || inputMethod == QV::InputMethod::KeyboardOrController) {
        SmartAddInput(list, "Horizontal (Axis)");
        SmartAddInput(list, "Vertical (Axis)");
        if (directOrFirstPerson) {
            SmartAddInput(list, "Run (Button/Axis)");
            SmartAddInput(list, "ToggleRun (Button)");
            SmartAddInput(list, "Jump (Button)");
        }
    }

    if (movementMethod == QV::MovementMethod::FirstPerson &&
        inputMethod == QV::InputMethod::MouseAndKeyboard) {
        SmartAddInput(list, "Mouse ScrollWheel (Axis)");
        // These two axes were already added above for input other than touch, so only the scroll
        // wheel is new here.
        SmartAddInput(list, "CursorHorizontal (Axis)");
        SmartAddInput(list, "CursorVertical (Axis)");
    }

    if (directOrFirstPerson && hotspotDetection == QV::HotspotDetection::PlayerVicinity &&
        hotspotsInVicinity == QV::HotspotsInVicinity::CycleMultiple) {
        SmartAddInput(list, "CycleHotspotsLeft (Button)");
        SmartAddInput(list, "CycleHotspotsRight (Button)");
        SmartAddInput(list, "CycleHotspots (Axis)");
    }

    if (!touch && interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction) {
        if (selectInteractions == QV::SelectInteractions::CyclingMenuAndClickingHotspot) {
            SmartAddInput(list, "CycleInteractionsLeft (Button)");
            SmartAddInput(list, "CycleInteractionsRight (Button)");
            SmartAddInput(list, "CycleInteractions (Axis)");
        } else if (selectInteractions == QV::SelectInteractions::CyclingCursorAndClickingHotspot) {
            SmartAddInput(list, "CycleCursors (Button)");
            SmartAddInput(list, "CycleCursorsBack (Button)");
        }
    }

    if (interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot) {
        SmartAddInput(list, "CycleCursors (Button)");
        SmartAddInput(list, "CycleCursorsBack (Button)");
        // Inventory defaults count only while several inventory interactions exist and items can
        // be selected; the general default option is enough by itself.
        if (allowDefaultinteractions ||
            (inventoryInteractions == QV::InventoryInteractions::Multiple &&
             CanSelectItems(false) && allowDefaultInventoryInteractions)) {
            SmartAddInput(list, "DefaultInteraction (Button)");
        }
        const CursorManager* cursors = KickStarter::cursorManager();
        if (cursors && cursors->allowIconInput) {
            // The walk icon has its own entry because it is not read from cursorIcons, and it
            // needs both the main and the walk cursor.
            if (cursors->allowMainCursor && cursors->allowWalkCursor) {
                SmartAddInput(list, "Icon_Walk (Button)");
            }
            for (const CursorIcon& icon : cursors->cursorIcons) {
                SmartAddInput(list, icon.GetButtonName() + " (Button)");
            }
        }
    }

    SmartAddInput(list, "FlashHotspots (Button)");

    if (const SpeechManager* speech = KickStarter::speechManager()) {
        // Lines that stay on screen forever call for the skip input as well, even when skipping is
        // otherwise off.
        if (speech->allowSpeechSkipping || speech->displayForever ||
            speech->displayNarrationForever) {
            SmartAddInput(list, "SkipSpeech (Button)");
        }
    }

    SmartAddInput(list, "EndCutscene (Button)");
    SmartAddInput(list, "EndConversation (Button)");

    if (const MenuManager* menus = KickStarter::menuManager()) {
        for (const auto& menu : menus->menus) {
            // Menus that open in other ways, or that have no key set, add no input.
            if (menu && menu->appearType == AppearType::OnInputKey && !menu->toggleKey.empty()) {
                SmartAddInput(list, menu->toggleKey + " (Button)");
            }
        }
    }

    for (const ActiveInput& input : activeInputs) {
        if (!input.inputName.empty()) SmartAddInput(list, input.inputName + " (Button)");
    }

    // One line stands for the nine numbered inputs.
    if (runConversationsWithKeys) SmartAddInput(list, "DialogueOption[1-9] (Buttons)");

    return list;
}

}  // namespace QV
