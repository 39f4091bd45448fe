/*
 * Casts rays through Physics at a box, a sphere and a textured quad, and checks which hit is
 * nearest, how far it is and which texture coordinate it carries. Objects are queried straight
 * after being placed, turned or edited, with no scene opened and no step run, so queries must use
 * the current transforms and mesh data.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/SphereCollider.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

TEST(PhysicsRaycast, NearestHitOnTheMaskedLayers) {
    qvtest::TestGame game;
    GameObject* wall = game.host().CreateGameObject("Wall");
    wall->transform()->position(Vector3(0, 0, 10));
    wall->transform()->localScale(Vector3(4, 4, 2));  // faces at z = 9 and 11
    wall->AddComponent<BoxCollider>();
    wall->layer = 3;
    GameObject* ball = game.host().CreateGameObject("Ball");
    ball->transform()->position(Vector3(0, 0, 5));
    ball->AddComponent<SphereCollider>()->radius = 1.0f;  // surface at z = 4
    ball->layer = 5;

    struct Case {
        Ray ray;
        float maxDistance;
        int mask;
        bool hit;
        float distance;
        const char* what;
    };
    // The distance is compared only for hits, so the 0 in the missing rows is a filler, while in
    // the rows starting inside a shape it is the expected answer. The last row shows that distance
    // is in world units: a direction of length 2 still gives 9, not 4.5.
    const Case cases[] = {
        {{{0, 0, 0}, {0, 0, 1}}, 100, Physics::kAllLayers, true, 4, "ball in front of the wall"},
        {{{0, 0, 0}, {0, 0, 1}}, 100, 1 << 3, true, 9, "ball's layer masked out"},
        {{{0, 0, 0}, {0, 0, 1}}, 3, Physics::kAllLayers, false, 0, "too short"},
        {{{0, 0, 5}, {0, 0, 1}}, 100, 1 << 5, true, 0, "starting inside the ball"},
        {{{0, 0, 10}, {1, 0, 0}}, 100, 1 << 3, true, 0, "starting inside the box"},
        {{{5, 0, 0}, {0, 0, 1}}, 100, Physics::kAllLayers, false, 0, "passing beside both"},
        {{{0, 0, 0}, {0, 0, 2}}, 100, 1 << 3, true, 9, "unnormalised direction"},
    };
    for (const auto& c : cases) {
        const auto hit = Physics::Raycast(c.ray, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.hit) << c.what;
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
        }
    }
    // The quarter turn about y lays the side of length 4 along z, so the near face moves to 10 - 2
    // = 8.
    wall->transform()->rotation(QuaternionFromEuler(Vector3(0, 90, 0)));  // now 2 deep along x
    const auto turned = Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 100, 1 << 3);
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->distance, 8.0f, 1e-4f);
}

TEST(PhysicsRaycast, MeshHitsGiveTheTextureCoordinateUnderThePoint) {
    qvtest::TestGame game;
    // A 4 x 2 quad at z = 1, its uvs running 0..1 across it.
    Mesh quad;
    quad.vertices = {{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}};
    quad.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    GameObject* floor = game.host().CreateGameObject("Floor");
    floor->transform()->position(Vector3(10, 0, 1));
    floor->AddComponent<MeshCollider>()->sharedMesh = &quad;
    const struct {
        Vector2 at;
        Vector2 uv;
    } cases[] = {
        {{10, 0}, {0.5f, 0.5f}}, {{9, 0.5f}, {0.25f, 0.75f}}, {{11.8f, -0.9f}, {0.95f, 0.05f}}};
    // With the quad moved by 10 in x, u is (x - 8) / 4 and v is (y + 1) / 2. The point (11.8,
    // -0.9) gives 3.8 / 4 = 0.95 and 0.1 / 2 = 0.05. The three points fall on the shared diagonal
    // and in both triangles.
    for (const auto& c : cases) {
        const auto hit = Physics::Raycast({{c.at.x, c.at.y, 0}, {0, 0, 1}}, 5);
        ASSERT_TRUE(hit.has_value());
        EXPECT_NEAR(hit->textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit->textureCoord.y, c.uv.y, 1e-5f);
    }
    // Without uvs, or off the mesh's own collider, there is no coordinate to give.
    quad.uv.clear();
    EXPECT_EQ(Physics::Raycast({{10, 0, 0}, {0, 0, 1}}, 5)->textureCoord, Vector2(0, 0));
    // The quad ends at x = 12, so a ray at x = 20 misses. This call asks the collider itself
    // instead of going through Physics.
    EXPECT_FALSE(floor->GetComponent<MeshCollider>()->Raycast({{20, 0, 0}, {0, 0, 1}}, 5));
}

}  // namespace
}  // namespace engine
