/*
 * Draws a small draggable window of live status text for debugging. DrawDebugWindow decides
 * whether to show it, sets its size and hands StatusWindow to the GUI layout as the callback that
 * fills it. StatusWindow then asks each manager for its own part, leaving out those that do not
 * exist. The window's place and its skin live in static members shared by the whole process, and a
 * registered reset puts them back when a new game starts.
 */
#include "qv/menus/StatusBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Reflect.h"
#include "engine/core/ResourceStore.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUISkin.h"
#include "qv/actionlists/ActionListAssetManager.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Player.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/MenuManager.h"
#include "qv/save/Options.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/VariablesManager.h"

namespace QV {

namespace {
// DrawDebugWindow overwrites both sizes before drawing, so only the top-left position of this
// rectangle carries over to the window.
constexpr engine::Rect kDefaultWindowRect{0.0f, 0.0f, 260.0f, 500.0f};
bool skinLoaded = false;
}  // namespace

engine::Rect StatusBox::debugWindowRect = kDefaultWindowRect;
engine::Ref<engine::GUISkin> StatusBox::sceneManagerSkin;

namespace {
// The skin comes from one game's resources and the window's place from one player's drag:
// the next game in the process starts with neither.
[[maybe_unused]] const bool kClearedForNewGame = engine::ProcessState::AddReset([] {
    StatusBox::sceneManagerSkin = nullptr;
    StatusBox::debugWindowRect = kDefaultWindowRect;
    // Must be cleared along with the skin. If it stayed true, StatusWindow would not load again
    // and the next game would draw without the skin.
    skinLoaded = false;
});

constexpr int kWindowID = 10;
constexpr float kWindowWidth = 260.0f;

// A registry's heading shows only above the lists it has running.
void DrawListStatus(const std::string& status) {
    // A line break is taken as the sign that at least one list follows the heading, so a status of
    // a single line draws nothing.
    if (status.find('\n') != std::string::npos) engine::GUILayout::Label(status);
}
}  // namespace

// Returns at once without settings, or with any display choice other than EditorAndBuild.
void StatusBox::DrawDebugWindow() {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->showActiveActionLists != DebugWindowDisplays::EditorAndBuild) return;
    const MenuManager* menuManager = KickStarter::menuManager();
    engine::GUI::depth((menuManager ? menuManager->globalDepth : 0) + 1);
    // Shrinks to its content each frame.
    debugWindowRect.height = 21.0f;
    debugWindowRect.width = kWindowWidth;
    // The returned rectangle is stored back because it carries any drag. Only width and height are
    // reset above, so x and y last from frame to frame.
    debugWindowRect = engine::GUILayout::Window(kWindowID, debugWindowRect,
                                                &StatusBox::StatusWindow, "QV status");
}

void StatusBox::StatusWindow(int /*windowID*/) {
    if (!skinLoaded) {
        // Set before the load is tried, so a missing skin is looked up once and not on every draw.
        // The window then keeps the current skin.
        skinLoaded = true;
        if (engine::Host* host = engine::Host::Current()) {
            sceneManagerSkin = host->resources().Load<engine::GUISkin>("SceneManagerSkin");
        }
    }
    if (sceneManagerSkin) engine::GUI::skin(sceneManagerSkin.get());

    const StateHandler* handler = KickStarter::stateHandler();
    if (handler) {
        engine::GUILayout::Label("Current game state: " +
                                 std::string(engine::EnumName(handler->gameState())));
    }
    if (Options* options = KickStarter::options()) options->DrawStatus();
    if (SceneChanger* changer = KickStarter::sceneChanger()) changer->DrawStatus();
    if (const Player* player = KickStarter::player()) {
        // The result of the button is not used, so pressing it does nothing; it serves as a framed
        // label.
        engine::GUILayout::Button("Current player: " + player->gameObject()->name);
    }
    if (MainCamera* camera = KickStarter::mainCamera()) camera->DrawStatus();
    if (VariablesManager* variables = KickStarter::variablesManager()) {
        for (const Timer& timer : variables->timers) {
            if (timer.IsRunning()) engine::GUILayout::Label("Timer " + timer.label + " is running");
        }
    }
    if (PlayerInput* input = KickStarter::playerInput()) input->DrawStatus();
    engine::GUILayout::Space(4.0f);
    if (const ActionListManager* lists = KickStarter::actionListManager()) {
        DrawListStatus(lists->DrawStatus());
    }
    if (const ActionListAssetManager* assets = KickStarter::actionListAssetManager()) {
        DrawListStatus(assets->DrawStatus());
    }

    const ActionListManager* lists = KickStarter::actionListManager();
    const bool blocked = lists && lists->IsGameplayBlocked();
    // Without a state handler both systems count as enabled, so neither line appears. The spacing
    // and heading lines are drawn only when at least one of the three conditions holds.
    const bool movementOff = handler && handler->movementIsOff;
    const bool interactionOff = handler && !handler->CanInteract();
    if (blocked || movementOff || interactionOff) {
        engine::GUILayout::Space(4.0f);
        if (blocked) engine::GUILayout::Label("Gameplay is blocked");
        if (movementOff) engine::GUILayout::Label("Movement system disabled");
        if (interactionOff) engine::GUILayout::Label("Interaction system disabled");
    }
    engine::GUI::DragWindow();
}

}  // namespace QV
