/*
 * Declares a condition that binds its document ID from the list's parameters first and then asks
 * the runtime collection about it.
 */
#pragma once
// Tests whether a document is in the player's collection.

#include <string>

#include "qv/actionlists/ActionCheck.h"

namespace QV {

class ActionDocumentCheck : public ActionCheck {
public:
    int documentID = 0;
    int parameterID = -1;

    ActionCategory Category() const override { return ActionCategory::Document; }
    std::string Title() const override { return "Check"; }
    std::string Description() const override {
        return "Checks to see if a particular Document is in the Player's possession.";
    }

    // The result is written back over documentID, the one field CheckCondition reads, so this has
    // to run before the check.
    void AssignValues(std::vector<ActionParameter>* parameters) override {
        documentID = AssignDocumentID(parameters, parameterID, documentID);
    }
    bool CheckCondition() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ActionCheck);
        QV_FIELD(documentID);
        QV_FIELD(parameterID);
    }
};

}  // namespace QV
