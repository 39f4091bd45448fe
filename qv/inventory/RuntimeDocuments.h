#pragma once
// The documents the player has collected and the one that is open, kept on the persistent
// engine object and saved in each player's record.

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "qv/save/records/PlayerData.h"

namespace QV {

class Document;
class DocumentInstance;

class RuntimeDocuments : public engine::Behaviour {
public:
    RuntimeDocuments();
    ~RuntimeDocuments() override;

    // The open document, which need not be collected; may be none.
    std::shared_ptr<DocumentInstance> activeDocumentInstance;
    // Collected documents by ID.
    std::map<int, std::shared_ptr<DocumentInstance>> collectedDocumentsDict;

    DocumentInstance* ActiveDocumentInstance() const { return activeDocumentInstance.get(); }
    Document* ActiveDocument() const;

    // A new run: nothing open, and the documents carried on start collected.
    void OnInitPersistentEngine();
    void GetDocumentsOnStart();
    // A new scene forgets the open document, quietly.
    void OnEnable() override;
    void OnDisable() override;

    // Opening marks the document read; another open document is closed first.
    void OpenDocument(Document* document);
    // A negative ID opens nothing.
    void OpenDocument(int documentID);
    void CloseDocument();
    void AddToCollection(Document* document);
    void AddToCollection(int documentID);
    void RemoveFromCollection(Document* document);
    void RemoveFromCollection(int documentID);
    // Empties the collection without announcing each document.
    void ClearCollection();

    bool DocumentIsInCollection(int documentID) const;
    DocumentInstance* GetCollectedDocumentInstance(int ID) const;
    DocumentInstance* GetCollectedDocumentInstance(const Document* document) const;
    // False for a document that is not collected.
    bool HasBeenRead(const Document* document) const;
    bool HasBeenRead(int documentID) const;
    // The page to open on: the last one read for documents that remember it, else 1.
    int GetLastOpenPage(const DocumentInstance* documentInstance) const;
    void SetLastOpenPage(DocumentInstance* documentInstance, int page);
    // Collected IDs in ascending order; with a category list (null: no limit) only those in
    // its categories.
    std::vector<int> GetCollectedDocumentIDs(
        const std::vector<int>* limitToCategoryIDs = nullptr) const;

    // The open document's ID and "ID:lastOpenPage:viewed|..." in ascending ID order.
    void SavePlayerDocuments(PlayerData& playerData) const;
    // Replaces the collection from a player's record, skipping entries that do not read or
    // name no document (of two entries with one ID the first stands), then opens the saved
    // open document.
    void AssignPlayerDocuments(const PlayerData& playerData);

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
    }

private:
    static void ResetInventoryBoxes();
    static Document* Find(int documentID);

    engine::ScopedConnection initialiseSceneConnection_;
};

}  // namespace QV
