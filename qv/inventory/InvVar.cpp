#include "qv/inventory/InvVar.h"
