/*
 * Owns the running menus and drives them. RebuildMenus makes them from the authored ones; per-line
 * speech copies, per-hotspot copies and registered custom menus live in lists beside them.
 * UpdateAllMenus places each menu, turns it on or off by its appear type and notes what the
 * pointer is over in "found" members, which are published at the end of the pass, so code running
 * during it still reads the last results. CheckForInput turns the pointer into clicks and
 * DrawMenus paints the menus that are not canvases. Work that must wait for a frame or a fade runs
 * in routines.
 */
#include "qv/menus/PlayerMenus.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/formats/Utf8.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIEvent.h"
#include "engine/input/Input.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/actionlists/ActionListManager.h"
#include "qv/characters/Player.h"
#include "qv/control/Hotspot.h"
#include "qv/control/PlayerInput.h"
#include "qv/control/PlayerInteraction.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/QVScreen.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/inventory/InvInstance.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/inventory/RuntimeInventory.h"
#include "qv/menus/Menu.h"
#include "qv/menus/MenuManager.h"
#include "qv/menus/MenuScreen.h"
#include "qv/menus/MenuSystem.h"
#include "qv/menus/OptionalMouseInputModule.h"
#include "qv/menus/elements/MenuElement.h"
#include "qv/menus/elements/MenuGraphic.h"
#include "qv/menus/elements/MenuInventoryBox.h"
#include "qv/menus/elements/MenuJournal.h"
#include "qv/menus/elements/MenuTextInput.h"
#include "qv/save/Options.h"
#include "qv/save/SaveSystem.h"
#include "qv/save/SaveText.h"
#include "qv/scenes/SceneChanger.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/Conversation.h"
#include "qv/speech/Dialog.h"
#include "qv/speech/Speech.h"
#include "qv/speech/SpeechManager.h"

namespace QV {

namespace {

GameState CurrentState() {
    const StateHandler* handler = KickStarter::stateHandler();
    // Without a state handler the state reads as Normal.
    return handler ? handler->gameState() : GameState::Normal;
}

bool InGameplay() {
    const StateHandler* handler = KickStarter::stateHandler();
    // Without a state handler this is false, although CurrentState then reads as Normal.
    return handler && handler->IsInGameplay();
}

InputMethod CurrentInputMethod() {
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->inputMethod : InputMethod::MouseAndKeyboard;
}

// The character a menu is placed above, or none while it stays where it is: a per-line copy
// follows its own line's speaker, and only once unless it moves with the character; other
// menus follow whoever spoke last.
Char* CharacterToFollow(const Menu& menu, bool abovePlayer) {
    if (menu.speech && !menu.moveWithCharacter && menu.HasMoved()) return nullptr;
    // Tested before the line's speaker, so a per-line copy placed above the player follows the
    // player whoever speaks.
    if (abovePlayer) return KickStarter::player();
    if (menu.speech) return menu.speech->GetSpeakingCharacter();
    const Dialog* dialog = KickStarter::dialog();
    return dialog ? dialog->GetSpeakingCharacter() : nullptr;
}

// Characters give their speech point in viewport fractions, y upwards; menus take fractions
// from the top of the screen.
engine::Vector2 SpeechPointFromTop(Char& character, bool keepWithinScreen) {
    const engine::Vector2 viewport = character.GetSpeechScreenPosition(keepWithinScreen);
    // A viewport point of (0.3, 0.8) becomes (0.3, 0.2) from the top.
    return {viewport.x, 1.0f - viewport.y};
}

void PlaceAboveCharacter(Menu& menu, bool abovePlayer) {
    Char* character = CharacterToFollow(menu, abovePlayer);
    if (!character) return;
    if (menu.IsEngineUI()) {
        const engine::Canvas* canvas = menu.RuntimeCanvas();
        // A world-space canvas stands in the scene and takes a world position; the others take
        // canvas pixels.
        if (canvas && canvas->renderMode == engine::RenderMode::WorldSpace) {
            menu.SetCentre3D(character->GetSpeechWorldPosition());
        } else {
            menu.SetCentre(MenuScreen::ConvertRelativeScreenSpaceToUI(
                               SpeechPointFromTop(*character, menu.fitWithinScreen)),
                           false);
        }
    } else {
        // manualPosition is a percentage in which 50 means no shift. With (50, 40) the sum adds
        // (0, -0.1), so a speech point at 0.2 from the top puts the centre at 0.1.
        menu.SetCentre(SpeechPointFromTop(*character, menu.fitWithinScreen) +
                           menu.manualPosition / 100.0f - engine::Vector2(0.5f, 0.5f),
                       true);
    }
    // Marks the per-line copy as placed, which is what CharacterToFollow asks about on later
    // frames.
    if (menu.speech) menu.hasMoved = true;
}

engine::Vector2 Pointer() {
    const PlayerInput* input = KickStarter::playerInput();
    // The zero returned without a PlayerInput is also the value UpdateMenuPosition takes as "no
    // pointer given".
    return input ? input->GetInvertedMouse() : engine::Vector2(0.0f, 0.0f);
}

bool CursorLocked() {
    const PlayerInput* input = KickStarter::playerInput();
    return input && input->cursorIsLocked;
}

// Whether the object is the canvas's own or lies below it.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    // Walks up the parents starting with the object itself; a null object gives false.
    for (const engine::GameObject* g = object; g; g = g->parent()) {
        if (g == root) return true;
    }
    return false;
}

template <class List>
bool Contains(const List& list, const Menu* menu) {
    // Compares addresses, so it works for any list whose entries have get().
    return std::any_of(list.begin(), list.end(), [menu](const auto& m) { return m.get() == menu; });
}

}  // namespace

// Defined here, where Menu is a complete type, because the lists that own menus need the full
// class to destroy them.
PlayerMenus::PlayerMenus() = default;
PlayerMenus::~PlayerMenus() = default;

// ---- Lifecycle ----

void PlayerMenus::OnEnable() {
    // Dropping old connections first keeps a second enable from handling the same event twice.
    connections_.clear();
    // The handlers capture this, so their connections must not outlive the object; OnDisable drops
    // them.
    connections_.emplace_back(
        EventManager::OnAddSubScene.Subscribe([this](SubScene*) { OnAddSubScene(); }));
    connections_.emplace_back(
        EventManager::OnEnterGameState.Subscribe([this](GameState s) { OnEnterGameState(s); }));
    connections_.emplace_back(
        EventManager::OnExitGameState.Subscribe([this](GameState s) { OnExitGameState(s); }));
    connections_.emplace_back(EventManager::OnMouseOverMenu.Subscribe(
        [this](Menu* m, MenuElement* e, int slot) { OnMouseOverMenu(m, e, slot); }));
    connections_.emplace_back(EventManager::OnChangeLanguage.Subscribe(
        [this](int language) { OnChangeLanguage(language); }));
    connections_.emplace_back(
        EventManager::OnDocumentOpen.Subscribe([this](DocumentInstance*) { RecalculateAll(); }));
}

void PlayerMenus::OnDisable() {
    connections_.clear();
}

void PlayerMenus::OnDestroy() {
    // The graphics' caches are cleared while the menus still exist, as the lines below free the
    // menus.
    OnApplicationQuit();
    dupSpeechMenus.clear();
    dupHotspotMenus.clear();
    menus.clear();
    // These two lists hold plain pointers into the lists just emptied, so they have to go with
    // them.
    menuList_.clear();
    allMenus_.clear();
}

void PlayerMenus::OnApplicationQuit() {
    for (auto& menu : menus) {
        for (auto& element : menu->elements) {
            // The cast gives null for other element kinds and for an empty entry alike, so neither
            // needs its own test.
            if (auto* graphic = dynamic_cast<MenuGraphic*>(element.get())) {
                graphic->ClearGraphicCache();
            }
        }
    }
}

// ---- Building ----

void PlayerMenus::OnInitPersistentEngine() {
    RebuildMenus(nullptr);
}

// Replaces all the authored menus' running copies; a null argument means the current menu manager.
// The order matters: old canvases go first, then menus are built, then the event system, labels
// and layout, which all look at the finished list. Pointers to the old menus are invalid
// afterwards.
void PlayerMenus::RebuildMenus(MenuManager* menuManager) {
    if (!menuManager) menuManager = KickStarter::menuManager();
    for (auto& menu : menus) {
        // Canvases standing in the scene are left alone, and a menu that gets duplicated has its
        // canvases on the copies, so neither is destroyed here.
        if (menu->menuSource == MenuSource::EngineUiPrefab && !menu->GetsDuplicated()) {
            DestroyCanvasOf(menu.get());
        }
    }
    menus.clear();
    if (menuManager) {
        menuManager->Upgrade();
        // A pause texture of another kind leaves this null, and DrawMenus then paints no
        // background.
        pauseTexture = dynamic_cast<engine::Texture2D*>(menuManager->pauseTexture.get());
        for (const auto& authored : menuManager->menus) {
            if (!authored) continue;
            auto menu = std::make_unique<Menu>();
            menu->Copy(*authored, false, false);
            // A mouse-over menu needs its canvas while it is still off, because UpdateOnMouseOver
            // asks whether the pointer is inside before turning it on. Other prefab menus do not
            // load theirs here.
            if (!authored->GetsDuplicated() && menu->IsEngineUI()) {
                if (menu->menuSource == MenuSource::EngineUiInScene) {
                    menu->LoadEngineUI(false);
                } else if (menu->appearType == AppearType::MouseOver) {
                    menu->LoadEngineUI(true);
                }
            }
            menu->Recalculate();
            menus.push_back(std::move(menu));
            // The local pointer is empty after the move above, so the menu is reached through the
            // list.
            menus.back()->Initalise();
        }
    }
    // GetMenus hands this list out, so it has to be refilled whenever menus is rebuilt, or it
    // would point at destroyed menus.
    menuList_.clear();
    for (auto& menu : menus) menuList_.push_back(menu.get());
    // Comes after the menus are built, since it checks whether any of them uses a canvas.
    CreateEventSystem();
    OnChangeLanguage(Options::GetLanguage());
    // The labels have just been written in the current language and may take another size, so the
    // layout is worked out a second time.
    for (auto& menu : menus) menu->Recalculate();
    EventManager::Call_OnGenerateMenus();
    CycleMouseOverUIs();
}

void PlayerMenus::ShowEnabledOnStartMenus() {
    for (auto& menu : menus) menu->EnableOnStart();
}

// Runs the steps a new scene calls for on menus that outlive the old one. Custom menus are held by
// reference and may be gone, hence the test.
void PlayerMenus::OnInitialiseScene() {
    CreateEventSystem();
    for (auto& menu : menus) menu->AfterSceneChange();
    for (auto& menu : customMenus) {
        if (menu) menu->AfterSceneChange();
    }
    UpdatePauseMenusRecord();
    CycleMouseOverUIs();
}

// Makes sure canvases have an event system: one found in the scene is used, else the menu
// manager's prefab, else one is put together here if some menu needs it. Calling it again while
// one exists changes nothing further.
void PlayerMenus::CreateEventSystem() {
    engine::EventSystem* existing = engine::FindFirst<engine::EventSystem>();
    if (existing) {
        // One made here is already in eventSystem, so finding it again gives no warning. Just one
        // met while the reference is empty is adopted and reported.
        if (!eventSystem) {
            eventSystem = existing;
            QVDebug::LogWarning(
                "A local EventSystem object was found in the scene - this will override the one "
                "created by Quelvane, and may cause problems. A custom EventSystem prefab can "
                "instead be assigned in the Menu Manager.");
        }
        return;
    }
    engine::Host* host = engine::Host::Current();
    if (!host) return;
    const MenuManager* manager = KickStarter::menuManager();
    engine::GameObject* made = nullptr;
    if (manager && manager->eventSystem) {
        made = host->Instantiate(*manager->eventSystem);
        if (made) made->name = manager->eventSystem->name;
    } else {
        // Without a prefab and without canvas menus nothing would use an event system, so none is
        // made.
        const bool anyUI =
            std::any_of(menus.begin(), menus.end(), [](const auto& m) { return m->IsEngineUI(); });
        if (!anyUI) return;
        // Touch screens take the standard module; otherwise keys may drive menus without the
        // pointer fighting them.
        made = host->CreateGameObject("EventSystem");
        made->AddComponent<engine::EventSystem>();
        const SettingsManager* settings = KickStarter::settingsManager();
        if (settings && settings->inputMethod == InputMethod::TouchScreen) {
            made->AddComponent<engine::StandaloneInputModule>();
        } else {
            made->AddComponent<OptionalMouseInputModule>();
        }
    }
    if (!made) return;
    // Kept across scene loads so the menus do not lose it; an object that sits under a parent is
    // left with that parent.
    if (!made->parent()) host->scenes().DontDestroyOnLoad(made);
    eventSystem = made->GetComponent<engine::EventSystem>();
}

