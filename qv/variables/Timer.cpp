#include "qv/variables/Timer.h"

namespace QV {

void Timer::Update() {}

void Timer::SetDefaultState() {}

}  // namespace QV
