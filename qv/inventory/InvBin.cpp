#include "qv/inventory/InvBin.h"
