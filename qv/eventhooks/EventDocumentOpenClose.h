/*
 * Declares a hook that combines a mode with a document ID as its filter. It stores a number and no
 * reference to a document, so DocumentInstance appears only as a pointer parameter.
 */
#pragma once
// Runs when a document is opened or closed, optionally only one.

#include <string>
#include <vector>

#include "qv/eventhooks/EventBase.h"

namespace QV {

class DocumentInstance;

class EventDocumentOpenClose : public EventBase {
public:
    enum class OpenClose { Open = 0, Close = 1 };

    OpenClose openClose = OpenClose::Open;
    // The default -1 is also the number DocumentIDOf returns for a null instance.
    int documentID = -1;

    EventDocumentOpenClose();
    EventDocumentOpenClose(int _id, std::string _label, ActionListAsset* _actionListAsset,
                           std::vector<int> _parameterIDs, OpenClose _openClose, int _documentID);

    void Register() override;
    std::vector<ParameterReference> GetParameterReferences() const override;
    std::vector<std::string> EditorNames() const override;
    std::string EventName() const override;
    std::string ConditionHelp() const override;

    // The visitor sees just the fields named here, so a new setting needs a line of its own.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(EventBase);
        QV_FIELD(openClose);
        QV_FIELD(documentID);
    }

private:
    void OnOpenClose(DocumentInstance* documentInstance, OpenClose mode);
};
QV_ENUM_TABLE(EventDocumentOpenClose::OpenClose, {EventDocumentOpenClose::OpenClose::Open, "Open"},
              {EventDocumentOpenClose::OpenClose::Close, "Close"})

}  // namespace QV
