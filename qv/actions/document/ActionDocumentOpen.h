#pragma once
// Opens a document, which turns on the menus that appear for documents, optionally
// collecting it first and waiting until it is closed; or hands it to a journal.

#include <string>

#include "engine/core/Ref.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Document;
class LocalVariables;
class MenuJournal;
class RuntimeDocuments;

class ActionDocumentOpen : public Action {
public:
    int documentID = 0;
    int parameterID = -1;
    bool addToCollection = false;
    // Assign the document to a journal instead of opening it.
    bool setElement = false;
    std::string menuName;
    int menuParameterID = -1;
    std::string documentElementName;
    int elementParameterID = -1;

    Document* runtimeDocument = nullptr;
    engine::Ref<LocalVariables> localVariables;
    // The named element when it is a journal.
    engine::Ref<MenuJournal> runtimeJournal;

    ActionCategory Category() const override { return ActionCategory::Document; }
    std::string Title() const override { return "Open"; }
    std::string Description() const override {
        return "Opens a document, causing any Menu of 'Appear type: On View Document' to open.";
    }

    void AssignParentList(ActionList* list) override;
    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(documentID);
        QV_FIELD(parameterID);
        QV_FIELD(addToCollection);
        QV_FIELD(setElement);
        QV_FIELD(menuName);
        QV_FIELD(menuParameterID);
        QV_FIELD(documentElementName);
        QV_FIELD(elementParameterID);
    }

private:
    // The journal shows the collected instance of the document, or a fresh one when it is not
    // collected; without a journal, a warning.
    void AssignToJournal(RuntimeDocuments& documents);
};

}  // namespace QV
