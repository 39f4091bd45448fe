/*
 * Picks the cursor for the moment and puts it on screen. UpdateCursor settles showCursor, reads
 * the cycling input and calls DrawCursor itself for hardware and engine-UI rendering; software
 * drawing needs a separate DrawCursor call. DrawCursor tries hiding, a choice by interaction
 * method, cursors tied to the game state and then the ordinary cursor, stopping at the first stage
 * that answers. The stages share selectedCursor: -1 is the main cursor, -2 the selected item, 0
 * and up an icon. They end in the DrawIcon overloads, which remember the active icon to avoid
 * sending it again.
 */
#include "qv/control/PlayerCursor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/input/Cursor.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "qv/cameras/MainCamera.h"
#include "qv/cameras/_Camera.h"
#include "qv/control/Button.h"
#include "qv/control/CursorIcon.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/control/PlayerMovement.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/cursors/CursorManager.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/InvItem.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

namespace {

// ---- What hotspots, interaction and movement answer ----
Hotspot* ActiveHotspot() {
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    return interaction ? interaction->GetActiveHotspot() : nullptr;
}
// Like the helpers around it, this takes a null hotspot and answers false, so the drawing code can
// ask without testing first whether anything is under the pointer.
bool OffersUse(const Hotspot* hotspot) {
    return hotspot && hotspot->HasContextUse();
}
bool OffersExamine(const Hotspot* hotspot) {
    return hotspot && hotspot->HasContextLook();
}
bool IsSingleInteraction(const Hotspot* hotspot) {
    return hotspot && hotspot->IsSingleInteraction();
}
// Gives -1 both for no hotspot and for a hotspot without a first use button; -1 is also the value
// that selects the main cursor.
int FirstUseIconID(Hotspot* hotspot) {
    const Button* use = hotspot ? hotspot->GetFirstUseButton() : nullptr;
    return use ? use->iconID : -1;
}
bool HandlesItem(const Hotspot* hotspot, const InvInstance* item) {
    return hotspot && item && hotspot->HasInventoryInteraction(item->invItem);
}
void NextInteraction(bool forward) {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    if (!interaction) return;
    if (forward) {
        interaction->SetNextInteraction();
    } else {
        interaction->SetPreviousInteraction();
    }
}
int ActiveUseButtonIconID() {
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    return interaction ? interaction->GetActiveUseButtonIconID() : -1;
}
// Whether a click there would reach the navigation mesh.
bool PointerOverNavMesh(const engine::Vector2& pointer) {
    // Without a PlayerMovement the answer is no, and the walk cursor then gives way to the pointer
    // where the mesh is required.
    const PlayerMovement* movement = KickStarter::playerMovement();
    return movement && movement->ClickPoint(pointer, true).has_value();
}

// A missing handler reads as Normal here but as not in gameplay in InGameplay below, so the two
// tests are not interchangeable.
GameState State() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler ? handler->gameState() : GameState::Normal;
}

bool InGameplay() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler && handler->IsInGameplay();
}

engine::Vector2 Pointer() {
    const PlayerInput* input = KickStarter::playerInput();
    return input ? input->mousePosition : engine::Vector2(0.0f);
}

bool HasTexture(const CursorIconBase& icon) {
    return static_cast<bool>(icon.texture);
}

// Folds an invalid selection into null, so callers need just one null test to know that a usable
// item is held. HoveredItem does the same for the item under the pointer.
RuntimeInventory::Stack SelectedItem() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory && InvInstance::IsValid(inventory->selectedInstance)
               ? inventory->selectedInstance
               : nullptr;
}

RuntimeInventory::Stack HoveredItem() {
    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    return inventory && InvInstance::IsValid(inventory->hoverInstance) ? inventory->hoverInstance
                                                                       : nullptr;
}

// Gives null for a null object and for an object that is not a texture, so callers test the result
// and not the input.
engine::Texture* AsTexture(engine::Object* object) {
    return dynamic_cast<engine::Texture*>(object);
}

// The other two values, ChangeHotspotLabel and DoNothing, leave the cursor alone while an item is
// held.
bool ChangesCursor(InventoryHandling handling) {
    return handling == InventoryHandling::ChangeCursor ||
           handling == InventoryHandling::ChangeCursorAndHotspotLabel;
}

}  // namespace

// ---- Life cycle ----

void PlayerCursor::OnEnable() {
    // The handler captures nothing and looks the manager up on each call, so it works on whichever
    // CursorManager is current when the language changes.
    changeLanguage_ = EventManager::OnChangeLanguage.Subscribe([](int language) {
        if (CursorManager* cursors = KickStarter::cursorManager()) {
            for (CursorIcon& icon : cursors->cursorIcons) icon.UpdateLabel(language);
        }
    });
}

void PlayerCursor::OnDisable() {
    changeLanguage_.Disconnect();
}

// The icons belong to the CursorManager, not to this object, so their caches are cleared
// explicitly; destroying the PlayerCursor would not touch them.
void PlayerCursor::OnDestroy() {
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors) return;
    for (CursorIconBase* icon :
         {&cursors->waitIcon, &cursors->pointerIcon, &cursors->walkIcon, &cursors->mouseOverIcon}) {
        icon->ClearCache();
    }
    for (CursorIcon& icon : cursors->cursorIcons) icon.ClearCache();
}

void PlayerCursor::OnInitialiseScene() {
    CursorManager* cursors = KickStarter::cursorManager();
    if (cursors) {
        // Warns just when a main cursor could be shown at all; a project that never displays one
        // needs no texture.
        if (cursors->cursorDisplay != CursorDisplay::Never && cursors->allowMainCursor &&
            !HasTexture(cursors->pointerIcon)) {
            QVDebug::LogWarning(
                "Main cursor has no texture - please assign one in the Cursor Manager.");
        }
        if (cursors->cursorRendering == CursorRendering::EngineUI) {
            engine::Host* host = engine::Host::Current();
            if (const engine::GameObject* prefab = cursors->uiCursorPrefab.get(); prefab && host) {
                engine::GameObject* copy = host->Instantiate(*prefab);
                // The copy takes over the prefab's own name, whatever name instantiation gave it.
                if (copy) copy->name = prefab->name;
            } else {
                QVDebug::LogWarning(
                    "No UI cursor prefab is assigned in the Cursor Manager - Engine UI cursor "
                    "rendering will not work.");
            }
        }
    }
    // Starts the scene on the main cursor. If -1 is already selected the call returns at once, and
    // no mode change is announced.
    if (KickStarter::settingsManager()) SelectedCursor(-1);
}

