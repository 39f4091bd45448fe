#include "engine/physics2d/RaycastHit2D.h"
