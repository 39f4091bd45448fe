#pragma once
// A light as the scene describes it: its kind, colour, strength and reach. The software frame
// renderer does not light the scene; switching a light is what the framework needs of it.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
QV_ENUM_TABLE(LightType, {LightType::Spot, "Spot"}, {LightType::Directional, "Directional"},
              {LightType::Point, "Point"}, {LightType::Area, "Area"})

class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Behaviour);
        QV_FIELD(type);
        QV_FIELD(color);
        QV_FIELD(intensity);
        QV_FIELD(range);
    }
};

}  // namespace engine
