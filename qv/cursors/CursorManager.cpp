/*
 * Looks up cursor icons by ID and answers what the interface needs about them: labels, list
 * positions, unhandled interactions and the style of the count text. Icons are matched by their
 * ID, not by their place in the list, since the two can differ.
 */
#include "qv/cursors/CursorManager.h"

#include <algorithm>

#include "engine/gui/GUIStyle.h"
#include "qv/cameras/MainCamera.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVScreen.h"
#include "qv/inventory/TranslatedText.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

std::string HotspotPrefix::GetLabel(int languageNumber) const {
    return TranslatedText(label, lineID, languageNumber);
}

// The pointer leads into cursorIcons, so do not keep it while the list changes.
CursorIcon* CursorManager::GetCursorIconFromID(int id) {
    for (CursorIcon& icon : cursorIcons) {
        if (icon.id == id) return &icon;
    }
    return nullptr;
}

std::string CursorManager::GetLabelFromID(int id, int languageNumber) {
    CursorIcon* icon = GetCursorIconFromID(id);
    return icon ? TranslatedText(icon->label, icon->lineID, languageNumber) : std::string();
}

// An unknown ID gives 0, the same as the first icon. With duplicate IDs the last position wins,
// whereas GetCursorIconFromID returns the first match.
int CursorManager::GetIntFromID(int id) {
    int position = 0;
    for (size_t i = 0; i < cursorIcons.size(); ++i) {
        if (cursorIcons[i].id == id) position = static_cast<int>(i);
    }
    return position;
}

std::vector<int> CursorManager::GetIDArray() {
    std::vector<int> ids;
    ids.reserve(cursorIcons.size());
    for (const CursorIcon& icon : cursorIcons) ids.push_back(icon.id);
    // The CursorIcon constructor relies on this order to find a free ID.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<std::string> CursorManager::GetLabelsArray(bool includeNone) {
    std::vector<std::string> labels;
    if (includeNone) labels.emplace_back("(None)");
    for (const CursorIcon& icon : cursorIcons)
        labels.push_back(std::to_string(icon.id) + ": " + icon.label);
    return labels;
}

// Choosing the interaction first always allows them. Choosing the hotspot first does so only if
// icons are not auto-hidden and the cursor is not cycled. Other methods, or missing settings, do
// not.
bool CursorManager::AllowUnhandledIcons() {
    SettingsManager* settings = KickStarter::settingsManager();
    if (!settings) return false;
    if (settings->interactionMethod == QV_InteractionMethod::ChooseInteractionThenHotspot)
        return true;
    return settings->interactionMethod == QV_InteractionMethod::ChooseHotspotThenInteraction &&
           settings->selectInteractions != SelectInteractions::CyclingCursorAndClickingHotspot &&
           !settings->autoHideInteractionIcons;
}

ActionListAsset* CursorManager::GetUnhandledInteraction(int iconID) {
    if (!AllowUnhandledIcons()) return nullptr;
    for (size_t i = 0; i < cursorIcons.size(); ++i) {
        if (cursorIcons[i].id != iconID) continue;
        // The interactions are matched to icons by position, and their list may be shorter than
        // the icon list.
        return i < unhandledCursorInteractions.size() ? unhandledCursorInteractions[i].get()
                                                      : nullptr;
    }
    return nullptr;
}

// Sized against the width the game is played in, which is narrower than the screen when the
// main camera keeps an aspect ratio.
engine::GUIStyle CursorManager::GetDisplayCountStyle() {
    engine::GUIStyle style;
    MainCamera* mainCamera = KickStarter::mainCamera();
    const float playableWidth = mainCamera ? mainCamera->GetPlayableScreenArea(false).width
                                           : static_cast<float>(QVScreen::width());
    style.font = displayCountFont;
    // The size is a percentage of the width, cut to whole points: 2 at a width of 1920 gives 38.4,
    // so 38.
    style.fontSize = static_cast<int>(playableWidth * displayCountSize / 100.0f);
    style.normal.textColor = displayCountColor;
    style.alignment = engine::TextAnchor::MiddleCenter;
    return style;
}

}  // namespace QV
