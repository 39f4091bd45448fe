// The menus' save texts: locks, visibility, element visibility and journal pages.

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

// ---- Saving ----

namespace {

// These exact words are the stored form that ReadBool looks for. Its test is case-sensitive, so
// "true" or "1" would load as false.
const char* BoolText(bool value) { return value ? "True" : "False"; }

// "True" reads true; anything else false.
bool ReadBool(std::string_view text) { return text == "True"; }

// Each entry followed by "|", the last "|" dropped.
void AppendEntry(std::string& text, const std::string& entry) {
    // The separator goes in front of every entry but the first, so entries "1:True" and "2:False"
    // give "1:True|2:False" with no trailing bar to trim. This relies on entries not being empty,
    // which holds because each starts with a menu ID.
    if (!text.empty()) text += '|';
    text += entry;
}

// Journal text may hold the page and entry separators of the journal's save text.
std::string EscapePageText(const std::string& text) {
    // The tilde is replaced first and the general escaping applied to the result. UnescapePageText
    // undoes the two steps in reverse order, so a change to one function needs the matching change
    // in the other.
    return QuelGame::PrepareStringForSaving(SaveText::ReplaceAll(text, "~", "*TILDE*"));
}

std::string UnescapePageText(std::string_view text) {
    return SaveText::ReplaceAll(QuelGame::PrepareStringForLoading(std::string(text)), "*TILDE*", "~");
}

}  // namespace

// Decides from plain values whether saving is blocked and which warning explains it. The two
// results are separate: a null return does not mean saving is allowed, since blocking action lists
// give no text here while blocked stays true. Callers must read blocked for the answer and use the
// return value only as a message.
const char* PlayerMenus::SavingLockWarning(GameState gameState, bool gameplayDuringConversations,
                                           bool conversationActive, bool conversationTimed,
                                           bool conversationOverridesList, bool listsBlockGameplay,
                                           bool manualLock, bool& blocked) {
    // Set up front so that each early return below reports a block. Only falling through every
    // test clears it.
    blocked = true;
    // With dialogue options showing, saving can pass this test only if gameplay is allowed during
    // conversations and the conversation does not override its action list. A timed conversation
    // is then still caught by the next test.
    if (gameState == GameState::DialogOptions && (!gameplayDuringConversations || conversationOverridesList)) {
        return "Cannot save at this time - a Conversation is active.";
    }
    if (gameState == GameState::DialogOptions && conversationActive && conversationTimed) {
        return "Cannot save at this time - a timed Conversation is active.";
    }
    // Pausing replaces the DialogOptions state, so a conversation that is still open behind the
    // pause has to be recognised by conversationActive. None of the exceptions above apply here:
    // it blocks whether or not the conversation is timed.
    if (gameState == GameState::Paused && conversationActive) {
        return "Cannot save at this time - a Conversation is active.";
    }
    // Tested before the manual lock, so when both hold the save is blocked without the manual
    // lock's message.
    if (listsBlockGameplay) return nullptr;
    if (manualLock) return "Cannot save at this time - saving has been manually locked.";
    blocked = false;
    return nullptr;
}

// Gathers the live state and leaves the decision to SavingLockWarning. A missing manager
// contributes its neutral value: no handler counts as Normal play, no input as no conversation, no
// list manager as nothing blocking. The warning is logged only when showDebug is set, but the
// result is the same either way.
bool PlayerMenus::IsSavingLocked(Action* actionToIgnore, bool showDebug) const {
    const StateHandler* handler = KickStarter::stateHandler();
    const SettingsManager* settings = KickStarter::settingsManager();
    const PlayerInput* input = KickStarter::playerInput();
    const ActionListManager* lists = KickStarter::actionListManager();
    const GameState state = handler ? handler->gameState() : GameState::Normal;
    const bool conversationActive = input && input->IsInConversation();
    const Conversation* conversation = input ? input->activeConversation.get() : nullptr;
    const bool timed = conversation && conversation->isTimed;
    const bool overrides = conversation && conversation->HasActionListOverride();
    // actionToIgnore is handed on to the list check and plays no part in the conversation tests or
    // the manual lock.
    const bool listsBlock = lists && lists->IsGameplayBlocked(actionToIgnore, showDebug);
    bool blocked = false;
    const char* warning = SavingLockWarning(state, settings && settings->allowGameplayDuringConversations,
                                            conversationActive, timed, overrides, listsBlock, lockSave, blocked);
    if (warning && showDebug) QVDebug::LogWarning(warning);
    return blocked;
}

