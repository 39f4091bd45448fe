#include "engine/gui/GUIEvent.h"

namespace engine {

namespace {
GUIEvent* currentEvent = nullptr;
}

GUIEvent* GUIEvent::current() { return currentEvent; }
void GUIEvent::current(GUIEvent* event) { currentEvent = event; }

}  // namespace engine
