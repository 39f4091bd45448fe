#include "qv/core/ActionsManager.h"
