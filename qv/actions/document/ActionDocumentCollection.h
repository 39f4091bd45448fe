/*
 * Declares an instant change to the document collection, with the method and the document as its
 * reflected settings. AssignValues settles the document ID, then Run looks the document up and
 * applies the method.
 */
#pragma once
// Adds a document to the player's collection, removes it, or empties the collection.

#include <string>

#include "qv/actionlists/Action.h"

namespace QV {

enum class DocumentCollectionMethod { Add = 0, Remove = 1, Clear = 2 };
QV_ENUM_TABLE(DocumentCollectionMethod, {DocumentCollectionMethod::Add, "Add"},
              {DocumentCollectionMethod::Remove, "Remove"},
              {DocumentCollectionMethod::Clear, "Clear"})

class ActionDocumentCollection : public Action {
public:
    // Needed even for Clear, because Run looks the document up before it considers the method.
    int documentID = 0;
    int parameterID = -1;
    DocumentCollectionMethod documentCollectionMethod = DocumentCollectionMethod::Add;

    ActionCategory Category() const override { return ActionCategory::Document; }
    std::string Title() const override { return "Add or remove"; }
    std::string Description() const override {
        return "Adds or removes a document from the player's collection, or removes all of them.";
    }

    // Has to come before Run, which reads documentID and never looks at parameterID.
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(documentID);
        QV_FIELD(parameterID);
        QV_FIELD(documentCollectionMethod);
    }
};

}  // namespace QV
