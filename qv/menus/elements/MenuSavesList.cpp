/*
 * Builds, draws and handles clicks for a scrolling list of save slots. RecalculateSize has to run
 * first: it settles how many slots there are, whether one of them makes a new save and how far the
 * list is scrolled, and the label, drawing and click code read those results. TargetOf turns a
 * slot on screen into the save it stands for, so labels, screenshots and clicks agree. PreDisplay
 * fills the labels that Display draws and updates the canvas slots when there are some. A handled
 * click subscribes to the save system's events, starts the operation, and leaves the rest to the
 * OnComplete and OnFail handlers.
 */
#include "qv/menus/elements/MenuSavesList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/gui/GUI.h"
#include "engine/render/ScreenPixels.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "qv/actionlists/ActionListAsset.h"
#include "qv/control/PlayerInput.h"
#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/core/StateHandler.h"
#include "qv/menus/Menu.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/Options.h"
#include "qv/save/SaveFile.h"
#include "qv/save/SaveSystem.h"
#include "qv/settings/SettingsManager.h"
#include "qv/speech/RuntimeLanguages.h"

namespace QV {

namespace {

int NumSaves() {
    // With no save system the count is 0, so the slot arithmetic below needs no null checks of its
    // own.
    const SaveSystem* save = KickStarter::saveSystem();
    return save ? save->GetNumSaves(true) : 0;
}

int MaxSaves() {
    // With no settings the limit is 0, which also keeps RecalculateSize from adding a new-save
    // slot.
    const SettingsManager* settings = KickStarter::settingsManager();
    return settings ? settings->maxSaves : 0;
}

bool InCutscene() {
    const StateHandler* handler = KickStarter::stateHandler();
    return handler && handler->gameState() == GameState::Cutscene;
}

// A screenshot's pixels (rows from the top) as a texture (rows from the bottom).
std::unique_ptr<engine::Texture2D> TextureOf(const engine::ScreenImage& image) {
    // Three bytes are read per pixel, so a 4 x 2 image needs at least 24. Width is widened to
    // size_t before the multiplication so that a large picture cannot overflow int.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgb.size() < static_cast<size_t>(image.width) * image.height * 3) {
        return nullptr;
    }
    auto texture = std::make_unique<engine::Texture2D>(image.width, image.height);
    std::vector<engine::Color32> pixels(static_cast<size_t>(image.width) * image.height);
    for (int y = 0; y < image.height; ++y) {
        // Flips the rows: in a picture 3 high, source row 0 is written to row 2 and source row 2
        // to row 0.
        const size_t row = static_cast<size_t>(image.height - 1 - y) * image.width;
        for (int x = 0; x < image.width; ++x) {
            // Index of the pixel's red byte. With width 4, the pixel at x 2, y 1 starts at (4 + 2)
            // * 3 = 18. The source has no alpha, so each pixel is made opaque.
            const size_t from = (static_cast<size_t>(y) * image.width + x) * 3;
            pixels[row + x] =
                engine::Color32(image.rgb[from], image.rgb[from + 1], image.rgb[from + 2], 255);
        }
    }
    texture->SetPixels32(pixels);
    return texture;
}

}  // namespace

MenuSavesList::MenuSavesList() {
    isClickable = true;
}

// The header only forward-declares ActionListAsset. Defining the destructor here places the
// release of the members where that type is complete.
MenuSavesList::~MenuSavesList() = default;

