/*
 * Enabling a joint may create the physics world, while disabling only looks for an existing one,
 * so teardown never builds a world.
 */
#include "engine/physics3d/Joint.h"

#include "engine/physics3d/Physics3DWorld.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

void Joint::OnEnable() {
    if (Physics3DWorld* world = Physics3DWorld::Get(true)) world->AddJoint(this);
}

void Joint::OnDisable() {
    if (Physics3DWorld* world = Physics3DWorld::Get(false)) world->RemoveJoint(this);
}

}  // namespace engine