// ---- The selected cursor ----

void PlayerCursor::SelectedCursor(int value) {
    // The drawing code calls this again and again with the same value. Without this test each of
    // those calls would announce a mode change.
    if (value == selectedCursor) return;
    // Stored before the inventory and the listeners are called, so a nested call with the same
    // value stops at the test above.
    selectedCursor = value;
    const SettingsManager* settings = KickStarter::settingsManager();
    // Every value from -1 up stands for a cursor that is not an item, so a held item is dropped if
    // items can be selected. The -2 set for a held item fails this test, which keeps the item.
    if (value >= -1 && SelectedItem() && settings && settings->CanSelectItems(false)) {
        if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->SetNull();
    }
    EventManager::Call_OnChangeCursorMode(value);
}

// Turns a list index into the icon's id. With icons of ids 3 and 7, index 1 gives 7; index 2, -1
// and -2 all give -1.
int PlayerCursor::GetSelectedCursorID() const {
    const CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors || selectedCursor < 0 ||
        selectedCursor >= static_cast<int>(cursors->cursorIcons.size())) {
        return -1;
    }
    return cursors->cursorIcons[static_cast<size_t>(selectedCursor)].id;
}

// Matches by address, so the icon must be the element inside cursorIcons; a copy with the same id,
// or null, selects the main cursor. The held item is dropped first in all cases.
void PlayerCursor::SetCursor(const CursorIcon* icon) {
    if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->SetNull();
    int index = -1;
    if (const CursorManager* cursors = KickStarter::cursorManager()) {
        for (size_t i = 0; i < cursors->cursorIcons.size(); ++i) {
            if (&cursors->cursorIcons[i] == icon) index = static_cast<int>(i);
        }
    }
    SelectedCursor(index);
}

// An unknown id changes nothing, and the held item stays. The loop does not stop at a match, so if
// two icons share an id, the later one ends up selected.
void PlayerCursor::SetCursorFromID(int id) {
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors) return;
    for (const CursorIcon& icon : cursors->cursorIcons) {
        if (icon.id == id) SetCursor(&icon);
    }
}

void PlayerCursor::SetSelectedCursorID(int id) {
    const SettingsManager* settings = KickStarter::settingsManager();
    // The manual id is read by DrawCursor in the CustomScript branch alone, so other methods get a
    // warning and the stored id stays as it was.
    if (settings && settings->interactionMethod == QV_InteractionMethod::CustomScript) {
        manualCursorID = id;
        return;
    }
    QVDebug::LogWarning(
        "The cursor ID can only be set manually if the 'Interaction method' is set to 'Custom "
        "Script'");
}

bool PlayerCursor::IsInWalkMode() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    const CursorManager* cursors = KickStarter::cursorManager();
    // With walk syncing on, an ordinary icon can stand for walking: if walkCursor_ID is 7 and the
    // selected icon has id 7, this is walk mode although selectedCursor is not -1.
    if (settings && cursors &&
        settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot &&
        cursors->syncWalkCursorWithInteraction && cursors->walkCursor_ID == GetSelectedCursorID()) {
        return true;
    }
    return selectedCursor == -1;
}

// A hotspot that offers one of the two settles the matter itself. The toggled contextCycleExamine
// counts when the hotspot offers both or neither, or when there is no hotspot.
bool PlayerCursor::ContextCycleExamine() const {
    const Hotspot* hotspot = ActiveHotspot();
    if (hotspot && OffersExamine(hotspot) && !OffersUse(hotspot)) return true;
    if (hotspot && OffersUse(hotspot) && !OffersExamine(hotspot)) return false;
    return contextCycleExamine;
}

Menu* PlayerCursor::LimitCursorToMenu() const {
    return limitCursorToMenu.get();
}

void PlayerCursor::LimitCursorToMenu(Menu* menu) {
    limitCursorToMenu = menu;
}

// ---- The system cursor and the engine-UI cursor ----

void PlayerCursor::SetCursorVisibility(bool state) {
    engine::Cursor::visible(state);
}

void PlayerCursor::SetHardwareCursor(engine::Texture2D* texture,
                                     const engine::Vector2& clickOffset) {
    // Without a manager the mode falls back to Auto. A null texture is passed on as it is, and the
    // event goes out as well so listeners see each change.
    const CursorManager* cursors = KickStarter::cursorManager();
    engine::Cursor::SetCursor(texture, clickOffset,
                              cursors ? cursors->cursorMode : engine::CursorMode::Auto);
    EventManager::Call_OnSetHardwareCursor(texture, clickOffset);
}

// Hides the system cursor and hands the texture to listeners through the same event as a hardware
// cursor; no engine cursor texture is set here.
void PlayerCursor::SetUICursor(engine::Texture2D* texture, const engine::Vector2& clickOffset) {
    engine::Cursor::visible(false);
    EventManager::Call_OnSetHardwareCursor(texture, clickOffset);
}

// ---- Each frame ----

