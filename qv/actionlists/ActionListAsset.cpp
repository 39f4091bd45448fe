#include "qv/actionlists/ActionListAsset.h"
