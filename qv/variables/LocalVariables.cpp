#include "qv/variables/LocalVariables.h"

namespace QV {

void LocalVariables::OnInitGameEngine() {}

}  // namespace QV
