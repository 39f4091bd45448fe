#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/physics2d/PolygonShapeCache.h"

namespace engine {
namespace {

const std::vector<std::vector<Vector2>>& Room() {
    static const std::vector<std::vector<Vector2>> paths = {
        {{-7, -4}, {7, -4}, {7.5f, 0}, {7, 4}, {0, 3.6f}, {-7, 4}},
        {{-1, -1.2f}, {1, -1.2f}, {1, 1.2f}, {-1, 1.2f}},
        {{4, 0}, {4.4f, 0.4f}, {4, 0.8f}, {3.6f, 0.4f}},
        {{-5, 2}, {-2, 2.01f}, {-5, 2.02f}},
    };
    return paths;
}

// Lines across the room and beyond it, from a seed.
std::vector<std::pair<Vector2, Vector2>> RandomLines(unsigned seed) {
    const auto next = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<std::pair<Vector2, Vector2>> lines;
    for (int i = 0; i < 300; ++i) lines.push_back({{next(-9, 9), next(-6, 6)}, {next(-9, 9), next(-6, 6)}});
    return lines;
}

// A disc test on a much-asked outline answers from its grid exactly as the direct test does:
// a room with an uneven wall, square and diamond holes and a thin sliver, turned and moved.
TEST(PolygonDiscGrid, AnswersAsTheDirectTestEverywhere) {
    const std::vector<std::vector<Vector2>>& paths = Room();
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

// A run of discs along a line, answered at once, holds for each of its discs: lines across the
// room, along and beside its edges, from its vertices, and with steps shorter and longer than
// the cells, before and after the grid is built.
TEST(PolygonDiscGrid, RunsAlongALineAnswerAsEachOfTheirDiscs) {
    PolygonShapeCache shape;
    shape.Update(glm::rotate(glm::mat4(1.0f), 0.25f, glm::vec3(0, 0, 1)), {0.0f, 0.0f}, Room(), 1);
    const LoopGeometry loops = shape.geometry();
    std::vector<std::pair<Vector2, Vector2>> lines = RandomLines(7u);
    loops.ForEachEdge([&](int i, int j) {
        const Vector2 a = loops.points[static_cast<size_t>(i)];
        const Vector2 b = loops.points[static_cast<size_t>(j)];
        const Vector2 side = glm::normalize(Vector2(a.y - b.y, b.x - a.x));
        for (const float offset : {0.0f, 0.02f, -0.02f, 0.0201f}) lines.push_back({a + side * offset, b + side * offset});
        lines.push_back({a, -a});
    });
    std::int64_t discs = 0;
    std::int64_t inLongRuns = 0;
    for (const float step : {0.04f, 0.013f, 0.9f}) {
        for (const auto& [from, to] : lines) {
            const DiscLine line = DiscLine::Between(from, to, 0.02f, step);
            const std::int64_t count = line.Count();
            ASSERT_GE(count, 0);
            for (std::int64_t k = 0; k < count;) {
                std::int64_t through = -1;
                const bool meets = shape.MeetsDiscAlong(line, k, count - 1, through);
                ASSERT_GE(through, k);
                ASSERT_LT(through, count);
                for (std::int64_t j = k; j <= through; ++j) {
                    const Vector2 p = line.Centre(j);
                    ASSERT_EQ(meets, shape.Inside(p) || shape.OutlineWithin(p, 0.02f))
                        << "disc " << j << " of the run " << k << "-" << through << " from "
                        << from.x << ", " << from.y << " to " << to.x << ", " << to.y
                        << " step " << step;
                }
                discs += through - k + 1;
                inLongRuns += through - k >= 3 ? through - k + 1 : 0;
                k = through + 1;
            }
        }
    }
    // Discs of the open floor go by in runs.
    EXPECT_GT(inLongRuns, discs / 4) << discs;
}

// A whole line answers as its discs tested one by one: across the room, along its edges and
// beside them at about the radius, from vertex to vertex, with steps shorter and longer than the
// discs (a step of 0.9 can jump a wall's whole stretch), discs of no size and wide ones, in a
// room with two holes overlapping (even-odd), before and after the grid is built.
TEST(PolygonDiscGrid, WholeLinesAnswerAsTheirDiscs) {
    std::vector<std::vector<Vector2>> paths = Room();
    paths.push_back({{-4, -3}, {-3, -3}, {-3, -2}, {-4, -2}});
    paths.push_back({{-3.5f, -2.5f}, {-2.5f, -2.5f}, {-2.5f, -1.5f}, {-3.5f, -1.5f}});
    PolygonShapeCache shape;
    shape.Update(glm::rotate(glm::mat4(1.0f), 0.25f, glm::vec3(0, 0, 1)), {0.0f, 0.0f}, paths, 1);
    const LoopGeometry loops = shape.geometry();
    std::vector<std::pair<Vector2, Vector2>> lines = RandomLines(11u);
    for (size_t i = 0; i < loops.points.size(); ++i) {
        for (size_t j = i + 1; j < loops.points.size(); j += 3) lines.push_back({loops.points[i], loops.points[j]});
    }
    struct Probing {
        float radius, step;
    };
    for (const Probing probing : {Probing{0.02f, 0.04f}, Probing{0.02f, 0.013f}, Probing{0.02f, 0.9f},
                                  Probing{0.0f, 0.04f}, Probing{0.3f, 0.2f}}) {
        std::vector<std::pair<Vector2, Vector2>> probed = lines;
        loops.ForEachEdge([&](int i, int j) {
            const Vector2 a = loops.points[static_cast<size_t>(i)];
            const Vector2 b = loops.points[static_cast<size_t>(j)];
            const Vector2 side = glm::normalize(Vector2(a.y - b.y, b.x - a.x));
            for (const float offset : {0.0f, 1.0f, -1.0f, 1.0f + 1e-6f, 1.0f - 1e-6f, 1.5f})
                probed.push_back({a + side * (offset * probing.radius), b + side * (offset * probing.radius)});
        });
        int differences = 0;
        int clear = 0;
        std::string first;
        for (const auto& [from, to] : probed) {
            const DiscLine line = DiscLine::Between(from, to, probing.radius, probing.step);
            const std::int64_t count = line.Count();
            ASSERT_GT(count, 0);
            bool each = true;
            for (std::int64_t k = 0; k < count && each; ++k) each = shape.MeetsDisc(line.Centre(k), probing.radius);
            clear += each ? 1 : 0;
            if (shape.MeetsEveryDisc(line, count) == each) continue;
            if (differences++ == 0) {
                first = std::to_string(from.x) + ", " + std::to_string(from.y) + " to " +
                        std::to_string(to.x) + ", " + std::to_string(to.y);
            }
        }
        EXPECT_EQ(differences, 0) << "radius " << probing.radius << " step " << probing.step
                                  << ", first " << first;
        EXPECT_GT(clear, 50) << probing.radius << " " << probing.step;
        EXPECT_LT(clear, static_cast<int>(probed.size()) - 50);
    }
}

}  // namespace
}  // namespace engine
