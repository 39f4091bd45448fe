#include "qv/save/MainData.h"
