#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics2d/LoopGeometry.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavigationEngine_PolygonCollider.h"
#include "qv/core/KickStarter.h"
#include "tests/qv/characters/CharacterFixture.h"

namespace QV {
namespace {

using engine::Vector2;

// The whole-line answer against the disc-by-disc one in a crowded room: an uneven wall, a
// crate, a diamond and a thin sliver as holes, standing characters cutting rings (two of them
// overlapping, one into the crate, one at a corner), and three more colliders on the
// navigation layer (a turned box, a post and an annex polygon) where a disc may meet two.
class LineProbes : public qvtest::CharacterFixture {
protected:
    void SetUp() override {
        qvtest::CharacterFixture::SetUp();
        std::string objects =
            R"({"name": "NavMesh", "id": 10, "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
            PathsJson({{{-7, -4}, {7, -4}, {7.5f, 0}, {7, 4}, {0, 3.6f}, {-7, 4}},
                       {{-1, -1.2f}, {1, -1.2f}, {1, 1.2f}, {-1, 1.2f}},
                       {{4, 0}, {4.4f, 0.4f}, {4, 0.8f}, {3.6f, 0.4f}},
                       {{-5, 2}, {-2, 2.01f}, {-5, 2.02f}}}) +
            R"(}, {"type": "NavigationMesh", "characterEvasion": "AllCharacters", "characterEvasionPoints": "Sixteen"}]},
            {"name": "Ledge", "layer": "NavMesh", "position": [5, -2, 0], "rotation": [0, 0, 30], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 0.5]}]},
            {"name": "Post", "layer": "NavMesh", "position": [-4, 3, 0], "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.4}]},
            {"name": "Annex", "layer": "NavMesh", "components": [{"type": "PolygonCollider2D", "isTrigger": true, "paths": )" +
            PathsJson({{{6, -1}, {9, -1}, {9, 1}, {6, 1}}}) + "}]}";
        const Vector2 standing[] = {{-3, -2}, {-2.6f, -2}, {1.2f, 0}, {6.8f, -3.8f}, {2, 2.5f}, {-6, 0}};
        for (size_t i = 0; i < std::size(standing); ++i) {
            objects += fmt::format(
                R"(, {{"name": "Stander{}", "position": [{}, {}, 0], "components": [{{"type": "CircleCollider2D", "radius": 0.3}}, {{"type": "NPC"}}]}})",
                i, standing[i].x, standing[i].y);
        }
        Start(objects, R"(, "navigationMethod": "PolygonCollider", "navMesh": {"object": 10})",
              qvtest::CharacterFixture::k2DSettings);
        engine_ = dynamic_cast<NavigationEngine_PolygonCollider*>(
            KickStarter::navigationManager()->navigationEngine.get());
        ASSERT_NE(engine_, nullptr);
        NavigationMesh* mesh = Get<NavigationMesh>("NavMesh");
        engine_->CalcSearchRadius(mesh);
        engine_->AddCharHoles(mesh->PolygonCollider2Ds(), nullptr, mesh);
        mesh_ = mesh->PolygonCollider2Ds().front();
    }

    // Every line both ways, each answer held to the disc-by-disc one; the first that differs
    // is named.
    void ExpectSameAnswers(const std::vector<std::pair<Vector2, Vector2>>& lines) {
        int differences = 0;
        std::string first;
        for (const auto& [a, b] : lines) {
            for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
                const bool whole = engine_->IsLineClear(from, to);
                const bool discs = engine_->IsLineClearByDiscs(from, to);
                (discs ? clear_ : blocked_) += 1;
                if (whole == discs) continue;
                if (differences++ == 0) {
                    first = fmt::format("({}, {}) to ({}, {}): whole {}, discs {}", from.x,
                                        from.y, to.x, to.y, whole, discs);
                }
            }
        }
        EXPECT_EQ(differences, 0) << "first: " << first;
    }

    std::vector<std::pair<Vector2, Vector2>> VertexPairs(int stride) const {
        const engine::LoopGeometry loops = mesh_->WorldGeometry();
        std::vector<std::pair<Vector2, Vector2>> lines;
        for (size_t i = 0; i < loops.points.size(); i += static_cast<size_t>(stride)) {
            for (size_t j = i; j < loops.points.size(); ++j)
                lines.emplace_back(loops.points[i], loops.points[j]);
        }
        return lines;
    }

    // Along each edge and beside it at about the disc's radius, a little past both ends.
    std::vector<std::pair<Vector2, Vector2>> Grazing() const {
        const engine::LoopGeometry loops = mesh_->WorldGeometry();
        const float r = engine_->searchRadius;
        std::vector<std::pair<Vector2, Vector2>> lines;
        loops.ForEachEdge([&](int i, int j) {
            const Vector2 a = loops.points[static_cast<size_t>(i)];
            const Vector2 b = loops.points[static_cast<size_t>(j)];
            const Vector2 along = b - a;
            const float length = glm::length(along);
            if (!(length > 0.0f)) return;
            const Vector2 unit = along / length;
            const Vector2 side(-unit.y, unit.x);
            for (const float offset : {0.0f, r, r * (1 - 1e-6f), r * (1 + 1e-6f), -r, 0.5f * r}) {
                for (const float past : {0.0f, 0.05f}) {
                    lines.emplace_back(a + side * offset - unit * past, b + side * offset + unit * past);
                }
            }
        });
        return lines;
    }

    std::vector<std::pair<Vector2, Vector2>> Random(int count) const {
        unsigned seed = 2024u;
        const auto next = [&seed](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        std::vector<std::pair<Vector2, Vector2>> lines;
        for (int i = 0; i < count; ++i) {
            const Vector2 a(next(-8, 10), next(-5, 5));
            const Vector2 b(next(-8, 10), next(-5, 5));
            lines.emplace_back(a, b);
        }
        return lines;
    }

    NavigationEngine_PolygonCollider* engine_ = nullptr;
    engine::PolygonCollider2D* mesh_ = nullptr;
    int clear_ = 0;
    int blocked_ = 0;
};

TEST_F(LineProbes, AnswerAsDiscByDiscForLinesBetweenVerticesAlongEdgesAndAcrossTheRoom) {
    ASSERT_GT(mesh_->pathCount(), 4) << "the standing characters cut their rings";
    // The mesh's own accuracy, a fine one and a coarse one whose steps outrun the cells.
    struct Probing {
        float radius;
        float step;
        int stride;
    };
    for (const Probing& probing : {Probing{0.02f, 0.04f, 1}, Probing{0.006f, 0.0036f, 7},
                                   Probing{0.1f, 1.0f, 1}}) {
        SCOPED_TRACE(fmt::format("radius {} step {}", probing.radius, probing.step));
        engine_->searchRadius = probing.radius;
        engine_->searchStep = probing.step;
        ExpectSameAnswers(VertexPairs(probing.stride));
        ExpectSameAnswers(Grazing());
        ExpectSameAnswers(Random(600));
    }
    EXPECT_GT(clear_, 1000);
    EXPECT_GT(blocked_, 1000);
}

TEST_F(LineProbes, AnswerAsDiscByDiscForDegenerateLines) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float big = std::numeric_limits<float>::max();
    const Vector2 ground(-4, -1);
    const Vector2 corner(-7, -4);
    ExpectSameAnswers({
        {ground, ground},                        // no length
        {corner, corner},                      // no length, on a vertex
        {ground, ground + Vector2(1e-6f, 0)},    // too short to have a direction
        {ground, ground + Vector2(0, 3e-5f)},    // one disc
        {ground, {-4, 1e6f}},                   // leaves the room at once
        {{-1e6f, -1}, {1e6f, -1}},             // starts far outside
        {{-3e8f, 0}, {3e8f, 0}},               // more discs than are ever probed
        {{-big, 0}, {big, 0}},                 // a length beyond the floats
        {{big, big}, {big * 0.5f, big}},       // finite, far off
        {ground, {inf, 0}},
        {{inf, 0}, {inf, 0}},
        {ground, {nan, 0}},
        {{nan, nan}, ground},
    });
    // Discs of no size, of none, of an unknown size, and a step that never gets anywhere.
    for (const float radius : {0.0f, -1.0f, nan, inf}) {
        engine_->searchRadius = radius;
        SCOPED_TRACE(radius);
        ExpectSameAnswers({{ground, {-4, 1}}, {ground, {3, -1}}, {{-5, -3}, {5, 3}}});
    }
    engine_->searchRadius = 0.02f;
    for (const float step : {0.0f, -0.04f, nan, inf}) {
        engine_->searchStep = step;
        SCOPED_TRACE(step);
        ExpectSameAnswers({{ground, {-4, 1}}, {ground, ground}});
    }
}

}  // namespace
}  // namespace QV
