/*
 * Ties a document definition to what play adds to it, above all pictures that replace those of its
 * pages. Both constructors first make sure there is a definition and then run FileUnderDocuments,
 * which writes to the definition itself, so a changed category is seen by everyone who uses that
 * document.
 */
#include "qv/inventory/DocumentInstance.h"

#include <string>

#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/inventory/Document.h"
#include "qv/inventory/InventoryManager.h"

namespace QV {

DocumentInstance::DocumentInstance(QV::Document* _document) : document(_document) {
    if (!document) {
        QVDebug::LogWarning("Invalid Document");
        return;
    }
    FileUnderDocuments();
}

DocumentInstance::DocumentInstance(int documentID) {
    InventoryManager* manager = KickStarter::inventoryManager();
    document = manager ? manager->GetDocument(documentID) : nullptr;
    if (!document) {
        QVDebug::LogWarning("Invalid Document with ID " + std::to_string(documentID));
        return;
    }
    FileUnderDocuments();
}

void DocumentInstance::FileUnderDocuments() {
    InventoryManager* manager = KickStarter::inventoryManager();
    if (manager && !manager->IsInDocumentsCategory(document->binID))
        document->binID = manager->GetFirstDocumentsCategoryID();
}

int DocumentInstance::DocumentID() const {
    return document ? document->ID : -1;
}

int DocumentInstance::CategoryID() const {
    return document ? document->binID : -1;
}

engine::Object* DocumentInstance::GetPageTexture(int pageNumber) const {
    // With 3 pages, number 3 reads pages[2], while 0 and 4 give null even if a picture was set for
    // them.
    if (!document || pageNumber < 1 || pageNumber > static_cast<int>(document->pages.size()))
        return nullptr;
    if (auto found = textureOverrideDict.find(pageNumber); found != textureOverrideDict.end())
        return found->second.texture.get();
    return document->pages[static_cast<size_t>(pageNumber - 1)].texture.get();
}

void DocumentInstance::SetPageTexture(int pageNumber, engine::Object* texture) {
    if (!texture) {
        textureOverrideDict.erase(pageNumber);
        return;
    }
    // Creates the entry or reuses the one already there, so a second call replaces the earlier
    // picture.
    PageTextureOverride& entry = textureOverrideDict[pageNumber];
    entry.Number = pageNumber;
    entry.texture = texture;
}

}  // namespace QV
