#include "qv/speech/MusicStorage.h"
