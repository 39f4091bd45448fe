#include "qv/speech/Ambience.h"
