/*
 * Numbers each object as it is built and keeps a process-wide table from number to object, which a
 * lookup reads and destruction trims.
 */
#include "engine/core/Object.h"

#include <unordered_map>

namespace engine {

namespace {
int nextInstanceId = 1;

// Never freed: objects destroyed during static teardown still unregister safely.
std::unordered_map<int, Object*>& LiveObjects() {
    static auto* live = new std::unordered_map<int, Object*>();
    return *live;
}
}  // namespace

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), instanceId_(nextInstanceId++) {
    anchor_->target = this;
    LiveObjects()[instanceId_] = this;
}

Object::~Object() {
    Detach();
    LiveObjects().erase(instanceId_);
}

Object* Object::FindByInstanceID(int instanceID) {
    auto found = LiveObjects().find(instanceID);
    if (found == LiveObjects().end()) return nullptr;
    Object* object = found->second;
    // Detach leaves the table entry in place until destruction, so an object can be found here and
    // still have to be reported as gone.
    return object->anchor_ && object->anchor_->target ? object : nullptr;
}

void Object::Detach() {
    if (anchor_) anchor_->target = nullptr;
}

}  // namespace engine
