/*
 * Finds the hotspot under the pointer or near the player, turns clicks into a choice of one of its
 * buttons, and carries that choice through to the action list or script behind it.
 * UpdateInteraction drives the pass: it selects or deselects a hotspot, then HandleInteraction and
 * ClickButton pick the button, UseObject starts a routine that turns or walks the player, and
 * FinishUse runs the result. These steps share the selected hotspot, the pending button,
 * hotspotMovingTo and interactionIndex. The button must stay set until FinishUse has run it, since
 * the fallback for unhandled uses compares against it. A new click or StopInteraction ends a
 * routine still on its way.
 */
#include "qv/control/PlayerInteraction.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionParameter.h"
#include "qv/actionlists/Interaction.h"
#include "qv/cameras/MainCamera.h"
#include "qv/characters/Marker.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/Player.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/control/PlayerCursor.h"
#include "qv/core/ConstantID.h"
#include "qv/core/EngineVersionHandler.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/inventory/TranslatedText.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/sceneobjects/DetectHotspots.h"
#include "qv/sceneobjects/DragBase.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/variables/Variables.h"

namespace QV {

namespace {

using Stack = std::shared_ptr<InvInstance>;

SettingsManager* Settings() {
    return KickStarter::settingsManager();
}

// Falls back to the context-sensitive method when there are no settings, so callers can compare
// the answer without a null test of their own.
QV_InteractionMethod Method() {
    const SettingsManager* settings = Settings();
    return settings ? settings->interactionMethod : QV_InteractionMethod::ContextSensitive;
}

bool CyclingCursors() {
    const SettingsManager* settings = Settings();
    return settings && settings->SelectInteractionMethod() ==
                           SelectInteractions::CyclingCursorAndClickingHotspot;
}

// The stack comes back as a shared pointer by value, so a caller can go on using it after
// DeselectItem has cleared the inventory's selection. An invalid instance is reported as null,
// which lets callers test a single condition.
Stack SelectedItem() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (inventory && InvInstance::IsValid(inventory->selectedInstance))
        return inventory->selectedInstance;
    return nullptr;
}

Stack HoveredItem() {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (inventory && InvInstance::IsValid(inventory->hoverInstance))
        return inventory->hoverInstance;
    return nullptr;
}

void DeselectItem() {
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->SetNull();
}

PlayerMenus* Menus() {
    return KickStarter::playerMenus();
}
bool PointerOverMenu() {
    return Menus() && Menus()->isMouseOverMenu;
}
bool PointerOverInteractionMenu() {
    return Menus() && Menus()->isMouseOverInteractionMenu;
}
bool InteractionMenuOn() {
    return Menus() && Menus()->interactionMenuIsOn;
}

void CloseInteractionMenus() {
    if (PlayerMenus* menus = Menus()) menus->SetInteractionMenus(false, nullptr, nullptr);
}

// Clears both the mouse click and the click state of the input, so that the click which started
// one interaction is not read again as the start of another.
void ConsumeClick() {
    if (PlayerInput* input = KickStarter::playerInput()) {
        input->ResetMouseClick();
        input->ResetClick();
    }
}

bool IsInGameplay() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler && handler->IsInGameplay();
}

bool ItemsSelectable() {
    const SettingsManager* settings = Settings();
    return settings && settings->CanSelectItems(false);
}

bool DragDrop() {
    const SettingsManager* settings = Settings();
    return settings && settings->InventoryDragDrop();
}

NavigationEngine* NavEngine() {
    NavigationManager* navigation = KickStarter::navigationManager();
    return navigation ? navigation->navigationEngine.get() : nullptr;
}

// In scenes that act in screen space a point has to be mapped onto the navigation mesh as seen on
// screen before a path is asked for; elsewhere the point is used as it stands.
engine::Vector3 OnScreenNavMesh(const engine::Vector3& point) {
    return SceneSettings::ActInScreenSpace() ? QuelGame::GetScreenNavMesh(point) : point;
}

// StopBeforeHotspot uses this to choose how the player slows down. A movement method of None
// counts as point-and-click here, while missing settings do not.
bool IsMethodPointAndClickLike() {
    const SettingsManager* settings = Settings();
    if (!settings) return false;
    const MovementMethod m = settings->movementMethod;
    return m == MovementMethod::PointAndClick || m == MovementMethod::StraightToCursor ||
           m == MovementMethod::None;
}

}  // namespace

PlayerInteraction::PlayerInteraction() = default;
PlayerInteraction::~PlayerInteraction() = default;

// The connections are kept in members so that OnDisable can cut them. The handlers capture this,
// so a connection must not outlive the component.
void PlayerInteraction::OnEnable() {
    initialiseConnection_ =
        EventManager::OnInitialiseScene.Subscribe([this] { StopMovingToHotspot(); });
    inventoryInteractConnection_ =
        EventManager::OnInventoryInteract.Subscribe([this](InvItem*, int) { OnInventoryUse(); });
    inventoryCombineConnection_ = EventManager::OnInventoryCombine.Subscribe(
        [this](InvItem*, InvItem*) { OnInventoryUse(); });
    enterStateConnection_ = EventManager::OnEnterGameState.Subscribe([this](GameState state) {
        // Coming back to normal play selects the remembered hotspot again, so its selected state
        // matches the pointer stored here even if nothing under the cursor has changed.
        if (state == GameState::Normal && hotspot) hotspot->Select();
    });
    recalculateConnection_ = EventManager::OnCharacterRecalculatePathfind.Subscribe(
        [this](Char* character, engine::Vector3& destination) {
            OnRecalculatePathfind(character, destination);
        });
}

void PlayerInteraction::OnDisable() {
    initialiseConnection_.Disconnect();
    inventoryInteractConnection_.Disconnect();
    inventoryCombineConnection_.Disconnect();
    enterStateConnection_.Disconnect();
    recalculateConnection_.Disconnect();
}

// ---- Properties ----

namespace {

// The component that last sent the player to a hotspot.
engine::Ref<PlayerInteraction>& Walker() {
    static engine::Ref<PlayerInteraction> walker;
    return walker;
}

}  // namespace

// Answers null unless the component that last started a walk still exists and is still heading for
// this very hotspot. The null test on the argument matters: otherwise a null hotspot would match a
// walker that is going nowhere.
PlayerInteraction* PlayerInteraction::WalkingTo(const Hotspot* _hotspot) {
    PlayerInteraction* walker = Walker().get();
    return walker && _hotspot && walker->hotspotMovingTo.get() == _hotspot ? walker : nullptr;
}

int PlayerInteraction::HotspotLayerMask() {
    // Zero means not yet worked out. The mask is built once and then kept, so a later change of
    // the layer name is not picked up while it is non-zero. An unknown name leaves it at zero and
    // is looked up again on the next call. Layer 8, for example, gives 1 << 8, which is 256.
    if (hotspotLayerMask == 0) {
        if (const SettingsManager* settings = Settings()) {
            const int layer = engine::LayerMask::NameToLayer(settings->hotspotLayer);
            if (layer >= 0) hotspotLayerMask = 1 << layer;
        }
    }
    return hotspotLayerMask;
}

// Brings lastHotspot up to date as a side effect, so the answer stays available after the hotspot
// has been deselected. It is null if no hotspot was ever set or the last one is gone.
Hotspot* PlayerInteraction::GetLastOrActiveHotspot() {
    if (hotspot) {
        lastHotspot = hotspot.get();
        return hotspot.get();
    }
    return lastHotspot.get();
}

// ---- The interaction pass ----

void PlayerInteraction::UpdateInteraction() {
    const PlayerInput* input = KickStarter::playerInput();
    const SettingsManager* settings = Settings();
    const StateHandler* handler = KickStarter::stateHandler();
    if (!input || !settings || !handler) {
        ignoreInputThisFrame = false;
        return;
    }
    const MouseState mouseState = input->GetMouseState(true);

    if (!handler->IsInGameplay()) {
        const PlayerMenus* menus = Menus();
        // An interaction menu that pauses the game would otherwise lock itself out, since the
        // ordinary pass runs during gameplay only. This lets such a menu go on being handled while
        // the pause it caused lasts.
        if (handler->gameState() == GameState::Paused &&
            settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
            !CyclingCursors() && menus && menus->interactionMenuIsOn &&
            menus->interactionMenuPauses) {
            HandleInteractionMenu(mouseState);
        }
    } else if (input->GetDragState() == DragState::Moveable) {
        // While a moveable is being dragged, the pointer belongs to it, so no hotspot may stay
        // selected.
        DeselectHotspot(true);
    } else {
        // Comes before the hotspot pass because it may deselect the item and use up the right
        // click, and the steps after it must see that result.
        RightClickWithItem();
        if ((input->IsCursorLocked() && settings->onlyInteractWhenCursorUnlocked &&
             settings->IsInFirstPerson()) ||
            EngineUIBlocksClick()) {
            DeselectHotspot(true);
        } else if (!input->IsCursorReadable()) {
            // With no readable cursor there is nothing to point with. On a touch screen the
            // player's detector then highlights what is near, so that hotspots can still be found
            // between touches.
            const Player* player = KickStarter::player();
            if (settings->hotspotDetection == HotspotDetection::PlayerVicinity &&
                settings->inputMethod == InputMethod::TouchScreen && player &&
                player->hotspotDetector) {
                player->hotspotDetector->HighlightAll();
            }
        } else {
            HandleInteractionMenu(mouseState);
            FaceHotspots();
        }
    }
    ignoreInputThisFrame = false;
}