// Puts the settings back to their defaults. Most of these values repeat the member initialisers in
// the header, so a changed default has to be changed in both places.
void MenuSavesList::Declare() {
    MenuElement::Declare();
    uiSlots.clear();
    isVisible = true;
    isClickable = true;
    numSlots = 1;
    maxSlots = 5;
    slotSize = {20.0f, 5.0f};
    textEffects = TextEffects::None;
    outlineSize = 2.0f;
    effectColour = engine::Color::black();
    anchor = engine::TextAnchor::MiddleCenter;
    saveListType = QV_SaveListType::Save;
    actionListOnSave = nullptr;
    displayType = SaveDisplayType::LabelOnly;
    blankSlotTexture = nullptr;
    importProductName.clear();
    importSaveFilename.clear();
    checkImportBool = false;
    checkImportVar = 0;
    allowEmptySlots = false;
    fixedOption = false;
    optionToShow = 1;
    parameterID = -1;
    newSaveText = "New save";
    emptySlotText.clear();
    emptySlotTextLineID = -1;
    showNewSaveOption = true;
    hideIfNotValid = false;
    autoHandle = true;
    uiHideStyle = UIHideStyle::DisableObject;
    linkUIGraphic = LinkUIGraphic::ImageComponent;
    labels.clear();
    newSaveSlot = false;
    eventSlot = 0;
}

std::unique_ptr<MenuElement> MenuSavesList::DuplicateSelf(bool fromEditor, bool ignoreEngineUI) {
    return DuplicateKind(*this, fromEditor, ignoreEngineUI);
}

void MenuSavesList::Copy(const MenuElement& source, bool /*fromEditor*/, bool ignoreEngineUI) {
    CopyKind<MenuSavesList>(source);
    // Slots are rebuilt with the button ID alone, so the copy does not share the source's links to
    // canvas objects. LoadEngineUI makes its own links later. With ignoreEngineUI, or a source of
    // another kind, the list stays empty.
    uiSlots.clear();
    const auto* list = dynamic_cast<const MenuSavesList*>(&source);
    if (!list || ignoreEngineUI) return;
    for (const UISlot& slot : list->uiSlots) {
        uiSlots.emplace_back();
        uiSlots.back().uiButtonID = slot.uiButtonID;
    }
}

// --- What a slot stands for.

MenuSavesList::Target MenuSavesList::TargetOf(int slot) const {
    // offset + slot is the place in the whole list: with offset 2, slot 1 on screen is entry 3. A
    // fixed list always uses optionToShow as its save ID, and a list with empty slots uses the
    // place itself as the ID. Otherwise the ID is unused and the save is found by its place.
    if (fixedOption) return {offset + slot, optionToShow, true};
    if (allowEmptySlots) return {offset + slot, offset + slot, true};
    return {offset + slot, 0, false};
}

bool MenuSavesList::SaveExists(int saveID) const {
    return SaveSystem::DoesSaveExist(saveID);
}

int MenuSavesList::GetOptionID(int slot) const {
    return fixedOption ? optionToShow : offset + slot;
}

SaveFile* MenuSavesList::GetSaveFile(int slot) const {
    SaveSystem* save = KickStarter::saveSystem();
    return save ? save->GetSaveFile(GetOptionID(slot)) : nullptr;
}

// Counts the entries that can be scrolled through, which is not the same as the saves: empty slots
// count up to the limit, and the new-save entry adds one. The result depends on newSaveSlot, so
// that flag must be settled before this is used to clamp the offset.
int MenuSavesList::GetNumFilledSlots() const {
    if (fixedOption) return NumSaves();
    if (allowEmptySlots) return MaxSaves();
    if (saveListType == QV_SaveListType::Save && newSaveSlot && showNewSaveOption) {
        return NumSaves() + 1;
    }
    return NumSaves();
}

int MenuSavesList::GetMaxOffset() const {
    if (numSlots == 0 || fixedOption) return 0;
    // With 8 entries and 5 slots the furthest offset is 3, which shows entries 3 to 7. A list that
    // fits on one page would give a negative number, hence the floor of 0.
    return std::max(0, GetNumFilledSlots() - maxSlots);
}

bool MenuSavesList::IsNewSaveSlot(int slot) const {
    if (saveListType != QV_SaveListType::Save || !newSaveSlot) return false;
    if (fixedOption) return !SaveExists(optionToShow);
    // Entries count from 0, so the new-save entry comes right after the last save. With 7 saves it
    // is entry 7, for example slot 4 at offset 3.
    return offset + slot == NumSaves();
}

// --- Filling.

