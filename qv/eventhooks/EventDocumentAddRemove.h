#pragma once
// Runs when a document is added to or removed from the player's collection, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class DocumentInstance;

class EventDocumentAddRemove : public EventBase {
public:
    enum class AddRemove { Add = 0, Remove = 1 };

    AddRemove addRemove = AddRemove::Add;
    int documentID = -1;

    EventDocumentAddRemove();
    EventDocumentAddRemove(int _id, std::string _label, ActionListAsset* _actionListAsset,
                           std::vector<int> _parameterIDs, AddRemove _addRemove, int _documentID);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;
    // The instance's document ID; -1 for an instance without a document.
    static int DocumentIDOf(const DocumentInstance* documentInstance);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(addRemove);
        QV_FIELD(documentID);
    }

private:
    void OnChange(DocumentInstance* documentInstance, AddRemove mode);
};
QV_ENUM_TABLE(EventDocumentAddRemove::AddRemove, {EventDocumentAddRemove::AddRemove::Add, "Add"},
              {EventDocumentAddRemove::AddRemove::Remove, "Remove"})

}  // namespace QV