void PlayerCursor::UpdateVisibility() {
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    const PlayerInput* input = KickStarter::playerInput();
    const GameState state = State();
    const bool draggingMoveable = input && input->dragState == DragState::Moveable && cursors &&
                                  cursors->hideCursorWhenDraggingMoveables;
    if (cursors && cursors->cursorRendering == CursorRendering::Software) {
        const auto item = SelectedItem();
        // The system cursor may stand in just where the game has nothing of its own to draw: no
        // main cursor, and no held item that changes the cursor.
        const bool noMainCursor = !cursors->allowMainCursor || !HasTexture(cursors->pointerIcon);
        const bool noItemCursor =
            !item || cursors->inventoryHandling == InventoryHandling::ChangeHotspotLabel ||
            cursors->inventoryHandling == InventoryHandling::DoNothing;
        const bool mouse = settings && settings->inputMethod == InputMethod::MouseAndKeyboard;
        // canShowHardwareCursor was left by the last DrawCursor, which clears it whenever an
        // interaction or item cursor takes over.
        engine::Cursor::visible(canShowHardwareCursor && !draggingMoveable && noMainCursor &&
                                noItemCursor && mouse && state != GameState::Cutscene);
    }
    // Without settings or a state handler, showCursor keeps its former value.
    if (!settings || !KickStarter::stateHandler()) return;
    // The order is the rule here: forceOffCursor beats everything, and a cutscene beats the input
    // method, so a touch screen shows a cursor in a cutscene just when there is a wait icon.
    if (forceOffCursor) {
        showCursor = false;
    } else if (state == GameState::Cutscene) {
        showCursor = cursors && HasTexture(cursors->waitIcon);
    } else if (state == GameState::Normal || settings->inputMethod == InputMethod::TouchScreen) {
        // Touch input comes through here in paused and dialogue states too, which is why Paused is
        // tested inside a branch that looks like normal play.
        if (!cursors) {
            showCursor = true;
        } else if (state == GameState::Paused &&
                   (cursors->cursorDisplay == CursorDisplay::Always ||
                    cursors->cursorDisplay == CursorDisplay::OnlyWhenPaused)) {
            showCursor = true;
        } else if (draggingMoveable) {
            showCursor = false;
        } else {
            showCursor = InGameplay() || state == GameState::DialogOptions;
        }
    } else {
        // Dialogue options and the remaining states each have their own keyboard setting. When
        // menus are driven by keys, the cursor is hidden.
        const MenuManager* menus = KickStarter::menuManager();
        const bool keys =
            menus && (state == GameState::DialogOptions ? menus->keyboardControlWhenDialogOptions
                                                        : menus->keyboardControlWhenPaused);
        showCursor = !keys;
    }
}

// Outside gameplay, cycling is possible just while paused and with the manager's permission. Even
// then it needs the context-sensitive method or multiple inventory interactions, since otherwise
// there is nothing to cycle between.
bool PlayerCursor::CanCycleNow() const {
    if (InGameplay()) return true;
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (State() != GameState::Paused || !cursors || !cursors->allowCursorCyclingWhenPaused ||
        !settings) {
        return false;
    }
    return settings->interactionMethod == QV_InteractionMethod::ContextSensitive ||
           settings->inventoryInteractions == InventoryInteractions::Multiple;
}

void PlayerCursor::UpdateCursor() {
    UpdateVisibility();
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    PlayerInput* input = KickStarter::playerInput();
    if (settings && input && CanCycleNow()) {
        // Read once before the switch, because a branch below resets the mouse click.
        const bool rightClick = input->GetMouseState() == MouseState::RightClick;
        switch (settings->interactionMethod) {
            case QV_InteractionMethod::ChooseHotspotThenInteraction:
                // This method steps through the interactions of the hotspot, not through the
                // cursor list, so the work goes to PlayerInteraction.
                if (settings->selectInteractions ==
                    SelectInteractions::CyclingCursorAndClickingHotspot) {
                    if (rightClick || input->InputGetButtonDown("CycleCursors")) {
                        NextInteraction(true);
                    } else if (input->InputGetButtonDown("CycleCursorsBack")) {
                        NextInteraction(false);
                    }
                }
                break;
            case QV_InteractionMethod::ChooseInteractionThenHotspot:
                // The cycleCursors setting governs the right click alone; the CycleCursors input
                // button works without it.
                if ((cursors && cursors->cycleCursors && rightClick) ||
                    input->InputGetButtonDown("CycleCursors")) {
                    CycleCursors();
                } else if (input->InputGetButtonDown("CycleCursorsBack")) {
                    CycleCursorsBack();
                }
                break;
            case QV_InteractionMethod::ContextSensitive:
                if (cursors &&
                    cursors->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes &&
                    rightClick) {
                    const Hotspot* hotspot = ActiveHotspot();
                    const auto hovered = HoveredItem();
                    // Toggling makes sense just when there are two modes to toggle between: a
                    // hotspot with both use and examine, or a hovered item with a look action
                    // while no item is held.
                    const bool both = hotspot && OffersUse(hotspot) && OffersExamine(hotspot);
                    const bool itemLook = !hotspot && hovered && !SelectedItem() &&
                                          hovered->invItem && hovered->invItem->lookActionList;
                    if (both || itemLook) {
                        // Clears the click that caused the toggle, so it is not still pending for
                        // code that reads the mouse state later in the frame.
                        input->ResetMouseClick();
                        contextCycleExamine = !contextCycleExamine;
                    }
                }
                break;
            default:
                break;
        }
    }
    if (!cursors) return;
    // Hardware rendering shows or hides the system cursor here. Engine-UI rendering hides it in
    // SetUICursor, and software rendering has settled it in UpdateVisibility.
    if (cursors->cursorRendering == CursorRendering::Hardware) {
        engine::Cursor::visible(showCursor);
        DrawCursor();
    } else if (cursors->cursorRendering == CursorRendering::EngineUI) {
        DrawCursor();
    }
}

