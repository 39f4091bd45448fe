#include "qv/control/CursorIconBase.h"
