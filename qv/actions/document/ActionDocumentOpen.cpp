/*
 * Shows a document either in the document view or in a journal element. AssignParentList supplies
 * the local variables that AssignValues uses to bind the menu and element names, and AssignValues
 * resolves the document and journal that Run and Skip rely on. When waiting, Run is called
 * repeatedly and compares the active document with its own until they differ.
 */
#include "qv/actions/document/ActionDocumentOpen.h"

#include "qv/actions/MenuElementLookup.h"
#include "qv/core/KickStarter.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/RuntimeDocuments.h"
#include "qv/menus/elements/MenuJournal.h"
#include "qv/variables/LocalVariables.h"

namespace QV {

// Variables that are already set are kept; the scene's own are only the fallback.
void ActionDocumentOpen::AssignParentList(ActionList* /*list*/) {
    if (!localVariables) localVariables = KickStarter::localVariables();
}

void ActionDocumentOpen::AssignValues(std::vector<ActionParameter>* parameters) {
    documentID = AssignDocumentID(parameters, parameterID, documentID);
    InventoryManager* manager = KickStarter::inventoryManager();
    runtimeDocument = manager ? manager->GetDocument(documentID) : nullptr;
    // Cleared before the early return, so a journal from an earlier binding cannot linger.
    runtimeJournal = nullptr;
    if (!setElement) return;
    menuName =
        MenuElementLookup::BindName(parameters, menuParameterID, menuName, localVariables.get());
    documentElementName = MenuElementLookup::BindName(parameters, elementParameterID,
                                                      documentElementName, localVariables.get());
    // Only a journal takes a document.
    runtimeJournal =
        dynamic_cast<MenuJournal*>(MenuElementLookup::Find(menuName, documentElementName));
}

// Callers have already checked runtimeDocument, which is dereferenced here without another test.
void ActionDocumentOpen::AssignToJournal(RuntimeDocuments& documents) {
    MenuJournal* journal = runtimeJournal.get();
    if (!journal) {
        LogWarning("Could not find Journal to assign Document");
        return;
    }
    // The journal shares the collected instance, so pages read there stay remembered.
    const auto collected = documents.collectedDocumentsDict.find(runtimeDocument->ID);
    journal->OverrideDocument(collected != documents.collectedDocumentsDict.end()
                                  ? collected->second
                                  : std::make_shared<DocumentInstance>(runtimeDocument));
}

float ActionDocumentOpen::Run() {
    RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    if (!runtimeDocument || !documents) return 0.0f;
    if (isRunning) {
        // The wait ends when the document is closed, and also when another one takes its place as
        // the active document.
        if (documents->ActiveDocument() == runtimeDocument) return defaultPauseTime;
        isRunning = false;
        return 0.0f;
    }
    // Collecting comes before the journal step so that AssignToJournal can find the collected
    // instance.
    if (addToCollection) documents->AddToCollection(runtimeDocument);
    // A journal assignment finishes at once, even when willWait is set, since no document is
    // opened that could later be closed.
    if (setElement) {
        AssignToJournal(*documents);
        return 0.0f;
    }
    documents->OpenDocument(runtimeDocument);
    if (!willWait) return 0.0f;
    isRunning = true;
    return defaultPauseTime;
}

// Brings about the state a full run would leave. A document opened without waiting would still be
// open, so it is opened here; one that was waited for would have been closed, so it is closed if
// it is still the active one.
void ActionDocumentOpen::Skip() {
    RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    if (!runtimeDocument || !documents) return;
    if (addToCollection) documents->AddToCollection(runtimeDocument);
    if (setElement) {
        AssignToJournal(*documents);
    } else if (!willWait) {
        documents->OpenDocument(runtimeDocument);
    } else if (documents->ActiveDocument() == runtimeDocument) {
        documents->CloseDocument();
    }
}

}  // namespace QV
