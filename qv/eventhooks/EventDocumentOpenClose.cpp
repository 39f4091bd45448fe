/*
 * Calls Run with a document ID when a document is opened or closed. Register ties the two signals
 * to OnOpenClose with the fitting mode, and that method checks the mode first and the ID second.
 * The fields are read for each event, so the hook follows changes made after Register.
 */
#include "qv/eventhooks/EventDocumentOpenClose.h"

#include "qv/core/EventManager.h"
#include "qv/eventhooks/EventDocumentAddRemove.h"

namespace QV {

EventDocumentOpenClose::EventDocumentOpenClose() = default;

EventDocumentOpenClose::EventDocumentOpenClose(int _id, std::string _label,
                                               ActionListAsset* _actionListAsset,
                                               std::vector<int> _parameterIDs, OpenClose _openClose,
                                               int _documentID)
    : EventBase(_id, std::move(_label), _actionListAsset, std::move(_parameterIDs)),
      openClose(_openClose),
      documentID(_documentID) {}

void EventDocumentOpenClose::Register() {
    Keep(EventManager::OnDocumentOpen.Subscribe(
             [this](DocumentInstance* instance) { OnOpenClose(instance, OpenClose::Open); }),
         EventManager::OnDocumentClose.Subscribe(
             [this](DocumentInstance* instance) { OnOpenClose(instance, OpenClose::Close); }));
}

void EventDocumentOpenClose::OnOpenClose(DocumentInstance* documentInstance, OpenClose mode) {
    if (openClose != mode) return;
    // Uses the ID rule of EventDocumentAddRemove, so a null instance gives -1 here too. Only the
    // pointer is passed along, so a forward declaration of DocumentInstance is enough for this
    // code.
    const int instanceDocumentID = EventDocumentAddRemove::DocumentIDOf(documentInstance);
    if (!IDFilterPasses(documentID, instanceDocumentID)) return;
    // Sends the ID taken from the event, not the documentID setting.
    Run({EventValue::FromInteger(instanceDocumentID)});
}

std::vector<EventBase::ParameterReference> EventDocumentOpenClose::GetParameterReferences() const {
    return {{ParameterType::Document, "Document"}};
}

std::vector<std::string> EventDocumentOpenClose::EditorNames() const {
    return {"Document/Open", "Document/Close"};
}

std::string EventDocumentOpenClose::EventName() const {
    // A value other than Open gives the close name. Both texts equal the names of the EventManager
    // signals used in Register.
    return openClose == OpenClose::Open ? "OnDocumentOpen" : "OnDocumentClose";
}

std::string EventDocumentOpenClose::ConditionHelp() const {
    return "Whenever " + DocumentText(documentID) + " is " +
           (openClose == OpenClose::Open ? "opened." : "closed.");
}

}  // namespace QV