// Handles a right click made with an item selected and the pointer off the menus. The cycling
// settings are looked at first, as there the right click may already serve to change cursors; only
// then does the right-click setting decide between deselecting, examining the item and examining
// the hotspot.
void PlayerInteraction::RightClickWithItem() {
    const SettingsManager* settings = Settings();
    PlayerInput* input = KickStarter::playerInput();
    const Stack item = SelectedItem();
    if (!input || input->GetMouseState(true) != MouseState::RightClick ||
        settings->interactionMethod == QV_InteractionMethod::CustomScript || !item ||
        PointerOverMenu()) {
        return;
    }
    // The click is left unused here, so whatever handles the cycling of cursors can still read it.
    if (CyclingCursors() && settings->cycleInventoryCursors) return;
    if (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
        settings->cycleInventoryCursors) {
        input->ResetMouseClick();
        DeselectItem();
        return;
    }
    const CursorManager* cursors = KickStarter::cursorManager();
    switch (settings->RightClickInventory()) {
        case RightClickInventory::DeselectsItem:
            input->ResetMouseClick();
            DeselectItem();
            break;
        case RightClickInventory::ExaminesItem:
            if (cursors &&
                cursors->lookUseCursorAction != LookUseCursorAction::RightClickCyclesModes &&
                settings->interactionMethod == QV_InteractionMethod::ContextSensitive) {
                input->ResetMouseClick();
                item->Examine();
            }
            break;
        case RightClickInventory::ExaminesHotspot:
            if (settings->interactionMethod == QV_InteractionMethod::ContextSensitive && hotspot) {
                hotspot->RunExamineInteraction();
            }
            break;
        default:
            break;
    }
}

void PlayerInteraction::FaceHotspots() {
    const SettingsManager* settings = Settings();
    Player* player = KickStarter::player();
    if (!settings->playerFacesHotspots || !player) return;
    // When heads turn only on selection, HotspotThenInteractionClick starts the turn. This branch
    // just ends it, and only once there is no pending button, no hotspot and no open interaction
    // menu.
    if (settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->onlyFaceHotspotOnSelect) {
        if (!button && !hotspot && !InteractionMenuOn()) {
            player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
        }
        return;
    }
    if (hotspot && hotspot->playerTurnsHead) {
        // Called again on each pass, so the head goes on following a hotspot that moves.
        HeadTurnToHotspot();
    } else if (!button) {
        // A pending button means the player is on the way to a hotspot that may no longer be
        // selected; the head keeps its target until that is over.
        player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
    }
}

void PlayerInteraction::HeadTurnToHotspot() {
    Player* player = KickStarter::player();
    if (!player || !hotspot) return;
    player->SetHeadTurnTarget(hotspot->transform(), hotspot->GetFacingPosition(true), false,
                              HeadFacing::Hotspot);
}

void PlayerInteraction::ClearHotspotHeadTurn() {
    if (Player* player = KickStarter::player())
        player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
}

// Decides whether the pointer may act on the scene in this pass. If it may, the work goes to the
// click handler that fits the interaction method; if not, the selected hotspot is dropped, with
// one exception for the interaction menu.
void PlayerInteraction::HandleInteractionMenu(MouseState mouseState) {
    const SettingsManager* settings = Settings();
    if (settings->interactionMethod == QV_InteractionMethod::CustomScript) {
        CustomScriptPass();
        return;
    }
    if (mouseState == MouseState::LetGo && !PointerOverInteractionMenu() &&
        settings->ReleaseClickInteractions()) {
        CloseInteractionMenus();
    }
    const PlayerInput* input = KickStarter::playerInput();
    MainCamera* camera = KickStarter::mainCamera();
    const bool hasCamera = engine::Camera::main() || camera;
    const bool inView = !camera || camera->IsPointInCamera(input->GetMousePosition());
    if (!PointerOverMenu() && hasCamera && !input->ActiveArrowsDisablingHotspots() && inView) {
        const bool hotspotThenInteraction =
            settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction;
        if (!hotspotThenInteraction || CyclingCursors()) {
            ContextSensitiveClick(mouseState);
        } else if (!PointerOverInteractionMenu()) {
            // On a touch screen set to two taps, selection happens on a tap alone. Otherwise the
            // handler runs in each mouse state, as it also has to follow the pointer as it hovers.
            if (RequireTwoTaps()) {
                if (mouseState == MouseState::SingleClick)
                    HotspotThenInteractionClick(mouseState, true);
            } else {
                HotspotThenInteractionClick(mouseState, false);
            }
        }
        return;
    }
    // The interaction menu belongs to the selected hotspot, so moving the pointer onto the menu
    // must not deselect it. With an inventory item under the pointer the hotspot is dropped after
    // all.
    if (PointerOverInteractionMenu() && !HoveredItem()) return;
    DeselectHotspot(false);
}

// Makes the found hotspot the selected one. If it is the one already selected nothing happens, so
// Select is not called again on every pass. The old hotspot is deselected before the new one is
// stored, because DeselectHotspot works on the member and clears it.
void PlayerInteraction::ReplaceSelected(Hotspot* found, bool restoreInteraction) {
    if (!found) {
        if (hotspot) DeselectHotspot(false);
        return;
    }
    if (found == hotspot.get()) return;
    DeselectHotspot(false);
    hotspot = found;
    lastHotspot = found;
    found->Select();
    if (restoreInteraction && CyclingCursors()) found->RestoreInteraction();
}

void PlayerInteraction::CustomScriptPass() {
    const SettingsManager* settings = Settings();
    // With custom detection the scripts choose the hotspot through SetActiveHotspot, and a pass
    // here must not replace their choice.
    if (settings->hotspotDetection == HotspotDetection::CustomScript) return;
    ReplaceSelected(CheckForHotspots(), false);
}

void PlayerInteraction::SelectionStep(MouseState mouseState, bool doubleTap) {
    // The selection from before this step is what tells a second tap from a first. A first tap on
    // a door selects it and stops there; a tap on the door while it is already selected goes on to
    // HandleInteraction.
    Hotspot* before = hotspot.get();
    Hotspot* found = CheckForHotspots();
    ReplaceSelected(found, true);
    if (doubleTap && found && found == before) HandleInteraction(mouseState);
}

void PlayerInteraction::ContextSensitiveClick(MouseState mouseState) {
    const SettingsManager* settings = Settings();
    const QV_InteractionMethod method = settings->interactionMethod;
    // The default-interaction button works on the selected hotspot straight away, ahead of any
    // click or tap handling. The cursor ID of -1 makes ClickButton take the first use button.
    if (hotspot && IsInvokingDefaultInteraction() && hotspot->provideUseInteraction) {
        ClickButton(InteractionType::Use, -1, nullptr, nullptr);
        return;
    }
    if (RequireTwoTaps()) {
        if (mouseState == MouseState::DoubleClick || mouseState == MouseState::SingleClick) {
            SelectionStep(mouseState, true);
        } else if (mouseState == MouseState::RightClick) {
            HandleInteraction(MouseState::RightClick);
        }
        return;
    }
    SelectionStep(mouseState, false);
    // Selecting a hotspot can have effects elsewhere, so the menu state and the selection are both
    // tested again before the click is used.
    if (PointerOverMenu() || !hotspot) return;

    // Such a hotspot ignores a single click and waits for a double click. The rule covers
    // context-sensitive play and hotspots with a single interaction; where a menu or a cursor
    // makes the choice, it does not apply.
    const bool doubleRequired =
        hotspot->doubleClickingHotspot == DoubleClickingHotspot::IsRequiredToUse &&
        (method == QV_InteractionMethod::ContextSensitive ||
         (method == QV_InteractionMethod::ChooseHotspotThenInteraction &&
          hotspot->IsSingleInteraction()));

    MouseState state = mouseState;
    const bool clickOnRelease =
        settings->inputMethod == InputMethod::TouchScreen
            ? (settings->touchScreenHotspotInput == TouchScreenHotspotInput::TouchUp &&
               !SelectedItem())
            : settings->clickUpHotspots;
    // Acting on release is done by shifting the states: the press reads as Normal and does
    // nothing, while the release reads as SingleClick and goes on. On a touch screen this is left
    // out while an item is selected, so that item taps keep their own timing.
    if (clickOnRelease) {
        if (state == MouseState::SingleClick) {
            state = MouseState::Normal;
        } else if (state == MouseState::LetGo) {
            state = MouseState::SingleClick;
        }
    }

    const bool goesOn = (state == MouseState::SingleClick && !doubleRequired) ||
                        state == MouseState::RightClick || state == MouseState::DoubleClick ||
                        IsDroppingInventory();
    if (!goesOn) return;

    if (!CyclingCursors()) {
        // When cursors are cycled, the interaction comes from interactionIndex through
        // ClickHotspotToInteract. The exception is a selected item outside that cycle: it is used
        // on the hotspot in the ordinary way.
        HandleInteraction(state);
    } else if (!SelectedItem() || settings->cycleInventoryCursors) {
        if (state != MouseState::RightClick) ClickHotspotToInteract(hotspot.get());
    } else {
        HandleInteraction(state);
    }
}

