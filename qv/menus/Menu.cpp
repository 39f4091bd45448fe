#include "qv/menus/Menu.h"
