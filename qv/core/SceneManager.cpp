#include "qv/core/SceneManager.h"
