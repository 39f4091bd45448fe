#include "qv/eventhooks/EventBase.h"

namespace QV {

EventBase::~EventBase() = default;

}  // namespace QV