// Click handling for the method in which a hotspot is chosen first and an interaction menu then
// offers what to do with it. It has three stages: follow the hotspot under the pointer, decide
// whether this state counts as a request, and then open the menu or use the selected item.
void PlayerInteraction::HotspotThenInteractionClick(MouseState mouseState, bool doubleTap) {
    const SettingsManager* settings = Settings();
    PlayerMenus* menus = Menus();
    Hotspot* found = CheckForHotspots();
    if (!found) {
        if (hotspot) DeselectHotspot(false);
        return;
    }
    // One possible interaction leaves nothing to choose from, so the menu is skipped and the click
    // is handled as a direct one.
    if (found->IsSingleInteraction()) {
        ContextSensitiveClick(mouseState);
        return;
    }
    bool justSelected = false;
    if (found != hotspot.get()) {
        justSelected = true;
        // Has to be read before DeselectHotspot clears the member; the test below uses it to tell
        // a change of hotspot from a first selection.
        Hotspot* previous = hotspot.get();
        DeselectHotspot(false);
        if (menus) menus->DisableHotspotMenus();
        // Menus of the former hotspot are closed unless scripts alone may do so. The last part
        // comes down to a touch screen or a previous hotspot: with a mouse and nothing selected
        // before, an open menu is left as it is.
        if (settings->cancelInteractions != CancelInteractions::ViaScriptOnly &&
            (mouseState == MouseState::SingleClick || !settings->CanClickOffInteractionMenu()) &&
            ((settings->inputMethod == InputMethod::TouchScreen && !previous) || previous)) {
            CloseInteractionMenus();
        }
        hotspot = found;
        lastHotspot = found;
        found->Select();
    }

    const Stack item = SelectedItem();
    const bool dropping = DragDrop() && IsDroppingInventory();
    // Without a click or a dropped item, there is one case that still goes on: a hotspot reached
    // just now, with menus set to open on hover and no item selected or under the pointer. Because
    // justSelected is true for a single pass, hovering does not open the menu again and again.
    if (mouseState != MouseState::SingleClick && !dropping) {
        const bool hoverOpens =
            settings->MouseOverForInteractionMenu() && !HoveredItem() && !item && justSelected;
        if (!hoverOpens) {
            if (mouseState == MouseState::RightClick && hotspot) hotspot->Deselect();
            return;
        }
    }
    // The menu was already opened by hovering, and its own icons take the clicks, so a click on
    // the hotspot is ignored unless clicking off the menu is meant to close it.
    if (settings->MouseOverForInteractionMenu() && mouseState == MouseState::SingleClick &&
        !HoveredItem() && !item &&
        settings->SelectInteractionMethod() == SelectInteractions::ClickingMenu &&
        settings->cancelInteractions != CancelInteractions::ClickOffMenu) {
        return;
    }

    if (!item) {
        Player* player = KickStarter::player();
        if (settings->playerFacesHotspots && player && settings->onlyFaceHotspotOnSelect &&
            hotspot->playerTurnsHead) {
            HeadTurnToHotspot();
        }
        // With a cycling menu open, a click on the hotspot confirms the interaction currently
        // chosen instead of opening the menu a second time.
        if (InteractionMenuOn() &&
            settings->SelectInteractionMethod() ==
                SelectInteractions::CyclingMenuAndClickingHotspot &&
            mouseState == MouseState::SingleClick) {
            ClickHotspotToInteract(hotspot.get());
            return;
        }
        // The first of two taps just selects the hotspot; the menu waits for the second.
        if (doubleTap && justSelected) return;
        if (settings->SeeInteractions() == SeeInteractions::ViaScriptOnly) return;
        if (menus) menus->SetInteractionMenus(true, hotspot.get(), nullptr);
        // Opening the menu by a click replaces what was going on: a walk to another hotspot is
        // given up, the waiting routine is stopped and a selected item is put away. A menu opened
        // by hovering leaves all of that alone.
        if (settings->SeeInteractions() == SeeInteractions::ClickOnHotspot) {
            if (settings->stopPlayerOnClickHotspot && player) StopMovingToHotspot();
            StopInteraction();
            DeselectItem();
        }
        return;
    }
    // Dragging is exempt from the two-tap rule, since letting go of an item over a hotspot is a
    // single gesture.
    if (doubleTap && justSelected && !DragDrop()) return;
    HandleInteraction(mouseState);
}

// ---- Choosing the button ----

void PlayerInteraction::HandleInteraction(MouseState mouseState) {
    if (!hotspot) return;
    const SettingsManager* settings = Settings();
    const CursorManager* cursors = KickStarter::cursorManager();
    PlayerCursor* cursor = KickStarter::playerCursor();
    const Stack item = SelectedItem();
    const bool click =
        mouseState == MouseState::SingleClick || mouseState == MouseState::DoubleClick;
    const bool dropping = DragDrop() && IsDroppingInventory();
    auto useFirst = [this] { ClickButton(InteractionType::Use, -1, nullptr, nullptr); };
    auto inventoryClick = [this, &item] {
        ClickButton(InteractionType::Inventory, -1, item, nullptr);
    };

    switch (settings->interactionMethod) {
        case QV_InteractionMethod::ChooseHotspotThenInteraction:
            if (item && ItemsSelectable()) {
                if (click) {
                    inventoryClick();
                } else if (dropping) {
                    // The item is used before it is deselected: the drop has to reach the hotspot
                    // first, and the item must not stay on the cursor afterwards.
                    inventoryClick();
                    DeselectItem();
                }
            } else if (!item && hotspot->IsSingleInteraction()) {
                useFirst();
            }
            return;
        case QV_InteractionMethod::ChooseInteractionThenHotspot:
            if (mouseState == MouseState::SingleClick && !item) {
                if (hotspot->provideUseInteraction) {
                    // The order decides here. A single interaction needs no cursor, walk mode
                    // comes next, then the chosen cursor, and walking to the marker is the
                    // fallback if the walk cursor is allowed.
                    if (hotspot->IsSingleInteraction()) {
                        useFirst();
                    } else if (cursor && cursor->IsInWalkMode() && hotspot->walkToMarker) {
                        ClickHotspotToWalk(hotspot->walkToMarker.get());
                    } else if (cursor && cursor->GetSelectedCursor() >= 0 && cursors) {
                        // GetSelectedCursor gives a position in cursorIcons, while buttons are
                        // matched by icon ID, so the position is translated. With icons whose IDs
                        // are 4, 7 and 9, position 1 gives 7. A position beyond the list is
                        // ignored.
                        const size_t position = static_cast<size_t>(cursor->GetSelectedCursor());
                        if (position < cursors->cursorIcons.size()) {
                            ClickButton(InteractionType::Use, cursors->cursorIcons[position].id,
                                        nullptr, hotspot.get());
                        }
                    } else if (cursors && cursors->allowWalkCursor && hotspot->walkToMarker) {
                        ClickHotspotToWalk(hotspot->walkToMarker.get());
                    }
                    return;
                }
            }
            if (mouseState == MouseState::SingleClick && item) {
                if (cursor && cursor->GetSelectedCursor() == -2) {
                    // The cursor is reset when this use will also end the item's selection: after
                    // any drag, or where the settings for handled or unhandled items say so. It
                    // happens before ClickButton, which may start the interaction at once.
                    const bool has = hotspot->HasInventoryInteraction(item->invItem);
                    if (DragDrop() || (has && settings->inventoryDisableDefined) ||
                        (!has && settings->inventoryDisableUnhandled)) {
                        cursor->ResetSelectedCursor();
                    }
                    inventoryClick();
                }
                return;
            }
            if (mouseState != MouseState::SingleClick && dropping) inventoryClick();
            return;
        case QV_InteractionMethod::ContextSensitive:
            if (click) {
                // A left click is tried in a fixed order: the selected item, then a use, then an
                // examine if left clicks may do that, and at last a walk to the marker. Where
                // right clicks cycle the modes, the current mode chooses between examine and use,
                // and there is no walk.
                if (item) {
                    inventoryClick();
                } else if (cursors && cursors->lookUseCursorAction ==
                                          LookUseCursorAction::RightClickCyclesModes) {
                    if (cursor && cursor->ContextCycleExamine() && hotspot->HasContextLook()) {
                        ClickButton(InteractionType::Examine, -1, nullptr, nullptr);
                    } else if (hotspot->HasContextUse()) {
                        useFirst();
                    }
                } else if (hotspot->HasContextUse()) {
                    useFirst();
                } else if (hotspot->HasContextLook() && cursors && cursors->leftClickExamine) {
                    ClickButton(InteractionType::Examine, -1, nullptr, nullptr);
                } else if (hotspot->walkToMarker) {
                    ClickHotspotToWalk(hotspot->walkToMarker.get());
                }
            } else if (mouseState == MouseState::RightClick) {
                if (!item && hotspot->HasContextLook() && cursors &&
                    cursors->lookUseCursorAction != LookUseCursorAction::RightClickCyclesModes) {
                    ClickButton(InteractionType::Examine, -1, nullptr, nullptr);
                }
            } else if (dropping) {
                inventoryClick();
                DeselectItem();
            }
            return;
        case QV_InteractionMethod::CustomScript:
            return;
    }
}

// Runs whatever interactionIndex points at while cycling. An inventory interaction comes as an
// item ID, so a temporary stack of one is made to let ClickButton match it; it need not be in the
// player's inventory. In other cases the icon of the current use button is passed, and -1 there
// means the first use button.
void PlayerInteraction::ClickHotspotToInteract(Hotspot* _hotspot) {
    if (!_hotspot) return;
    const int invID = _hotspot->GetActiveInvButtonID();
    InventoryManager* items = KickStarter::inventoryManager();
    InvItem* item = invID >= 0 && items ? items->GetItem(invID) : nullptr;
    if (item) {
        ClickButton(InteractionType::Inventory, -1, std::make_shared<InvInstance>(item, 1),
                    nullptr);
    } else {
        ClickButton(InteractionType::Use, GetActiveUseButtonIconID(), nullptr, nullptr);
    }
}

// Walks to the hotspot's marker without running an interaction. StopInteraction comes first, or a
// routine still waiting on an earlier walk would take the end of this one for its own arrival.
void PlayerInteraction::ClickHotspotToWalk(Marker* marker) {
    const SettingsManager* settings = Settings();
    if (!settings || !settings->walkToHotspotMarkers || !marker) return;
    StopInteraction();
    ConsumeClick();
    Player* player = KickStarter::player();
    if (!player) return;
    player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
    NavigationEngine* engine = NavEngine();
    if (!engine) return;
    const std::vector<engine::Vector3> points =
        engine->GetPointsArray(player->transform()->position(), marker->Position(), player);
    player->MoveAlongPoints(points, false, true);
}

// ---- Finding the hotspot ----

engine::Vector3 PlayerInteraction::PointerWorldPoint2D() const {
    const PlayerInput* input = KickStarter::playerInput();
    MainCamera* mainCamera = KickStarter::mainCamera();
    engine::Camera* camera = mainCamera ? mainCamera->Camera() : engine::Camera::main();
    const engine::Vector2 pointer = input ? input->GetMousePosition() : engine::Vector2(0.0f);
    if (!camera) return {pointer.x, pointer.y, 0.0f};
    // For a perspective camera the depth is its distance to the plane z = 0, on which a 2D scene
    // lies: at z = -10 the depth is 10. An orthographic view gives the same x and y at any depth,
    // so 0 will do.
    const float depth = camera->orthographic ? 0.0f : -camera->transform()->position().z;
    return camera->ScreenToWorldPoint(engine::Vector3(pointer.x, pointer.y, depth));
}