// Moves forward from the main cursor through the icons, then to the last item if the settings
// allow it, and otherwise back to the main cursor. With three icons where the second has dontCycle
// set, the steps are -1, 0, 2 and then the item or -1.
void PlayerCursor::CycleCursors() {
    const Hotspot* hotspot = ActiveHotspot();
    if (hotspot && IsSingleInteraction(hotspot)) return;
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!cursors) return;
    const int count = static_cast<int>(cursors->cursorIcons.size());
    // The clamp to 0 makes both -1 and -2 start at the first icon.
    for (int i = std::max(selectedCursor + 1, 0); i < count; ++i) {
        if (!cursors->cursorIcons[static_cast<size_t>(i)].dontCycle) {
            SelectedCursor(i);
            return;
        }
    }
    // The item is tried after a real icon, so an empty or wholly skipped icon list does not lead
    // to it.
    if (selectedCursor >= 0 && settings && settings->cycleInventoryCursors) {
        if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
            inventory->ReselectLastItem();
            // Reselecting may yield nothing, hence the test. On success selectedCursor is left as
            // it is, and the next DrawCursor sets it to -2 when it finds the held item.
            if (SelectedItem()) {
                if (PlayerInput* input = KickStarter::playerInput()) input->ResetMouseClick();
                return;
            }
        }
    }
    SelectedCursor(-1);
}

// The reverse walk. From the main cursor it tries the last item first, then the icons from the end
// of the list.
void PlayerCursor::CycleCursorsBack() {
    const Hotspot* hotspot = ActiveHotspot();
    if (hotspot && IsSingleInteraction(hotspot)) return;
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!cursors) return;
    const int count = static_cast<int>(cursors->cursorIcons.size());
    if (selectedCursor == -1) {
        if (settings && settings->cycleInventoryCursors) {
            if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
                inventory->ReselectLastItem();
                if (SelectedItem()) {
                    // -2 does not drop the held item, whereas any value from -1 up could undo the
                    // reselection just made.
                    SelectedCursor(-2);
                    if (PlayerInput* input = KickStarter::playerInput()) input->ResetMouseClick();
                    return;
                }
            }
        }
        for (int i = count - 1; i >= 0; --i) {
            if (!cursors->cursorIcons[static_cast<size_t>(i)].dontCycle) {
                SelectedCursor(i);
                return;
            }
        }
        // No icon can be cycled to, so the main cursor stays selected.
        return;
    }
    // The upper limit keeps the index inside the list if selectedCursor lies beyond its end. With
    // three icons where the second has dontCycle set, 2 leads to 0 and 0 leads to -1.
    for (int i = std::min(selectedCursor - 1, count - 1); i >= 0; --i) {
        if (!cursors->cursorIcons[static_cast<size_t>(i)].dontCycle) {
            SelectedCursor(i);
            return;
        }
    }
    SelectedCursor(-1);
}

// ---- Drawing ----

void PlayerCursor::ForgetActiveIcons() {
    activeIcon_ = nullptr;
    activeLookIcon_ = nullptr;
}

// Runs the stages in a fixed order; a stage that returns true has dealt with the cursor and the
// rest are skipped. The later stages rely on the first ones: HidesCursor resets
// canShowHardwareCursor, and ChoosesCursorByMethod sets selectedCursor.
void PlayerCursor::DrawCursor() {
    CursorManager* cursors = KickStarter::cursorManager();
    SettingsManager* settings = KickStarter::settingsManager();
    if (!cursors || !settings) return;
    if (HidesCursor(*cursors, *settings)) return;
    if (cursors->cursorRendering == CursorRendering::Software) engine::GUI::depth(-1);
    // A custom script chooses the cursor itself through manualCursorID, so none of the automatic
    // choices below may run.
    if (settings->interactionMethod == QV_InteractionMethod::CustomScript) {
        ShowCycleCursor(manualCursorID);
        return;
    }
    Hotspot* hotspot = ActiveHotspot();
    const bool hasItem = SelectedItem() != nullptr;
    if (ChoosesCursorByMethod(cursors, settings, hotspot, hasItem)) return;
    if (DrawsStateCursor(cursors, settings, hotspot, hasItem)) return;
    // Keyboard and controller players go on even without a main cursor, because an interaction or
    // mouse-over icon can still be drawn. DrawMainCursor makes its own check of the same setting.
    if (!cursors->allowMainCursor && settings->inputMethod != InputMethod::KeyboardOrController)
        return;
    // No item cursor is being shown at this point, so the next pulse has to start from zero.
    pulseDirection = 0;
    DrawCursorByMethod(cursors, settings, hotspot);
    // A -2 can outlive its item: in ChooseInteractionThenHotspot, with no hotspot in normal play,
    // the stages above leave selectedCursor alone. This brings it back to the main cursor.
    if (selectedCursor == -2 && !SelectedItem()) SelectedCursor(-1);
}

// Returns true when nothing more is to be drawn. It also keeps the flags that make the change to
// hidden happen once.
bool PlayerCursor::HidesCursor(const CursorManager& cursors, const SettingsManager& settings) {
    const CursorRendering rendering = cursors.cursorRendering;
    if (!showCursor) {
        // Once per hiding: a hidden cursor sends nothing more while it stays hidden.
        if (!isDrawingHiddenCursor) {
            isDrawingHiddenCursor = true;
            ForgetActiveIcons();
            if (rendering == CursorRendering::EngineUI) {
                SetHardwareCursor(nullptr, {0.0f, 0.0f});
            } else {
                SetUICursor(nullptr, {0.0f, 0.0f});
            }
        }
        return true;
    }
    // Cleared as soon as the cursor may show, so the next hiding sends its empty cursor again.
    isDrawingHiddenCursor = false;
    // A locked cursor is hidden by choice of the settings, while showCursor itself stays true.
    // Clearing canShowHardwareCursor keeps the system cursor away under software rendering as
    // well.
    if (engine::Cursor::lockState() == engine::CursorLockMode::Locked &&
        settings.hideLockedCursor) {
        if (rendering == CursorRendering::EngineUI) {
            ForgetActiveIcons();
            SetHardwareCursor(nullptr, {0.0f, 0.0f});
        }
        canShowHardwareCursor = false;
        return true;
    }
    // Each visible draw starts by permitting the system cursor; the branches that show an item or
    // interaction icon withdraw that permission later in the same draw.
    canShowHardwareCursor = true;
    return false;
}

