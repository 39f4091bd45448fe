/*
 * Waits for the fixed joint on its own object to break, tells the pick-up on the connected body to
 * let go of it, and then destroys the whole game object.
 */
#include "qv/sceneobjects/JointBreaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/physics3d/Rigidbody.h"
#include "qv/sceneobjects/Moveable_PickUp.h"

namespace QV {

void JointBreaker::Awake() {
    fixedJoint = GetComponent<engine::FixedJoint>();
    if (engine::FixedJoint* joint = fixedJoint.get()) {
        breakConnection_ =
            joint->onJointBreak.Subscribe([this](float force) { OnJointBreak(force); });
    }
}

void JointBreaker::OnJointBreak(float /*breakForce*/) {
    // The pick-up is reached through the joint, so this must come before the object is destroyed.
    if (engine::FixedJoint* joint = fixedJoint.get()) {
        if (engine::Rigidbody* body = joint->connectedBody.get()) {
            if (auto* pickUp = body->GetComponent<Moveable_PickUp>()) pickUp->UnsetFixedJoint();
        }
    }
    if (engine::Host* host = engine::Host::Current()) host->Destroy(gameObject());
}

}  // namespace QV
