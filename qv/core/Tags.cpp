#include "qv/core/Tags.h"