void PlayerMenus::ClearParents() {
    for (auto& menu : menus) {
        if (menu->IsEngineUI() && menu->RuntimeCanvas()) menu->ClearParent();
    }
}

void PlayerMenus::RecalculateAll() {
    // The camera's rectangles come first because the menus are laid out inside them.
    MenuScreen::RecalculateRects();
    ForEachMenu([](Menu* menu) {
        menu->Recalculate();
        if (menu->IsEngineUI()) {
            // A canvas menu is laid out again once the camera's rectangle is set, so that its
            // final layout rests on the new rectangle.
            MenuScreen::SetCameraRect();
            menu->Recalculate();
        }
    });
}

void PlayerMenus::CycleMouseOverUIs() {
    // The routine finishes later than this call, so it is given references that can turn empty,
    // not plain pointers.
    std::vector<engine::Ref<Menu>> cycled;
    for (auto& menu : menus) {
        if (menu->IsEngineUI() && menu->appearType == AppearType::MouseOver) {
            cycled.emplace_back(menu.get());
        }
    }
    // Without a host there is nothing to run a routine on, so the cycle is left out.
    if (!cycled.empty() && engine::Host::Current())
        StartRoutine(CycleMouseOverUIsCo(std::move(cycled)));
}

engine::Routine PlayerMenus::CycleMouseOverUIsCo(std::vector<engine::Ref<Menu>> menusToCycle) {
    for (auto& menu : menusToCycle) {
        // Turns the mouse-over canvases on for what is left of this frame and off again at its
        // end.
        if (menu) menu->EnableUI();
    }
    co_await engine::WaitForEndOfFrame{};
    for (auto& menu : menusToCycle) {
        // A menu destroyed during the wait reads as empty and is passed over.
        if (menu) menu->DisableUI();
    }
}

void PlayerMenus::OnAddSubScene() {
    ForEachMenu([](Menu* menu) {
        // An added scene may bring the canvas an in-scene menu belongs to, so those menus load it
        // again and are initialised on it.
        if (menu->menuSource == MenuSource::EngineUiInScene) {
            menu->LoadEngineUI(false);
            menu->Initalise();
        }
    });
}

void PlayerMenus::OnChangeLanguage(int language) {
    ForEachMenu([language](Menu* menu) {
        for (auto& element : menu->elements) {
            if (element) element->UpdateLabel(language);
        }
    });
}

void PlayerMenus::OnEnterGameState(GameState state) {
    if (state != GameState::Cutscene) return;
    // Set before the update below, so whatever that update asks already sees the cutscene.
    isInCutscene = true;
    UpdateUIInteractability();
}

void PlayerMenus::OnExitGameState(GameState state) {
    if (state != GameState::Cutscene) return;
    isInCutscene = false;
    UpdateUIInteractability();
    // Menus driven by keys need a selection to start from, so one is chosen again when the
    // cutscene ends. Null means that no menu is passed over.
    FindFirstSelectedElement(nullptr);
}

void PlayerMenus::UpdateUIInteractability() {
    // Called from state changes, also before the menus are built: no warning here.
    ForEachMenu([](Menu* menu) {
        if (!menu->IsOff()) menu->UpdateInteractability();
    });
}

// ---- Lookups ----

template <class F>
void PlayerMenus::ForEachMenu(F&& visit) {
    // Visits authored menus, speech copies, hotspot copies and custom menus in that order. The
    // visitor must not add to or remove from these lists, since that would invalidate the running
    // loops. It cannot stop early either, so searches keep their first match themselves.
    for (auto& menu : menus) visit(menu.get());
    for (auto& menu : dupSpeechMenus) visit(menu.get());
    for (auto& menu : dupHotspotMenus) visit(menu.get());
    for (auto& menu : customMenus) {
        if (menu) visit(menu.get());
    }
}

// Returns a reference to a member list. The error about calling too early does not stop the call,
// which then returns the list as it is, empty.
const std::vector<Menu*>& PlayerMenus::GetMenus(bool includeDuplicatesAndCustom) {
    const MenuManager* manager = KickStarter::menuManager();
    if (menus.empty() && manager && !manager->menus.empty()) {
        QVDebug::LogError(
            "A script is calling 'PlayerMenus.GetMenus ()' before the Menus have been "
            "initialised - check the order in which scripts run.");
    }
    if (!includeDuplicatesAndCustom) return menuList_;
    // The same list is refilled on each such call, so a reference kept from an earlier call
    // changes with it.
    allMenus_.clear();
    ForEachMenu([this](Menu* menu) { allMenus_.push_back(menu); });
    return allMenus_;
}

bool PlayerMenus::BuiltYet(const char* call) const {
    const MenuManager* manager = KickStarter::menuManager();
    // With no manager, or a manager without menus, there is nothing to wait for, so an empty list
    // counts as built.
    if (!menus.empty() || !manager || manager->menus.empty()) return true;
    WarnBeforeBuilt(call);
    return false;
}

void PlayerMenus::WarnBeforeBuilt(const char* call) const {
    QVDebug::LogError(std::string("A custom script is calling '") + call +
                      "' before the Menus have been initialised - change the order in which "
                      "scripts run so that it runs after the menus are built.");
}

Menu* PlayerMenus::GetMenuWithName(const std::string& menuName) {
    // A static call: without a PlayerMenus it returns null silently, while a name not found is
    // also logged.
    const PlayerMenus* self = KickStarter::playerMenus();
    if (!self || !self->BuiltYet("PlayerMenus.GetMenuWithName ()")) return nullptr;
    const std::string name = QuelGame::ConvertTokens(menuName);
    // Searches the authored menus only, and the first with the title wins. Copies and custom menus
    // are not found by name.
    for (auto& menu : self->menus) {
        if (menu->title == name) return menu.get();
    }
    QVDebug::LogWarning("Couldn't find menu with the name '" + name + "'");
    return nullptr;
}

MenuElement* PlayerMenus::GetElementWithName(const std::string& menuName,
                                             const std::string& elementName) {
    const PlayerMenus* self = KickStarter::playerMenus();
    if (!self || !self->BuiltYet("PlayerMenus.GetElementWithName ()")) return nullptr;
    const std::string name = QuelGame::ConvertTokens(menuName);
    const std::string element = QuelGame::ConvertTokens(elementName);
    for (auto& menu : self->menus) {
        if (menu->title != name) continue;
        if (MenuElement* found = menu->GetElementWithName(element)) return found;
        // Just the first menu with the title is searched; if it lacks the element, the search ends
        // with the warning below.
        break;
    }
    QVDebug::LogWarning("Couldn't find menu element '" + element + "' in a menu named '" + name +
                        "'");
    return nullptr;
}

Menu* PlayerMenus::GetMenuWithCanvas(const engine::Object* canvas) const {
    Menu* found = nullptr;
    // ForEachMenu is not const, hence the cast; the visitor only reads. Testing found first keeps
    // the earliest match, and a null canvas matches nothing, not even menus without one.
    const_cast<PlayerMenus*>(this)->ForEachMenu([&](Menu* menu) {
        if (!found && canvas && menu->RuntimeCanvas() == canvas) found = menu;
    });
    return found;
}

Menu* PlayerMenus::GetMenuWithElement(const MenuElement* element) const {
    Menu* found = nullptr;
    const_cast<PlayerMenus*>(this)->ForEachMenu([&](Menu* menu) {
        // Elements are compared by address, so the element of a per-line or per-hotspot copy leads
        // to that copy and not to its source.
        if (found || !element) return;
        for (auto& e : menu->elements) {
            if (e.get() == element) found = menu;
        }
    });
    return found;
}

// Adds a menu built elsewhere to the updating, drawing and clicking done here. The list keeps a
// reference and does not take ownership.
void PlayerMenus::RegisterCustomMenu(Menu* menu, bool deleteWhenTurnOff) {
    if (!menu) return;
    for (auto& registered : customMenus) {
        // A menu already registered is left entirely as it is, including its delete setting.
        if (registered.get() == menu) {
            QVDebug::LogWarning("Already registed custom menu '" + menu->title + "'");
            return;
        }
    }
    menu->deleteUIWhenTurnOff = deleteWhenTurnOff;
    // A custom menu keeps its own ID when it is negative and no other menu has it; otherwise
    // it takes the next negative ID that is free, so identifiers never meet authored menus'.
    auto inUse = [this, menu](int id) {
        bool used = false;
        ForEachMenu([&](Menu* other) { used = used || (other != menu && other->id == id); });
        return used;
    };
    // With -1 and -2 taken, a menu that arrives with ID 4 gets -3. IDs need to be distinct because
    // hovering is tracked by them.
    if (menu->id >= 0 || inUse(menu->id)) {
        int id = -1;
        while (inUse(id)) --id;
        menu->id = id;
    }
    customMenus.emplace_back(menu);
    QVDebug::Log("Registered custom menu '" + menu->title + "'");
}

void PlayerMenus::UnregisterCustomMenu(Menu* menu, bool showError) {
    auto it = std::find_if(customMenus.begin(), customMenus.end(),
                           [menu](const auto& m) { return m.get() == menu; });
    // A null argument would match a reference that has turned empty, so the menu is tested before
    // anything is erased.
    if (menu && it != customMenus.end()) {
        customMenus.erase(it);
        QVDebug::Log("Unregistered custom menu '" + menu->title + "'");
    } else if (menu && showError) {
        QVDebug::LogWarning("Custom menu '" + menu->title + "' is not registered.");
    }
}

std::vector<Menu*> PlayerMenus::GetRegisteredCustomMenus() const {
    std::vector<Menu*> out;
    for (const auto& menu : customMenus) {
        // References to menus that are gone stay in the list and are left out of the result.
        if (menu) out.push_back(menu.get());
    }
    return out;
}

void PlayerMenus::DestroyCustomMenus() {
    for (auto& menu : customMenus) {
        // Destroys the canvases and forgets the references; the Menu objects themselves are not
        // deleted here.
        if (menu) DestroyCanvasOf(menu.get());
    }
    customMenus.clear();
}

void PlayerMenus::DestroyCanvasOf(Menu* menu) {
    engine::Canvas* canvas = menu ? menu->RuntimeCanvas() : nullptr;
    if (!canvas || !canvas->gameObject()) return;
    if (engine::Host* host = engine::Host::Current()) host->Destroy(canvas->gameObject());
    // Cleared at once, so a later call finds no canvas and returns early.
    menu->runtimeCanvas = nullptr;
}

// ---- The frame ----

void PlayerMenus::UpdateLoadingMenus() {
    // Updates the loading menus by themselves, without the resets and events of UpdateAllMenus,
    // and in the same way DrawLoadingMenus draws just these.
    const int language = Options::GetLanguage();
    for (auto& menu : menus) {
        if (menu->appearType == AppearType::WhileLoading) {
            UpdateMenu(menu.get(), language, false, menu->IsEnabled());
        }
    }
}

void PlayerMenus::DrawLoadingMenus() {
    for (auto& menu : menus) {
        if (menu->appearType == AppearType::WhileLoading) DrawMenu(menu.get());
    }
}

