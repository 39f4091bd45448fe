/*
 * Holds the current event pointer and a serial that rises at each change, a change to null
 * included.
 */
#include "engine/gui/GUIEvent.h"

namespace engine {

namespace {
GUIEvent* currentEvent = nullptr;
std::uint64_t eventSerial = 0;
}  // namespace

GUIEvent* GUIEvent::current() {
    return currentEvent;
}
void GUIEvent::current(GUIEvent* event) {
    currentEvent = event;
    ++eventSerial;
}
std::uint64_t GUIEvent::serial() {
    return eventSerial;
}

}  // namespace engine
