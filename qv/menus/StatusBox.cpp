#include "qv/menus/StatusBox.h"

namespace QV {

void StatusBox::DrawDebugWindow() {}

}  // namespace QV
