/*
 * Reacts to documents being added or removed, and filters by document ID instead of by object
 * pointer. OnChange checks the kind of change, turns the instance into an ID, and uses that one ID
 * both for the filter and as the value for Run. DocumentIDOf also serves EventDocumentOpenClose,
 * so a change to it affects both hooks.
 */
#include "qv/eventhooks/EventDocumentAddRemove.h"

#include "qv/core/EventManager.h"
#include "qv/inventory/DocumentInstance.h"

namespace QV {

EventDocumentAddRemove::EventDocumentAddRemove() = default;

EventDocumentAddRemove::EventDocumentAddRemove(int _id, std::string _label,
                                               ActionListAsset* _actionListAsset,
                                               std::vector<int> _parameterIDs, AddRemove _addRemove,
                                               int _documentID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      addRemove(_addRemove),
      documentID(_documentID) {}

void EventDocumentAddRemove::Register() {
    Keep(EventManager::OnDocumentAdd.Subscribe(
             [this](DocumentInstance* instance) { OnChange(instance, AddRemove::Add); }),
         EventManager::OnDocumentRemove.Subscribe(
             [this](DocumentInstance* instance) { OnChange(instance, AddRemove::Remove); }));
}

void EventDocumentAddRemove::OnChange(DocumentInstance* documentInstance, AddRemove mode) {
    // The mode is tested first, so the instance is not touched for the kind of change this hook
    // ignores.
    if (addRemove != mode) return;
    const int instanceDocumentID = DocumentIDOf(documentInstance);
    // A null instance arrives here as -1 and goes through the same filter; if it passes, Run
    // receives -1.
    if (!IDFilterPasses(documentID, instanceDocumentID)) return;
    Run({EventValue::FromInteger(instanceDocumentID)});
}

int EventDocumentAddRemove::DocumentIDOf(const DocumentInstance* documentInstance) {
    return documentInstance ? documentInstance->DocumentID() : -1;
}

std::vector<EventBase::ParameterReference> EventDocumentAddRemove::GetParameterReferences() const {
    return {{ParameterType::Document, "Document"}};
}

std::vector<std::string> EventDocumentAddRemove::EditorNames() const {
    return {"Document/Add", "Document/Remove"};
}

std::string EventDocumentAddRemove::EventName() const {
    return addRemove == AddRemove::Add ? "OnDocumentAdd" : "OnDocumentRemove";
}

std::string EventDocumentAddRemove::ConditionHelp() const {
    // DocumentText gets the filter ID, so the sentence describes the setting and not one
    // particular event.
    return "Whenever " + DocumentText(documentID) + " is " +
           (addRemove == AddRemove::Add ? "added." : "removed.");
}

}  // namespace QV
