#include "engine/core/Object.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), instanceId_(nextInstanceId++) {
    anchor_->target = this;
}

Object::~Object() { Detach(); }

void Object::Detach() {
    if (anchor_) anchor_->target = nullptr;
}

}  // namespace engine