// Brings selectedCursor in line with the game and returns true if it has also dealt with the
// drawing. False sends DrawCursor on to the state cursors and the ordinary cursor with the new
// selection.
bool PlayerCursor::ChoosesCursorByMethod(CursorManager* cursors, SettingsManager* settings,
                                         Hotspot* hotspot, bool hasItem) {
    const GameState state = State();
    const QV_InteractionMethod method = settings->interactionMethod;
    // A held item outranks every method. It is marked here and drawn later, in DrawsStateCursor.
    if (hasItem) {
        SelectedCursor(-2);
        canShowHardwareCursor = false;
    } else if (method == QV_InteractionMethod::ChooseInteractionThenHotspot) {
        if (state == GameState::DialogOptions) {
            SelectedCursor(-1);
        } else if (state == GameState::Paused) {
            // While paused, the chosen interaction cursor is kept just when it can be cycled and
            // items accept several interactions; otherwise the main cursor returns.
            if (!(cursors->cycleCursors &&
                  settings->inventoryInteractions == InventoryInteractions::Multiple)) {
                SelectedCursor(-1);
            }
        } else if (hotspot && !IsSingleInteraction(hotspot) &&
                   (selectedCursor == -1 || !cursors->allowInteractionCursor)) {
            if (HasTexture(cursors->mouseOverIcon))
                DrawIcon({0.0f, 0.0f}, &cursors->mouseOverIcon, false);
            return true;
        }
    } else {
        const bool context = method == QV_InteractionMethod::ContextSensitive;
        // A hovered inventory item is looked at before the hotspot, so an item in a menu in front
        // of the scene decides the icons.
        if (const auto hovered = HoveredItem();
            context && cursors->allowInteractionCursorForInventory && hovered) {
            ShowContextIcons(hovered.get());
            return true;
        }
        if (InGameplay() && hotspot &&
            (OffersUse(hotspot) || (context && OffersExamine(hotspot)))) {
            SelectedCursor(0);
            if (context) SelectedCursor(FirstUseIconID(hotspot));
            if (!cursors->allowInteractionCursor) {
                DrawMouseOverOrMainCursor();
            } else {
                // An interaction icon is about to be shown, so the system cursor must not appear
                // along with it.
                canShowHardwareCursor = false;
                ShowContextIcons(hotspot);
            }
            return true;
        }
        // With no item held and nothing usable under the pointer, these methods fall back to the
        // main cursor.
        SelectedCursor(-1);
    }
    return false;
}

// Handles cursors that depend on what is going on rather than on the hotspot. The order gives the
// priority: cutscene wait icon, camera drag, held item, then the cycling cursor.
bool PlayerCursor::DrawsStateCursor(CursorManager* cursors, SettingsManager* settings,
                                    Hotspot* hotspot, bool hasItem) {
    const GameState state = State();
    if (state == GameState::Cutscene && HasTexture(cursors->waitIcon)) {
        const PlayerMenus* menus = KickStarter::playerMenus();
        const int elementID = menus ? menus->GetElementOverCursorID() : -1;
        // A menu element under the pointer can name its own cursor, which then replaces the wait
        // icon during the cutscene. An id with no matching icon falls back to the wait icon.
        CursorIcon* elementIcon =
            elementID >= 0 ? cursors->GetCursorIconFromID(elementID) : nullptr;
        DrawIcon({0.0f, 0.0f},
                 elementIcon ? static_cast<CursorIconBase*>(elementIcon) : &cursors->waitIcon,
                 false);
        return true;
    }
    if (state == GameState::Normal && HasTexture(cursors->cameraDragIcon)) {
        const MainCamera* mainCamera = KickStarter::mainCamera();
        const _Camera* attached = mainCamera ? mainCamera->attachedCamera() : nullptr;
        const PlayerInput* input = KickStarter::playerInput();
        // Besides a camera drag in progress, a button held down away from any hotspot counts, so
        // the icon can appear before the drag state has changed. Over a hotspot the held button is
        // left to the hotspot.
        if (attached && attached->isDragControlled && input &&
            (input->dragState == DragState::_Camera ||
             (input->dragState == DragState::None &&
              input->GetMouseState() == MouseState::HeldDown && !hotspot))) {
            DrawIcon({0.0f, 0.0f}, &cursors->cameraDragIcon, false);
            return true;
        }
    }
    // Both halves matter: -2 is set earlier in this draw, and hasItem rules out a -2 left from an
    // item that has gone.
    if (selectedCursor == -2 && hasItem) {
        canShowHardwareCursor = false;
        // The count is drawn on the screen beside a software cursor; the other renderings get a
        // texture alone. DrawInventoryState returns false when it has dropped the item, which
        // leaves nothing to count.
        if (DrawInventoryState() && cursors->cursorRendering == CursorRendering::Software) {
            if (RuntimeInventory* inventory = KickStarter::runtimeInventory())
                inventory->DrawSelectedInventoryCount();
        }
        return true;
    }
    // In this mode the cursor shows the interaction being cycled, so the id comes from
    // PlayerInteraction and not from selectedCursor.
    if (settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot) {
        ShowCycleCursor(ActiveUseButtonIconID());
        return true;
    }
    return false;
}