// Casts from the pointer and returns the hotspot on the collider that was hit, or null if that
// collider has none. In 3D the nearest collider on the layer counts, so one without a hotspot
// hides those behind it.
Hotspot* PlayerInteraction::RayTest() {
    const SettingsManager* settings = Settings();
    if (!SceneSettings::IsNative2D()) {
        MainCamera* mainCamera = KickStarter::mainCamera();
        engine::Camera* camera = mainCamera ? mainCamera->Camera() : engine::Camera::main();
        const PlayerInput* input = KickStarter::playerInput();
        if (!camera || !input) return nullptr;
        const engine::Vector2 pointer = input->GetMousePosition();
        const engine::Ray ray =
            camera->ScreenPointToRay(engine::Vector3(pointer.x, pointer.y, 0.0f));
        const auto hit =
            engine::Physics::Raycast(ray, settings->hotspotRaycastLength, HotspotLayerMask());
        if (!hit || !hit->collider) return nullptr;
        return hit->collider->gameObject()->GetComponent<Hotspot>();
    }
    const engine::Vector3 world = PointerWorldPoint2D();
    // The direction is zero, so this is a test of a single point: it collects the colliders that
    // lie under the pointer.
    const int count = EngineVersionHandler::Perform2DRaycasts(
        engine::Vector2(world.x, world.y), engine::Vector2(0.0f), settings->hotspotRaycastLength,
        HotspotLayerMask(), std::span<engine::RaycastHit2D>(results2D));
    if (count < 1) return nullptr;
    engine::Collider2D* chosen = results2D[0].collider.get();
    if (!chosen) return nullptr;
    if (settings->selectLowestOverlappingHotspot) {
        // The count is capped at the size of the buffer, so that the loop stays inside it. The
        // collider with the smallest y wins: of two overlapping at y = 1.5 and y = 0.5, the second
        // is chosen, being lower on the screen.
        const int seen = std::min(count, MaxRaycastHits);
        for (int i = 1; i < seen; ++i) {
            engine::Collider2D* other = results2D[static_cast<size_t>(i)].collider.get();
            if (other && other->transform()->position().y < chosen->transform()->position().y) {
                chosen = other;
            }
        }
    }
    return chosen->gameObject()->GetComponent<Hotspot>();
}

// Answers which hotspot may be selected now, without selecting it. The cheap refusals come first,
// then the detection method decides: a script's choice, the player's detector, or a ray from the
// pointer. A ray's result has to pass CheckHotspotValid, while a script's choice is returned as it
// is.
Hotspot* PlayerInteraction::CheckForHotspots() {
    const PlayerInput* input = KickStarter::playerInput();
    const SettingsManager* settings = Settings();
    if (!input || !settings) return nullptr;
    if (!input->IsMouseOnScreen()) return nullptr;
    if (DragDrop()) {
        const engine::Vector2 pointer = input->GetMousePosition();
        // With dragged items, a pointer resting at the screen's origin counts as having no
        // position, so nothing is picked there. The squared length is compared, which avoids a
        // square root; the limit corresponds to a distance of 0.00001.
        if (glm::dot(pointer, pointer) < 1e-10f) return nullptr;
    }
    if (input->GetDragState() == DragState::_Camera) return nullptr;

    if (settings->hotspotDetection == HotspotDetection::CustomScript) return manualHotspot.get();

    const bool vicinity = settings->hotspotDetection == HotspotDetection::PlayerVicinity;
    if (vicinity) {
        const Player* player = KickStarter::player();
        DetectHotspots* detector = player ? player->hotspotDetector.get() : nullptr;
        if (!detector) {
            QVDebug::LogWarning(
                "Both a Player and a Hotspot Detector on that Player are required for Hotspots "
                "to be detected by 'Player Vicinity'");
            return nullptr;
        }
        // With direct control or in first person the detector's own selection is the answer and no
        // ray is cast. The exception is ShowAll, where everything near is highlighted and the
        // pointer still has to choose.
        if (settings->movementMethod == MovementMethod::Direct || settings->IsInFirstPerson()) {
            if (settings->hotspotsInVicinity != HotspotsInVicinity::ShowAll) {
                return CheckHotspotValid(detector->GetSelected());
            }
            detector->HighlightAll();
        } else if (settings->highlightAllHotspotsInVicinity) {
            detector->HighlightAll();
        }
    }

    Hotspot* found = RayTest();
    if (!found) return nullptr;
    if (vicinity) {
        const Player* player = KickStarter::player();
        DetectHotspots* detector = player ? player->hotspotDetector.get() : nullptr;
        // In vicinity mode a ray can hit a hotspot far from the player, so the hit counts only if
        // the detector's trigger contains it too.
        if (!detector || !detector->IsHotspotInTrigger(found)) return nullptr;
    }
    return CheckHotspotValid(found);
}

Hotspot* PlayerInteraction::CheckHotspotValid(Hotspot* _hotspot) const {
    if (!_hotspot || !_hotspot->isActiveAndEnabled() || !_hotspot->PlayerIsWithinBoundary()) {
        return nullptr;
    }
    const SettingsManager* settings = Settings();
    const Stack item = SelectedItem();
    // When unhandled hotspots are disabled automatically, a hotspot with no interaction for the
    // selected item is treated as absent. It cannot be highlighted or clicked until the item is
    // put away.
    if (settings && settings->AutoDisableUnhandledHotspots() && item &&
        !_hotspot->HasInventoryInteraction(item->invItem)) {
        return nullptr;
    }
    return _hotspot;
}

// ---- Selection ----

void PlayerInteraction::DeselectHotspot(bool isInstant) {
    if (!hotspot) return;
    if (isInstant) {
        hotspot->DeselectInstant();
    } else {
        hotspot->Deselect();
    }
    hotspot = nullptr;
}

// Stores the hotspot for scripts. manualHotspot is what CheckForHotspots returns under custom
// detection; under any other method the warning is logged, the hotspot is still set, and the next
// pass may replace it. Null clears the selection but keeps lastHotspot.
void PlayerInteraction::SetActiveHotspot(Hotspot* _hotspot) {
    const SettingsManager* settings = Settings();
    if (settings && settings->hotspotDetection != HotspotDetection::CustomScript) {
        QVDebug::LogWarning(
            "The 'Hotspot detection method' setting must be set to 'Custom Script' in order for "
            "Hotspots to be set active manually.");
    }
    manualHotspot = _hotspot;
    hotspot = _hotspot;
    if (_hotspot) lastHotspot = _hotspot;
}

// ---- Queries ----

bool PlayerInteraction::IsMouseOverHotspot() {
    const int frame = engine::Time::frameCount();
    // The answer is worked out once per frame and then reused, which saves repeated ray casts. It
    // is set to false before the tests, so the early returns below leave a correct cached value
    // too.
    if (frame == mouseOverFrame_) return mouseOverAnswer_;
    mouseOverFrame_ = frame;
    mouseOverAnswer_ = false;
    const SettingsManager* settings = Settings();
    const PlayerInput* input = KickStarter::playerInput();
    if (!settings || !input) return false;
    const PlayerCursor* cursor = KickStarter::playerCursor();
    if (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
        cursor && cursor->IsInWalkMode()) {
        return false;
    }
    if (SceneSettings::IsNative2D()) {
        const engine::Vector3 world = PointerWorldPoint2D();
        const engine::RaycastHit2D hit = EngineVersionHandler::Perform2DRaycast(
            engine::Vector2(world.x, world.y), engine::Vector2(0.0f),
            settings->hotspotRaycastLength, HotspotLayerMask());
        mouseOverAnswer_ = hit && hit.collider->gameObject()->GetComponent<Hotspot>() != nullptr;
        return mouseOverAnswer_;
    }
    MainCamera* mainCamera = KickStarter::mainCamera();
    engine::Camera* camera = mainCamera ? mainCamera->Camera() : engine::Camera::main();
    if (!camera) return false;
    const engine::Vector2 pointer = input->GetMousePosition();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(pointer.x, pointer.y, 0.0f));
    // The nearest hit stands for the walk over the sorted hits: a hit without a hotspot ends it.
    if (const auto hit =
            engine::Physics::Raycast(ray, settings->hotspotRaycastLength, HotspotLayerMask());
        hit && hit->collider) {
        const Hotspot* h = hit->collider->gameObject()->GetComponent<Hotspot>();
        if (h && h->PlayerIsWithinBoundary()) {
            mouseOverAnswer_ = true;
            return true;
        }
    }
    // Moveables share the hotspot layer but have a ray length of their own, hence a second cast.
    // An object that can be dragged counts as being under the mouse even without a hotspot.
    if (const auto hit =
            engine::Physics::Raycast(ray, settings->moveableRaycastLength, HotspotLayerMask());
        hit && hit->collider && hit->collider->gameObject()->GetComponent<DragBase>()) {
        mouseOverAnswer_ = true;
    }
    return mouseOverAnswer_;
}

engine::Vector2 PlayerInteraction::GetHotspotScreenCentre() const {
    if (!hotspot) return engine::Vector2(0.0f);
    const engine::Vector2 p = hotspot->GetIconScreenPosition();
    // Gives the position as a fraction of the screen with y turned over, measured from the other
    // edge: on a 1920 by 1080 screen the point (960, 270) becomes (0.5, 0.75).
    return {p.x / static_cast<float>(engine::Screen::width()),
            1.0f - p.y / static_cast<float>(engine::Screen::height())};
}

engine::Vector2 PlayerInteraction::GetLastHotspotScreenCentre() {
    Hotspot* h = GetLastOrActiveHotspot();
    if (!h) return engine::Vector2(0.0f);
    const engine::Vector2 p = h->GetIconScreenPosition();
    return {p.x / static_cast<float>(engine::Screen::width()),
            1.0f - p.y / static_cast<float>(engine::Screen::height())};
}

