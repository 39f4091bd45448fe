#include "qv/core/CursorManager.h"