// The last stage, reached when no item is held and no state cursor applies. Each method has its
// own rule for choosing between the hotspot's icons, the mouse-over icon and the main cursor.
void PlayerCursor::DrawCursorByMethod(CursorManager* cursors, SettingsManager* settings,
                                      Hotspot* hotspot) {
    const QV_InteractionMethod method = settings->interactionMethod;
    if (method == QV_InteractionMethod::ContextSensitive) {
        if (selectedCursor == -1) DrawMainCursor();
    } else if (method == QV_InteractionMethod::ChooseInteractionThenHotspot) {
        // A single interaction needs no choice by the player, so the hotspot's own icon replaces
        // the selected one.
        if (hotspot && IsSingleInteraction(hotspot)) {
            if (cursors->allowInteractionCursor) {
                ShowContextIcons(hotspot);
            } else {
                DrawMouseOverOrMainCursor();
            }
        } else if (selectedCursor >= 0) {
            if (!cursors->allowInteractionCursor) {
                DrawMainCursor();
            } else if (selectedCursor < static_cast<int>(cursors->cursorIcons.size())) {
                canShowHardwareCursor = false;
                const bool hoveredMultiple = HoveredItem() && settings->inventoryInteractions ==
                                                                  InventoryInteractions::Multiple;
                // Animation is held back in one case: onlyAnimateOverHotspots is on, there is no
                // hotspot, and no item that accepts several interactions is hovered. If any of
                // these fails, the icon animates.
                const bool animate =
                    !(cursors->onlyAnimateOverHotspots && !hotspot && !hoveredMultiple);
                DrawIcon({0.0f, 0.0f}, &cursors->cursorIcons[static_cast<size_t>(selectedCursor)],
                         false, animate);
            }
        } else {
            DrawMainCursor();
        }
    } else if (method == QV_InteractionMethod::ChooseHotspotThenInteraction) {
        const PlayerMenus* menus = KickStarter::playerMenus();
        const bool menuOn =
            menus && menus->interactionMenuIsOn &&
            settings->selectInteractions != SelectInteractions::CyclingMenuAndClickingHotspot;
        // A hovered item or an open interaction menu takes the pointer away from the hotspot, so
        // the main cursor shows. In CyclingMenuAndClickingHotspot the open menu does not count,
        // because the click still goes to the hotspot.
        if (HoveredItem() || !hotspot || menuOn) {
            DrawMainCursor();
        } else if (IsSingleInteraction(hotspot) && cursors->allowInteractionCursor) {
            ShowContextIcons(hotspot);
        } else {
            DrawMouseOverOrMainCursor();
        }
    }
}

// The inventory cursor's rules; false when the item is dropped instead (and no count shows).
bool PlayerCursor::DrawInventoryState() {
    // Relies on DrawsStateCursor: the manager, the settings and a held item exist by then, so they
    // are used without further null tests.
    CursorManager* cursors = KickStarter::cursorManager();
    SettingsManager* settings = KickStarter::settingsManager();
    PlayerInteraction* interaction = KickStarter::playerInteraction();
    const PlayerInput* input = KickStarter::playerInput();
    const auto item = SelectedItem();
    Hotspot* hotspot = ActiveHotspot();
    const auto hovered = HoveredItem();
    // When items are part of the interaction cycle and the pointer leaves both hotspot and item,
    // the index and the selection are cleared together, so no index is left behind for an item
    // that is no longer held.
    if (settings->selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot &&
        settings->cycleInventoryCursors && !hotspot && !hovered && interaction &&
        interaction->interactionIndex >= 0) {
        interaction->interactionIndex = -1;
        if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->SetNull();
        return false;
    }
    // With drag and drop, the item appears on the cursor just while it is being dragged; until
    // then the main cursor stays.
    if (settings->inventoryDragDrop && !(input && input->dragState == DragState::Inventory)) {
        DrawMainCursor();
        return true;
    }
    const PlayerMenus* menus = KickStarter::playerMenus();
    // The hovered item is asked whether it has an interaction for the held one, not the other way
    // round.
    const bool combines = hovered && hovered->invItem && item->invItem &&
                          hovered->invItem->DoesHaveInventoryInteraction(item->invItem);
    // The active look needs a label to be showing and, unless activeWhenUnhandled is set, a target
    // that handles the item. It is tested before the plain item cursor, which would otherwise win
    // each time.
    if (settings->inventoryActiveEffect != InventoryActiveEffect::None && item->canBeAnimated &&
        menus && !menus->GetHotspotLabel().empty() &&
        (settings->activeWhenUnhandled || HandlesItem(hotspot, item.get()) || combines)) {
        if (cursors->inventoryHandling == InventoryHandling::ChangeHotspotLabel ||
            cursors->inventoryHandling == InventoryHandling::DoNothing) {
            DrawMainCursor();
        } else {
            DrawActiveInventoryCursor();
        }
        return true;
    }
    // The plain item cursor, used when the item has no active look at the moment.
    if (ChangesCursor(cursors->inventoryHandling) && item->HasCursorIcon()) {
        DrawInventoryCursor();
        return true;
    }
    const GameState state = State();
    // From here on the item is held but has no picture for the cursor, so each method falls back
    // to the cursor it would show for the hotspot.
    switch (settings->interactionMethod) {
        case QV_InteractionMethod::ContextSensitive:
            if (!hotspot) {
                DrawMainCursor();
            } else if (!cursors->allowInteractionCursor) {
                DrawMouseOverOrMainCursor();
            } else {
                canShowHardwareCursor = false;
                ShowContextIcons(hotspot);
            }
            break;
        case QV_InteractionMethod::ChooseInteractionThenHotspot:
            // In dialogue and pause nothing is drawn for this method.
            if (state != GameState::DialogOptions && state != GameState::Paused) {
                if (hotspot && !IsSingleInteraction(hotspot) && !cursors->allowInteractionCursor) {
                    DrawMouseOverOrMainCursor();
                } else {
                    DrawMainCursor();
                }
            }
            break;
        case QV_InteractionMethod::ChooseHotspotThenInteraction:
            if (settings->CanSelectItems(false) && state == GameState::Normal) DrawMainCursor();
            break;
        default:
            break;
    }
    return true;
}

// The mouse-over icon is optional; without a texture for it, a hotspot looks no different from
// empty space.
void PlayerCursor::DrawMouseOverOrMainCursor() {
    CursorManager* cursors = KickStarter::cursorManager();
    if (cursors && HasTexture(cursors->mouseOverIcon)) {
        DrawIcon({0.0f, 0.0f}, &cursors->mouseOverIcon, false);
    } else {
        DrawMainCursor();
    }
}