// The whole update of one frame: take over typed text, reset the findings, update the menus list
// by list, publish the findings, raise hover events, then place the authored menus once more.
void PlayerMenus::UpdateAllMenus() {
    if (keyboard && selectedInputBox) {
        if (MenuTextInput* input = selectedInputBox->AsTextInput()) {
            // The on-screen keyboard keeps its own text, which is copied into the selected box
            // here.
            input->SetContents(keyboard->text());
        }
    }
    // Read once before the menus change, so the whole pass works with the same answer.
    interactionMenuIsOn = AreInteractionMenusOn();
    const int language = Options::GetLanguage();

    RuntimeInventory* inventory = KickStarter::runtimeInventory();
    // The hovered item is cleared so that elements under the pointer can set it anew. While the
    // pointer is over an open interaction menu it is kept, since the menu may have been opened for
    // that item. The pointer test here is still the last update's result.
    if (!(interactionMenuIsOn && isMouseOverInteractionMenu)) {
        if (inventory && InvInstance::IsValid(inventory->hoverInstance.get())) {
            oldHoverInstance = inventory->hoverInstance;
            inventory->ClearHoverItem();
        } else {
            oldHoverInstance.reset();
        }
    }

    // The hover searches below only ever set these, so they have to start empty.
    elementIdentifier = -1;
    foundMouseOverMenu = false;
    foundMouseOverInteractionMenu = false;
    foundMouseOverInventory = false;
    foundCanKeyboardControl = false;
    if (const PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        // Works on a copy, because elements offer their own labels into it during the pass and the
        // interaction's data should not change.
        hotspotLabelData.Copy(interaction->hotspotLabelData);
    }

    for (size_t i = 0; i < menus.size(); ++i) {
        Menu* menu = menus[i].get();
        UpdateMenu(menu, language, false, menu->IsEnabled());
        // menuIdentifier is not reset with the values above, so a menu that has gone off must give
        // it up or it would go on counting as the hovered one.
        if (!menu->IsEnabled() && menu->IsOff() && menuIdentifier == menu->id) menuIdentifier = -1;
    }
    // Read after the authored menus are updated, as turning one of them on or off may have changed
    // the state.
    const bool paused = CurrentState() == GameState::Paused;
    // Comes after the authored menus, whose update may have made new hotspot copies; those get
    // their first update in this same pass.
    UpdateCopies(dupSpeechMenus, language, paused);
    UpdateCopies(dupHotspotMenus, language, paused);
    for (size_t i = 0; i < customMenus.size(); ++i) {
        Menu* menu = customMenus[i].get();
        if (!menu) continue;
        UpdateMenu(menu, language, false, menu->IsEnabled());
        if (!menu->IsEnabled() && menu->IsOff() && menuIdentifier == menu->id) menuIdentifier = -1;
    }

    CheckForDirectNav();

    // The pause background steps per frame, not per second, and lands exactly on 0 and 1.
    if (ArePauseMenusOn(nullptr)) {
        // At this step a full fade in takes about ten frames.
        pauseAlpha += 0.1f;
        if (pauseAlpha >= 1.0f) pauseAlpha = 1.0f;
    } else {
        pauseAlpha -= 0.1f;
        if (pauseAlpha <= 0.0f) pauseAlpha = 0.0f;
    }

    // Published together once all the menus have been visited, so no reader sees half a pass.
    isMouseOverMenu = foundMouseOverMenu;
    isMouseOverInteractionMenu = foundMouseOverInteractionMenu;
    isMouseOverInventory = foundMouseOverInventory;
    canKeyboardControl = foundCanKeyboardControl;

    // Raised after the pass, when just the last element found remains, and only if it differs from
    // the last update's. Canvas menus driven by keys are left out, as the pointer does not choose
    // there.
    if (Menu* over = mouseOverMenu.get(); over && (elementIdentifier != lastElementIdentifier ||
                                                   menuIdentifier != lastMenuIdentifier)) {
        const bool keyDriven =
            over->IsEngineUI() && over->CanCurrentlyKeyboardControl(CurrentState());
        if (!keyDriven) {
            EventManager::Call_OnMouseOverMenuElement(over, mouseOverElement.get(),
                                                      mouseOverElementSlot);
        }
    }
    // Compares instances, not kinds of item: moving from one instance to another of the same item
    // counts as a change, while clearing and setting the same one again does not.
    if (inventory && oldHoverInstance != inventory->hoverInstance) {
        EventManager::Call_OnInventoryHover(inventory->playerInvCollection.get(),
                                            inventory->hoverInstance.get());
    }

    // Stored after the comparison above, ready for the next update.
    lastElementIdentifier = elementIdentifier;
    lastMenuIdentifier = menuIdentifier;
    // A position-only pass: a menu that turned on or changed size during the update is put in its
    // place before it is drawn.
    for (auto& menu : menus) UpdateMenu(menu.get(), language, true, menu->IsEnabled());
}

// Updates the copies and drops those that have finished turning off. During a pause even a copy
// that is off is kept, so it is still there when the game goes on.
void PlayerMenus::UpdateCopies(std::vector<std::unique_ptr<Menu>>& copies, int language,
                               bool isPaused) {
    for (size_t i = 0; i < copies.size();) {
        Menu* copy = copies[i].get();
        UpdateMenu(copy, language, false, true);
        if (copy->IsOff() && !isPaused) {
            // Taken out of the list before the erase, which keeps the menu alive until its canvas
            // is destroyed.
            std::unique_ptr<Menu> gone = std::move(copies[i]);
            copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
            if (gone->menuSource != MenuSource::Quelvane) DestroyCanvasOf(gone.get());
            // The erase moved the next copy to this index, so the index is not advanced.
            continue;
        }
        ++i;
    }
}

// Placing comes first and is all that justPosition asks for. Then the label record, the transition
// and the appear type run in that order, and the elements last, so that they see whether the menu
// is on now.
void PlayerMenus::UpdateMenu(Menu* menu, int language, bool justPosition, bool updateElements) {
    const engine::Vector2 pointer = Pointer();
    UpdateMenuPosition(menu, pointer, false);
    if (justPosition) return;
    UpdateHotspotLabelRecord(menu);
    menu->HandleTransition();
    // Read after the transition step, so a state changed there already counts for the appear type.
    const GameState state = CurrentState();
    UpdateByAppearType(menu, pointer, state, InGameplay());
    if (updateElements) UpdateElements(menu, language, false);
}

// Decides which label data a menu works with. Four cases are tested in turn: the source of
// per-hotspot copies, interaction menus, the copies themselves, and the remaining menus, which
// take the current data as it is.
void PlayerMenus::UpdateHotspotLabelRecord(Menu* menu) {
    if (menu->appearType == AppearType::OnHotspot && menu->GetsDuplicated() && !menu->isDuplicate) {
        if (hotspotLabelData.HasData()) {
            // The source menu takes no label itself. It makes a copy for a hotspot that has none
            // yet, and an existing copy of the same source stops a second one.
            const bool copied =
                std::any_of(dupHotspotMenus.begin(), dupHotspotMenus.end(), [this](const auto& c) {
                    return c->hotspotLabelData.SourceMatches(hotspotLabelData);
                });
            if (!copied) MakeHotspotCopy(menu);
        }
        return;
    }
    if (menu->appearType == AppearType::OnInteraction) {
        QV::Hotspot* hotspot = hotspotLabelData.Hotspot();
        const auto& item = hotspotLabelData.InvInstance();
        // An interaction menu takes new data only if it is about the hotspot or item the menu was
        // opened for, so passing over something else does not relabel it.
        if ((!hotspot || hotspot == menu->forHotspot.get()) &&
            (!item || item == menu->forInvInstance)) {
            menu->hotspotLabelData.Copy(hotspotLabelData);
        }
        return;
    }
    if (Contains(dupHotspotMenus, menu)) {
        if (menu->hotspotLabelData.SourceMatches(hotspotLabelData)) {
            menu->hotspotLabelData.Copy(hotspotLabelData);
        } else {
            // The label has moved to another source, so this copy turns off, and UpdateCopies
            // removes it once it is off.
            menu->TurnOff(true);
        }
        return;
    }
    menu->hotspotLabelData.Copy(hotspotLabelData);
}

// Makes the copy that shows the current hotspot's label. The list owns it through a unique
// pointer, so the address stays good when the list grows.
void PlayerMenus::MakeHotspotCopy(Menu* source) {
    dupHotspotMenus.push_back(std::make_unique<Menu>());
    Menu* copy = dupHotspotMenus.back().get();
    copy->DuplicateInGame(*source);
    // As a Manual menu the copy is not turned on or off by its appear type;
    // UpdateHotspotLabelRecord alone ends it during the update.
    copy->appearType = AppearType::Manual;
    // The label is set before the layout below, so the copy is sized for its own text.
    copy->hotspotLabelData.Copy(hotspotLabelData);
    if (copy->IsEngineUI()) copy->LoadEngineUI(true);
    copy->Recalculate();
    copy->Initalise();
    copy->TurnOn(true);
}

// Records that the pointer is over some menu. It can only set the flag, so the order of menus does
// not matter; UpdateAllMenus clears it first.
void PlayerMenus::PointerCheck(Menu* menu, const engine::Vector2& pointer, bool condition) {
    if (condition && !menu->ignoreMouseClicks && !CursorLocked() && menu->IsPointInside(pointer)) {
        foundMouseOverMenu = true;
    }
}

void PlayerMenus::UpdateByAppearType(Menu* menu, const engine::Vector2& pointer, GameState state,
                                     bool inGameplay) {
    const bool paused = state == GameState::Paused;
    const ActionListManager* lists = KickStarter::actionListManager();
    const bool blocked = lists && lists->IsGameplayBlocked();
    // There is no default case: a new appear type without a case of its own would leave its menu
    // as it is.
    switch (menu->appearType) {
        case AppearType::Manual:
            // Manual menus are turned on and off by other code; here they are just tested against
            // the pointer.
            PointerCheck(menu, pointer, menu->IsVisible() && !menu->isLocked);
            break;
        case AppearType::MouseOver:
            UpdateOnMouseOver(menu, pointer, paused, inGameplay);
            break;
        case AppearType::DuringConversation:
            UpdateDuringConversation(menu, pointer, state);
            break;
        case AppearType::OnInputKey:
            PointerCheck(menu, pointer, menu->IsEnabled() && !menu->isLocked);
            UpdateOnInputKey(menu);
            break;
        case AppearType::OnInteraction:
            UpdateInteractionMenu(menu, pointer, state);
            break;
        case AppearType::OnHotspot:
            UpdateOnHotspot(menu, pointer, state);
            break;
        case AppearType::WhenSpeechPlays:
            UpdateWhenSpeechPlays(menu, state);
            break;
        case AppearType::DuringGameplay:
            UpdateDuringGameplay(menu, pointer, state, inGameplay, blocked);
            break;
        case AppearType::OnContainer:
            UpdateOnContainer(menu, pointer, paused, inGameplay);
            break;
        case AppearType::WhileLoading:
            UpdateWhileLoading(menu);
            break;
        case AppearType::DuringCutscene:
            UpdateDuringCutscene(menu, pointer, state, blocked);
            break;
        case AppearType::WhileInventorySelected:
            UpdateWhileInventorySelected(menu);
            break;
        case AppearType::ExceptWhenPaused:
            UpdateExceptWhenPaused(menu, pointer, paused);
            break;
        case AppearType::DuringGameplayAndConversations:
            UpdateDuringGameplayAndConversations(menu, pointer, state, blocked);
            break;
        case AppearType::OnViewDocument:
            UpdateOnViewDocument(menu, pointer, paused);
            break;
    }
}