// Builds four independent texts in one pass over the menus, all using "|" between entries and ":"
// between an entry's fields. LoadMainData splits on the same characters, so the formats must
// change together. The fields of mainData are overwritten, even with empty text when there is
// nothing to store.
void PlayerMenus::SaveMainData(MainData& mainData) {
    std::string locks, visibility, elementVisibility, journals;
    for (const auto& menu : menus) {
        const std::string id = std::to_string(menu->id);
        AppendEntry(locks, id + ":" + BoolText(menu->isLocked));
        // Only manually controlled menus store whether they are on, and loading applies the same
        // test, so an entry for a menu that has since changed its type is skipped.
        if (menu->IsManualControlled()) AppendEntry(visibility, id + ":" + BoolText(menu->IsEnabled()));
        if (!menu->elements.empty()) {
            std::string entry = id + ":";
            for (const auto& element : menu->elements) entry += element->GetVisibilitySaveData();
            // Drops the last character, which is the separator after the final element's data. If
            // no element wrote anything it is the colon instead, leaving a bare ID such as "4",
            // which loading skips for having fewer than two pieces.
            entry.pop_back();
            AppendEntry(elementVisibility, entry);
        }
        for (const auto& element : menu->elements) {
            const auto* journal = dynamic_cast<const MenuJournal*>(element.get());
            if (!journal) continue;
            std::string pages;
            for (const JournalPage& page : journal->Pages()) {
                // Every page writes at least one character, so an empty string reliably means that
                // no page has been written yet.
                if (!pages.empty()) pages += '~';
                // A page without a line keeps its text, which a line ID alone could not bring back.
                pages += page.lineID >= 0 ? std::to_string(page.lineID) : "-1*" + EscapePageText(page.text);
            }
            AppendEntry(journals, id + ":" + std::to_string(journal->ID) + ":" + pages + ":" +
                                      std::to_string(journal->showPage));
        }
    }
    mainData.menuLockData = locks;
    mainData.menuVisibilityData = visibility;
    mainData.menuElementVisibilityData = elementVisibility;
    mainData.menuJournalData = journals;
}

