#include "qv/actionlists/ActionListAssetManager.h"