// Chooses between the element's own cursor, the walk cursor and the pointer, in that order. The
// checks at the top apply to every caller, so callers need not test whether a main cursor is
// allowed.
void PlayerCursor::DrawMainCursor() {
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors || !showCursor || cursors->cursorDisplay == CursorDisplay::Never ||
        !cursors->allowMainCursor) {
        return;
    }
    const GameState state = State();
    if ((cursors->cursorDisplay == CursorDisplay::OnlyWhenPaused && state != GameState::Paused) ||
        state == GameState::Cutscene) {
        return;
    }
    const PlayerMenus* menus = KickStarter::playerMenus();
    const int elementID = menus ? menus->GetElementOverCursorID() : -1;
    // An element that names a cursor settles the matter alone: if its id matches no icon, the walk
    // cursor and pointer are still not tried.
    if (elementID >= 0) {
        if (CursorIcon* icon = cursors->GetCursorIconFromID(elementID))
            DrawIcon({0.0f, 0.0f}, icon, false);
        return;
    }
    const bool overMenu = menus && (menus->isMouseOverMenu || menus->interactionMenuIsOn);
    if (cursors->allowWalkCursor && !overMenu && InGameplay()) {
        // The mesh is probed just when the setting asks for it. A miss shows the pointer, which
        // tells the player that a click there will not walk.
        if (cursors->onlyWalkWhenOverNavMesh && !PointerOverNavMesh(Pointer())) {
            if (HasTexture(cursors->pointerIcon))
                DrawIcon({0.0f, 0.0f}, &cursors->pointerIcon, false);
        } else {
            DrawIcon({0.0f, 0.0f}, &cursors->walkIcon, false);
        }
        return;
    }
    if (HasTexture(cursors->pointerIcon)) DrawIcon({0.0f, 0.0f}, &cursors->pointerIcon, false);
}

// A held item comes before the id. Without one, -1 gives the main cursor and anything lower draws
// nothing and leaves the selection alone.
void PlayerCursor::ShowCycleCursor(int id) {
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors) return;
    if (SelectedItem()) {
        SelectedCursor(-2);
        if (ChangesCursor(cursors->inventoryHandling)) {
            DrawActiveInventoryCursor();
        } else {
            DrawMainCursor();
        }
    } else if (id >= 0) {
        SelectedCursor(id);
        if (CursorIcon* icon = cursors->GetCursorIconFromID(id))
            DrawIcon({0.0f, 0.0f}, icon, false);
    } else if (id == -1) {
        SelectedCursor(-1);
        DrawMainCursor();
    }
}

// Either icon may be null. One alone is drawn as it is; with both, lookUseCursorAction decides
// between side by side, the toggled one, or use.
void PlayerCursor::ShowUseAndExamine(CursorIconBase* useIcon, CursorIconBase* examineIcon) {
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!cursors || !settings) return;
    if (useIcon && !examineIcon) {
        DrawIcon({0.0f, 0.0f}, useIcon, false);
        return;
    }
    if (!useIcon) {
        if (examineIcon) DrawIcon({0.0f, 0.0f}, examineIcon, true);
        return;
    }
    // Two pictures at once need software drawing, since the other renderings show a single
    // texture. In those, this setting falls through to the use icon.
    if (cursors->lookUseCursorAction == LookUseCursorAction::DisplayBothSideBySide &&
        cursors->cursorRendering == CursorRendering::Software &&
        settings->interactionMethod == QV_InteractionMethod::ContextSensitive) {
        const float w = static_cast<float>(engine::Screen::width());
        // Sizes are fractions of the screen width, and each icon moves by half its own width so
        // that the two meet at the pointer. A size of 0.04 on 1920 pixels gives 0.04 * 1920 / 2 =
        // 38.4 to either side.
        DrawIcon({-useIcon->size * w / 2.0f, 0.0f}, useIcon, false);
        DrawIcon({examineIcon->size * w / 2.0f, 0.0f}, examineIcon, true);
    } else if (cursors->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes &&
               ContextCycleExamine()) {
        DrawIcon({0.0f, 0.0f}, examineIcon, true);
    } else {
        DrawIcon({0.0f, 0.0f}, useIcon, false);
    }
}

// Turns what the hotspot offers into at most two icons. A missing interaction, or an id with no
// icon in the manager, arrives as null and is handled by ShowUseAndExamine.
void PlayerCursor::ShowContextIcons(Hotspot* hotspot) {
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors || !hotspot) return;
    CursorIconBase* use =
        OffersUse(hotspot) ? cursors->GetCursorIconFromID(FirstUseIconID(hotspot)) : nullptr;
    CursorIconBase* examine =
        OffersExamine(hotspot) ? cursors->GetCursorIconFromID(cursors->lookCursor_ID) : nullptr;
    ShowUseAndExamine(use, examine);
}

void PlayerCursor::ShowContextIcons(InvInstance* invInstance) {
    CursorManager* cursors = KickStarter::cursorManager();
    if (!cursors || !invInstance || !invInstance->invItem) return;
    CursorIconBase* use = cursors->GetCursorIconFromID(invInstance->invItem->useIconID);
    // The examine icon is offered just for items that have a look action, matching the test that
    // lets a right click toggle the mode.
    CursorIconBase* examine = invInstance->invItem->lookActionList
                                  ? cursors->GetCursorIconFromID(cursors->lookCursor_ID)
                                  : nullptr;
    ShowUseAndExamine(use, examine);
}

