#include "qv/inventory/RuntimeDocuments.h"

namespace QV {

void RuntimeDocuments::OnInitPersistentEngine() {}

void RuntimeDocuments::ClearCollection() {}

void RuntimeDocuments::AssignPlayerDocuments(const PlayerData& /*playerData*/) {}

}  // namespace QV
