/*
 * Gives the TypeRegistry the concrete 3D physics types by name, so they can be looked up without
 * their headers. The Collider and Joint bases are not registered themselves.
 */
#include "engine/physics3d/Physics3DTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Joint.h"
#include "engine/physics3d/PhysicMaterial.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"

namespace engine {

void RegisterPhysics3DTypes() {
    // The lambda runs when the static is first initialised, which the language does once even with
    // several threads calling; later calls do nothing.
    static const bool once = [] {
        TypeRegistry::Register<BoxCollider>("BoxCollider");
        TypeRegistry::Register<SphereCollider>("SphereCollider");
        TypeRegistry::Register<CapsuleCollider>("CapsuleCollider");
        TypeRegistry::Register<MeshCollider>("MeshCollider");
        TypeRegistry::Register<CharacterController>("CharacterController");
        TypeRegistry::Register<Rigidbody>("Rigidbody");
        TypeRegistry::Register<FixedJoint>("FixedJoint");
        TypeRegistry::Register<HingeJoint>("HingeJoint");
        TypeRegistry::Register<PhysicMaterial>("PhysicMaterial");
        return true;
    }();
    (void)once;
}

}  // namespace engine
