#include "qv/sceneobjects/DetectHotspots.h"
