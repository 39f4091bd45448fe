#pragma once
// A document the player has collected or opened: the definition, the page it was left on,
// whether it has been read, and pictures set on its pages in play.

#include <map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace QV {

class Document;

struct PageTextureOverride {
    int Number = 0;
    engine::Ref<engine::Object> texture;
};

class DocumentInstance {
public:
    // Logs "Invalid Document" for none. A document filed outside the documents categories is
    // moved to the first of them.
    explicit DocumentInstance(QV::Document* _document);
    // By the inventory manager's document of that ID.
    explicit DocumentInstance(int documentID);

    // The definition; not owned; none for an invalid instance.
    QV::Document* document = nullptr;
    // Counted from 1.
    int lastOpenPage = 1;
    bool hasBeenViewed = false;
    // Keyed by page number, counted from 1.
    std::map<int, PageTextureOverride> textureOverrideDict;

    QV::Document* Document() const { return document; }
    // The definition's ID and category, -1 without one.
    int DocumentID() const;
    int CategoryID() const;
    static bool IsValid(const DocumentInstance* instance) { return instance && instance->document; }

    // The picture of a page, counted from 1 as journals count them: the one set in play, else
    // the page's own; none outside the pages.
    engine::Object* GetPageTexture(int pageNumber) const;
    // None clears the page's picture set in play.
    void SetPageTexture(int pageNumber, engine::Object* texture);

private:
    void FileUnderDocuments();
};

}  // namespace QV
