#include "qv/core/VariablesManager.h"
