#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics2d/PolygonShapeCache.h"

namespace engine {
namespace {

// A disc test on a much-asked outline answers from its grid exactly as the direct test does:
// a room with an uneven wall, square and diamond holes and a thin sliver, turned and moved.
TEST(PolygonDiscGrid, AnswersAsTheDirectTestEverywhere) {
    const std::vector<std::vector<Vector2>> paths = {
        {{-7, -4}, {7, -4}, {7.5f, 0}, {7, 4}, {0, 3.6f}, {-7, 4}},
        {{-1, -1.2f}, {1, -1.2f}, {1, 1.2f}, {-1, 1.2f}},
        {{4, 0}, {4.4f, 0.4f}, {4, 0.8f}, {3.6f, 0.4f}},
        {{-5, 2}, {-2, 2.01f}, {-5, 2.02f}},
    };
    const glm::mat4 placed =
        glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(0.3f, -0.2f, 0.0f)), 0.4f,
                    glm::vec3(0, 0, 1));
    PolygonShapeCache shape;
    shape.Update(placed, {0.1f, 0.0f}, paths, 1);
    const auto direct = [&](Vector2 p, float r) {
        return shape.Inside(p) || (r >= 0.0f && shape.OutlineWithin(p, r));
    };
    // Enough tests at the probe radius for the grid to be built for it.
    for (int i = 0; i < 100; ++i) {
        const Vector2 p(-8.0f + 0.16f * static_cast<float>(i), 0.05f * static_cast<float>(i % 7));
        ASSERT_EQ(shape.MeetsDisc(p, 0.02f), direct(p, 0.02f)) << i;
    }
    int differences = 0;
    std::string first;
    for (const float r : {0.0f, 0.01f, 0.02f, 0.3f, -1.0f}) {
        for (float y = -5.0f; y <= 5.0f; y += 0.0313f) {
            for (float x = -8.5f; x <= 8.5f; x += 0.0291f) {
                const Vector2 p(x, y);
                if (shape.MeetsDisc(p, r) == direct(p, r)) continue;
                if (differences++ == 0)
                    first = std::to_string(x) + ", " + std::to_string(y) + " r " + std::to_string(r);
            }
        }
    }
    EXPECT_EQ(differences, 0) << "first at " << first;
    // A changed outline drops the grid with the old geometry.
    shape.Update(placed, {0.1f, 0.0f}, {{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}}, 2);
    for (int i = 0; i < 100; ++i) {
        const Vector2 p(-3.0f + 0.06f * static_cast<float>(i), 0.3f);
        ASSERT_EQ(shape.MeetsDisc(p, 0.02f), direct(p, 0.02f)) << i;
    }
}

}  // namespace
}  // namespace engine
