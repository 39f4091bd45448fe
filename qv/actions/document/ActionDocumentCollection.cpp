/*
 * Changes the runtime document collection in a single call and never waits. The ID bound by
 * AssignValues is turned into a document through the inventory manager, and the chosen method is
 * then applied to the collection.
 */
#include "qv/actions/document/ActionDocumentCollection.h"

#include "qv/core/KickStarter.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeDocuments.h"

namespace QV {

void ActionDocumentCollection::AssignValues(std::vector<ActionParameter>* parameters) {
    documentID = AssignDocumentID(parameters, parameterID, documentID);
}

float ActionDocumentCollection::Run() {
    InventoryManager* manager = KickStarter::inventoryManager();
    RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    // A missing manager and an unknown ID both end as null, so the one test below covers them.
    Document* document = manager ? manager->GetDocument(documentID) : nullptr;
    // Every method, clearing too, needs a document that exists.
    if (!document || !documents) return 0.0f;
    switch (documentCollectionMethod) {
        case DocumentCollectionMethod::Add:
            documents->AddToCollection(document);
            break;
        case DocumentCollectionMethod::Remove:
            documents->RemoveFromCollection(document);
            break;
        case DocumentCollectionMethod::Clear:
            documents->ClearCollection();
            break;
    }
    return 0.0f;
}

}  // namespace QV
