/*
 * Looks the ID up in the runtime collection; when there is no collection the check is false.
 */
#include "qv/actions/document/ActionDocumentCheck.h"

#include "qv/core/KickStarter.h"
#include "qv/inventory/RuntimeDocuments.h"

namespace QV {

bool ActionDocumentCheck::CheckCondition() {
    const RuntimeDocuments* documents = KickStarter::runtimeDocuments();
    return documents && documents->DocumentIsInCollection(documentID);
}

}  // namespace QV
