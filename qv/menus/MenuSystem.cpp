#include "qv/menus/MenuSystem.h"
