#include "qv/control/ActiveInput.h"
