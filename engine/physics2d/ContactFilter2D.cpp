#include "engine/physics2d/ContactFilter2D.h"
