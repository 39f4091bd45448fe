#include "qv/characters/NPC.h"
