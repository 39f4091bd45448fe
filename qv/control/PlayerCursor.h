#pragma once
// The cursor: every frame it decides whether the cursor shows and which icon it shows (the
// main pointer, walk, wait, interaction, mouse-over, camera-drag or inventory icon, or use and
// examine side by side), and draws it in the GUI pass, as the system cursor, or through an
// engine-UI image (UICursor). It also owns the interaction the player chose before clicking
// a hotspot, and its cycling.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {
class Texture;
class Texture2D;
}  // namespace engine

namespace QV {

struct CursorIcon;
struct CursorIconBase;
class CursorManager;
class Hotspot;
class InvInstance;
class Menu;
class SettingsManager;

class PlayerCursor : public engine::Behaviour {
public:
    // -1 walk, -2 an inventory item, 0 and above an interaction icon's index (or its ID with
    // cycling by ID and under CustomScript); -10 until the scene starts.
    int selectedCursor = -10;
    bool showCursor = false;
    // The system cursor may show under software rendering.
    bool canShowHardwareCursor = false;
    bool forceOffCursor = false;
    bool isDrawingHiddenCursor = false;
    bool lastIconLook = false;
    // The frame last sent to a hardware or engine-UI cursor.
    std::string lastCursorName;
    engine::Ref<engine::Texture> currentCursorTexture;
    engine::Ref<engine::Texture2D> currentCursorTexture2D;
    float pulse = 0.0f;
    int pulseDirection = 0;
    bool contextCycleExamine = false;
    int manualCursorID = -1;
    engine::Ref<Menu> limitCursorToMenu;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // From the frame driver (cursor switch on), and for software rendering in the GUI pass.
    void UpdateCursor();
    void DrawCursor();
    // From the scene start process.
    void OnInitialiseScene();

    int SelectedCursor() const { return selectedCursor; }
    void SelectedCursor(int value);
    int GetSelectedCursor() const { return selectedCursor; }
    // The ID of the selected interaction icon, or -1.
    int GetSelectedCursorID() const;
    void ResetSelectedCursor() { SelectedCursor(-1); }
    void SetCursor(const CursorIcon* icon);
    void SetCursorFromID(int id);
    void SetSelectedCursorID(int id);
    virtual bool IsInWalkMode() const;
    bool ContextCycleExamine() const;
    void ForceOffCursor(bool value) { forceOffCursor = value; }
    Menu* LimitCursorToMenu() const;
    void LimitCursorToMenu(Menu* menu);
    engine::Texture* GetCurrentCursorTexture() const { return currentCursorTexture.get(); }

    void SetCursorVisibility(bool state);
    void SetHardwareCursor(engine::Texture2D* texture, const engine::Vector2& clickOffset);
    void SetUICursor(engine::Texture2D* texture, const engine::Vector2& clickOffset);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    void UpdateVisibility();
    void CycleCursors();
    void CycleCursorsBack();
    bool CanCycleNow() const;
    void DrawIcon(const engine::Vector2& offset, CursorIconBase* icon, bool isLook,
                  bool canAnimate = true);
    void DrawIcon(const engine::Rect& rect, engine::Texture* texture);
    void DrawMainCursor();
    void DrawMouseOverOrMainCursor();
    // The steps of DrawCursor; each true when it has drawn (or hidden) the cursor.
    bool HidesCursor(const CursorManager& cursors, const SettingsManager& settings);
    // What a selected item, the dialogue or pause state or a hovered hotspot shows.
    bool ChoosesCursorByMethod(CursorManager* cursors, SettingsManager* settings, Hotspot* hotspot,
                               bool hasItem);
    // The wait, camera-drag, inventory and cycling icons.
    bool DrawsStateCursor(CursorManager* cursors, SettingsManager* settings, Hotspot* hotspot,
                          bool hasItem);
    void DrawCursorByMethod(CursorManager* cursors, SettingsManager* settings, Hotspot* hotspot);
    void ShowCycleCursor(int id);
    void ShowContextIcons(Hotspot* hotspot);
    void ShowContextIcons(InvInstance* invInstance);
    void ShowUseAndExamine(CursorIconBase* useIcon, CursorIconBase* examineIcon);
    void DrawInventoryCursor();
    void DrawActiveInventoryCursor();
    bool DrawInventoryState();
    void ForgetActiveIcons();

    // Identities only, never read through: the icons drawn last.
    const CursorIconBase* activeIcon_ = nullptr;
    const CursorIconBase* activeLookIcon_ = nullptr;
    engine::EventConnection changeLanguage_;
};

}  // namespace QV
