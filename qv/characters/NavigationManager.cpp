#include "qv/characters/NavigationManager.h"
