#include "qv/characters/PlayerSpawner.h"