// Applies the four texts in turn: locks, menu visibility, element visibility, journals. An absent
// or empty text leaves that part of the menus as it is, and an entry whose menu or element no
// longer exists is passed over, so saves still load after menus have been edited.
void PlayerMenus::LoadMainData(const MainData& mainData) {
    MenuInventoryBox::ResetOffsets();
    auto menuWithID = [this](std::string_view text) -> Menu* {
        // An entry without a readable menu ID names no menu (it would change menu 0).
        const auto id = SaveText::ParseInt(text);
        if (!id) return nullptr;
        for (const auto& menu : menus) {
            if (menu->id == *id) return menu.get();
        }
        return nullptr;
    };
    const std::string locks = mainData.menuLockData.value_or(std::string());
    if (!locks.empty()) {
        for (std::string_view entry : SaveText::Split(locks, '|')) {
            const auto pieces = SaveText::Split(entry, ':');
            // An entry without a value unlocks its menu, since only a second piece reading "True"
            // locks it.
            if (Menu* menu = menuWithID(pieces[0])) menu->isLocked = pieces.size() > 1 && ReadBool(pieces[1]);
        }
    }
    const std::string visibility = mainData.menuVisibilityData.value_or(std::string());
    if (!visibility.empty()) {
        for (std::string_view entry : SaveText::Split(visibility, '|')) {
            const auto pieces = SaveText::Split(entry, ':');
            Menu* menu = menuWithID(pieces[0]);
            if (!menu || !menu->IsManualControlled()) continue;
            const bool on = pieces.size() > 1 && ReadBool(pieces[1]);
            // Such a menu ends up off whatever the save says. The saved value matters only for the
            // warning, which is given when the menu was on and has a turn-off list that will not
            // run.
            if (menu->ShouldTurnOffWhenLoading()) {
                if (on && menu->actionListOnTurnOff) {
                    QVDebug::LogWarning("The '" + menu->title + "' menu's 'ActionList On Turn Off' (" +
                                        menu->actionListOnTurnOff->name +
                                        ") was not run because the menu was turned off as a result of loading.  "
                                        "The SavesList element's 'ActionList after loading' can be used to run "
                                        "the same Actions instead.");
                }
                menu->ForceOff(true);
            } else if (on) {
                menu->TurnOn(false);
            } else {
                menu->TurnOff(false);
            }
        }
    }
    const std::string elementVisibility = mainData.menuElementVisibilityData.value_or(std::string());
    if (!elementVisibility.empty()) {
        for (std::string_view entry : SaveText::Split(elementVisibility, '|')) {
            const auto pieces = SaveText::Split(entry, ':');
            if (pieces.size() < 2) continue;
            Menu* menu = menuWithID(pieces[0]);
            if (!menu) continue;
            // Each item pairs an element ID with its state, so "4:7=True+8=False" shows element 7
            // and hides element 8 of menu 4. An item with no readable ID or no value is skipped
            // without losing the others.
            for (std::string_view item : SaveText::Split(pieces[1], '+')) {
                const auto parts = SaveText::Split(item, '=');
                const auto elementID = SaveText::ParseInt(parts[0]);
                if (!elementID || parts.size() < 2) continue;
                MenuElement* element = menu->GetElementWithID(*elementID);
                const bool visible = ReadBool(parts[1]);
                if (element && element->IsVisible() != visible) element->IsVisible(visible);
            }
            // Done once after all of the menu's items, so the layout is worked out from the final
            // set of visible elements.
            menu->ResetVisibleElements();
            menu->Recalculate();
        }
    }
    const std::string journals = mainData.menuJournalData.value_or(std::string());
    if (!journals.empty()) {
        const SpeechManager* speech = KickStarter::speechManager();
        for (std::string_view entry : SaveText::Split(journals, '|')) {
            const auto pieces = SaveText::Split(entry, ':');
            if (pieces.size() < 3) continue;
            Menu* menu = menuWithID(pieces[0]);
            const auto elementID = SaveText::ParseInt(pieces[1]);
            // The cast also rejects an ID that now belongs to another kind of element, which
            // leaves journal null and skips the entry.
            auto* journal = menu && elementID ? dynamic_cast<MenuJournal*>(menu->GetElementWithID(*elementID)) : nullptr;
            if (!journal) continue;
            bool replaced = false;
            for (std::string_view item : SaveText::Split(pieces[2], '~')) {
                // Only the first star separates ID from text. Later ones, such as those of an
                // escaped tilde, stay in the text for UnescapePageText. Without a star, find
                // returns npos and substr takes the whole item as the ID.
                const std::size_t star = item.find('*');
                const auto lineID = SaveText::ParseInt(item.substr(0, star));
                if (!lineID) continue;
                JournalPage page;
                if (star != std::string_view::npos) {
                    page = JournalPage(*lineID, UnescapePageText(item.substr(star + 1)));
                } else {
                    // A bare ID stores no text, so the page is rebuilt from the speech manager's
                    // current line. A negative ID has nothing to look up, and a line that is gone
                    // or is no longer a journal entry drops its page.
                    if (*lineID < 0) continue;
                    const SpeechLine* line = speech ? speech->GetLine(*lineID) : nullptr;
                    if (!line || line->textType != QV_TextType::JournalEntry) continue;
                    page = JournalPage(*lineID, line->text);
                }
                // The present pages are cleared only once a first page has been read successfully,
                // so an entry with no usable page leaves the journal untouched.
                if (!replaced) {
                    // A loaded journal keeps pages of its own, apart from any document's.
                    journal->UseOwnPages();
                    journal->pages.clear();
                    journal->showPage = 1;
                    replaced = true;
                }
                journal->pages.push_back(std::move(page));
            }
            if (replaced && pieces.size() > 3) {
                const auto number = SaveText::ParseInt(pieces[3]);
                // Pages count from 1. The saved number may exceed the pages that could be
                // restored, so with three pages 5 becomes 3 and 0 becomes 1. An unreadable number
                // opens page 1. The list cannot be empty here because replaced is set.
                int showPage = number.value_or(1);
                showPage = std::min(showPage, static_cast<int>(journal->pages.size()));
                journal->showPage = std::max(showPage, 1);
            }
        }
    }
}

}  // namespace QV
