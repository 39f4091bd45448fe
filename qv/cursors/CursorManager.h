/*
 * Holds the cursor settings of a game: how and when the pointer is drawn, which icons it can take,
 * the words that build hotspot labels and the look of item counts. Values enter through Reflect,
 * which names each field to a visitor; a field that the visitor leaves alone keeps its
 * initialiser. Icons are looked up by ID, whereas the unhandled action lists match the icons by
 * position, so an ID has to be turned into a position before that list can be read.
 */
#pragma once
// Cursor icons and cursor options, as authored. Read-only in play.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/input/Cursor.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Font.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/CursorIcon.h"
#include "qv/control/CursorIconBase.h"
#include "qv/core/TextEffects.h"

namespace engine {
// Declared only, since GetDisplayCountStyle merely names it as a return type. A source file that
// calls that method needs the full definition.
class GUIStyle;
}  // namespace engine

namespace QV {

class SettingsManager;

// The numbers are written out so that moving an enumerator does not change its value. A new one
// also needs a row in the table below, which pairs values with their texts.
enum class CursorRendering { Software = 0, Hardware = 1, EngineUI = 2 };
QV_ENUM_TABLE(CursorRendering, {CursorRendering::Software, "Software"},
              {CursorRendering::Hardware, "Hardware"}, {CursorRendering::EngineUI, "EngineUI"})

enum class CursorDisplay { Always = 0, OnlyWhenPaused = 1, Never = 2 };
QV_ENUM_TABLE(CursorDisplay, {CursorDisplay::Always, "Always"},
              {CursorDisplay::OnlyWhenPaused, "OnlyWhenPaused"}, {CursorDisplay::Never, "Never"})

enum class InventoryHandling {
    // These are separate choices, not bit flags: the combined choice is 2, not a union of 0 and 1.
    // Code that asks whether the cursor changes has to compare with both ChangeCursor and
    // ChangeCursorAndHotspotLabel.
    ChangeCursor = 0,
    ChangeHotspotLabel = 1,
    ChangeCursorAndHotspotLabel = 2,
    DoNothing = 3
};
QV_ENUM_TABLE(InventoryHandling, {InventoryHandling::ChangeCursor, "ChangeCursor"},
              {InventoryHandling::ChangeHotspotLabel, "ChangeHotspotLabel"},
              {InventoryHandling::ChangeCursorAndHotspotLabel, "ChangeCursorAndHotspotLabel"},
              {InventoryHandling::DoNothing, "DoNothing"})

enum class LookUseCursorAction {
    DisplayBothSideBySide = 0,
    DisplayUseIcon = 1,
    RightClickCyclesModes = 2
};
QV_ENUM_TABLE(LookUseCursorAction,
              {LookUseCursorAction::DisplayBothSideBySide, "DisplayBothSideBySide"},
              {LookUseCursorAction::DisplayUseIcon, "DisplayUseIcon"},
              {LookUseCursorAction::RightClickCyclesModes, "RightClickCyclesModes"})

// A word put before or between hotspot and item names in labels ("Use", "on", ...).
struct HotspotPrefix {
    HotspotPrefix() = default;
    // Explicit, so a plain string never turns into a prefix by accident. The text is taken by
    // value and moved into place, and lineID stays at -1.
    explicit HotspotPrefix(std::string _label) : label(std::move(_label)) {}

    std::string label;
    // Both constructors leave this at -1, so the default words below, such as "Use", carry that
    // number until one is loaded or assigned.
    int lineID = -1;

    // The word in a language: 0 is the language the game was written in.
    std::string GetLabel(int languageNumber) const;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(label);
        QV_FIELD(lineID);
    }
};