// Draws an icon in software or sends its texture to the cursor, depending on the rendering. The
// offset matters to software drawing alone, because the other two follow the pointer by
// themselves.
void PlayerCursor::DrawIcon(const engine::Vector2& offset, CursorIconBase* icon, bool isLook,
                            bool canAnimate) {
    if (!icon) return;
    const CursorManager* cursors = KickStarter::cursorManager();
    const CursorRendering rendering =
        cursors ? cursors->cursorRendering : CursorRendering::Software;
    // Use and examine icons are remembered apart. The reference lets the code below update
    // whichever slot was picked.
    const CursorIconBase*& active = isLook ? activeLookIcon_ : activeIcon_;
    const bool changed = active != icon || isLook != lastIconLook;
    if (changed) {
        // A newly shown icon starts its animation again.
        icon->Reset();
        active = icon;
        lastIconLook = isLook;
    }
    engine::Texture* drawn = nullptr;
    if (rendering == CursorRendering::Software) {
        drawn = icon->Draw(Pointer() + offset, canAnimate);
    } else {
        engine::Texture2D* texture = nullptr;
        bool send = false;
        // A still icon is sent once, when it becomes the active one; sending it on each frame
        // would set the same cursor again and again.
        if (!icon->isAnimated) {
            texture = icon->Texture2D();
            send = changed;
        } else {
            // Fetched before GetName is compared, so the name belongs to the frame that is about
            // to be shown.
            texture = icon->GetAnimatedTexture(canAnimate);
            // Sent again only when the frame changes.
            send = icon->GetName() != lastCursorName;
            if (send) lastCursorName = icon->GetName();
        }
        if (send) {
            if (rendering == CursorRendering::Hardware) {
                SetHardwareCursor(texture, icon->clickOffset);
            } else {
                SetUICursor(texture, icon->clickOffset);
            }
        }
        // Recorded even when nothing was sent, so currentCursorTexture describes what is on screen
        // in every frame.
        drawn = texture;
    }
    currentCursorTexture = drawn;
    // Becomes null when the drawn texture is of another kind, while currentCursorTexture still
    // holds it.
    currentCursorTexture2D = dynamic_cast<engine::Texture2D*>(drawn);
}

// For plain textures such as an item's picture. The rectangle counts in software rendering alone;
// the other two send the texture with no click offset.
void PlayerCursor::DrawIcon(const engine::Rect& rect, engine::Texture* texture) {
    if (!texture) return;
    currentCursorTexture = texture;
    currentCursorTexture2D = dynamic_cast<engine::Texture2D*>(texture);
    const CursorManager* cursors = KickStarter::cursorManager();
    const CursorRendering rendering =
        cursors ? cursors->cursorRendering : CursorRendering::Software;
    if (rendering == CursorRendering::Hardware) {
        SetHardwareCursor(currentCursorTexture2D.get(), {0.0f, 0.0f});
        // The texture just sent did not come from a CursorIconBase. Forgetting the active icons
        // makes the next one count as changed, so it replaces this texture.
        ForgetActiveIcons();
    } else if (rendering == CursorRendering::EngineUI) {
        SetUICursor(currentCursorTexture2D.get(), {0.0f, 0.0f});
        ForgetActiveIcons();
    } else {
        engine::GUI::DrawTexture(rect, texture);
    }
}

// Prefers the item's own cursor icon and falls back to its inventory texture, placed at the
// pointer plus the configured offset. An item with neither draws nothing.
void PlayerCursor::DrawInventoryCursor() {
    const auto item = SelectedItem();
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!item || !cursors || !settings) return;
    if (item->cursorIcon && item->cursorIcon->texture) {
        // The plain icon animates just when there is no active effect; otherwise the movement is
        // kept for the active state.
        DrawIcon({0.0f, 0.0f}, item->cursorIcon.get(), false,
                 settings->inventoryActiveEffect == InventoryActiveEffect::None);
    } else if (engine::Texture* texture = AsTexture(item->Tex())) {
        const engine::Vector2 at = Pointer() + cursors->inventoryCursorOffset;
        DrawIcon(QuelGame::GUIBox(engine::Vector3(at.x, at.y, 0.0f), cursors->inventoryCursorSize),
                 texture);
    }
    // Ends any pulse, so the next active cursor fades in from the start.
    pulseDirection = 0;
}

// Shows the held item as ready to use. The item's own cursor icon comes first, then its active
// texture by the chosen effect, and without an active texture the plain cursor.
void PlayerCursor::DrawActiveInventoryCursor() {
    const auto item = SelectedItem();
    const CursorManager* cursors = KickStarter::cursorManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!item || !cursors || !settings) return;
    if (item->cursorIcon && item->cursorIcon->texture) {
        DrawIcon({0.0f, 0.0f}, item->cursorIcon.get(), false);
        return;
    }
    engine::Texture* active = AsTexture(item->ActiveTex());
    if (!active) {
        DrawInventoryCursor();
        return;
    }
    const engine::Vector2 at = Pointer() + cursors->inventoryCursorOffset;
    const engine::Rect box =
        QuelGame::GUIBox(engine::Vector3(at.x, at.y, 0.0f), cursors->inventoryCursorSize);
    if (settings->inventoryActiveEffect == InventoryActiveEffect::Simple) {
        DrawIcon(box, active);
        return;
    }
    engine::Texture* plain = AsTexture(item->Tex());
    if (settings->inventoryActiveEffect != InventoryActiveEffect::Pulse || !plain) return;
    // A direction of 0 means that no pulse is running, so the fade starts at zero and rises.
    if (pulseDirection == 0) {
        pulse = 0.0f;
        pulseDirection = 1;
    }
    // Scaled by the frame time, so the speed is per second. At speed 2 and frames of 0.25 s, pulse
    // goes 0.5, 1.0, then turns and goes 0.5, 0.0.
    pulse += static_cast<float>(pulseDirection) * settings->inventoryPulseSpeed *
             engine::Time::deltaTime();
    // Clamping at both ends keeps a long frame from pushing the alpha outside 0 to 1.
    if (pulse >= 1.0f) {
        pulse = 1.0f;
        pulseDirection = -1;
    } else if (pulse <= 0.0f) {
        pulse = 0.0f;
        pulseDirection = 1;
    }
    // The GUI colour is shared by later drawing. It is put back before the plain texture, so the
    // fade applies to the active one alone.
    const engine::Color previous = engine::GUI::color();
    engine::GUI::color({previous.r, previous.g, previous.b, pulse});
    DrawIcon(box, active);
    engine::GUI::color(previous);
    DrawIcon(box, plain);
}

}  // namespace QV
