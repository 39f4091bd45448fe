/*
 * Checks ray queries on triangle meshes at two levels. The tree tests build from plain vertex and
 * index lists, with no game, and compare the answers with a loop over all triangles. The collider
 * tests put a mesh on a floor object and query it through Physics or drop a ball on it. Grid makes
 * the flat meshes for both levels. The collider is given a pointer to its mesh, so refilling that
 * same mesh must change what later queries find.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/physics3d/TriangleTree.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// A flat grid of n x n quads over [0, n] x [0, n] at y = 0, with texture coordinates u = x / n,
// v = z / n.
void Grid(Mesh& mesh, int n) {
    // Clearing first lets a mesh be refilled at another size, which the rebuild test relies on.
    mesh.vertices.clear();
    mesh.triangles.clear();
    mesh.uv.clear();
    for (int z = 0; z <= n; ++z) {
        for (int x = 0; x <= n; ++x) {
            mesh.vertices.emplace_back(static_cast<float>(x), 0.0f, static_cast<float>(z));
            mesh.uv.emplace_back(static_cast<float>(x) / n, static_cast<float>(z) / n);
        }
    }
    for (int z = 0; z < n; ++z) {
        for (int x = 0; x < n; ++x) {
            // A row holds n + 1 vertices, so a + n + 1 is the vertex one row further in z. With n
            // = 4, column 2 of row 3 has a = 17 and the corners 17, 22, 23 and 18. Quads are added
            // row by row with two triangles each, so a triangle's index halved is z * n + x.
            const int a = z * (n + 1) + x;
            mesh.triangles.insert(mesh.triangles.end(),
                                  {a, a + n + 1, a + n + 2, a, a + n + 2, a + 1});
        }
    }
}

// Every triangle tested in turn: what the tree must agree with.
std::optional<float> BruteForce(const Mesh& mesh, const Vector3& origin, const Vector3& dir) {
    std::optional<float> best;
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3 a = mesh.vertices[static_cast<size_t>(mesh.triangles[i])];
        const Vector3 e1 = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 1])] - a;
        const Vector3 e2 = mesh.vertices[static_cast<size_t>(mesh.triangles[i + 2])] - a;
        // This is the Möller-Trumbore test: u and v are the hit's weights along the two edges, and
        // t is the distance in lengths of dir, a true distance only for a unit dir.
        const Vector3 p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        // A determinant near zero means the ray runs parallel to the triangle or the triangle has
        // no area, and the divisions below would blow up. Taking the absolute value keeps hits
        // from both sides.
        if (std::fabs(det) < 1e-12f) continue;
        const Vector3 s = origin - a;
        const float u = glm::dot(s, p) / det;
        const Vector3 q = glm::cross(s, e1);
        const float v = glm::dot(dir, q) / det;
        const float t = glm::dot(e2, q) / det;
        // Points exactly on an edge count as hits, and a negative t lies behind the origin.
        if (u < 0 || v < 0 || u + v > 1 || t < 0) continue;
        if (!best || t < *best) best = t;
    }
    return best;
}

TEST(TriangleTree, AgreesWithTestingEveryTriangle) {
    Mesh mesh;
    Grid(mesh, 12);
    // A second, raised and tilted layer over part of the grid, so rays meet two surfaces.
    const int base = static_cast<int>(mesh.vertices.size());
    // The indices start at the vertex count taken before this insert, 13 * 13 = 169, so the new
    // triangle is 169, 170, 171.
    mesh.vertices.insert(mesh.vertices.end(), {{2, 1, 2}, {8, 2, 2}, {2, 1, 8}});
    mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2});
    TriangleTree tree;
    tree.Build(mesh.vertices, mesh.triangles);
    ASSERT_EQ(tree.triangleCount(), 12 * 12 * 2 + 1);
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        // Twenty columns by twenty rows of rays run from -1 to 13 in x and z, one unit past the
        // grid on each side, so that misses are compared too.
        const float x = -1.0f + 14.0f * static_cast<float>(i % 20) / 19.0f;
        const float z = -1.0f + 14.0f * static_cast<float>(i / 20) / 19.0f;
        const Vector3 origin(x, 5.0f, z);
        const Vector3 dir = glm::normalize(Vector3(0.1f * static_cast<float>(i % 3), -1.0f, 0.05f));
        const auto expected = BruteForce(mesh, origin, dir);
        const auto got = tree.Raycast(origin, dir, 100.0f);
        // Must stop the test on a mismatch, since expected is dereferenced below whenever the tree
        // reports a hit.
        ASSERT_EQ(got.has_value(), expected.has_value()) << "ray " << i;
        EXPECT_EQ(tree.Intersects(origin, dir, 100.0f), expected.has_value()) << "ray " << i;
        if (got) {
            ++hits;
            EXPECT_NEAR(got->distance, *expected, 1e-4f) << "ray " << i;
        }
    }
    // Without this, a run in which both methods found next to nothing would pass.
    EXPECT_GT(hits, 200);
    // The raised layer is at y = 1.5 here and the grid at 0, so the nearest surface is 3.5 away.
    EXPECT_FALSE(tree.Raycast({5, 5, 5}, {0, -1, 0}, 3.0f)) << "beyond the distance asked";
    EXPECT_FALSE(tree.Intersects({5, 5, 5}, {0, -1, 0}, 3.0f));
    EXPECT_FALSE(tree.Raycast({5, -1, 5}, {0, -1, 0}, 100.0f)) << "pointing away";
    EXPECT_TRUE(tree.Raycast({5, -1, 5}, {0, 1, 0}, 100.0f)) << "from below: both faces hit";
}

TEST(TriangleTree, SkipsTrianglesNamingMissingVertices) {
    TriangleTree tree;
    // Of the three triangles only the first is usable: 7 is past the last of three vertices, and
    // -1 is negative.
    tree.Build({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 2, 0, 1, 7, -1, 0, 1});
    EXPECT_EQ(tree.triangleCount(), 1);
    // Building again replaces the old contents, and with no vertices left each index is out of
    // range.
    tree.Build({}, {0, 1, 2});
    EXPECT_TRUE(tree.empty());
    EXPECT_FALSE(tree.Raycast({0, 1, 0}, {0, -1, 0}, 10.0f));
}

class MeshColliders : public testing::Test {
protected:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
        Grid(mesh, 4);
        floor = game.host().CreateGameObject("Floor");
        floor->layer = 4;
        collider = floor->AddComponent<MeshCollider>();
        collider->sharedMesh = &mesh;
    }
    qvtest::TestGame game;
    Mesh mesh;
    GameObject* floor = nullptr;
    MeshCollider* collider = nullptr;
};

TEST_F(MeshColliders, RaysReportTheObjectPointTriangleAndTextureCoordinate) {
    floor->transform()->position({-2, 1, 0});
    floor->transform()->localScale({2, 1, 0.5f});  // spans x -2..6, z 0..2
    // Local z 3.4 keeps the ray inside row 3 and off the quad's diagonal, so rounding cannot move
    // the hit to a neighbouring triangle.
    const auto hit = Physics::Raycast({{3, 4, 1.7f}, {0, -1, 0}}, 10, 1 << 4);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, collider);
    EXPECT_EQ(hit->collider->gameObject(), floor);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-5f);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-5f);
    // Local (2.5, 0, 3.4): the quad at column 2, row 3, texture (0.625, 0.85).
    EXPECT_NEAR(hit->textureCoord.x, 0.625f, 1e-5f);
    EXPECT_NEAR(hit->textureCoord.y, 0.85f, 1e-5f);
    // Quad 3 * 4 + 2 = 14 owns triangles 28 and 29, and either one passes.
    EXPECT_EQ(hit->triangleIndex / 2, 3 * 4 + 2);
    EXPECT_FALSE(Physics::Raycast({{3, 4, 1.5f}, {0, -1, 0}}, 10, 1 << 5)) << "other layer";
    EXPECT_FALSE(Physics::Raycast({{7, 4, 1.5f}, {0, -1, 0}}, 10, 1 << 4)) << "beside the mesh";
}

TEST_F(MeshColliders, ANewMeshOrACountChangeRebuildsTheTree) {
    // This query runs on the 4 x 4 grid before the swap, so a tree kept from it would wrongly
    // report a hit at (3, 3) below.
    ASSERT_TRUE(Physics::Raycast({{1, 2, 1}, {0, -1, 0}}, 10));
    Mesh small;
    Grid(small, 1);
    collider->sharedMesh = &small;
    EXPECT_FALSE(Physics::Raycast({{3, 2, 3}, {0, -1, 0}}, 10)) << "the new, smaller mesh";
    // The pointer stays the same here, and only the contents grow, from 4 vertices to 36 and from
    // 2 triangles to 50.
    Grid(small, 5);
    EXPECT_TRUE(Physics::Raycast({{4.5f, 2, 4.5f}, {0, -1, 0}}, 10)) << "the mesh grew";
    small.uv.clear();
    const auto hit = Physics::Raycast({{4.5f, 2, 4.5f}, {0, -1, 0}}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->textureCoord, Vector2(0.0f)) << "no texture coordinates: zero";
}

TEST_F(MeshColliders, BodiesRestOnAStaticMesh) {
    // Centres the 4 x 4 grid under the ball, which then rests with its centre one radius above y =
    // 0.
    floor->transform()->position({-2, 0, -2});
    GameObject* ball = game.host().CreateGameObject("Ball");
    ball->transform()->position({0, 2, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    ball->AddComponent<Rigidbody>();
    game.Step(120);
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.08f);
    // Without its mesh the floor no longer holds the ball.
    collider->sharedMesh = nullptr;
    game.Step(30);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

}  // namespace
}  // namespace engine