void MenuSavesList::RecalculateSize(MenuSource source) {
    // Cleared first because each branch below only ever sets it to true. A list with empty slots
    // therefore never has a new-save entry.
    newSaveSlot = false;
    if (engine::Host::Current()) {
        if (saveListType == QV_SaveListType::Import) {
            if (SaveSystem* save = KickStarter::saveSystem()) {
                // Runs before GetNumImportSlots is asked below, so the count follows the
                // gathering. With checkImportBool off, -1 is passed in place of a variable number.
                save->GatherImportFiles(importProductName, importSaveFilename,
                                        checkImportBool ? checkImportVar : -1);
            }
        }
        if (fixedOption) {
            numSlots = 1;
            if (saveListType == QV_SaveListType::Save) newSaveSlot = !SaveExists(optionToShow);
            // A load slot whose save is missing can vanish completely. With numSlots at 0,
            // GetMaxOffset and CanBeShifted also report that there is nothing to scroll.
            if (saveListType == QV_SaveListType::Load && hideIfNotValid &&
                !SaveExists(optionToShow)) {
                numSlots = 0;
            }
        } else if (allowEmptySlots) {
            numSlots = maxSlots;
        } else {
            numSlots = saveListType == QV_SaveListType::Import ? SaveSystem::GetNumImportSlots()
                                                               : SaveSystem::GetNumSlots();
            // The extra slot is added before the cut to maxSlots. With 5 saves, maxSlots 5 and a
            // higher save limit, numSlots goes to 6 and back to 5, but newSaveSlot stays true.
            // GetMaxOffset then gives 6 - 5 = 1, so the new-save entry is reached by scrolling one
            // step.
            if (saveListType == QV_SaveListType::Save && numSlots < MaxSaves() &&
                showNewSaveOption) {
                newSaveSlot = true;
                ++numSlots;
            }
            numSlots = std::min(numSlots, maxSlots);
        }
        // An offset left below zero by a shift would make slot 0 stand for save ID -1 or less.
        if (!fixedOption) offset = std::max(0, std::min(offset, GetMaxOffset()));
        // Old texts are dropped because a slot may now stand for another save; LabelAt fills them
        // again. The floor of 0 keeps a negative count from turning into a huge size_t.
        labels.assign(static_cast<size_t>(std::max(0, numSlots)), std::string());
    } else if (static_cast<int>(labels.size()) != numSlots) {
        // Outside a running host the labels are only reset when the number of slots has changed.
        labels.assign(static_cast<size_t>(std::max(0, numSlots)), std::string());
    }
    // After a recount the same slot may show a different save, so no slot keeps its cached
    // texture.
    for (UISlot& slot : uiSlots) slot.cacheTexture = nullptr;
    if (!IsVisible()) HideAllUISlots();
    MenuElement::RecalculateSize(source);
}

// --- Labels.

std::string MenuSavesList::Translated(const std::string& text, int lineID,
                                      int languageNumber) const {
    // Without a language system the text is returned untranslated.
    const RuntimeLanguages* languages = KickStarter::runtimeLanguages();
    return languages
               ? languages->GetTranslation(text, lineID, languageNumber, QV_TextType::MenuElement)
               : text;
}

std::string MenuSavesList::GetLabel(int slot, int languageNumber) {
    const Target t = TargetOf(slot);
    switch (saveListType) {
        case QV_SaveListType::Save:
            // Empty slots in an allowEmptySlots list also get the new-save text, although
            // IsNewSaveSlot is false for them. Clicking one goes through SaveGame with that slot's
            // own ID, not through SaveNewGame.
            if (IsNewSaveSlot(slot) ||
                (!newSaveSlot && allowEmptySlots && !fixedOption && !SaveExists(t.saveID))) {
                return Translated(newSaveText, lineID, languageNumber);
            }
            return SaveSystem::GetSaveSlotLabel(t.elementSlot, t.saveID, t.useSaveID);
        case QV_SaveListType::Load: {
            std::string label = SaveSystem::GetSaveSlotLabel(t.elementSlot, t.saveID, t.useSaveID);
            // Only a slot tied to a save ID can stand for a save that is not there. In other lists
            // an empty label is returned as it is.
            if (label.empty() && t.useSaveID) {
                return Translated(emptySlotText, emptySlotTextLineID, languageNumber);
            }
            return label;
        }
        case QV_SaveListType::Import:
            return SaveSystem::GetImportSlotLabel(t.elementSlot, t.saveID, t.useSaveID);
    }
    // Reached only if saveListType holds a value outside the enum.
    return {};
}

