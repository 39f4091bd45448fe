/*
 * Declares a hook whose only setting is the direction, add or remove. It does not override
 * GetParameterReferences, as its handler has no values to offer.
 */
#pragma once
// Runs when a page is added to or removed from a journal.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

struct JournalPage;
class MenuJournal;

class EventMenuJournalPage : public EventBase {
public:
    // Values follow the order of the names in EditorNames, Add at 0 and Remove at 1.
    enum class AddRemove { Add = 0, Remove = 1 };

    AddRemove addRemove = AddRemove::Add;

    EventMenuJournalPage();
    EventMenuJournalPage(int _id, std::string _label, ActionListAsset* _actionListAsset,
                         std::vector<int> _parameterIDs, AddRemove _addRemove);

    void Register() override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(addRemove);
    }

private:
    void OnChange(AddRemove mode);
};
// Holds the text name of each value; extend it together with the enum.
QV_ENUM_TABLE(EventMenuJournalPage::AddRemove, {EventMenuJournalPage::AddRemove::Add, "Add"},
              {EventMenuJournalPage::AddRemove::Remove, "Remove"})

}  // namespace QV
