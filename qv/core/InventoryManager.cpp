#include "qv/core/InventoryManager.h"
