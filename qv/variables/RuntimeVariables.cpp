#include "qv/variables/RuntimeVariables.h"

namespace QV {

void RuntimeVariables::TransferFromManager() {}

void RuntimeVariables::OnInitPersistentEngine() {}

}  // namespace QV
