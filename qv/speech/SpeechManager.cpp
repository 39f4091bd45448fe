#include "qv/speech/SpeechManager.h"