void PlayerMenus::UpdateOnMouseOver(Menu* menu, const engine::Vector2& pointer, bool paused,
                                    bool inGameplay) {
    const PlayerInput* input = KickStarter::playerInput();
    // A menu that pauses the game has to stay allowed during a pause, or it would close itself as
    // soon as it opened.
    const bool stateAllows = menu->pauseWhenEnabled ? (paused || inGameplay) : inGameplay;
    const bool over = stateAllows && !menu->isLocked && !CursorLocked() &&
                      menu->IsPointInside(pointer) &&
                      !(input && input->dragState == DragState::Moveable);
    if (over) {
        if (menu->IsOff()) menu->TurnOn(true);
        if (!menu->ignoreMouseClicks) foundMouseOverMenu = true;
    } else if (!menu->pauseWhenEnabled && paused) {
        // A menu that does not pause goes at once when something else pauses the game; in other
        // cases it may fade.
        menu->ForceOff(false);
    } else {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateDuringConversation(Menu* menu, const engine::Vector2& pointer,
                                           GameState state) {
    PointerCheck(menu, pointer, menu->IsEnabled() && !menu->isLocked);
    const PlayerInput* input = KickStarter::playerInput();
    // Being in a conversation is not enough: the menu waits for the state in which the options are
    // offered.
    if (input && input->IsInConversation() && state == GameState::DialogOptions) {
        menu->TurnOn(true);
    } else if (state == GameState::Paused) {
        menu->ForceOff(false);
    } else {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateDuringGameplay(Menu* menu, const engine::Vector2& pointer,
                                       GameState state, bool inGameplay, bool blocked) {
    if (inGameplay && !menu->isLocked) {
        if (menu->IsOff()) menu->TurnOn(true);
        PointerCheck(menu, pointer, menu->IsOn());
    } else if (state == GameState::Paused || state == GameState::DialogOptions) {
        // Pauses and dialogue options turn the menu off whether or not gameplay is blocked.
        menu->TurnOff(true);
    } else if (menu->IsOn()) {
        // In the remaining states, such as a cutscene, an open menu stays until lists block
        // gameplay or a scripted cutscene runs, so a short cutscene that blocks nothing does not
        // make it flicker.
        const StateHandler* handler = KickStarter::stateHandler();
        if (blocked || (handler && handler->inScriptedCutscene)) menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateOnContainer(Menu* menu, const engine::Vector2& pointer, bool paused,
                                    bool inGameplay) {
    const PlayerInput* input = KickStarter::playerInput();
    // During a pause just a blocking menu may stay, since it can be the one that caused the pause.
    if (input && input->activeContainer && !menu->isLocked &&
        (inGameplay || (paused && menu->IsBlocking()))) {
        PointerCheck(menu, pointer, menu->IsVisible());
        menu->TurnOn(true);
    } else {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateWhileLoading(Menu* menu) {
    const SceneChanger* changer = KickStarter::sceneChanger();
    const SettingsManager* settings = KickStarter::settingsManager();
    // A separate loading scene counts as loading even when the scene changer is not at work.
    if ((changer && changer->isLoading) || (settings && settings->IsInLoadingScene())) {
        menu->TurnOn(true);
    } else {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateDuringCutscene(Menu* menu, const engine::Vector2& pointer,
                                       GameState state, bool blocked) {
    if (state == GameState::Cutscene && !menu->isLocked) {
        if (menu->IsOff()) menu->TurnOn(true);
        if (menu->IsOn() && !CursorLocked() && menu->IsPointInside(pointer)) {
            foundMouseOverMenu = true;
        }
    } else if (state == GameState::Paused) {
        menu->TurnOff(true);
    } else if (menu->IsOn() && !blocked) {
        // Outside cutscenes the menu goes only once no list blocks gameplay, so it stays on while
        // a list that still blocks runs on.
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateWhileInventorySelected(Menu* menu) {
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    if (inventory && InvInstance::IsValid(inventory->selectedInstance.get())) {
        menu->TurnOn(true);
    } else {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateExceptWhenPaused(Menu* menu, const engine::Vector2& pointer,
                                         bool paused) {
    // A locked menu outside a pause matches neither branch and stays as it is.
    if (!paused && !menu->isLocked) {
        if (menu->IsOff()) menu->TurnOn(true);
        PointerCheck(menu, pointer, menu->IsOn());
    } else if (paused) {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateDuringGameplayAndConversations(Menu* menu, const engine::Vector2& pointer,
                                                       GameState state, bool blocked) {
    // Tests the two states by name instead of using the gameplay flag, so dialogue options count
    // whatever the settings say about gameplay during conversations.
    if (!menu->isLocked && (state == GameState::Normal || state == GameState::DialogOptions)) {
        if (menu->IsOff()) menu->TurnOn(true);
        PointerCheck(menu, pointer, menu->IsOn());
    } else if (state == GameState::Paused) {
        menu->TurnOff(true);
    } else if (menu->IsOn() && blocked) {
        // A state other than these, such as a cutscene, ends the menu only while lists block
        // gameplay.
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateOnViewDocument(Menu* menu, const engine::Vector2& pointer, bool paused) {
    const RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    // While paused, just a blocking menu may go on showing the document, so that its own pause
    // does not close it.
    if (documents && documents->ActiveDocument() && !menu->isLocked &&
        (!paused || menu->IsBlocking())) {
        PointerCheck(menu, pointer, menu->IsVisible());
        menu->TurnOn(true);
    } else {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateOnInputKey(Menu* menu) {
    PlayerInput* input = KickStarter::playerInput();
    if (!input) return;
    // An undefined button cannot toggle anything, so the menu is left alone. Touch screens get no
    // warning, as they need not have the button.
    if (!engine::Input::GetButtonDown(menu->toggleKey).defined) {
        if (CurrentInputMethod() != InputMethod::TouchScreen) {
            QVDebug::LogWarning("No '" + menu->toggleKey +
                                "' button exists - please define one in the game's input "
                                "configuration (the \"inputs\" of game.json).");
        }
        return;
    }
    if (!input->InputGetButtonDown(menu->toggleKey, true)) return;
    if (menu->IsEnabled()) {
        menu->TurnOff(true);
    } else if (CurrentState() == GameState::Paused) {
        // During a pause other menus are likely open, so the menu replaces them instead of opening
        // over them.
        CrossFade(menu);
    } else {
        menu->TurnOn(true);
    }
}

void PlayerMenus::UpdateOnHotspot(Menu* menu, const engine::Vector2& pointer, GameState state) {
    // Context-sensitive menus show the interactions of the hotspot under the label once
    // hotspots carry their buttons.
    if (menu->hotspotLabelData.HasLabel() && !menu->isLocked && state != GameState::Cutscene) {
        menu->TurnOn(true);
        // UpdateMenu placed the menus before this step, and a menu still off was passed over then,
        // so a canvas just turned on is placed now.
        if (menu->IsEngineUI()) UpdateMenuPosition(menu, pointer, false);
    } else {
        menu->TurnOff(true);
    }
}

void PlayerMenus::UpdateWhenSpeechPlays(Menu* menu, GameState state) {
    if (state == GameState::Paused) {
        // A menu meant to show in pauses is left as it is, whatever line is playing.
        if (!menu->showWhenPaused) menu->TurnOff(true);
        return;
    }
    Speech* line = nullptr;
    if (menu->GetsDuplicated()) {
        // A per-line copy shows its own line and turns off when that is taken away; another menu
        // asks the dialog for the newest line meant for it.
        line = menu->speech;
    } else if (const Dialog* dialog = KickStarter::dialog()) {
        line = dialog->GetLatestSpeech(menu);
    }
    if (!line || !line->MenuCanShow(menu)) {
        menu->TurnOff(true);
        return;
    }
    // Missing options count as subtitles on.
    if (menu->forceSubtitles || !Options::optionsData || Options::optionsData->showSubtitles) {
        menu->TurnOn(true);
        return;
    }
    const SpeechManager* settings = KickStarter::speechManager();
    const Dialog* dialog = KickStarter::dialog();
    // With subtitles off, the general setting still shows lines for which no audio was found,
    // since they would otherwise be lost.
    if (settings && settings->forceSubtitles && dialog && !dialog->FoundAudio()) {
        menu->TurnOn(true);
    } else {
        menu->TurnOff(true);
    }
}

// Decides whether a click outside closes an interaction menu. It does, except on a touch screen
// over an inventory item, where the setting decides.
bool PlayerMenus::ShouldCloseInteractionMenu() const {
    if (CurrentInputMethod() != InputMethod::TouchScreen) return true;
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const bool overSomething = inventory && InvInstance::IsValid(inventory->hoverInstance.get());
    const SettingsManager* settings = KickStarter::settingsManager();
    if (overSomething && settings) return settings->closeInteractionMenuIfTapHotspot;
    return true;
}

// Keeps an open interaction menu or closes it. Opening is left to SetInteractionMenus; here the
// first matching rule wins, so the order of the tests below is part of their meaning.
void PlayerMenus::UpdateInteractionMenu(Menu* menu, const engine::Vector2& pointer,
                                        GameState state) {
    const SettingsManager* settings = KickStarter::settingsManager();
    PlayerInput* input = KickStarter::playerInput();
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const bool paused = state == GameState::Paused;
    const bool forItem = InvInstance::IsValid(menu->forInvInstance.get());
    // A menu that does not pause may also stay open during a pause when it was opened for an item
    // while the game was already paused.
    const bool allowed =
        InGameplay() || menu->pauseWhenEnabled ||
        (paused && forItem && menu->GetGameStateWhenTurnedOn() == GameState::Paused);
    const bool pointerInside =
        !menu->ignoreMouseClicks && !CursorLocked() && menu->IsPointInside(pointer);
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    const bool hasHotspot = interaction && interaction->GetActiveHotspot();
    const bool hoversItem = inventory && InvInstance::IsValid(inventory->hoverInstance.get());

    // With this setting, leaving the menu does not close it; a click outside does, and the rules
    // further down are not reached.
    if (settings && settings->CanClickOffInteractionMenu()) {
        if (menu->IsEnabled() && allowed) {
            interactionMenuPauses = menu->pauseWhenEnabled;
            if (pointerInside) {
                foundMouseOverInteractionMenu = true;
            } else if (input && input->GetMouseState() == MouseState::SingleClick &&
                       ShouldCloseInteractionMenu()) {
                // The click is used up here, so it does not also act on whatever lies behind the
                // menu.
                input->ResetMouseClick();
                menu->TurnOff(true);
            }
        } else if (paused) {
            menu->ForceOff(false);
        } else if (!hasHotspot) {
            menu->TurnOff(true);
        }
        return;
    }

    if (!(menu->IsEnabled() && allowed)) {
        if (paused) {
            // A menu opened for an item during this pause is spared; others go at once.
            if (!(forItem && menu->GetGameStateWhenTurnedOn() == GameState::Paused)) {
                menu->ForceOff(false);
            }
        } else if (!hasHotspot) {
            menu->TurnOff(true);
        }
        return;
    }
    if (pointerInside) {
        // From here on the pointer is known to be outside the menu.
        foundMouseOverInteractionMenu = true;
        return;
    }
    const auto method =
        settings ? settings->interactionMethod : QV_InteractionMethod::ContextSensitive;
    const auto select =
        settings ? settings->SelectInteractionMethod() : SelectInteractions::ClickingMenu;
    const auto cancel =
        settings ? settings->cancelInteractions : CancelInteractions::CursorLeavesMenuOrHotspot;
    const bool hotspotThenInteraction =
        method == QV_InteractionMethod::ChooseHotspotThenInteraction;
    // Nothing is under the pointer any more. The menu closes, unless the hotspot is chosen first
    // and the cancel setting is not the one about leaving menu or hotspot.
    if (!hasHotspot && !hoversItem &&
        !(hotspotThenInteraction && cancel != CancelInteractions::CursorLeavesMenuOrHotspot)) {
        menu->TurnOff(true);
        return;
    }
    // Leaving the menu closes it even with the hotspot still active. A menu fading in, or hidden
    // for a frame while it is moved, is spared, as the pointer could not have reached it yet.
    if (hotspotThenInteraction && cancel == CancelInteractions::CursorLeavesMenu &&
        select == SelectInteractions::ClickingMenu && !menu->IsFadingIn() &&
        menu != repositionMenu.get()) {
        menu->TurnOff(true);
        return;
    }
    if (!hasHotspot && !hoversItem && hotspotThenInteraction &&
        select == SelectInteractions::CyclingMenuAndClickingHotspot) {
        menu->TurnOff(true);
        return;
    }
    // While interactions are cycled the menu belongs to what is under the pointer, so it stays as
    // long as that does.
    if (select == SelectInteractions::CyclingMenuAndClickingHotspot && (hasHotspot || hoversItem)) {
        return;
    }
    if (!hasHotspot || CurrentInputMethod() == InputMethod::TouchScreen) return;
    const bool itemSelected = inventory && InvInstance::IsValid(inventory->selectedInstance.get());
    if (!itemSelected) {
        // With no item selected, hovering an item ends the hotspot's menu.
        if (hoversItem) menu->TurnOff(true);
    } else if (inventory->selectedInstance != inventory->hoverInstance) {
        // With an item selected, the menu stays only while the pointer is over that same instance.
        menu->TurnOff(true);
    }
}

// Shows the elements' slots and finds the one under the pointer. With justDisplay it stops after
// showing, so no hover, label or click comes of it.
void PlayerMenus::UpdateElements(Menu* menu, int language, bool justDisplay) {
    // A menu without a transition that still counts as fading is left as it is.
    if (!menu->HasTransition() && menu->IsFading()) return;
    if (menu->IsFadingOut() && !menu->updateWhenFadeOut) return;
    const engine::Vector2 pointer = Pointer();
    if (CurrentInputMethod() == InputMethod::MouseAndKeyboard && !menu->ignoreMouseClicks &&
        menu->IsPointInside(pointer)) {
        // Notes the menu alone first, so the pointer over an empty part still counts for the menu;
        // the slot loop below fills in the element.
        menuIdentifier = menu->id;
        mouseOverMenu = menu;
        mouseOverElement = nullptr;
        mouseOverElementSlot = 0;
    }
    const GameState state = CurrentState();
    // Made once for all slots, as the pointer, the menu's rectangle and the way it is driven are
    // the same for each.
    const SlotContext context = MakeSlotContext(menu, state);
    for (int j = 0; j < menu->NumElements(); ++j) {
        MenuElement* element = menu->elements[static_cast<size_t>(j)].get();
        if (!element) continue;
        // The slot loop does not run for an element without slots, so its canvas objects have to
        // be hidden here.
        if ((element->GetNumSlots() == 0 || !element->IsVisible()) && menu->IsEngineUI()) {
            element->HideAllUISlots();
        }
        for (int i = 0; i < element->GetNumSlots(); ++i) {
            const bool interactive = SlotIsInteractive(menu, j, i, context);
            // In a cutscene slots are shown as not interactive, even where the menu takes clicks
            // in cutscenes.
            element->PreDisplay(i, language, state == GameState::Cutscene ? false : interactive);
            if (justDisplay) continue;
            // Done at slot 0 so that it happens once per element; an element without slots gets
            // neither its button nor text input.
            if (i == 0) UpdateElementSlot(menu, element, j, context);
            if (element->IsVisible() && interactive) {
                if (!menu->ignoreMouseClicks) {
                    // Packs the three into one number: menu 3, element 12 and slot 4 give 30000 +
                    // 1200 + 4 = 31204. Distinct results need element IDs and slots below 100. A
                    // later slot overwrites an earlier one, so the last under the pointer is kept.
                    elementIdentifier = menu->id * 10000 + element->ID * 100 + i;
                    mouseOverMenu = menu;
                    mouseOverElement = element;
                    mouseOverElementSlot = i;
                }
                if (state != GameState::Cutscene) element->OnSlotHover(menu, i);
            }
            if (!interactive) continue;
            // Subscribers to the event are asked first and the element's own text is used if they
            // give none. With both empty, the label already recorded stays.
            std::string label =
                EventManager::Call_OnRequestMenuElementHotspotLabel(menu, element, i, language);
            if (label.empty()) label = element->GetHotspotLabelOverride(i, language);
            if (!label.empty()) element->OfferHotspotLabel(hotspotLabelData, menu, i, label);
        }
    }
}

// Handles an element's own input button and, for text boxes, which box takes the typing.
void PlayerMenus::UpdateElementSlot(Menu* menu, MenuElement* element, int elementIndex,
                                    const SlotContext& context) {
    // Slot 0 of a visible, clickable element may be clicked by its own input button.
    if (element->IsVisible() && element->isClickable && menu->IsVisible() &&
        !element->alternativeInputButton.empty()) {
        const PlayerInput* input = KickStarter::playerInput();
        if (input && input->InputGetButtonDown(element->alternativeInputButton, false)) {
            CheckClick(menu, element, 0, MouseState::SingleClick);
        }
    }
    MenuTextInput* textInput = element->AsTextInput();
    if (!textInput) return;
    const bool interactive = SlotIsInteractive(menu, elementIndex, 0, context);
    // With no box selected, one under the pointer takes the typing, and so does one that needs no
    // selecting. A box already selected is not replaced here.
    if (!selectedInputBox && (interactive || !textInput->RequiresSelection())) {
        // For canvas menus only the title is noted and no box is selected here.
        if (!menu->IsEngineUI()) SelectInputBox(element);
        selectedInputBoxMenuName = menu->title;
    }
    if (selectedInputBox.get() == element && !interactive && textInput->RequiresSelection() &&
        !menu->IsEngineUI()) {
        // A box that needs selecting loses the typing as soon as it is no longer interactive, as
        // when the pointer leaves it.
        DeselectInputBox();
    }
}

// Moves a menu whose place follows something: the pointer, a hotspot or a character. Other
// position types are left where they are. force places a menu that is still off, such as one about
// to open.
void PlayerMenus::UpdateMenuPosition(Menu* menu, engine::Vector2 pointer, bool force) {
    if (!menu || (!menu->IsEnabled() && !force)) return;
    if (menu->appearType == AppearType::WhenSpeechPlays && !menu->GetsDuplicated()) {
        const Dialog* dialog = KickStarter::dialog();
        const Speech* latest = dialog ? dialog->GetLatestSpeech() : nullptr;
        // A new line this menu may not show must not drag it to the new speaker while it still
        // fades.
        if (latest && !latest->MenuCanShow(menu)) return;
    }
    // Zero stands for "not given", so callers without a pointer get the current one.
    if (pointer == engine::Vector2(0.0f, 0.0f)) pointer = Pointer();
    const float height = static_cast<float>(QVScreen::height());

    if (menu->IsEngineUI()) {
        if (!engine::Host::Current()) return;
        engine::Canvas* canvas = menu->RuntimeCanvas();
        switch (menu->uiPositionType) {
            case UIPositionType::FollowCursor:
                if (canvas && canvas->renderMode == engine::RenderMode::WorldSpace) {
                    if (const engine::Camera* camera = canvas->eventCamera()) {
                        // The pointer counts y from the top and the canvas from the bottom: on a
                        // screen 1080 high, a pointer at 81 gives 1080 + 1 - 81 = 1000. The third
                        // value is the depth used for the conversion.
                        menu->SetCentre3D(camera->ScreenToWorldPoint(
                            {pointer.x, height + 1.0f - pointer.y, 10.0f}));
                    }
                } else {
                    menu->SetCentre({pointer.x, height + 1.0f - pointer.y}, false);
                }
                break;
            case UIPositionType::OnHotspot:
                menu->hotspotLabelData.UpdateAutoPosition(menu);
                break;
            case UIPositionType::AboveSpeakingCharacter:
            case UIPositionType::AbovePlayer:
                PlaceAboveCharacter(*menu, menu->uiPositionType == UIPositionType::AbovePlayer);
                break;
            default:
                break;
        }
        return;
    }
    // The size is brought up to date before the placing, since a menu is placed by its centre.
    if (menu->sizeType == QV_SizeType::Automatic && menu->autoSizeEveryFrame) menu->Recalculate();
    switch (menu->positionType) {
        case QV_PositionType::FollowCursor:
            // As for characters, 50 percent means no shift: a manualPosition of (60, 50) holds the
            // menu a tenth of the area to the right of the pointer.
            menu->SetCentre(MenuScreen::ConvertToMenuSpace(pointer) +
                                menu->manualPosition / 100.0f - engine::Vector2(0.5f, 0.5f),
                            false);
            break;
        case QV_PositionType::OnHotspot:
            menu->hotspotLabelData.UpdateAutoPosition(menu);
            break;
        case QV_PositionType::AboveSpeakingCharacter:
        case QV_PositionType::AbovePlayer:
            PlaceAboveCharacter(*menu, menu->positionType == QV_PositionType::AbovePlayer);
            break;
        default:
            break;
    }
}

// ---- Drawing ----

void PlayerMenus::DrawMenus() {
    // Collected again while drawing; -1 means that no element asks for a cursor.
    elementOverCursorID = -1;
    if (!KickStarter::playerInteraction() || !KickStarter::playerInput() ||
        !KickStarter::menuSystem() || !KickStarter::stateHandler() ||
        !KickStarter::settingsManager()) {
        return;
    }
    if (const MenuManager* manager = KickStarter::menuManager()) {
        engine::GUI::depth(manager->globalDepth);
    }
    if (pauseTexture && pauseAlpha > 0.0f) {
        // The GUI colour is shared, so it is put back afterwards or what is drawn next would be
        // tinted too.
        const engine::Color before = engine::GUI::color();
        engine::Color tint = before;
        tint.a = pauseAlpha;
        engine::GUI::color(tint);
        engine::GUI::DrawTexture({0.0f, 0.0f, static_cast<float>(QVScreen::width()),
                                  static_cast<float>(QVScreen::height())},
                                 pauseTexture.get());
        engine::GUI::color(before);
    }
    if (selectedInputBox) {
        const engine::GUIEvent* event = engine::GUIEvent::current();
        MenuTextInput* input = selectedInputBox->AsTextInput();
        if (input && event && event->type == engine::GUIEventType::KeyDown) {
            std::string character;
            // Keys such as arrows carry no character, so the text stays empty and the box gets
            // just the key's name.
            if (event->character) engine::AppendUtf8(character, event->character);
            input->CheckForInput(std::string(engine::EnumName(event->keyCode)), character,
                                 event->shift, selectedInputBoxMenuName);
        }
    }
    // Later menus are drawn over earlier ones, and CheckForInput goes through the lists in the
    // opposite order, so the menu on top gets a click first.
    for (auto& menu : menus) DrawMenu(menu.get());
    for (auto& menu : dupSpeechMenus) DrawMenu(menu.get());
    for (auto& menu : dupHotspotMenus) DrawMenu(menu.get());
    for (auto& menu : customMenus) {
        if (menu) DrawMenu(menu.get());
    }
}

// The two styles are shared by all elements and rewritten for each one, so this has to run just
// before the element's slots are drawn.
void PlayerMenus::SetStyles(MenuElement* element) {
    const int size = element->GetFontSize();
    for (engine::GUIStyle* style : {&normalStyle, &highlightedStyle}) {
        style->font = element->font;
        style->fontSize = size;
        style->alignment = engine::TextAnchor::MiddleCenter;
        style->normal.background = nullptr;
        style->richText = true;
        style->wordWrap = true;
    }
    normalStyle.normal.textColor = element->fontColor;
    highlightedStyle.normal.textColor = element->fontHighlightColor;
}

void PlayerMenus::DrawMenu(Menu* menu) {
    if (menu->IsEngineUI()) {
        // Canvases draw themselves; only a cursor asked for by the element under the pointer.
        MenuElement* over = mouseOverElement.get();
        // Needs both the menu and its element, so a canvas the pointer is not over does not change
        // the cursor.
        if (mouseOverMenu.get() == menu && over && over->changeCursor) {
            elementOverCursorID = over->cursorID;
        }
        return;
    }
    if (!menu->IsEnabled()) return;
    if (!menu->HasTransition() && menu->IsFading()) return;
    const SaveSystem* save = KickStarter::saveSystem();
    if (save && save->isTakingSaveScreenshot && menu->hideDuringSaveScreenshots) return;

    const engine::Color before = engine::GUI::color();
    engine::Color tint = before;
    // Fade progress runs against visibility: at 0.25 the menu is drawn with an alpha of 0.75.
    // Menus without a fade are drawn solid.
    tint.a = (menu->transitionType == MenuTransition::Fade ||
              menu->transitionType == MenuTransition::FadeAndPan)
                 ? 1.0f - menu->GetFadeProgress()
                 : 1.0f;
    engine::GUI::color(tint);
    // Paired with EndDisplay below, so nothing between the two may return early.
    menu->StartDisplay();
    const GameState state = CurrentState();
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool cycling =
        menu->IsEnabled() && menu->appearType == AppearType::OnInteraction && settings &&
        settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot &&
        state != GameState::Cutscene;
    const float zoom = menu->transitionType == MenuTransition::Zoom ? menu->GetZoom() : 1.0f;
    const SlotContext context = MakeSlotContext(menu, state);
    // A menu that takes no clicks passes -1 as the index, so DrawSlot does not highlight its slots
    // for the pointer.
    const bool clickable = menu->IsClickable();
    for (int j = 0; j < menu->NumElements(); ++j) {
        MenuElement* element = menu->elements[static_cast<size_t>(j)].get();
        if (!element || !element->IsVisible()) continue;
        SetStyles(element);
        for (int i = 0; i < element->GetNumSlots(); ++i) {
            DrawSlot(menu, element, clickable ? j : -1, i, zoom, context, cycling);
        }
    }
    menu->EndDisplay();
    // Sets the alpha back to 1 and keeps the colour found at the start.
    tint.a = 1.0f;
    engine::GUI::color(tint);
}

// An element index of -1: the menu takes no clicks now.
void PlayerMenus::DrawSlot(Menu* menu, MenuElement* element, int elementIndex, int slot, float zoom,
                           const SlotContext& context, bool cycling) {
    // While interactions are cycled the highlight marks the active one, and the pointer has no
    // say.
    if (cycling) {
        const bool active = element->IsActiveInCyclingMode(menu, slot);
        element->Display(active ? highlightedStyle : normalStyle, slot, zoom, active);
        return;
    }
    if (elementIndex >= 0 && SlotIsInteractive(menu, elementIndex, slot, context)) {
        const PlayerInput* input = KickStarter::playerInput();
        const DragState drag = input ? input->dragState : DragState::None;
        // While an interaction menu is open, the other menus' slots do not light up under the
        // pointer.
        const bool onlyInteractionMenus =
            interactionMenuIsOn && menu->appearType != AppearType::OnInteraction;
        // During a drag a slot lights up only if an item is dragged and the element can take it.
        // An element that fails here is drawn plain and does not set the cursor.
        if (!onlyInteractionMenus &&
            (drag == DragState::None ||
             (drag == DragState::Inventory && CanElementBeDroppedOnto(element)))) {
            element->Display(highlightedStyle, slot, zoom, true);
            if (element->changeCursor) elementOverCursorID = element->cursorID;
            return;
        }
        element->Display(normalStyle, slot, zoom, false);
        return;
    }
    if (element->IsHighlightedWhenIdle(slot)) {
        element->Display(highlightedStyle, slot, zoom, false);
    } else {
        element->Display(normalStyle, slot, zoom, false);
    }
}

// ---- Subtitles ----

void PlayerMenus::AssignSpeechToMenu(Speech* speech) {
    if (!speech) return;
    const SpeechManager* settings = KickStarter::speechManager();
    for (size_t i = 0; i < menus.size(); ++i) {
        Menu* menu = menus[i].get();
        if (menu->appearType != AppearType::WhenSpeechPlays || !menu->GetsDuplicated() ||
            !speech->MenuCanShow(menu)) {
            continue;
        }
        // The same choice as in UpdateWhenSpeechPlays, but made for this one line: with subtitles
        // off, the general setting adds lines without audio.
        const bool wanted = menu->forceSubtitles || !Options::optionsData ||
                            Options::optionsData->showSubtitles ||
                            (settings && settings->forceSubtitles && !speech->hasAudio);
        if (!wanted) continue;
        dupSpeechMenus.push_back(std::make_unique<Menu>());
        Menu* copy = dupSpeechMenus.back().get();
        copy->DuplicateInGame(*menu);
        // The line is set before the canvas is loaded and laid out, so the copy is sized for its
        // own text.
        copy->SetSpeech(speech);
        if (copy->IsEngineUI()) copy->LoadEngineUI(true);
        copy->Recalculate();
        copy->Initalise();
        copy->TurnOn(true);
    }
}

// Has to run before a line is destroyed, since the copies point straight at it. Without a line a
// copy turns itself off on its next update, and UpdateCopies then removes it.
void PlayerMenus::RemoveSpeechFromMenu(Speech* speech) {
    if (!speech) return;
    for (auto& copy : dupSpeechMenus) {
        if (copy->speech != speech) continue;
        // The copy keeps what it shows while it turns off; the line itself goes.
        copy->SetSpeech(nullptr);
    }
}

std::vector<Menu*> PlayerMenus::GetMenusAssignedToSpeech(const Speech* speech) const {
    std::vector<Menu*> found;
    if (!speech) return found;
    // Menus of both kinds are checked: authored menus first, then the per-line copies.
    for (const auto& menu : menus) {
        if (menu->speech == speech) found.push_back(menu.get());
    }
    for (const auto& copy : dupSpeechMenus) {
        if (copy->speech == speech) found.push_back(copy.get());
    }
    return found;
}

void PlayerMenus::ForceOffSubtitles(SpeechMenuLimit speechMenuLimit) {
    const Dialog* dialog = KickStarter::dialog();
    auto forceOff = [&](Menu* menu) {
        // The null test is there for custom menus, whose references may be empty.
        if (!menu || menu->appearType != AppearType::WhenSpeechPlays || !menu->IsEnabled()) return;
        const Speech* shown = menu->GetsDuplicated()
                                  ? menu->speech
                                  : (dialog ? dialog->GetLatestSpeech(menu) : nullptr);
        // Limiting to blocking or to background lines only ends the menus of the lines that
        // ended: a menu still showing a live line stays, whichever kind of line it is.
        if (speechMenuLimit == SpeechMenuLimit::All || !shown) menu->ForceOff(true);
    };
    for (auto& menu : menus) forceOff(menu.get());
    for (auto& menu : dupSpeechMenus) forceOff(menu.get());
    for (auto& menu : customMenus) forceOff(menu.get());
}

// ---- Clicks ----

bool PlayerMenus::CanCurrentlyKeyboardControl(Menu* menu) const {
    return menu->CanCurrentlyKeyboardControl(CurrentState());
}

// Offers input to the menus in the reverse of the drawing order. The first one with the pointer
// inside ends the search, so menus under it get nothing.
void PlayerMenus::CheckForInput() {
    for (auto it = customMenus.rbegin(); it != customMenus.rend(); ++it) {
        if (*it && CheckForInput(it->get())) return;
    }
    for (auto it = dupSpeechMenus.rbegin(); it != dupSpeechMenus.rend(); ++it) {
        if (CheckForInput(it->get())) return;
    }
    for (auto it = dupHotspotMenus.rbegin(); it != dupHotspotMenus.rend(); ++it) {
        if (CheckForInput(it->get())) return;
    }
    for (auto it = menus.rbegin(); it != menus.rend(); ++it) {
        if (CheckForInput(it->get())) return;
    }
}

bool PlayerMenus::CheckForInput(Menu* menu) {
    return menu->IsEnabled() && CheckClicks(menu);
}

// Sends the mouse state to the menu's interactive slots. The result says whether the pointer is
// inside the menu, not whether anything was clicked, so an empty part still shields the menus
// below.
bool PlayerMenus::CheckClicks(Menu* menu) {
    if (!menu->HasTransition() && menu->IsFading()) return false;
    const engine::Vector2 pointer = Pointer();
    bool result = false;
    // A menu driven by keys does not claim the pointer, though its selected slot can still be
    // clicked in the loop below.
    if (!menu->ignoreMouseClicks && !CanCurrentlyKeyboardControl(menu) &&
        menu->IsPointInside(pointer)) {
        mouseOverMenu = menu;
        mouseOverElement = nullptr;
        mouseOverElementSlot = 0;
        result = true;
    }
    PlayerInput* input = KickStarter::playerInput();
    if (!input) return result;
    const SettingsManager* settings = KickStarter::settingsManager();
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const SlotContext context = MakeSlotContext(menu, CurrentState());
    // Goes from the last element to the first, so what is drawn on top is tried first.
    for (int j = menu->NumElements() - 1; j >= 0; --j) {
        MenuElement* element = menu->elements[static_cast<size_t>(j)].get();
        if (!element || !element->IsVisible()) continue;
        for (int i = 0; i < element->GetNumSlots(); ++i) {
            if (!SlotIsInteractive(menu, j, i, context)) continue;
            // Read again for each slot, because CheckClick resets the click it used and the next
            // slot then sees none.
            const MouseState mouse = input->GetMouseState(false);
            const DragState drag = input->dragState;
            if (!menu->IsEngineUI() && mouse != MouseState::Normal &&
                (drag == DragState::None || drag == DragState::Menu)) {
                if (mouse == MouseState::SingleClick || mouse == MouseState::RightClick ||
                    mouse == MouseState::LetGo) {
                    // A click on anything but a text box ends the typing.
                    if (!element->AsTextInput()) DeselectInputBox();
                    CheckClick(menu, element, i, mouse);
                } else if (mouse == MouseState::HeldDown) {
                    CheckContinuousClick(menu, element, i, mouse);
                }
                // Menus that are not canvases are done with this slot; the cases below are for
                // canvases and for drops.
                continue;
            }
            const bool itemSelected =
                inventory && InvInstance::IsValid(inventory->selectedInstance.get());
            const bool itemHovered =
                inventory && InvInstance::IsValid(inventory->hoverInstance.get());
            const bool dragDrop = settings && settings->InventoryDragDrop();
            // Holding the button over an item in a canvas menu counts as the click that picks it
            // up, since dragging starts with the press.
            if (menu->IsEngineUI() && !itemSelected && itemHovered && dragDrop &&
                mouse == MouseState::HeldDown && drag == DragState::None) {
                // Such an element handles the press itself, so clicking it here would act twice.
                if (element->ClicksOnPointerDown()) break;
                DeselectInputBox();
                CheckClick(menu, element, i, MouseState::SingleClick);
            } else if (IsDroppingOnto(element)) {
                if (!menu->IsEngineUI()) {
                    DeselectInputBox();
                    CheckClick(menu, element, i, MouseState::SingleClick);
                } else if (dragDrop) {
                    // Handed to the element directly, past CheckClick, so the mouse state is not
                    // reset and the inventory boxes are not laid out again here.
                    element->ProcessClick(menu, i, MouseState::SingleClick);
                }
            } else if (menu->IsEngineUI()) {
                if (mouse == MouseState::HeldDown) {
                    CheckContinuousClick(menu, element, i, mouse);
                } else if (mouse == MouseState::LetGo && settings &&
                           settings->ReleaseClickInteractions() && element->ClicksOnRelease()) {
                    // Where letting go is the click, elements that support it get the release as a
                    // single click.
                    element->ProcessClick(menu, i, MouseState::SingleClick);
                }
            }
        }
    }
    return result;
}

// Translates the mouse state into what the element should receive, then passes it on. Presses and
// releases are mapped so that one tap leads to one click, whichever end of it counts.
void PlayerMenus::CheckClick(Menu* menu, MenuElement* element, int slot, MouseState mouseState) {
    if (!menu || !element) return;
    const SettingsManager* settings = KickStarter::settingsManager();
    const RuntimeInventory* inventory = KickStarter::runtimeInventory();
    const bool itemInPlay = inventory && (InvInstance::IsValid(inventory->hoverInstance.get()) ||
                                          InvInstance::IsValid(inventory->selectedInstance.get()));
    // On a touch screen set up this way, lifting the finger is the click, except while an item is
    // hovered or selected for dragging.
    const bool tapUp = settings && settings->inputMethod == InputMethod::TouchScreen &&
                       settings->touchUpWhenPaused &&
                       !(settings->InventoryDragDrop() && itemInPlay);
    MouseState passed = MouseState::Normal;
    switch (mouseState) {
        case MouseState::Normal:
            break;
        case MouseState::SingleClick:
            // When the lift counts, the press is dropped, or the same tap would click twice.
            if (!tapUp) passed = MouseState::SingleClick;
            break;
        case MouseState::LetGo:
            if (tapUp) {
                passed = MouseState::SingleClick;
            } else if (menu->appearType == AppearType::OnInteraction) {
                if (settings && settings->ReleaseClickInteractions() &&
                    !settings->CanDragCursor()) {
                    const bool selected =
                        inventory && InvInstance::IsValid(inventory->selectedInstance.get());
                    // Where releasing picks the interaction, the release becomes a click, unless
                    // an item is held: then it stays a release, so the element can tell the drop
                    // from a click.
                    passed = selected ? MouseState::LetGo : MouseState::SingleClick;
                } else {
                    passed = MouseState::LetGo;
                }
            }
            break;
        default:
            passed = mouseState;
            break;
    }
    // A state that maps to nothing leaves the click unspent for others.
    if (passed == MouseState::Normal) return;
    element->ProcessClick(menu, slot, passed);
    // The click is used up, so slots and menus visited later do not act on it again.
    if (PlayerInput* input = KickStarter::playerInput()) input->ResetMouseClick();
    // The click may have changed what is carried, so menus that show items are laid out afresh.
    ResetInventoryBoxes();
}

void PlayerMenus::CheckContinuousClick(Menu* menu, MenuElement* element, int /*slot*/,
                                       MouseState mouseState) {
    if (menu->IsClickable()) element->ProcessContinuousClick(menu, mouseState);
}

// Clicks as if by a press, without asking whether the pointer is there or the slot is interactive.
// The menu is looked up by title, so it has to be an authored one.
void PlayerMenus::SimulateClick(const std::string& menuName, MenuElement* element, int slot) {
    Menu* menu = GetMenuWithName(menuName);
    if (menu && element) CheckClick(menu, element, slot, MouseState::SingleClick);
}

void PlayerMenus::SimulateClick(const std::string& menuName, const std::string& elementName,
                                int slot) {
    Menu* menu = GetMenuWithName(menuName);
    if (!menu) return;
    // GetElementWithName looks the menu up again by its title and logs a warning if the element is
    // missing.
    MenuElement* element = GetElementWithName(menuName, elementName);
    if (element) CheckClick(menu, element, slot, MouseState::SingleClick);
}

// Gathers what SlotIsInteractive needs and what does not differ between slots. It is a snapshot:
// after the menu moves or the state changes, a new one is needed.
PlayerMenus::SlotContext PlayerMenus::MakeSlotContext(Menu* menu, GameState state) const {
    SlotContext context;
    context.state = state;
    context.pointer = Pointer();
    if (!menu) return context;
    context.menuRect = menu->GetRect();
    context.keysMayDrive = menu->CanCurrentlyKeyboardControl(state);
    const InputMethod method = CurrentInputMethod();
    // A keyboard or controller drives menus at all times, mouse and keyboard only where this menu
    // allows keys, and a touch screen not at all.
    context.keyDriven = method == InputMethod::KeyboardOrController ||
                        (method == InputMethod::MouseAndKeyboard && context.keysMayDrive);
    return context;
}

bool PlayerMenus::SlotIsInteractive(Menu* menu, int elementIndex, int slot, GameState state) const {
    // For single questions; loops over slots make one context and use the other overload.
    return SlotIsInteractive(menu, elementIndex, slot, MakeSlotContext(menu, state));
}

// Answers whether a slot is the one the player points at or has selected. Checks that rule it out
// come first, then the pointer decides, or the selection if keys drive the menu.
bool PlayerMenus::SlotIsInteractive(Menu* menu, int elementIndex, int slot,
                                    const SlotContext& context) const {
    if (!menu || !menu->IsVisible() || elementIndex < 0 || elementIndex >= menu->NumElements()) {
        return false;
    }
    const MenuElement* element = menu->elements[static_cast<size_t>(elementIndex)].get();
    if (!element || !element->isClickable || !element->IsVisible()) return false;
    // On a canvas the slot's own control also has to accept input.
    if (menu->IsEngineUI() && !menu->IsElementSelectableInteractable(elementIndex, slot)) {
        return false;
    }
    auto pointerOver = [&]() {
        if (menu->IsEngineUI()) return menu->IsPointerOverSlot(element, slot, context.pointer);
        // The slot's rectangle is relative to the menu, so the menu's corner is added: a slot at x
        // 10 in a menu at x 200 is tested at x 210.
        engine::Rect r = element->GetSlotRectRelative(slot);
        r.x += context.menuRect.x;
        r.y += context.menuRect.y;
        return r.Contains(context.pointer);
    };
    if (!context.keyDriven) return pointerOver();
    if (menu->IsEngineUI()) {
        if (menu->IsElementSelectedByEventSystem(elementIndex, slot)) return true;
        // If the input method is keyboard but this menu may not be driven by keys now, the pointer
        // still works.
        return !context.keysMayDrive && pointerOver();
    }
    const GameState state = context.state;
    const bool selected = menu->selected_element == element && menu->selected_slot == slot;
    const MenuManager* manager = KickStarter::menuManager();
    const SettingsManager* settings = KickStarter::settingsManager();
    // Dialogue options count as gameplay when the settings let gameplay go on during
    // conversations.
    const bool gameplay =
        state == GameState::Normal || (state == GameState::DialogOptions && settings &&
                                       settings->allowGameplayDuringConversations);
    if (gameplay) {
        const PlayerInput* input = KickStarter::playerInput();
        if (!(input && input->canKeyboardControlMenusDuringGameplay)) return pointerOver();
        // Keys reach menus in gameplay only where the menu is of a kind that can pause but is not
        // set to do so.
        return menu->CanPause() && !menu->pauseWhenEnabled && selected;
    }
    switch (state) {
        case GameState::Paused:
            // Where the menu manager leaves keys off for the state, the pointer takes over.
            return manager && manager->keyboardControlWhenPaused ? selected : pointerOver();
        case GameState::DialogOptions:
            return manager && manager->keyboardControlWhenDialogOptions ? selected : pointerOver();
        case GameState::Cutscene:
            // There is no pointer fallback here: in a cutscene a key-driven slot has to be
            // selected in a menu that takes clicks then.
            return menu->CanClickInCutscenes() && selected;
        default:
            return pointerOver();
    }
}

bool PlayerMenus::CanElementBeDroppedOnto(const MenuElement* element) const {
    return element && element->CanBeDroppedOnto();
}

bool PlayerMenus::IsDroppingOnto(const MenuElement* element) const {
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    return interaction && interaction->IsDroppingInventory() && CanElementBeDroppedOnto(element);
}

void PlayerMenus::OnMouseOverMenu(Menu* menu, MenuElement* element, int slot) {
    if (!menu || !element || menu->ignoreMouseClicks) return;
    if (menu->CanCurrentlyKeyboardControl(CurrentState())) return;
    // These tests match the ones DrawSlot uses for highlighting, so a hover sound is not played
    // for a slot that does not light up.
    if (interactionMenuIsOn && menu->appearType != AppearType::OnInteraction) return;
    const PlayerInput* input = KickStarter::playerInput();
    const DragState drag = input ? input->dragState : DragState::None;
    if (!(drag == DragState::None ||
          (drag == DragState::Inventory && CanElementBeDroppedOnto(element)))) {
        return;
    }
    if (SceneSettings* scene = KickStarter::sceneSettings()) {
        scene->PlayDefaultSound(element->GetHoverSound(slot), false);
    }
}

// ---- Text input ----

void PlayerMenus::SelectInputBox(MenuElement* input) {
    MenuTextInput* textInput = input ? input->AsTextInput() : nullptr;
    if (!textInput) return;
    selectedInputBox = input;
    if (!engine::TouchScreenKeyboard::isSupported()) return;
    // The keyboard starts with the box's present text, because UpdateAllMenus copies the
    // keyboard's text back and would otherwise wipe it.
    keyboard = engine::TouchScreenKeyboard::Open(textInput->GetContents(),
                                                 textInput->NumbersOnly()
                                                     ? engine::TouchScreenKeyboardType::NumberPad
                                                     : engine::TouchScreenKeyboardType::Default,
                                                 textInput->CharacterLimit());
}

void PlayerMenus::DeselectInputBox() {
    if (MenuElement* selected = selectedInputBox.get()) {
        // The box is told while the reference is still set, since the next step forgets it.
        if (MenuTextInput* textInput = selected->AsTextInput()) textInput->Deselect();
    }
    selectedInputBox = nullptr;
    if (keyboard) {
        // Hidden before the reference is dropped, as nothing here could close it afterwards.
        keyboard->active(false);
        keyboard = nullptr;
    }
}

void PlayerMenus::DeselectInputBox(MenuElement* element) {
    // Another element's request leaves the selected box alone.
    if (element && selectedInputBox.get() == element) DeselectInputBox();
}

void PlayerMenus::OnTurnOffMenu(Menu* menu) {
    MenuElement* selected = selectedInputBox.get();
    if (!menu || !selected) return;
    // A box in a menu that turns off must not go on receiving keys the player cannot see.
    const bool inMenu = std::any_of(menu->elements.begin(), menu->elements.end(),
                                    [selected](const auto& e) { return e.get() == selected; });
    if (inMenu) DeselectInputBox();
}

// ---- Keyboard and controller selection ----

void PlayerMenus::SelectUIElement(engine::GameObject* toSelect) {
    // Without a host no routine can run, so nothing is selected.
    if (!engine::Host::Current()) return;
    StartRoutine(SelectUIElementCoroutine(engine::Ref<engine::GameObject>(toSelect)));
}

engine::Routine PlayerMenus::SelectUIElementCoroutine(engine::Ref<engine::GameObject> toSelect) {
    // The selection is emptied first and set a frame later, so choosing the object that was
    // already selected still counts as a new selection.
    if (engine::EventSystem* events = eventSystem.get()) events->SetSelectedGameObject(nullptr);
    co_await engine::WaitForNextFrame{};
    // Fetched again, as the event system may have gone during the wait. An object destroyed
    // meanwhile reads as null, which leaves nothing selected.
    if (engine::EventSystem* events = eventSystem.get()) {
        events->SetSelectedGameObject(toSelect.get());
    }
}

bool PlayerMenus::IsEventSystemSelectingObject(const engine::GameObject* object) const {
    const engine::EventSystem* events = eventSystem.get();
    return events && object && events->currentSelectedGameObject() == object;
}

bool PlayerMenus::IsEventSystemSelectingAnything() const {
    const engine::EventSystem* events = eventSystem.get();
    return events && events->currentSelectedGameObject();
}

// Clears the selection only if it lies inside this menu's canvas. True means that something was
// deselected, so the caller can tell it apart from a selection elsewhere.
bool PlayerMenus::DeselectEventSystemMenu(Menu* menu) {
    engine::EventSystem* events = eventSystem.get();
    if (!events || !menu || !menu->RuntimeCanvas()) return false;
    const engine::GameObject* selected = events->currentSelectedGameObject();
    if (!selected || !IsUnder(selected, menu->RuntimeCanvas()->gameObject())) return false;
    events->SetSelectedGameObject(nullptr);
    return true;
}

bool PlayerMenus::IsCyclingInteractionMenu() const {
    const SettingsManager* settings = KickStarter::settingsManager();
    // True while an interaction menu is on and the settings choose by cycling, when
    // CheckForDirectNav leaves navigation out.
    return interactionMenuIsOn && settings &&
           settings->SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot;
}

// Passes keyboard navigation to the menus, topmost first, until one that is on can be driven by
// keys. That one takes the keys alone, and the menus below it are not asked.
void PlayerMenus::CheckForDirectNav() {
    const GameState state = CurrentState();
    PlayerInput* input = KickStarter::playerInput();
    const bool cycling = IsCyclingInteractionMenu();
    auto visit = [&](Menu* menu) {
        // Custom menus can come in as null, as their references may have turned empty.
        if (foundCanKeyboardControl || !menu) return;
        if (input && menu->IsEnabled() && !cycling) input->InputControlMenu(menu);
        if (menu->IsOn() && menu->CanCurrentlyKeyboardControl(state))
            foundCanKeyboardControl = true;
    };
    for (auto it = customMenus.rbegin(); it != customMenus.rend(); ++it) visit(it->get());
    for (auto it = dupSpeechMenus.rbegin(); it != dupSpeechMenus.rend(); ++it) visit(it->get());
    for (auto it = dupHotspotMenus.rbegin(); it != dupHotspotMenus.rend(); ++it) visit(it->get());
    for (auto it = menus.rbegin(); it != menus.rend(); ++it) visit(it->get());
}

void PlayerMenus::FindFirstSelectedElement(Menu* menuToIgnore) {
    const GameState state = CurrentState();
    Menu* chosen = nullptr;
    ForEachMenu([&](Menu* menu) {
        // Takes the first match in ForEachMenu's order, so authored menus go before copies and
        // custom ones, unlike the navigation above.
        if (chosen || menu == menuToIgnore) return;
        if (menu->IsEnabled() && menu->IsClickable() && menu->CanCurrentlyKeyboardControl(state)) {
            chosen = menu;
        }
    });
    if (!chosen) return;
    // A menu without an object to select leaves the present selection as it was.
    if (engine::GameObject* object = chosen->GetObjectToSelect()) SelectUIElement(object);
}

// ---- Interaction menus ----

void PlayerMenus::SetInteractionMenus(bool turnOn, Hotspot* hotspot,
                                      const std::shared_ptr<InvInstance>& invInstance) {
    if (turnOn) {
        // The click that opened the menu is used up, so it does not also press an interaction in
        // it.
        if (PlayerInput* input = KickStarter::playerInput()) input->ResetMouseClick();
    }
    for (auto& menu : menus) {
        if (menu->appearType != AppearType::OnInteraction) continue;
        if (turnOn) {
            interactionMenuPauses = menu->pauseWhenEnabled;
            // One handle is kept for the swap, so a swap still waiting is stopped before a new one
            // starts.
            StopSwapRoutine();
            if (engine::Host::Current()) {
                // The routine gets references, because the menu or hotspot may be gone by the time
                // a fade has ended.
                swapRoutine_ = StartRoutine(SwapInteractionMenu(InteractionMenuData{
                    engine::Ref<Menu>(menu.get()), engine::Ref<Hotspot>(hotspot), invInstance}));
            }
        } else {
            menu->TurnOff(true);
        }
    }
    // Raised once per request however many menus there are, and it does not wait for their fades.
    if (turnOn) EventManager::Call_OnEnableInteractionMenus(hotspot, invInstance.get());
}

void PlayerMenus::StopSwapRoutine() {
    // -1 means no swap has been started.
    if (swapRoutine_ >= 0) StopRoutine(swapRoutine_);
    swapRoutine_ = -1;
}

// Opens an interaction menu for an item or hotspot. If the menu is showing another one it is
// turned off, the fade is waited out, and then it is filled and turned on again.
engine::Routine PlayerMenus::SwapInteractionMenu(InteractionMenuData data) {
    std::shared_ptr<InvInstance> item = data.itemFor;
    if (!item) {
        if (const RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
            // Falls back on the hovered item even when a hotspot was given; a valid item then
            // takes its place below.
            item = inventory->hoverInstance;
        }
    }
    if (!data.hotspotFor) {
        if (const PlayerInteraction* interaction = KickStarter::playerInteraction()) {
            // Likewise the active hotspot stands in when none was given.
            data.hotspotFor = interaction->GetActiveHotspot();
        }
    }
    const bool validItem = InvInstance::IsValid(item.get());
    Menu* menu = data.menuFor.get();
    // A menu already open for the same thing stays on; only a change of item or hotspot closes it
    // first.
    if (menu &&
        ((validItem && item != menu->forInvInstance) ||
         (!validItem && data.hotspotFor && data.hotspotFor.get() != menu->forHotspot.get()))) {
        menu->TurnOff(true);
    }
    while (data.menuFor && data.menuFor->IsFading()) co_await engine::WaitForFixedUpdate{};
    // Read again after the wait, since the menu may have been destroyed while it faded.
    menu = data.menuFor.get();
    if (!menu) co_return;
    const SettingsManager* settings = KickStarter::settingsManager();
    const bool cycleInventory = settings && settings->cycleInventoryCursors;
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) {
        // The new menu offers another set of interactions, so an index into the old set would not
        // fit.
        interaction->ResetInteractionIndex();
    }
    if (validItem) {
        // Matched before turning on, so the menu opens with the right interactions already chosen.
        menu->MatchInteractions(item, cycleInventory);
    } else if (data.hotspotFor) {
        menu->MatchInteractions(data.hotspotFor.get(), cycleInventory);
    }
    menu->TurnOn(true);
}

void PlayerMenus::EnableInteractionMenus(Hotspot* hotspot) {
    SetInteractionMenus(true, hotspot, nullptr);
}

void PlayerMenus::EnableInteractionMenus(InvItem* invItem) {
    if (!invItem) return;
    // Wraps the item in a new instance with a count of 1. Instances are compared, not items, so a
    // menu already open for this item closes and opens again.
    SetInteractionMenus(true, nullptr, std::make_shared<InvInstance>(invItem, 1));
}

void PlayerMenus::EnableInteractionMenus(const std::shared_ptr<InvInstance>& invInstance) {
    SetInteractionMenus(true, nullptr, invInstance);
}

void PlayerMenus::CloseInteractionMenus() {
    // With turnOn false the hotspot and item are not looked at, so nulls will do.
    SetInteractionMenus(false, nullptr, nullptr);
}

void PlayerMenus::DisableHotspotMenus() {
    ForEachMenu([](Menu* menu) {
        // Per-hotspot copies are of the Manual type and are not caught by this test; they end when
        // the label moves on.
        if (menu->appearType == AppearType::OnHotspot) menu->ForceOff(false);
    });
}

bool PlayerMenus::AreInteractionMenusOn() const {
    // A menu on its way out no longer counts, so other menus react again during its fade.
    return std::any_of(menus.begin(), menus.end(), [](const auto& menu) {
        return menu->appearType == AppearType::OnInteraction && menu->IsEnabled() &&
               !menu->IsFadingOut();
    });
}

// ---- Other services ----

void PlayerMenus::CrossFade(Menu* menuTo) {
    if (!menuTo) return;
    if (menuTo->isLocked) {
        QVDebug::Log("Cannot crossfade to menu " + menuTo->title + " as it is locked.");
        return;
    }
    if (menuTo->IsEnabled()) return;
    const PlayerInput* input = KickStarter::playerInput();
    const bool conversation = input && input->IsInConversation();
    for (auto& menu : menus) {
        // A speed of zero or less would never finish a fade, so such a menu is forced off, like
        // hidden menus and hotspot labels.
        if (!menu->IsVisible() || menu->appearType == AppearType::OnHotspot ||
            menu->fadeSpeed <= 0.0f || !menu->HasTransition()) {
            menu->ForceOff(false);
        } else if (menu->appearType == AppearType::DuringConversation && conversation) {
            QVDebug::LogWarning("Cannot turn off Menu '" + menu->title +
                                "' as a Conversation is currently active.");
        } else {
            menu->TurnOff(true);
            // With several menus fading, the last one in the list is remembered, and its end is
            // what opens the new menu.
            crossFadeFrom = menu.get();
        }
    }
    const bool anyFadingOut =
        std::any_of(menus.begin(), menus.end(), [](const auto& m) { return m->IsFadingOut(); });
    if (anyFadingOut) {
        crossFadeTo = menuTo;
    } else {
        // Nothing is fading, so no later call would open the menu.
        menuTo->TurnOn(true);
    }
}

void PlayerMenus::CheckCrossfade(Menu* menu) {
    // Only the end of the remembered menu's fade completes the crossfade; other menus that turn
    // off are ignored.
    if (!menu || crossFadeFrom.get() != menu || !crossFadeTo) return;
    Menu* target = crossFadeTo.get();
    // Cleared before anything is turned off or on, so a call that comes back here finds nothing
    // left to open.
    crossFadeTo = nullptr;
    menu->ForceOff(false);
    target->TurnOn(true);
}

void PlayerMenus::ForceOffAllMenus(bool onlyPausing) {
    ForEachMenu([onlyPausing](Menu* menu) {
        // With onlyPausing, menus that do not block are left on.
        if (menu->IsEnabled() && (!onlyPausing || menu->IsBlocking())) menu->ForceOff(true);
    });
}

// Without a menu to leave out, the answer is the stored record, as old as the last
// UpdatePauseMenusRecord. With one, the menus are gone through now.
bool PlayerMenus::ArePauseMenusOn(Menu* excludingMenu) const {
    if (!excludingMenu) return areAnyPauseMenusOn;
    bool found = false;
    const_cast<PlayerMenus*>(this)->ForEachMenu([&](Menu* menu) {
        found = found || (menu != excludingMenu && menu->IsEnabled() && menu->IsBlocking());
    });
    return found;
}

void PlayerMenus::UpdatePauseMenusRecord() {
    bool any = false;
    ForEachMenu([&any](Menu* menu) {
        // Fading menus count here but not in the search above, so the record holds until a pause
        // menu has fully gone.
        any = any || ((menu->IsEnabled() || menu->IsFading()) && menu->IsBlocking());
    });
    areAnyPauseMenusOn = any;
}

// Lays out the menus that hold inventory again after a click. Only authored and custom menus are
// visited.
void PlayerMenus::ResetInventoryBoxes() {
    auto reset = [](Menu* menu) {
        const bool holds = std::any_of(menu->elements.begin(), menu->elements.end(),
                                       [](const auto& e) { return e && e->HoldsInventory(); });
        if (holds) menu->Recalculate();
    };
    for (auto& menu : menus) reset(menu.get());
    for (auto& menu : customMenus) {
        if (menu) reset(menu.get());
    }
}

void PlayerMenus::RefreshDialogueOptions() {
    ForEachMenu([](Menu* menu) { menu->RefreshDialogueOptions(); });
}

void PlayerMenus::CreateRecipe() {
    ForEachMenu([](Menu* menu) {
        for (auto& element : menu->elements) {
            // Each element is told and decides for itself what to do, so no crafting type is
            // picked out here.
            if (element) element->OnCreateRecipe();
        }
    });
}

void PlayerMenus::CreateRecipe(const std::string& menuName, const std::string& elementName) {
    // Reaches just the named element; a name not found is logged by the lookup and nothing is
    // made.
    if (MenuElement* element = GetElementWithName(menuName, elementName)) element->OnCreateRecipe();
}

// Moves a menu on the next frame and keeps it unseen until then. Without a host nothing happens.
void PlayerMenus::RequestRepositionUpdate(Menu* menu, engine::Vector2 screenPosition) {
    if (!menu || !engine::Host::Current()) return;
    StartRoutine(RequestRepositionUpdateCoroutine(engine::Ref<Menu>(menu), screenPosition));
}

engine::Routine PlayerMenus::RequestRepositionUpdateCoroutine(engine::Ref<Menu> menu,
                                                              engine::Vector2 position) {
    // Made transparent instead of turned off, so the menu stays enabled while it waits for its
    // place.
    if (menu && menu->canvasGroup) menu->canvasGroup->alpha = 0.0f;
    // While this is set, UpdateInteractionMenu does not close the menu because the pointer is
    // outside it.
    repositionMenu = menu;
    co_await engine::WaitForNextFrame{};
    if (!menu) co_return;
    // The position is applied before the alpha is restored, so the menu is not seen at its old
    // place.
    menu->SetCentre(position, false);
    if (menu->canvasGroup) menu->canvasGroup->alpha = 1.0f;
    repositionMenu = nullptr;
}

void PlayerMenus::MoveMenuToHotspot(Menu* menu, Hotspot* hotspot) {
    if (!menu || !hotspot) return;
    const engine::Vector2 icon = hotspot->GetIconScreenPosition();
    const float w = static_cast<float>(QVScreen::width());
    const float h = static_cast<float>(QVScreen::height());
    // No size yet means no fraction can be worked out, and the divisions below would fail.
    if (w <= 0.0f || h <= 0.0f) return;
    // The icon counts y from the bottom and the menu from the top: on 1920 by 1080, an icon at
    // (960, 270) gives (0.5, 0.75).
    menu->SetCentre({icon.x / w, 1.0f - icon.y / h}, false);
}

void PlayerMenus::MoveUIMenuToHotspot(Menu* menu, Hotspot* hotspot) {
    if (!menu || !hotspot) return;
    engine::Canvas* canvas = menu->RuntimeCanvas();
    if (!canvas) {
        QVDebug::LogWarning("Cannot move UI menu " + menu->title + " as no Canvas is assigned!");
        return;
    }
    // A world-space canvas goes to the icon's place in the scene; the others take its screen
    // pixels as they are, without turning y over.
    if (canvas->renderMode == engine::RenderMode::WorldSpace) {
        menu->SetCentre3D(hotspot->GetIconPosition(false));
    } else {
        menu->SetCentre(hotspot->GetIconScreenPosition(), false);
    }
}

void PlayerMenus::PreScreenshotBackup() {
    // The backup and its counterpart below visit the same lists, so a menu added or dropped
    // between the two calls gets just one of them.
    ForEachMenu([](Menu* menu) { menu->PreScreenshotBackup(); });
}

void PlayerMenus::PostScreenshotBackup() {
    ForEachMenu([](Menu* menu) { menu->PostScreenshotBackup(); });
}

void PlayerMenus::DiableUIInNextFrame(Menu* menu) {
    if (!menu || !engine::Host::Current()) return;
    StartRoutine(DisableUIInNextFrameCo(engine::Ref<Menu>(menu)));
}

engine::Routine PlayerMenus::DisableUIInNextFrameCo(engine::Ref<Menu> menu) {
    co_await engine::WaitForNextFrame{};
    // The menu may have been turned on again during the wait, so it is disabled only if it is
    // still off.
    if (menu && menu->IsOff()) menu->DisableUI();
}

}  // namespace QV