// Translates interactionIndex into the icon ID of a use button while cycling, and may first set an
// index of -1 to a starting value. The answer -1 means that there is no such button: the method
// does not cycle, nothing is under the pointer, or the index lies past the use buttons.
// ClickHotspotToInteract relies on its asking GetActiveInvButtonID first for inventory
// interactions.
int PlayerInteraction::GetActiveUseButtonIconID() {
    const SettingsManager* settings = Settings();
    if (!settings) return -1;
    const SelectInteractions select = settings->SelectInteractionMethod();
    const bool cyclingCursors = select == SelectInteractions::CyclingCursorAndClickingHotspot;
    const bool cyclingMenus = select == SelectInteractions::CyclingMenuAndClickingHotspot;
    if (!cyclingCursors && !cyclingMenus) return -1;

    // An item under the pointer comes before the hotspot, provided that items have several
    // interactions. The index then counts through the item's enabled interactions, not through the
    // hotspot's buttons.
    if (const Stack hovered = HoveredItem();
        hovered && settings->InventoryInteractions() == InventoryInteractions::Multiple) {
        const auto& enabled = hovered->EnabledInteractions();
        const int count = static_cast<int>(enabled.size());
        if (interactionIndex == -1) {
            if (cyclingMenus || count <= 0) return -1;
            interactionIndex = 0;
        }
        if (interactionIndex < 0 || interactionIndex >= count) return -1;
        return enabled[static_cast<size_t>(interactionIndex)]->icon.id;
    }
    if (!hotspot) return -1;
    const bool hasEnabledUse = hotspot->GetFirstUseButton() != nullptr;
    if (interactionIndex == -1) {
        if (!hasEnabledUse) return -1;
        // Cycling cursors start at the first enabled interaction, as the cursor shows one right
        // away; a cycling menu starts at its first entry.
        interactionIndex = cyclingCursors ? hotspot->FindFirstEnabledInteraction() : 0;
    }
    const int n = static_cast<int>(hotspot->useButtons.size());
    if (interactionIndex < 0 || interactionIndex >= n) return -1;
    Button& b = hotspot->useButtons[static_cast<size_t>(interactionIndex)];
    // The button may have been disabled since it was chosen. Setting the index back to -1 makes
    // the next call look for an enabled one again.
    if (cyclingCursors && b.isDisabled) {
        interactionIndex = -1;
        return -1;
    }
    // The icon of the button at the index: callers take the answer as a cursor icon ID.
    return b.iconID;
}

bool PlayerInteraction::DoesHotspotHaveInventoryInteraction() const {
    const Stack item = SelectedItem();
    if (!hotspot || !item) return false;
    return hotspot->HasEnabledInvInteraction(item->itemID);
}

// Tells whether this frame's input lets go of the selected item. With drag and drop that is an
// idle mouse while the inventory drag is still set, or while no drag is set and a click is
// possible. Without it, a left or right click counts where the settings make it deselect.
// Cutscenes and conversations never count as a drop.
bool PlayerInteraction::IsDroppingInventory() const {
    const SettingsManager* settings = Settings();
    const StateHandler* handler = KickStarter::stateHandler();
    const PlayerInput* input = KickStarter::playerInput();
    if (!settings || !handler || !input || !ItemsSelectable()) return false;
    const GameState state = handler->gameState();
    if (state == GameState::Cutscene || state == GameState::DialogOptions || !SelectedItem()) {
        return false;
    }
    const MouseState ms = input->GetMouseState(false);
    const bool dragDrop = settings->InventoryDragDrop();
    if (ms == MouseState::Normal && dragDrop && input->GetDragState() == DragState::Inventory)
        return true;
    if (dragDrop && input->CanClick() && ms == MouseState::Normal &&
        input->GetDragState() == DragState::None) {
        return true;
    }
    if (ms == MouseState::SingleClick && settings->inventoryDisableLeft) return true;
    if (ms != MouseState::RightClick) return false;
    return (settings->RightClickInventory() == RightClickInventory::DeselectsItem &&
            settings->InventoryInteractions() == InventoryInteractions::Single) ||
           (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
            settings->cycleInventoryCursors);
}

bool PlayerInteraction::RequireTwoTaps() const {
    const SettingsManager* settings = Settings();
    if (!settings || settings->inputMethod != InputMethod::TouchScreen ||
        settings->touchScreenHotspotInput != TouchScreenHotspotInput::TouchTwice) {
        return false;
    }
    // An item being dragged is dropped in one movement, so the two-tap rule is lifted for as long
    // as one is selected.
    return !(SelectedItem() && settings->InventoryDragDrop());
}

bool PlayerInteraction::IsInvokingDefaultInteraction() const {
    const SettingsManager* settings = Settings();
    const PlayerInput* input = KickStarter::playerInput();
    return settings && input &&
           settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
           settings->allowDefaultinteractions && input->InputGetButtonDown("DefaultInteraction");
}

bool PlayerInteraction::EngineUIBlocksClick() const {
    const SettingsManager* settings = Settings();
    if (!settings || !settings->engineUIClicksAlwaysBlocks ||
        settings->hotspotDetection != HotspotDetection::MouseOver) {
        return false;
    }
    const PlayerInput* input = KickStarter::playerInput();
    if (settings->inputMethod == InputMethod::TouchScreen) {
        // A touch is tested in the frame in which it begins. Later frames of the same touch are
        // not blocked, so a finger that slides over the interface does not deselect the hotspot.
        if (!input || input->InputTouchCount() < 1 ||
            input->InputTouchPhase(0) != engine::TouchPhase::Began) {
            return false;
        }
        return engine::Input::IsPointerOverUI(engine::Input::GetTouch(0).fingerId);
    }
    return engine::Input::IsPointerOverUI(-1);
}

// ---- Cycling ----

void PlayerInteraction::OffsetInteraction(bool next) {
    const SettingsManager* settings = Settings();
    if (!settings) return;
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const Stack hovered = HoveredItem();
    // An ID of 0 or more means that the step reached an inventory interaction, so that item is
    // selected if items take part in the cycle. A negative ID means a use interaction, and an item
    // left selected from the step before has to go.
    auto selectOrClear = [&](int itemID) {
        if (!inventory) return;
        if (itemID >= 0) {
            if (settings->cycleInventoryCursors) inventory->SelectItemByID(itemID);
        } else {
            inventory->SetNull();
        }
    };
    if (CyclingCursors()) {
        if (SelectedItem() && !hovered && !hotspot) return;
        if (!hovered) {
            if (!hotspot) return;
            interactionIndex = next ? hotspot->GetNextInteraction(interactionIndex)
                                    : hotspot->GetPreviousInteraction(interactionIndex);
            selectOrClear(hotspot->GetActiveInvButtonID());
            // The index is kept on the hotspot as well, so each hotspot remembers its own place
            // after the selection has moved on.
            hotspot->lastInteractionIndex = interactionIndex;
            return;
        }
        if (settings->InventoryInteractions() == InventoryInteractions::Single) return;
        interactionIndex = next ? hovered->GetNextInteraction(interactionIndex)
                                : hovered->GetPreviousInteraction(interactionIndex);
        selectOrClear(hovered->GetActiveInvButtonID());
        hovered->lastInteractionIndex = interactionIndex;
        return;
    }
    if (!hovered) {
        if (!hotspot) return;
        // The matching inventory interactions are passed as extra entries after the hotspot's own,
        // so the cycle is longer by that number. When items take no part in the cycle, nothing is
        // added.
        const int m = settings->cycleInventoryCursors
                          ? hotspot->GetMatchingInvInteractionData(true).NumMatchingInteractions()
                          : 0;
        interactionIndex = next ? hotspot->GetNextInteraction(interactionIndex, m)
                                : hotspot->GetPreviousInteraction(interactionIndex, m);
        return;
    }
    interactionIndex = next ? hovered->GetNextInteraction(interactionIndex)
                            : hovered->GetPreviousInteraction(interactionIndex);
}

// Runs a step for its effects on the inventory selection and on the remembered index of the
// hotspot or item, then puts interactionIndex back to where it was.
void PlayerInteraction::PreAutoCycle() {
    const int kept = interactionIndex;
    OffsetInteraction(true);
    interactionIndex = kept;
}

void PlayerInteraction::ResetInteractionIndex() {
    interactionIndex = -1;
    if (hotspot) {
        interactionIndex = hotspot->FindFirstEnabledInteraction();
    } else if (HoveredItem()) {
        interactionIndex = 0;
    }
}

// Handles a click on an interaction icon in a menu. When the interaction is chosen first, the icon
// just sets the cursor for a later click; when the hotspot is chosen first, the icon runs the
// interaction on the item or hotspot that the menu was opened for.
void PlayerInteraction::ClickInteractionIcon(Menu* _menu, int iconID) {
    const SettingsManager* settings = Settings();
    if (!settings || !_menu) return;
    switch (settings->interactionMethod) {
        case QV_InteractionMethod::ContextSensitive:
            QVDebug::LogWarning(
                "This element is not compatible with the Context-Sensitive interaction method.");
            return;
        case QV_InteractionMethod::ChooseInteractionThenHotspot:
            if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->SetCursorFromID(iconID);
            return;
        case QV_InteractionMethod::ChooseHotspotThenInteraction: {
            // A cycling menu is clicked through its hotspot, unless it is a canvas that lets
            // its own buttons take the pointer.
            const SelectInteractions select = settings->SelectInteractionMethod();
            const bool clickable =
                select == SelectInteractions::ClickingMenu ||
                (select == SelectInteractions::CyclingMenuAndClickingHotspot &&
                 _menu->IsEngineUI() && _menu->ignoreMouseClicks);
            if (!clickable) return;
            // A valid item takes precedence over the hotspot. The menu's own hotspot is passed on
            // rather than the selected one, since the selection may have changed while the menu
            // was open.
            if (InvInstance::IsValid(_menu->forInvInstance)) {
                _menu->forInvInstance->Use(iconID);
            } else if (_menu->forHotspot) {
                ClickButton(InteractionType::Use, iconID, nullptr, _menu->forHotspot.get());
            }
            if (IsInGameplay() && settings->alwaysCloseInteractionMenus) _menu->TurnOff();
            return;
        }
        case QV_InteractionMethod::CustomScript:
            return;
    }
}

// ---- Starting interactions ----

void PlayerInteraction::UseHotspot(Hotspot* _hotspot, int iconID) {
    ClickButton(InteractionType::Use, iconID, nullptr, _hotspot);
}

// Runs a button that the caller has already chosen, so the steps of ClickButton are passed over:
// the ignore flag is not consulted, the click is not used up and the cycling index does not move.
// The event is raised before UseObject starts the routine.
void PlayerInteraction::UseHotspot(Hotspot* _hotspot, Button* _button) {
    if (!_hotspot || !_button) return;
    hotspot = _hotspot;
    button = _button;
    EventManager::Call_OnInteractHotspot(_hotspot, _button);
    UseObject(nullptr, _button);
}

