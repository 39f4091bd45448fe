#pragma once
// The menus in play, kept on the persistent engine object. Inert until menus land: no menu
// exists, so none is on, drawn or clicked.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace QV {

class Hotspot;
class InvInstance;
class Menu;
class Speech;
enum class SpeechMenuLimit;

class PlayerMenus : public engine::Behaviour {
public:
    // The pointer is over an on-screen, clickable menu.
    bool isMouseOverMenu = false;
    bool isMouseOverInteractionMenu = false;
    bool interactionMenuIsOn = false;
    bool interactionMenuPauses = false;

    // Rebuilds the run-time menus from the MenuManager.
    void OnInitPersistentEngine();
    // Creates the UI event system the engine-UI menus use.
    void CreateEventSystem();
    void RecalculateAll();
    void ShowEnabledOnStartMenus();

    void CheckForInput();
    void UpdateAllMenus();
    void UpdateLoadingMenus();
    void DrawMenus();
    void DrawLoadingMenus();

    // True while a menu that pauses the game is on, leaving excludingMenu out.
    bool ArePauseMenusOn(Menu* excludingMenu = nullptr) const;
    void ResetInventoryBoxes();
    void ClearParents();
    void CloseInteractionMenus();
    void DisableHotspotMenus();
    void EnableInteractionMenus(Hotspot* hotspot);
    void EnableInteractionMenus(InvInstance* invInstance);
    void SetInteractionMenus(bool turnOn, Hotspot* hotspot, InvInstance* invInstance);
    bool IsCyclingInteractionMenu() const;
    // The cursor icon the element under the pointer asks for, or -1.
    virtual int GetElementOverCursorID() const;
    std::string GetHotspotLabel() const;
    std::vector<Menu*> GetMenus(bool includeDuplicatesAndCustom = false) const;
    bool DeselectEventSystemMenu(Menu* menu);
    // The subtitle menus: a new line is handed to them and taken away again; forcing them off
    // hides them at once.
    void AssignSpeechToMenu(Speech* speech);
    void RemoveSpeechFromMenu(Speech* speech);
    void ForceOffSubtitles(SpeechMenuLimit speechMenuLimit);

    // Called by the scene start process.
    void OnInitialiseScene() {}
    // Hide the menus that must not show in a save screenshot, and bring them back.
    void PreScreenshotBackup() {}
    void PostScreenshotBackup() {}

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(isMouseOverMenu);
        QV_FIELD(isMouseOverInteractionMenu);
        QV_FIELD(interactionMenuIsOn);
        QV_FIELD(interactionMenuPauses);
    }
};

}  // namespace QV