std::string MenuSavesList::GetTranslatableString(int index) const {
    return index == 1 ? emptySlotText : newSaveText;
}

int MenuSavesList::GetTranslationID(int index) const {
    // The new-save text has no line ID field of its own and uses the element's lineID.
    return index == 1 ? emptySlotTextLineID : lineID;
}

void MenuSavesList::LabelAt(int slot, int languageNumber) {
    if (slot < 0) return;
    // Grows the list when asked for a slot past its end, so the write below stays in range
    // whatever RecalculateSize left.
    if (static_cast<size_t>(slot) >= labels.size()) labels.resize(static_cast<size_t>(slot) + 1);
    std::string label = GetLabel(slot, languageNumber);
    if (labels[static_cast<size_t>(slot)] != label)
        labels[static_cast<size_t>(slot)] = std::move(label);
}

// --- Showing.

engine::Texture2D* MenuSavesList::ScreenshotTexture(int slot) {
    const Target t = TargetOf(slot);
    const SaveFile::Screenshot shot =
        saveListType == QV_SaveListType::Import
            ? SaveSystem::GetImportSlotScreenshot(t.elementSlot, t.saveID, t.useSaveID)
            : SaveSystem::GetSaveSlotScreenshot(t.elementSlot, t.saveID, t.useSaveID);
    if (!shot) return blankSlotTexture.get();
    if (slot < 0) return blankSlotTexture.get();
    // There is one cached picture for each slot on screen, added when the slot first needs one.
    if (static_cast<size_t>(slot) >= pictures_.size())
        pictures_.resize(static_cast<size_t>(slot) + 1);
    Picture& picture = pictures_[static_cast<size_t>(slot)];
    // Converting a screenshot copies each pixel, so it is done only when the slot shows another
    // picture than last time, for instance after scrolling. A failed conversion is remembered too:
    // the texture stays null, the blank one is shown, and the work is not repeated at each draw.
    if (picture.from != shot.get()) {
        picture.texture = TextureOf(*shot);
        picture.from = shot.get();
    }
    return picture.texture ? picture.texture.get() : blankSlotTexture.get();
}

void MenuSavesList::PreDisplay(int slot, int languageNumber, bool /*isActive*/) {
    // Comes before the host check so that Display has labels to draw even when nothing is running
    // or no canvas slots are linked.
    if (displayType != SaveDisplayType::ScreenshotOnly) LabelAt(slot, languageNumber);
    if (!engine::Host::Current() || slot < 0 || slot >= static_cast<int>(uiSlots.size())) return;
    // Asks about the save again here, because numSlots dates from the last RecalculateSize.
    if (saveListType == QV_SaveListType::Load && fixedOption && hideIfNotValid &&
        !SaveExists(optionToShow)) {
        LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
        return;
    }
    LimitUISlotVisibility(uiSlots, numSlots, uiHideStyle);
    UISlot& ui = uiSlots[static_cast<size_t>(slot)];
    if (displayType != SaveDisplayType::LabelOnly) {
        ui.SetImage(ScreenshotTexture(slot));
        if (displayType == SaveDisplayType::ScreenshotOnly) return;
    }
    if (static_cast<size_t>(slot) < labels.size()) ui.SetText(labels[static_cast<size_t>(slot)]);
}