void PlayerInteraction::ExamineHotspot(Hotspot* _hotspot) {
    ClickButton(InteractionType::Examine, -1, nullptr, _hotspot);
}

void PlayerInteraction::UseInventoryOnHotspot(Hotspot* _hotspot, const Stack& invInstance,
                                              bool requireCarrying) {
    if (!InvInstance::IsValid(invInstance)) return;
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // The requireCarrying argument takes effect under the custom-script method alone; with the
    // other methods the item is passed on without that test.
    if (Method() == QV_InteractionMethod::CustomScript && requireCarrying &&
        !(inventory && inventory->IsCarryingItem(invInstance.get()))) {
        QVDebug::Log("Cannot use item " + invInstance->invItem->label +
                     " as the player is not carrying it.");
        return;
    }
    ClickButton(InteractionType::Inventory, -1, invInstance, _hotspot);
}

// The common entry for clicks. It ends any earlier interaction, settles on the hotspot, moves the
// cycle on, and finds the button that matches the icon or item. UseObject gets the result, which
// may be null: a hotspot without a fitting button still goes through the routine, and
// RunWithoutButton deals with it at the end.
void PlayerInteraction::ClickButton(InteractionType interactionType, int selectedCursorID,
                                    const Stack& invInstance, Hotspot* clickedHotspot) {
    if (ignoreInputThisFrame) return;
    inPreInteractionCutscene = false;
    // The routine of an earlier click may still be waiting for the player to arrive. Left running,
    // it would finish its own interaction on top of the new one.
    StopAllRoutines();
    // Kept because RunUnhandledUse needs the cursor later, after the walk, to look up the reaction
    // for that icon.
    lastClickedCursorID = selectedCursorID;
    if (clickedHotspot) {
        hotspot = clickedHotspot;
        lastHotspot = clickedHotspot;
    }
    if (!hotspot) {
        QVDebug::LogWarning("Cannot process Hotspot interaction, because no Hotspot was set!");
        return;
    }
    const SettingsManager* settings = Settings();
    // The cycle moves on before the button is looked up, which is harmless because the cursor ID
    // came in as a value: the click still runs the interaction that was showing.
    if (settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
        CyclingCursors()) {
        if (settings->autoCycleWhenInteract) {
            OffsetInteraction(true);
        } else {
            ResetInteractionIndex();
        }
    } else if (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
               settings->autoCycleWhenInteract) {
        if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->ResetSelectedCursor();
    }
    ConsumeClick();
    button = nullptr;

    Hotspot* h = hotspot.get();
    CursorManager* cursors = KickStarter::cursorManager();
    Button* chosen = nullptr;
    switch (interactionType) {
        case InteractionType::Use: {
            // Without a particular cursor the first use button is taken; otherwise it is the first
            // enabled button with that icon. Two enabled buttons with the same icon are thus told
            // apart by their order alone.
            if (selectedCursorID == -1) {
                chosen = h->GetFirstUseButton();
            } else {
                for (Button& b : h->useButtons) {
                    if (b.iconID == selectedCursorID && !b.isDisabled) {
                        chosen = &b;
                        break;
                    }
                }
            }
            // A use with no matching button falls back in two steps: first to the hotspot's own
            // unhandled button, then to the cursor manager's reaction for the icon. The second
            // runs at once, without a walk, and ends the click here.
            if (!chosen && CursorManager::AllowUnhandledIcons()) {
                if (h->provideUnhandledUseInteraction && !h->unhandledUseButton.isDisabled) {
                    chosen = &h->unhandledUseButton;
                    // The button stands in for whichever icon was clicked, so it takes on that
                    // icon's ID before the event is raised.
                    chosen->iconID = selectedCursorID;
                }
            }
            if (!chosen && CursorManager::AllowUnhandledIcons()) {
                RunUnhandledHotspotInteraction(
                    cursors ? cursors->GetUnhandledInteraction(selectedCursorID) : nullptr, h,
                    cursors && cursors->passUnhandledHotspotAsParameter);
                DeselectItem();
                ClearHotspotHeadTurn();
                return;
            }
            break;
        }
        case InteractionType::Examine:
            chosen = &h->lookButton;
            break;
        case InteractionType::Inventory:
            if (InvInstance::IsValid(invInstance)) {
                const bool canGive = settings->CanGiveItems();
                for (Button& b : h->invButtons) {
                    // Where items can be given as well as used, the button must match the mode in
                    // which the item was selected; otherwise the item ID is enough. An item
                    // selected to be given does not trigger a button made for using it.
                    if (b.invID == invInstance->itemID && !b.isDisabled &&
                        (!canGive || b.selectItemMode == invInstance->selectItemMode)) {
                        chosen = &b;
                        break;
                    }
                }
                if (!chosen && canGive) {
                    const bool otherMode = std::any_of(
                        h->invButtons.begin(), h->invButtons.end(), [&](const Button& b) {
                            return b.invID == invInstance->itemID && !b.isDisabled;
                        });
                    if (otherMode) {
                        QVDebug::LogWarning("Can't run Hotspot " + h->ToString() +
                                            "'s Inventory interaction because the Item Selection "
                                            "Mode does not match.");
                    }
                }
                if (!chosen && h->provideUnhandledInvInteraction) chosen = &h->unhandledInvButton;
            }
            break;
    }

    // A disabled examine button ends the click with no event and no walk. A disabled button for
    // unhandled items is handled differently: it counts as no button, and the click goes on so
    // that the item's own unhandled reaction can run.
    if (chosen && chosen->isDisabled) {
        chosen = nullptr;
        if (interactionType != InteractionType::Inventory) {
            ClearHotspotHeadTurn();
            return;
        }
    }
    // The pointer leads into the hotspot's own button data. OnRecalculatePathfind reads it during
    // the walk and FinishUse after it, so the list that holds the button must not be rebuilt in
    // between.
    button = chosen;
    EventManager::Call_OnInteractHotspot(h, chosen);
    UseObject(invInstance, chosen);
}

// Prepares the approach: whether to run, whether to skip the walk, and whether play is held back
// meanwhile. It then starts the routine. The hotspot is taken into a local first because
// DeselectHotspot below clears the member before the routine begins.
void PlayerInteraction::UseObject(const Stack& invInstance, Button* _button) {
    Hotspot* h = hotspot.get();
    if (!h) return;
    const SettingsManager* settings = Settings();
    const PlayerInput* input = KickStarter::playerInput();
    bool doRun = false;
    bool doSnap = false;
    // A double click counts only if the player is already on the way to this same hotspot, set off
    // by the first click. That is why hotspotMovingTo must survive ClickButton until this test.
    if (hotspotMovingTo.get() == h && input && input->LastClickWasDouble()) {
        EventManager::Call_OnDoubleClickHotspot(h, _button);
        // A listener to the double-click event may have cleared the selection, in which case the
        // interaction is called off.
        if (!hotspot) return;
        if ((h->oneClick ||
             settings->interactionMethod == QV_InteractionMethod::ContextSensitive) &&
            settings->interactionMethod != QV_InteractionMethod::CustomScript) {
            if (h->doubleClickingHotspot == DoubleClickingHotspot::MakesPlayerRun) doRun = true;
            if (h->doubleClickingHotspot == DoubleClickingHotspot::TriggersInteractionInstantly)
                doSnap = true;
        }
    }
    Player* player = KickStarter::player();
    if (player) {
        // The player's own lock has the last word over the double click: a player who must walk
        // does not run, and one who must run does so on a single click as well.
        if (player->runningLocked == PlayerMoveLock::AlwaysWalk) doRun = false;
        if (player->runningLocked == PlayerMoveLock::AlwaysRun) doRun = true;
        if (!_button) {
            hotspotMovingTo = nullptr;
        } else if (_button->playerAction == PlayerAction::DoNothing ||
                   _button->playerAction == PlayerAction::TurnToFace) {
            player->EndPath();
            // Turning on the spot always holds back play, whereas a walk does so only for a
            // blocking button.
            if (_button->playerAction == PlayerAction::TurnToFace) inPreInteractionCutscene = true;
            hotspotMovingTo = nullptr;
        } else if (!player->AllDirectionsLocked()) {
            if (_button->isBlocking) inPreInteractionCutscene = true;
            hotspotMovingTo = h;
            // Recorded together with hotspotMovingTo, as WalkingTo needs both to answer.
            Walker() = this;
            movingToHotspotLabel = _button->GetFullLabel(h, invInstance, Options::GetLanguage());
        }
    }
    // On a walk that does not block, the hotspot stays selected and play goes on. Otherwise it is
    // deselected now, since the interaction either starts at once or holds back play.
    if (!player || inPreInteractionCutscene ||
        (_button && _button->playerAction == PlayerAction::DoNothing)) {
        DeselectHotspot(false);
    }
    StartRoutine(UseObjectCo(h, _button, doRun, doSnap, invInstance));
}

engine::Vector3 PlayerInteraction::WalkTarget(const Hotspot* _hotspot) const {
    return _hotspot->walkToMarker ? _hotspot->walkToMarker->Position()
                                  : _hotspot->transform()->position();
}

// Without a proximity of its own a button counts as reached within 2 units. WalkToHotspot and
// OnRecalculatePathfind both ask here, so they agree on when the player is close enough.
float PlayerInteraction::Proximity(const Button* _button) const {
    return _button && _button->setProximity ? _button->proximity : 2.0f;
}

// Brings the player to the hotspot and then finishes the interaction. The item and the hotspot
// reference are taken by value, because the routine goes on long after the caller has returned;
// the hotspot is read through its reference again at the end, as it may have been destroyed on the
// way.
engine::Routine PlayerInteraction::UseObjectCo(engine::Ref<Hotspot> _hotspot, Button* _button,
                                               bool doRun, bool doSnap, Stack invInstance) {
    Player* player = KickStarter::player();
    const bool doNothing = !_button || _button->playerAction == PlayerAction::DoNothing;
    if (player && _hotspot) {
        if (doNothing) {
            StopBeforeHotspot(player);
        } else {
            co_await ApproachHotspot(player, _hotspot.get(), _button, doRun, doSnap);
            // Raised before hotspotMovingTo is cleared below, as the event passes it on.
            EventManager::Call_OnHotspotReach(hotspotMovingTo.get(), _button);
        }
        player->EndPath(nullptr, doNothing);
        hotspotMovingTo = nullptr;
    } else if (player && !_hotspot) {
        hotspotMovingTo = nullptr;
    }
    FinishUse(_hotspot.get(), _button, invInstance);
}

