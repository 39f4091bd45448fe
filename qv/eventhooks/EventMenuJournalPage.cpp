/*
 * Runs when a journal page is added or removed, whichever journal it belongs to. Two subscriptions
 * feed OnChange with the matching AddRemove value, and Run is called only if that equals the
 * setting.
 */
#include "qv/eventhooks/EventMenuJournalPage.h"

#include "qv/core/EventManager.h"

namespace QV {

EventMenuJournalPage::EventMenuJournalPage() = default;

EventMenuJournalPage::EventMenuJournalPage(int _id, std::string _label,
                                           ActionListAsset* _actionListAsset,
                                           std::vector<int> _parameterIDs, AddRemove _addRemove)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      addRemove(_addRemove) {}

void EventMenuJournalPage::Register() {
    // Journal, page and index are all left unnamed, so they can neither filter the event nor reach
    // the action list as values.
    Keep(EventManager::OnJournalPageAdd.Subscribe(
             [this](MenuJournal*, JournalPage*, int) { OnChange(AddRemove::Add); }),
         EventManager::OnJournalPageRemove.Subscribe(
             [this](MenuJournal*, JournalPage*, int) { OnChange(AddRemove::Remove); }));
}

void EventMenuJournalPage::OnChange(AddRemove mode) {
    // Run gets no values, which fits the class declaring no parameter references of its own.
    if (addRemove == mode) Run();
}

std::vector<std::string> EventMenuJournalPage::EditorNames() const {
    return {"Menu/Journal/Add page", "Menu/Journal/Remove page"};
}

std::string EventMenuJournalPage::EventName() const {
    return addRemove == AddRemove::Add ? "OnJournalPageAdd" : "OnJournalPageRemove";
}

std::string EventMenuJournalPage::ConditionHelp() const {
    return std::string("Whenever a Journal page is ") +
           (addRemove == AddRemove::Add ? "added." : "removed.");
}

}  // namespace QV