void MenuSavesList::Display(const engine::GUIStyle& textStyle, int slot, float zoom,
                            bool isActive) {
    MenuElement::Display(textStyle, slot, zoom, isActive);
    const engine::Rect r = ZoomRect(GetSlotRectRelative(slot), zoom);
    if (displayType != SaveDisplayType::LabelOnly) {
        // The picture is drawn before the text, so with LabelAndScreenshot the label lies on top.
        if (engine::Texture2D* picture = ScreenshotTexture(slot)) {
            engine::GUI::DrawTexture(r, picture, engine::ScaleMode::StretchToFill);
        }
        if (displayType == SaveDisplayType::ScreenshotOnly) return;
    }
    // PreDisplay fills the labels. A slot that has none yet draws no text.
    if (slot < 0 || static_cast<size_t>(slot) >= labels.size()) return;
    DrawSlotText(r, labels[static_cast<size_t>(slot)], textStyle, anchor, zoom, textEffects,
                 effectColour, outlineSize);
}

void MenuSavesList::AutoSize() {
    if (displayType == SaveDisplayType::LabelOnly) {
        // The size follows the first slot's label unless a picture decides it, in which case an
        // empty text is passed. A LabelAndScreenshot list without a blank texture is still sized
        // by its label.
        MenuElement::AutoSize(GetLabel(0, Options::GetLanguage()));
    } else if (blankSlotTexture || displayType == SaveDisplayType::ScreenshotOnly) {
        MenuElement::AutoSize(std::string());
    } else {
        MenuElement::AutoSize(GetLabel(0, Options::GetLanguage()));
    }
}

// --- Canvas slots.

void MenuSavesList::LoadEngineUI(Menu* menu, engine::Canvas* canvas, bool addEventListeners) {
    LinkUISlots(uiSlots, menu, canvas, linkUIGraphic, addEventListeners);
}

engine::GameObject* MenuSavesList::GetObjectToSelect(int slot) {
    return UISlotObject(uiSlots, slot);
}

engine::RectTransform* MenuSavesList::GetRectTransform(int slot) {
    return UISlotRect(uiSlots, slot);
}

bool MenuSavesList::IsSelectedByEventSystem(int slot) const {
    return UISlotSelected(uiSlots, slot);
}

bool MenuSavesList::IsSelectableInteractable(int slot) const {
    return UISlotInteractable(uiSlots, slot);
}

bool MenuSavesList::ReferencesObjectOrID(const engine::GameObject* gameObject, int id) const {
    return UISlotsReference(uiSlots, gameObject, id);
}

int MenuSavesList::GetSlotIndex(const engine::GameObject* gameObject) const {
    return UISlotIndex(uiSlots, gameObject);
}

void MenuSavesList::HideAllUISlots() {
    LimitUISlotVisibility(uiSlots, 0, uiHideStyle);
}

void MenuSavesList::SetUIInteractableState(bool state) {
    SetUISlotsInteractableState(uiSlots, state);
}

// --- Scrolling.

bool MenuSavesList::CanBeShifted(QV_ShiftInventory shiftType) const {
    if (numSlots == 0 || fixedOption) return false;
    // Any shift type other than ShiftNext counts as moving back.
    if (shiftType == QV_ShiftInventory::ShiftNext) return offset < GetMaxOffset();
    return offset > 0;
}

void MenuSavesList::Shift(QV_ShiftInventory shiftType, int amount) {
    // While fewer slots are in use than maxSlots, the whole list already fits on the page.
    if (fixedOption || !IsVisible() || numSlots < maxSlots) return;
    MenuElement::Shift(shiftType, amount, GetNumFilledSlots(), maxSlots);
}

// --- Clicks and reports.

