#include "qv/core/References.h"
