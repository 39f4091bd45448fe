/*
 * Keeps a map of collected documents and a shared pointer to the one that is open. Opening uses
 * the collected instance where there is one, so the viewed flag and page it gathers stay with the
 * collection; otherwise a temporary instance serves while the document is open. Adding or removing
 * a single document changes the map first, then resets the inventory boxes, then raises the event.
 * Loading a player's record refills the map before it reopens the saved document.
 */
#include "qv/inventory/RuntimeDocuments.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "qv/core/EventManager.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/DocumentInstance.h"
#include "qv/inventory/InventoryManager.h"
#include "qv/inventory/InventorySaveText.h"
#include "qv/menus/PlayerMenus.h"
#include "qv/save/PlayerData.h"

namespace QV {

RuntimeDocuments::RuntimeDocuments() = default;
RuntimeDocuments::~RuntimeDocuments() = default;

Document* RuntimeDocuments::ActiveDocument() const {
    return activeDocumentInstance ? activeDocumentInstance->document : nullptr;
}

// Lifecycle

void RuntimeDocuments::OnInitPersistentEngine() {
    // Cleared directly and not through CloseDocument, so no closing event goes out.
    activeDocumentInstance = nullptr;
    collectedDocumentsDict.clear();
    GetDocumentsOnStart();
}

void RuntimeDocuments::GetDocumentsOnStart() {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (!manager) {
        QVDebug::LogError(
            "No Inventory Manager found - please use the Quelvane window to create one.");
        return;
    }
    for (Document& document : manager->documents) {
        // Tested before emplace so that no instance is built for an ID already held; the first
        // document with an ID stands.
        if (document.carryOnStart && !collectedDocumentsDict.contains(document.ID))
            collectedDocumentsDict.emplace(document.ID,
                                           std::make_shared<DocumentInstance>(&document));
    }
}

void RuntimeDocuments::OnEnable() {
    // The callback captures this, so OnDisable has to cut the connection.
    initialiseSceneConnection_ =
        EventManager::OnInitialiseScene.Subscribe([this] { activeDocumentInstance = nullptr; });
}

void RuntimeDocuments::OnDisable() {
    initialiseSceneConnection_.Disconnect();
}

// Opening and collecting

void RuntimeDocuments::OpenDocument(Document* document) {
    // Asking for the document that is already open changes nothing and raises no event.
    if (!document || ActiveDocument() == document) return;
    CloseDocument();
    std::shared_ptr<DocumentInstance> instance;
    // A matching ID is not enough: the instance must also point at this very Document. Another
    // document that shares the ID gets an instance of its own, and the collected one is not marked
    // as viewed.
    if (auto collected = collectedDocumentsDict.find(document->ID);
        collected != collectedDocumentsDict.end() && collected->second->document == document) {
        instance = collected->second;
    } else {
        instance = std::make_shared<DocumentInstance>(document);
    }
    // Set before the event, so listeners already find the document marked as viewed.
    instance->hasBeenViewed = true;
    activeDocumentInstance = instance;
    EventManager::Call_OnHandleDocument(instance.get(), true);
}

void RuntimeDocuments::OpenDocument(int documentID) {
    if (documentID < 0) return;
    // For an unknown ID Find logs a warning and returns null, which the pointer overload ignores.
    OpenDocument(Find(documentID));
}

void RuntimeDocuments::CloseDocument() {
    if (!activeDocumentInstance) return;
    // Kept alive through the event, which may open another document.
    const std::shared_ptr<DocumentInstance> closing = activeDocumentInstance;
    EventManager::Call_OnHandleDocument(closing.get(), false);
    // Cleared only if it is still the instance being closed, so a document opened by a listener
    // stays open.
    if (activeDocumentInstance == closing) activeDocumentInstance = nullptr;
}

void RuntimeDocuments::AddToCollection(Document* document) {
    // A second add keeps the first instance with its page and viewed flag, and raises no event.
    if (!document || collectedDocumentsDict.contains(document->ID)) return;
    auto instance = std::make_shared<DocumentInstance>(document);
    collectedDocumentsDict.emplace(document->ID, instance);
    ResetInventoryBoxes();
    EventManager::Call_OnAddRemoveDocument(instance.get(), true);
}

void RuntimeDocuments::AddToCollection(int documentID) {
    AddToCollection(Find(documentID));
}

void RuntimeDocuments::RemoveFromCollection(Document* document) {
    if (document) RemoveFromCollection(document->ID);
}

void RuntimeDocuments::RemoveFromCollection(int documentID) {
    auto collected = collectedDocumentsDict.find(documentID);
    if (collected == collectedDocumentsDict.end()) return;
    // Moved out before the erase so that the instance outlives its map entry and can be handed to
    // the event. If the document is open it stays open, as activeDocumentInstance shares
    // ownership.
    const std::shared_ptr<DocumentInstance> instance = std::move(collected->second);
    collectedDocumentsDict.erase(collected);
    ResetInventoryBoxes();
    EventManager::Call_OnAddRemoveDocument(instance.get(), false);
}

void RuntimeDocuments::ClearCollection() {
    collectedDocumentsDict.clear();
    ResetInventoryBoxes();
}

// Queries

bool RuntimeDocuments::DocumentIsInCollection(int documentID) const {
    return collectedDocumentsDict.contains(documentID);
}

DocumentInstance* RuntimeDocuments::GetCollectedDocumentInstance(int ID) const {
    auto collected = collectedDocumentsDict.find(ID);
    return collected != collectedDocumentsDict.end() ? collected->second.get() : nullptr;
}

DocumentInstance* RuntimeDocuments::GetCollectedDocumentInstance(const Document* document) const {
    return document ? GetCollectedDocumentInstance(document->ID) : nullptr;
}

bool RuntimeDocuments::HasBeenRead(const Document* document) const {
    return document && HasBeenRead(document->ID);
}

bool RuntimeDocuments::HasBeenRead(int documentID) const {
    if (documentID < 0) return false;
    const DocumentInstance* instance = GetCollectedDocumentInstance(documentID);
    return instance && instance->hasBeenViewed;
}

int RuntimeDocuments::GetLastOpenPage(const DocumentInstance* documentInstance) const {
    if (!DocumentInstance::IsValid(documentInstance) ||
        !documentInstance->document->rememberLastOpenPage) {
        return 1;
    }
    return documentInstance->lastOpenPage;
}

void RuntimeDocuments::SetLastOpenPage(DocumentInstance* documentInstance, int page) {
    if (DocumentInstance::IsValid(documentInstance) &&
        documentInstance->document->rememberLastOpenPage) {
        documentInstance->lastOpenPage = page;
    }
}

std::vector<int> RuntimeDocuments::GetCollectedDocumentIDs(
    const std::vector<int>* limitToCategoryIDs) const {
    std::vector<int> ids;
    for (const auto& [id, instance] : collectedDocumentsDict) {
        // A null list sets no limit, whereas an empty one matches nothing and leaves the result
        // empty.
        if (limitToCategoryIDs && std::find(limitToCategoryIDs->begin(), limitToCategoryIDs->end(),
                                            instance->CategoryID()) == limitToCategoryIDs->end()) {
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

// The player's record

void RuntimeDocuments::SavePlayerDocuments(PlayerData& playerData) const {
    // With nothing open -1 is stored, which OpenDocument ignores on loading.
    playerData.activeDocumentID =
        activeDocumentInstance ? activeDocumentInstance->DocumentID() : -1;
    std::string& out = playerData.collectedDocumentData;
    out.clear();
    for (const auto& [id, instance] : collectedDocumentsDict) {
        // The separator goes before each entry but the first. Document 3 on page 2 and viewed,
        // then document 7 on page 1 and not viewed, give "3:2:1|7:1:0".
        if (!out.empty()) out += '|';
        InventorySaveText::AppendInt(out, id);
        out += ':';
        InventorySaveText::AppendInt(out, instance->lastOpenPage);
        out += instance->hasBeenViewed ? ":1" : ":0";
    }
}

void RuntimeDocuments::AssignPlayerDocuments(const PlayerData& playerData) {
    collectedDocumentsDict.clear();
    InventorySaveText::ForEachPiece(
        playerData.collectedDocumentData, '|', [this](std::string_view entry) {
            std::string_view fields[3];
            size_t found = 0;
            // Fields past the third are counted but not stored, so a longer entry cannot write
            // beyond the array.
            InventorySaveText::ForEachPiece(entry, ':', [&](std::string_view field) {
                if (found < 3) fields[found] = field;
                ++found;
            });
            int id = -1;
            if (!InventorySaveText::ParseInt(fields[0], id) || id < 0 ||
                collectedDocumentsDict.contains(id)) {
                return;
            }
            Document* document = Find(id);
            if (!document) return;
            auto instance = std::make_shared<DocumentInstance>(document);
            // The page is read only for documents that remember it. Text that is not a number
            // falls back to page 1.
            if (found > 1 && document->rememberLastOpenPage &&
                !InventorySaveText::ParseInt(fields[1], instance->lastOpenPage)) {
                instance->lastOpenPage = 1;
            }
            int viewed = 0;
            // Only a 1 counts as viewed. An entry such as "5:3" has two fields, so the flag keeps
            // the value a new instance starts with.
            if (found > 2)
                instance->hasBeenViewed =
                    InventorySaveText::ParseInt(fields[2], viewed) && viewed == 1;
            collectedDocumentsDict.emplace(id, std::move(instance));
        });
    // Comes last because OpenDocument looks in the refilled map; run earlier, it would make a
    // separate instance whose page and flag were not saved with the collection.
    OpenDocument(playerData.activeDocumentID);
}

// Helpers

void RuntimeDocuments::ResetInventoryBoxes() {
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
}

// The one lookup behind the calls that take an ID. A negative ID gives no warning, as it is used
// for "none"; a missing manager leads to the same warning as an unknown ID.
Document* RuntimeDocuments::Find(int documentID) {
    InventoryManager* manager = KickStarter::inventoryManager();
    Document* document = manager ? manager->GetDocument(documentID) : nullptr;
    if (!document && documentID >= 0) {
        QVDebug::LogWarning("Invalid Document with ID " + std::to_string(documentID));
    }
    return document;
}

}  // namespace QV
