#include "qv/inventory/Recipe.h"