void PlayerInteraction::StopBeforeHotspot(Player* player) const {
    if (IsMethodPointAndClickLike()) {
        player->StartDecelerating();
    } else {
        player->charState = CharState::Decelerate;
    }
}

// The direction starts from the centre point unless that point is meant for the icon alone. In a
// 3D scene the height is left out, so the player does not tilt: from (1, 0, 1) to (4, 2, 5) the
// result is (3, 0, 4).
engine::Vector3 PlayerInteraction::LookVectorTo(const Player* player, const Hotspot* _hotspot) {
    const engine::Vector3 facing =
        _hotspot->centrePoint &&
                _hotspot->centrePointOverrides != CentrePointOverrides::IconPositionOnly
            ? _hotspot->centrePoint->position()
            : _hotspot->transform()->position();
    const engine::Vector3 playerPos = player->transform()->position();
    return SceneSettings::ActInScreenSpace()
               ? QuelGame::GetScreenDirection(playerPos, facing)
               : engine::Vector3(facing.x - playerPos.x, 0.0f, facing.z - playerPos.z);
}

// Each player action has its own ending: turning waits until the turn is complete, walking to the
// marker leaves the facing to the marker, and walking to the hotspot may turn the player towards
// it. The first turn starts in all cases, but only the turning action waits for it.
engine::Routine PlayerInteraction::ApproachHotspot(Player* player, Hotspot* _hotspot,
                                                   Button* _button, bool doRun, bool doSnap) {
    const engine::Vector3 lookVector = LookVectorTo(player, _hotspot);
    player->SetLookDirection(lookVector, false);
    if (_button->playerAction == PlayerAction::TurnToFace) {
        while (player->IsTurning()) co_await engine::WaitForFixedUpdate{};
    } else if (_button->playerAction == PlayerAction::WalkToMarker) {
        if (Marker* marker = _hotspot->walkToMarker.get()) {
            co_await WalkToMarker(player, _hotspot, marker, _button, doRun, doSnap);
        }
    } else if (_button->playerAction == PlayerAction::WalkTo) {
        co_await WalkToHotspot(player, _hotspot, _button, doRun, doSnap);
        if (_button->faceAfter) co_await TurnAfterWalking(player, lookVector, doSnap, false);
    }
}

engine::Routine PlayerInteraction::WalkToMarker(Player* player, Hotspot* _hotspot, Marker* marker,
                                                Button* _button, bool doRun, bool doSnap) {
    // A double click normally puts the player on the marker at once. This leaves the player in
    // place instead, if the button asks for that and does not block.
    const bool skipSnapping =
        doSnap && !_button->isBlocking && _button->doubleClickDoesNotSnapPlayerToMarker;
    const float threshold = Settings()->GetDestinationThreshold(0.1f);
    // A player already within the threshold gets no path at all, and the method goes straight on
    // to the final turn.
    const bool close =
        glm::length(player->transform()->position() - marker->Position()) <= threshold;
    if (!player->AllDirectionsLocked() && !close) {
        if (NavigationEngine* nav = NavEngine()) {
            const engine::Vector3 destination = OnScreenNavMesh(marker->Position());
            const std::vector<engine::Vector3> points =
                nav->GetPointsArray(player->transform()->position(), destination, player);
            if (points.empty()) {
                QVDebug::LogWarning("Cannot calculate path to Hotspot " + _hotspot->ToString() +
                                        "'s marker.  Moving without pathfinding!",
                                    marker);
                // A direct move takes the place of a missing path, so the player still sets off
                // and the loop below has something to wait for.
                player->MoveToPoint(destination, doRun);
            } else {
                player->MoveAlongPoints(points, doRun, true);
            }
            if (player->retroPathfinding) player->_Update();
        }
        // Waits for the path to end. An instant interaction leaves the loop on its first round,
        // either after a teleport to the path's target or, if snapping is skipped, from where the
        // player stands.
        while (player->GetPath()) {
            if (doSnap) {
                if (!skipSnapping) player->Teleport(player->GetTargetPosition(true));
                break;
            }
            co_await engine::WaitForFixedUpdate{};
        }
    }
    if (_button->faceAfter) {
        engine::Vector3 lookVector = marker->ForwardDirection();
        // A marker may be tilted; its direction is levelled so that the player turns about the
        // upright axis only.
        lookVector.y = 0.0f;
        co_await TurnAfterWalking(player, lookVector, doSnap, skipSnapping);
    }
}

engine::Routine PlayerInteraction::WalkToHotspot(Player* player, Hotspot* _hotspot, Button* _button,
                                                 bool doRun, bool doSnap) {
    const engine::Vector3 target = WalkTarget(_hotspot);
    const float distance = glm::length(player->transform()->position() - target);
    // Nobody is moved when directions are locked or the player is already near enough. The routine
    // then returns, and the interaction runs from here.
    if (player->AllDirectionsLocked() || distance <= Proximity(_button)) co_return;
    if (NavigationEngine* nav = NavEngine()) {
        const std::vector<engine::Vector3> points =
            nav->GetPointsArray(player->transform()->position(), OnScreenNavMesh(target), player);
        player->MoveAlongPoints(points, doRun, true);
        if (player->retroPathfinding) player->_Update();
    }
    // Without its own proximity the walk ends within the default reach, so that a far
    // interaction is not run from afar.
    const float proximity = Proximity(_button);
    // Squared distances are compared, so the proximity is squared once: 2 becomes 4, and a player
    // 1.5 units away, at 2.25, has arrived. A proximity set on the button is measured to the
    // path's target, the default one to the hotspot itself.
    const float proxSqrd = proximity * proximity;
    while (!doSnap && player->GetPath()) {
        const engine::Vector3 offset =
            player->GetTargetPosition(true) - player->transform()->position();
        const float remaining = _button->setProximity
                                    ? glm::dot(offset, offset)
                                    : glm::dot(target - player->transform()->position(),
                                               target - player->transform()->position());
        if (remaining <= proxSqrd) break;
        co_await engine::WaitForFixedUpdate{};
    }
}

engine::Routine PlayerInteraction::TurnAfterWalking(Player* player, engine::Vector3 lookVector,
                                                    bool doSnap, bool skipSnapping) {
    // The path is ended first, or the walk would go on steering the player while the turn is under
    // way.
    player->EndPath();
    if (Settings()->IsInFirstPerson()) inPreInteractionCutscene = true;
    player->SetLookDirection(lookVector, false);
    while (player->IsTurning()) {
        if (doSnap) {
            // An instant interaction sets the direction in one go instead of waiting, unless
            // snapping is skipped, in which case the turn is left to go on by itself.
            if (!skipSnapping) player->SetLookDirection(lookVector, true);
            break;
        }
        co_await engine::WaitForEndOfFrame{};
    }
}

// The order matters. Selection, pre-interaction state, menus and head turn are cleared before the
// interaction runs, so that nothing it starts is undone afterwards. The pending button is cleared
// after it, because RunUnhandledUse still compares against it.
void PlayerInteraction::FinishUse(Hotspot* _hotspot, Button* _button, const Stack& invInstance) {
    const SettingsManager* settings = Settings();
    DeselectHotspot(false);
    inPreInteractionCutscene = false;
    if (settings->alwaysCloseInteractionMenus) CloseInteractionMenus();
    ClearHotspotHeadTurn();

    if (_hotspot) {
        if (_button) {
            RunButton(_hotspot, _button, invInstance);
        } else {
            RunWithoutButton(_hotspot, invInstance);
        }
    }

    // The interaction may have led to another button being set; that one is left alone.
    if (button == _button) button = nullptr;
    if (IsInGameplay()) {
        // Still in gameplay, the scene is checked again at once so that a hotspot under the
        // pointer is selected without waiting a frame. The flag stops this extra pass from reading
        // the same click as a new interaction.
        ignoreInputThisFrame = true;
        UpdateInteraction();
    } else if (!settings->alwaysCloseInteractionMenus) {
        CloseInteractionMenus();
    }
}

// Passes the hotspot and the item ID to the parameters the button names, then runs its list, asset
// or script. The item is deselected beforehand, while its ID, or -1 without an item, is still read
// from invInstance. Parameters are set before the list starts, and those of another type than
// expected are left untouched.
void PlayerInteraction::RunButton(Hotspot* _hotspot, Button* _button, const Stack& invInstance) {
    const SettingsManager* settings = Settings();
    if (DragDrop() || settings->inventoryDisableDefined) DeselectItem();
    const int itemID = InvInstance::IsValid(invInstance) ? invInstance->itemID : -1;
    switch (_hotspot->interactionSource) {
        case InteractionSource::InScene: {
            Interaction* list = _button->interaction.get();
            if (!list) {
                RunUnhandledUse(_hotspot);
                return;
            }
            if (_button->parameterID >= 0) {
                if (ActionParameter* p = list->GetParameter(_button->parameterID)) {
                    if (p->parameterType == ParameterType::GameObject) {
                        p->SetValue(_hotspot->gameObject());
                    } else if (p->parameterType == ParameterType::ComponentVariable) {
                        p->SetValue(_hotspot->GetComponent<Variables>(), p->intValue);
                    }
                }
            }
            if (_button->invParameterID >= 0) {
                ActionParameter* p = list->GetParameter(_button->invParameterID);
                if (p && p->parameterType == ParameterType::InventoryItem) p->SetValue(itemID);
            }
            list->Interact();
            return;
        }
        case InteractionSource::AssetFile: {
            ActionListAsset* asset = _button->assetFile.get();
            if (!asset) {
                RunUnhandledUse(_hotspot);
                return;
            }
            if (_button->invParameterID >= 0) {
                ActionParameter* p = asset->GetParameter(_button->invParameterID);
                if (p && p->parameterType == ParameterType::InventoryItem) p->SetValue(itemID);
            }
            if (_button->parameterID >= 0) {
                if (ActionParameter* p = asset->GetParameter(_button->parameterID)) {
                    if (p->parameterType == ParameterType::GameObject) {
                        // An asset does not belong to the scene, so the object is passed with its
                        // constant ID where it has one, by which it can be found again. Without
                        // the component the object is passed alone and a warning is logged.
                        const ConstantID* id = _hotspot->GetComponent<ConstantID>();
                        if (id) {
                            p->SetValue(_hotspot->gameObject(), id->constantID);
                        } else {
                            p->SetValue(_hotspot->gameObject());
                            QVDebug::LogWarning("Cannot set the value of parameter " +
                                                std::to_string(_button->parameterID) + " ('" +
                                                p->label + "') as " + _hotspot->gameObject()->name +
                                                " has no Constant ID component.");
                        }
                    } else if (p->parameterType == ParameterType::ComponentVariable) {
                        p->SetValue(_hotspot->GetComponent<Variables>(), p->intValue);
                    }
                }
            }
            // From the first action: the (asset, parameter -1, value 0) form.
            QuelGame::RunActionListAsset(asset, -1, 0);
            return;
        }
        case InteractionSource::CustomScript:
            CallCustomScript(_button, invInstance);
            return;
    }
}

