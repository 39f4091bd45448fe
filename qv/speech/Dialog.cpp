#include "qv/speech/Dialog.h"

namespace QV {

void Dialog::_Update() {}

void Dialog::_LateUpdate() {}

}  // namespace QV
