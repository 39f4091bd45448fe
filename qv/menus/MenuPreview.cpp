#include "qv/menus/MenuPreview.h"