// Fallback for a button with nothing to run. It goes on if the pending button is the hotspot's
// unhandled one, or if none is pending and the click came with a cursor ID of 0 or more. An
// ordinary button that was left empty does nothing.
void PlayerInteraction::RunUnhandledUse(Hotspot* _hotspot) {
    if (button != &_hotspot->unhandledUseButton && lastClickedCursorID < 0) return;
    if (!CursorManager::AllowUnhandledIcons()) return;
    if (&_hotspot->unhandledUseButton != button && button) return;
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors) return;
    RunUnhandledHotspotInteraction(cursors->GetUnhandledInteraction(lastClickedCursorID), _hotspot,
                                   cursors->passUnhandledHotspotAsParameter);
}

// Deals with a click that matched no button. With an item, its own unhandled list comes first and
// the inventory manager's general one second, each in a version for giving and one for using. If
// neither exists, the item may simply be deselected.
void PlayerInteraction::RunWithoutButton(Hotspot* _hotspot, const Stack& invInstance) {
    const SettingsManager* settings = Settings();
    if (InvInstance::IsValid(invInstance)) {
        InventoryManager* items = KickStarter::inventoryManager();
        const bool give = invInstance->selectItemMode == SelectItemMode::Give;
        const InvItem* item = invInstance->invItem;
        ActionListAsset* list =
            give ? item->unhandledGiveActionList.get() : item->unhandledActionList.get();
        if (!list && items)
            list = give ? items->unhandledGive.get() : items->unhandledHotspot.get();
        if (list) {
            RunUnhandledHotspotInteraction(list, _hotspot,
                                           items && items->passUnhandledHotspotAsParameter);
        } else if (DragDrop() || (ItemsSelectable() && settings->inventoryDisableUnhandled)) {
            DeselectItem();
        }
        return;
    }
    if (DragDrop() || (ItemsSelectable() && settings->inventoryDisableLeft)) DeselectItem();
}

void PlayerInteraction::CallCustomScript(Button* _button, const Stack& invInstance) {
    engine::GameObject* target = _button->customScriptObject.get();
    const std::string& name = _button->customScriptFunction;
    if (!target || name.empty()) return;
    // Only a handler the object names runs: the method name is authored data.
    bool handled = false;
    for (const auto& component : target->components()) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        if (!behaviour) continue;
        // The names are compared with the message tables of all behaviours on the object, so a
        // misspelt name ends in a warning instead of a message that nobody receives.
        for (const engine::MessageHandler& h : behaviour->GetMessageTable()) {
            if (name == h.name) handled = true;
        }
    }
    if (!handled) {
        QVDebug::LogWarning("Cannot run the Hotspot interaction's method '" + name + "', as " +
                                target->name + " has no handler of that name.",
                            target);
        return;
    }
    // The handler receives the item's ID when an item was used, and an empty argument otherwise.
    if (InvInstance::IsValid(invInstance)) {
        target->SendMessage(name, engine::MessageArg(invInstance->itemID),
                            engine::SendMessageOptions::DontRequireReceiver);
    } else {
        target->SendMessage(name, engine::MessageArg(),
                            engine::SendMessageOptions::DontRequireReceiver);
    }
}

void PlayerInteraction::RunUnhandledHotspotInteraction(ActionListAsset* actionListAsset,
                                                       Hotspot* _hotspot,
                                                       bool passHotspotAsParameter) {
    const SettingsManager* settings = Settings();
    // Comes before the test for a list, so an unhandled item is deselected even if there is no
    // reaction to run.
    if (settings && settings->inventoryDisableUnhandled) DeselectItem();
    if (!actionListAsset) return;
    if (passHotspotAsParameter && _hotspot) {
        QuelGame::RunActionListAsset(actionListAsset, _hotspot->gameObject());
    } else {
        QuelGame::RunActionListAsset(actionListAsset, -1, 0);
    }
}

// Ends the walk as well as the interaction waiting on it. The event is raised before
// StopInteraction clears hotspotMovingTo; if no walk was under way, its argument is null.
void PlayerInteraction::StopMovingToHotspot() {
    if (Player* player = KickStarter::player()) {
        player->EndPath();
        player->ClearHeadTurnTarget(false, HeadFacing::Hotspot);
    }
    EventManager::Call_OnHotspotStopMovingTo(hotspotMovingTo.get());
    StopInteraction();
}

// Gives up the pending interaction without touching the player's path, so a player who is walking
// walks on but triggers nothing on arrival. Callers who want the player to stop use
// StopMovingToHotspot.
void PlayerInteraction::StopInteraction() {
    button = nullptr;
    inPreInteractionCutscene = false;
    StopAllRoutines();
    hotspotMovingTo = nullptr;
}

// Using an item in the inventory cancels a pending hotspot interaction in any case; the setting
// decides only whether the player also stops walking.
void PlayerInteraction::OnInventoryUse() {
    const SettingsManager* settings = Settings();
    if (!settings) return;
    if (hotspotMovingTo) {
        if (settings->inventoryInteractionsHaltPlayer) {
            StopMovingToHotspot();
        } else {
            StopInteraction();
        }
    } else if (settings->inventoryInteractionsHaltPlayer) {
        if (Player* player = KickStarter::player()) player->EndPath();
    }
}

// Corrects the destination when the player's path is worked out again on the way to a hotspot, in
// case the hotspot or its marker has moved. The argument is left as it is for other characters,
// without a pending button, or when the player is already within the reach that the walking
// routines use.
void PlayerInteraction::OnRecalculatePathfind(Char* character, engine::Vector3& destination) {
    Player* player = KickStarter::player();
    if (!player || character != player || !hotspotMovingTo || !button) return;
    const Hotspot* h = hotspotMovingTo.get();
    if (player->AllDirectionsLocked()) return;
    if (button->playerAction == PlayerAction::WalkTo) {
        const engine::Vector3 target = WalkTarget(h);
        if (glm::length(player->transform()->position() - target) <= Proximity(button)) return;
        if (KickStarter::navigationManager()) destination = OnScreenNavMesh(target);
    } else if (button->playerAction == PlayerAction::WalkToMarker && h->walkToMarker) {
        const engine::Vector3 target = h->walkToMarker->Position();
        const SettingsManager* settings = Settings();
        if (glm::length(player->transform()->position() - target) <=
            settings->GetDestinationThreshold(0.1f)) {
            return;
        }
        destination = OnScreenNavMesh(target);
    }
}

// ---- The hotspot label ----

void PlayerInteraction::UpdateInteractionLabel() {
    UpdateInteractionLabel(Options::GetLanguage());
}

// Rebuilds the label from nothing, so a state that shows none leaves it empty rather than stale.
// The first source that applies wins: the hotspot, then the selected item, the chosen cursor and
// the walk prefix. The text and the label data are set together and must stay in step.
void PlayerInteraction::UpdateInteractionLabel(int language) {
    const SettingsManager* settings = Settings();
    const StateHandler* handler = KickStarter::stateHandler();
    CursorManager* cursors = KickStarter::cursorManager();
    hotspotLabel.clear();
    hotspotLabelData.ClearString();
    if (!settings || !handler) return;
    const GameState state = handler->gameState();
    if ((state == GameState::DialogOptions &&
         !settings->allowInventoryInteractionsDuringConversations &&
         !settings->allowGameplayDuringConversations) ||
        state == GameState::Cutscene) {
        return;
    }
    const Stack item = SelectedItem();
    const PlayerCursor* cursor = KickStarter::playerCursor();
    if (hotspot) {
        hotspotLabel = hotspot->GetFullLabel(language, -1);
        hotspotLabelData.SetData(hotspot.get(), item, hotspotLabel);
    } else if (item && cursors && !cursors->onlyShowInventoryLabelOverHotspots &&
               (cursors->inventoryHandling == InventoryHandling::ChangeHotspotLabel ||
                cursors->inventoryHandling == InventoryHandling::ChangeCursorAndHotspotLabel)) {
        hotspotLabel = item->GetHotspotPrefixLabel(language, true);
        hotspotLabelData.SetData(item, hotspotLabel);
    } else if (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
               cursor && cursor->GetSelectedCursor() >= 0 && cursors &&
               !cursors->onlyShowCursorLabelOverHotspots) {
        hotspotLabel = cursors->GetLabelFromID(cursor->GetSelectedCursorID(), language);
        hotspotLabelData.SetData(hotspotLabel);
    } else if (cursor && cursor->IsInWalkMode() && cursors && cursors->addWalkPrefix) {
        hotspotLabel =
            TranslatedText(cursors->walkPrefix.label, cursors->walkPrefix.lineID, language);
        hotspotLabelData.SetData(hotspotLabel);
    }
}

// ---- The selected item ----

void PlayerInteraction::UpdateInventory() {
    // An item let go over a hotspot, or during a pending interaction, is left to the click
    // handling. This takes care of the rest: a drop on empty ground puts the item away.
    if (hotspot || button || !IsDroppingInventory()) return;
    // A click on the interface does not count as empty ground. For drag and drop it does, or an
    // item released over an interface element would stay on the cursor.
    if (engine::Input::IsPointerOverUI(-1) && !DragDrop()) return;
    DeselectItem();
}

}  // namespace QV
