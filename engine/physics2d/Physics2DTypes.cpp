/*
 * Registers the 2D collider and rigid body components with the TypeRegistry by name; the
 * function-local static runs the registrations on the first call, and later calls find it set and
 * do nothing.
 */
#include "engine/physics2d/Physics2DTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

void RegisterPhysics2DTypes() {
    static const bool once = [] {
        TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
        TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
        TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
        TypeRegistry::Register<Rigidbody2D>("Rigidbody2D");
        return true;
    }();
    (void)once;
}

}  // namespace engine
