#pragma once
// An axis-aligned rectangle: a corner (x, y) and a size. Screen rectangles measure Y from the
// bottom, GUI rectangles from the top; the type does not care.

#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    constexpr bool operator==(const Rect&) const = default;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(x);
        QV_FIELD(y);
        QV_FIELD(width);
        QV_FIELD(height);
    }
};

}  // namespace engine
