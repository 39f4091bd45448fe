#include "qv/save/SaveLabels.h"
