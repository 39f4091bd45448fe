#include "qv/speech/Music.h"
