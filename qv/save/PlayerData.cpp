#include "qv/save/PlayerData.h"