bool MenuSavesList::ProcessClick(Menu* menu, int slot, MouseState mouseState) {
    if (InCutscene()) return false;
    eventSlot = slot;
    // Kept for the handlers, which may run after the list has been scrolled. Subscriptions from an
    // earlier click are dropped next, so one finished operation is not reported twice.
    eventOptionID_ = GetOptionID(slot);
    ClearAllEvents();
    const Target t = TargetOf(slot);
    const bool autoSave = saveListType == QV_SaveListType::Save && autoHandle;
    const bool autoLoad = saveListType == QV_SaveListType::Load && autoHandle;
    if (autoSave) {
        const PlayerMenus* menus = KickStarter::playerMenus();
        // Checked before subscribing, so a refused click leaves no handlers behind.
        if (menus && menus->IsSavingLocked(nullptr, true)) return false;
        // Subscribed before the save starts; a save that finished inside the call would otherwise
        // go unnoticed. The load and import branches keep the same order.
        reports_.emplace_back(EventManager::OnFinishSaving.Subscribe(
            [this](SaveFile* saveFile) { OnCompleteSave(saveFile ? *saveFile : SaveFile()); }));
        reports_.emplace_back(
            EventManager::OnFailSaving.Subscribe([this](int saveID) { OnFailSaveLoad(saveID); }));
        // Decided before saving, since a new save changes the count that IsNewSaveSlot compares
        // with.
        if (IsNewSaveSlot(slot)) {
            SaveSystem::SaveNewGame(true, "");
            const SettingsManager* settings = KickStarter::settingsManager();
            // When saves are ordered by update time the list returns to its top. Otherwise it
            // moves on one step, which Shift ignores if the page is not full yet.
            if (settings && settings->orderSavesByUpdateTime) {
                offset = 0;
            } else {
                Shift(QV_ShiftInventory::ShiftNext, 1);
            }
        } else {
            SaveSystem::SaveGame(t.elementSlot, t.saveID, t.useSaveID, true, "");
        }
    } else if (autoLoad) {
        reports_.emplace_back(EventManager::OnFinishLoading.Subscribe(
            [this](int saveID) { OnCompleteLoad(saveID); }));
        reports_.emplace_back(
            EventManager::OnFailLoading.Subscribe([this](int saveID) { OnFailSaveLoad(saveID); }));
        SaveSystem::LoadGame(t.elementSlot, t.saveID, t.useSaveID);
    } else if (saveListType == QV_SaveListType::Import) {
        reports_.emplace_back(
            EventManager::OnFinishImporting.Subscribe([this]() { OnCompleteImport(); }));
        reports_.emplace_back(
            EventManager::OnFailImporting.Subscribe([this]() { OnFailImport(); }));
        SaveSystem::ImportGame(t.elementSlot, t.saveID, t.useSaveID);
    } else {
        // A save or load list that does not handle the click itself starts the action list at
        // once, with no report to wait for.
        RunActionList(eventOptionID_);
    }
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

void MenuSavesList::RunActionList(int optionID) {
    // Without an action list this does nothing, so callers need not check.
    if (actionListOnSave)
        QuelGame::RunActionListAsset(actionListOnSave.get(), parameterID, optionID);
}

void MenuSavesList::ClearAllEvents() {
    // Safe from inside a report: a handler that is running is let go after the raise.
    reports_.clear();
}

void MenuSavesList::OnCompleteSave(const SaveFile& /*saveFile*/) {
    // Dropped before the menu closes and the action list runs, so subscriptions made by a new
    // operation started from there would not be wiped out.
    ClearAllEvents();
    if (autoHandle && parentMenu) parentMenu->TurnOff(true);
    RunActionList(eventOptionID_);
}

void MenuSavesList::OnCompleteLoad(int /*saveID*/) {
    ClearAllEvents();
    if (autoHandle && parentMenu) parentMenu->TurnOff(false);
    RunActionList(eventOptionID_);
}

void MenuSavesList::OnCompleteImport() {
    // An import leaves the menu open, unlike a handled save or load.
    ClearAllEvents();
    RunActionList(eventOptionID_);
}

void MenuSavesList::OnFailSaveLoad(int /*saveID*/) {
    // The menu is not turned off after a failure, so the player can pick again.
    ClearAllEvents();
    if (!autoHandle) RunActionList(eventOptionID_);
}

void MenuSavesList::OnFailImport() {
    // A failed import starts no action list.
    ClearAllEvents();
}

}  // namespace QV
