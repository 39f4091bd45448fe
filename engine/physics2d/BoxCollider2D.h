#pragma once
// A rectangle centred on the collider's offset.

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    bool OverlapPoint(Vector2 point) const override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Collider2D);
        QV_FIELD(size);
    }

protected:
    bool RaycastOutline(Vector2 origin, Vector2 direction, float maxDistance, float& distance,
                        Vector2& normal) const override;

private:
    std::vector<std::vector<Vector2>> WorldLoop() const;
};

}  // namespace engine
