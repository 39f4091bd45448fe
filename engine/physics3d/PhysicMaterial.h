#pragma once
// A surface asset for 3D colliders: how much they grip and how much they bounce. The physics
// world gives a static collider's friction and restitution from it.

#include "engine/core/Reflect.h"
#include "engine/core/ScriptableObject.h"

namespace engine {

class PhysicMaterial : public ScriptableObject {
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(ScriptableObject);
        QV_FIELD(dynamicFriction);
        QV_FIELD(staticFriction);
        QV_FIELD(bounciness);
    }
};

}  // namespace engine