// The fields of plain types all have initialisers, so a newly built object holds defined values
// before any data is read into it.
class CursorManager : public engine::ScriptableObject {
public:
    CursorRendering cursorRendering = CursorRendering::Software;
    engine::CursorMode cursorMode = engine::CursorMode::Auto;
    engine::Ref<engine::GameObject> uiCursorPrefab;
    CursorDisplay cursorDisplay = CursorDisplay::Always;
    bool allowMainCursor = false;
    bool lockSystemCursor = true;
    bool keepCursorWithinScreen = true;
    bool allowWalkCursor = false;
    bool syncWalkCursorWithInteraction = false;
    int walkCursor_ID = 0;
    bool addWalkPrefix = false;
    HotspotPrefix walkPrefix{"Walk to"};
    bool addHotspotPrefix = false;
    bool allowInteractionCursor = false;
    bool allowInteractionCursorForInventory = false;
    bool cycleCursors = false;
    bool onlyAnimateOverHotspots = false;
    bool leftClickExamine = false;
    bool onlyWalkWhenOverNavMesh = false;
    bool onlyShowInventoryLabelOverHotspots = false;
    float inventoryCursorSize = 0.06f;
    bool allowIconInput = true;
    CursorIconBase waitIcon;
    CursorIconBase pointerIcon;
    CursorIconBase walkIcon;
    CursorIconBase mouseOverIcon;
    CursorIconBase cameraDragIcon;
    InventoryHandling inventoryHandling = InventoryHandling::ChangeCursor;
    // The defaults read as two pairs: 1 and 2 frame "Use ... on ...", 3 and 4 frame "Give ... to
    // ...". Changing one word means checking that its partner still fits.
    HotspotPrefix hotspotPrefix1{"Use"};
    HotspotPrefix hotspotPrefix2{"on"};
    HotspotPrefix hotspotPrefix3{"Give"};
    HotspotPrefix hotspotPrefix4{"to"};
    // Percent of the playable width.
    float displayCountSize = 1.6f;
    engine::Ref<engine::Font> displayCountFont;  // none: the built-in font
    TextEffects displayCountTextEffects = TextEffects::None;
    engine::Color displayCountColor = engine::Color::white();
    engine::Vector2 inventoryCursorOffset{0.0f, 0.0f};
    // The order matters, because unhandledCursorInteractions is matched by position. Removing the
    // second of three icons here alone would leave the third icon paired with the second one's
    // action list, so insert, remove and reorder in both lists together.
    std::vector<CursorIcon> cursorIcons;
    // One per cursor icon, by position.
    std::vector<engine::Ref<ActionListAsset>> unhandledCursorInteractions;
    bool passUnhandledHotspotAsParameter = false;
    bool onlyShowCursorLabelOverHotspots = false;
    bool allowCursorCyclingWhenPaused = false;
    LookUseCursorAction lookUseCursorAction = LookUseCursorAction::DisplayBothSideBySide;
    // Starts at 0, as walkCursor_ID does, so both hold the same ID until one of them is set.
    int lookCursor_ID = 0;
    bool hideCursorWhenDraggingMoveables = true;
    // Authoring-tool link.
    engine::Ref<SettingsManager> settingsManager;

    CursorIcon* GetCursorIconFromID(int id);
    std::string GetLabelFromID(int id, int languageNumber);
    // The position of the icon with that ID (the last when several share it); 0 when none.
    int GetIntFromID(int id);
    std::vector<int> GetIDArray();
    std::vector<std::string> GetLabelsArray(bool includeNone = false);
    // Whether the interaction method lets cursor icons run their unhandled lists.
    static bool AllowUnhandledIcons();
    // Takes an ID, although the lists are kept by position. GetIntFromID cannot serve as a test
    // for presence: with icons of ID 4 and 7, it gives 1 for 7, but 0 both for 4 and for an
    // unknown 9.
    ActionListAsset* GetUnhandledInteraction(int iconID);
    // The size is a percentage, so the default of 1.6 means 16 units on a playable width of 1000.
    engine::GUIStyle GetDisplayCountStyle();

    // Lists the base first and then the fields in the order of their declaration. A field added to
    // the class but not here stays invisible to visitors and keeps its initialiser.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::ScriptableObject);
        QV_FIELD(cursorRendering);
        QV_FIELD(cursorMode);
        QV_FIELD(uiCursorPrefab);
        QV_FIELD(cursorDisplay);
        QV_FIELD(allowMainCursor);
        QV_FIELD(lockSystemCursor);
        QV_FIELD(keepCursorWithinScreen);
        QV_FIELD(allowWalkCursor);
        QV_FIELD(syncWalkCursorWithInteraction);
        QV_FIELD(walkCursor_ID);
        QV_FIELD(addWalkPrefix);
        QV_FIELD(walkPrefix);
        QV_FIELD(addHotspotPrefix);
        QV_FIELD(allowInteractionCursor);
        QV_FIELD(allowInteractionCursorForInventory);
        QV_FIELD(cycleCursors);
        QV_FIELD(onlyAnimateOverHotspots);
        QV_FIELD(leftClickExamine);
        QV_FIELD(onlyWalkWhenOverNavMesh);
        QV_FIELD(onlyShowInventoryLabelOverHotspots);
        QV_FIELD(inventoryCursorSize);
        QV_FIELD(allowIconInput);
        QV_FIELD(waitIcon);
        QV_FIELD(pointerIcon);
        QV_FIELD(walkIcon);
        QV_FIELD(mouseOverIcon);
        QV_FIELD(cameraDragIcon);
        QV_FIELD(inventoryHandling);
        QV_FIELD(hotspotPrefix1);
        QV_FIELD(hotspotPrefix2);
        QV_FIELD(hotspotPrefix3);
        QV_FIELD(hotspotPrefix4);
        QV_FIELD(displayCountSize);
        QV_FIELD(displayCountFont);
        QV_FIELD(displayCountTextEffects);
        QV_FIELD(displayCountColor);
        QV_FIELD(inventoryCursorOffset);
        QV_FIELD(cursorIcons);
        QV_FIELD(unhandledCursorInteractions);
        QV_FIELD(passUnhandledHotspotAsParameter);
        QV_FIELD(onlyShowCursorLabelOverHotspots);
        QV_FIELD(allowCursorCyclingWhenPaused);
        QV_FIELD(lookUseCursorAction);
        QV_FIELD(lookCursor_ID);
        QV_FIELD(hideCursorWhenDraggingMoveables);
        QV_FIELD(settingsManager);
    }
};

}  // namespace QV
