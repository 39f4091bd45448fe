#include "qv/inventory/MatchingInvInteractionData.h"
