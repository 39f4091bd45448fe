/*
 * Physics2D's circle, point and ray queries are held to the answers of a plain scan over
 * Collider2DRegistry::All(), collider by collider and in the same order. Scatter fills the scene
 * and the Scan functions build the expected lists from each collider's own test. Compare puts
 * random questions to both sides and hands its rays to CompareRay, which also checks the
 * nearest-hit overload. Positions, filters and questions come from one seeded generator or from
 * loop indices, so the order of calls decides what is asked. The last fixture reuses this scene
 * setup but checks hand-worked names and distances instead of a scan.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2DRegistry.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "tests/support/TestGame.h"

namespace engine {
namespace {

// Every query against the same question put to each listed collider in turn, as the queries
// answered before they had an index: the same colliders, in the same order.
class QueryIndex : public testing::Test {
public:
    void SetUp() override {
        game.Write("Scenes/Main.json", R"({"objects": []})");
        ASSERT_TRUE(game.Load({"Main"}));
        ASSERT_TRUE(game.Open("Main"));
    }

    // Takes one number from the shared generator per call and maps it to one of 100000 steps from
    // lo up to just short of hi. An added or moved call shifts the values drawn after it in the
    // same test.
    float Uniform(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(random() % 100000u) / 100000.0f;
    }

    // Boxes, circles and polygons (a square with a hole) over a 40 x 40 field: some turned,
    // scaled, offset, triggers, on other layers, or under a moving parent.
    void Scatter(int count) {
        // A second Scatter makes a new carrier and points parentOfSome at it. Children of the
        // earlier carrier stay under that one, and mine keeps the earlier colliders.
        parentOfSome = game.host().CreateGameObject("Carrier")->transform();
        // Parent, shape, trigger and offset go by i modulo 5, 3, 4 and 7. These share no factor,
        // so each mix of the four turns up once in 420 indices.
        for (int i = 0; i < count; ++i) {
            GameObject* g = game.host().CreateGameObject("C" + std::to_string(i));
            if (i % 5 == 0) g->transform()->SetParent(parentOfSome, false);
            // Placed after the parenting, so the random spot is where the object ends up in the
            // world. The depth of -1 to 1 gives SomeFilter's depth range of -0.5 to 0.5 something
            // to leave out.
            g->transform()->position({Uniform(-20, 20), Uniform(-20, 20), Uniform(-1, 1)});
            g->transform()->localEulerAngles({0, 0, Uniform(0, 360)});
            g->transform()->localScale({Uniform(0.5f, 2), Uniform(0.5f, 2), 1});
            g->layer = static_cast<int>(random() % 4u);
            Collider2D* c = nullptr;
            switch (i % 3) {
                case 0: {
                    auto* box = g->AddComponent<BoxCollider2D>();
                    box->size = {Uniform(0.2f, 3), Uniform(0.2f, 3)};
                    c = box;
                    break;
                }
                case 1: {
                    auto* circle = g->AddComponent<CircleCollider2D>();
                    circle->radius = Uniform(0.1f, 1.5f);
                    c = circle;
                    break;
                }
                default: {
                    auto* poly = g->AddComponent<PolygonCollider2D>();
                    poly->SetPath(0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
                    poly->SetPath(1, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
                    c = poly;
                }
            }
            c->isTrigger = i % 4 == 0;
            if (i % 7 == 0) c->offset = {Uniform(-1, 1), Uniform(-1, 1)};
            mine.push_back(c);
        }
    }

    // The expected answer to a circle query: no index and no limit on the count, with the result
    // in registry order. An entry without a collider is skipped before it is dereferenced.
    static std::vector<Collider2D*> ScanCircle(Vector2 p, float r, const ContactFilter2D& f) {
        std::vector<Collider2D*> out;
        for (const auto& ref : Collider2DRegistry::All()) {
            if (ref && f.Allows(*ref) && ref->OverlapCircle(p, r)) out.push_back(ref.get());
        }
        return out;
    }
    static std::vector<Collider2D*> ScanPoint(Vector2 p, const ContactFilter2D& f) {
        std::vector<Collider2D*> out;
        for (const auto& ref : Collider2DRegistry::All()) {
            if (ref && f.Allows(*ref) && ref->OverlapPoint(p)) out.push_back(ref.get());
        }
        return out;
    }
    // The expected answer to a ray query, as pairs of collider and distance, nearest first. The
    // direction must have length 1, so that the distances are in world units.
    static std::vector<std::pair<Collider2D*, float>> ScanRay(Vector2 o, Vector2 unit, float d,
                                                              const ContactFilter2D& f) {
        std::vector<std::pair<Collider2D*, float>> out;
        for (const auto& ref : Collider2DRegistry::All()) {
            float at = 0.0f;
            Vector2 normal{0.0f};
            if (ref && f.Allows(*ref) && ref->Raycast(o, unit, d, at, normal))
                out.emplace_back(ref.get(), at);
        }
        // The sort has to be stable: colliders met at the same distance stay in registry order,
        // and the query must break ties the same way. Hits listed at 7, 4 and 7 come out as 4,
        // then the earlier 7, then the later one.
        std::stable_sort(out.begin(), out.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return out;
    }

    // Picks the restrictions from the round number. Round 0 has none, round 10 has the mask and no
    // triggers, and round 58 is the first with all three. The mask 0b0101 lets through layers 0
    // and 2 of the four that Scatter hands out.
    ContactFilter2D SomeFilter(int i) {
        ContactFilter2D f;
        if (i % 3 == 1) f.SetLayerMask(0b0101);
        if (i % 4 == 2) f.useTriggers = false;
        if (i % 5 == 3) f.SetDepth(-0.5f, 0.5f);
        return f;
    }

    // Asks `rounds` random circle, point and ray questions of both.
    void Compare(int rounds, const std::string& when) {
        std::array<Collider2D*, 64> buffer{};
        for (int i = 0; i < rounds; ++i) {
            const ContactFilter2D f = SomeFilter(i);
            // Every third question close to some collider, wherever it has gone.
            Vector2 p(Uniform(-24, 24), Uniform(-24, 24));
            // The check for an empty list also keeps the modulo below from dividing by zero.
            if (i % 3 == 2 && !mine.empty()) {
                const Vector3 at = mine[random() % mine.size()]->transform()->position();
                p = Vector2(at.x, at.y) + Vector2(Uniform(-1.5f, 1.5f), Uniform(-1.5f, 1.5f));
            }
            // Every tenth circle has no size, so it is asked as a disc of radius zero.
            const float r = i % 10 == 0 ? 0.0f : Uniform(0.01f, 3);
            const std::vector<Collider2D*> circle = ScanCircle(p, r, f);
            const int n = Physics2D::OverlapCircle(p, r, f, buffer);
            // The returned count must be the full number of matches, even above the 64 the buffer
            // holds. The loop below then compares just the part that fits, so 80 matches would
            // have their first 64 checked.
            ASSERT_EQ(n, static_cast<int>(circle.size())) << when << " circle " << i;
            for (int k = 0; k < std::min<int>(n, buffer.size()); ++k)
                ASSERT_EQ(buffer[k], circle[k]) << when << " circle " << i << " #" << k;

            const std::vector<Collider2D*> point = ScanPoint(p, f);
            const int m = Physics2D::OverlapPoint(p, f, buffer);
            ASSERT_EQ(m, static_cast<int>(point.size())) << when << " point " << i;
            for (int k = 0; k < std::min<int>(m, buffer.size()); ++k)
                ASSERT_EQ(buffer[k], point[k]) << when << " point " << i << " #" << k;

            const float angle = Uniform(0, 6.2831853f);
            const Vector2 unit(std::cos(angle), std::sin(angle));
            const float d = i % 6 == 0 ? std::numeric_limits<float>::infinity() : Uniform(0, 30);
            // A failed ASSERT inside CompareRay only returns from CompareRay. This wrapper makes
            // Compare stop as well.
            ASSERT_NO_FATAL_FAILURE(CompareRay(p, unit, d, f, when + " ray " + std::to_string(i)));
        }
    }

    // Every hit of the ray as the scan finds them, in the same order at the same distances;
    // and, unless the filter asks more than a layer mask can, the nearest hit as the nearest
    // collider itself answers it (distance and normal to the bit).
    static void CompareRay(Vector2 p, Vector2 direction, float d, const ContactFilter2D& f,
                           const std::string& when) {
        // The queries take the direction through their own normalising.
        const Vector2 unit = direction / glm::length(direction);
        // The scan gets the direction after the same division by its length, because the distances
        // below are compared for exact equality and a difference in rounding would show.
        const auto ray = ScanRay(p, unit, d, f);
        std::vector<RaycastHit2D> hits;
        ASSERT_EQ(Physics2D::Raycast(p, direction, f, hits, d), static_cast<int>(ray.size()))
            << when;
        for (size_t k = 0; k < ray.size(); ++k) {
            ASSERT_EQ(hits[k].collider.get(), ray[k].first) << when;
            ASSERT_EQ(hits[k].distance, ray[k].second) << when;
        }
        // Any restriction, a plain layer mask included, ends the check here, since the call below
        // asks with AllLayers and would answer a wider question than the scan did.
        if (f.useLayerMask || !f.useTriggers || f.useDepth) return;
        const RaycastHit2D nearest = Physics2D::Raycast(p, direction, d, Physics2D::AllLayers);
        // The front of the scan is the earliest listed collider among those at the smallest
        // distance, so this also checks how the nearest-hit overload settles a tie.
        ASSERT_EQ(nearest.collider.get(), ray.empty() ? nullptr : ray.front().first)
            << when << " nearest";
        if (ray.empty()) return;
        float at = 0.0f;
        Vector2 normal{0.0f};
        // The scan keeps no normals, so the winning collider is asked again to get one.
        ASSERT_TRUE(ray.front().first->Raycast(p, unit, d, at, normal));
        EXPECT_EQ(nearest.distance, at) << when << " nearest";
        EXPECT_EQ(nearest.normal.x, normal.x) << when << " nearest";
        EXPECT_EQ(nearest.normal.y, normal.y) << when << " nearest";
    }

    qvtest::TestGame game;
    // A fixed seed, and a new fixture for each test: a test sees the same scene and questions on
    // each run, whichever tests ran before it.
    std::mt19937 random{20261228u};
    Transform* parentOfSome = nullptr;
    // Plain pointers to the colliders Scatter made. Whoever destroys one must also take it out of
    // here, because Compare and the changes below dereference the entries.
    std::vector<Collider2D*> mine;
};

TEST_F(QueryIndex, AnswersAsAScanOfEveryCollider) {
    Scatter(400);
    Compare(300, "placed");
}

// The changes pile up: each works on the scene the earlier ones left, so their order matters. The
// first Compare has the queries answer before anything changes, so that an answer kept from then
// would show up later.
TEST_F(QueryIndex, FollowsMovesAndChangesBetweenQueries) {
    Scatter(300);
    Compare(50, "placed");
    struct Change {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument. They can use its members through QueryIndex& only because those are public;
        // protected ones would not compile here.
        void (*apply)(QueryIndex&);
    };
    const Change changes[] = {
        {"SomeMove",
         [](QueryIndex& f) {
             for (size_t i = 0; i < f.mine.size(); i += 9)
                 f.mine[i]->transform()->position({f.Uniform(-20, 20), f.Uniform(-20, 20), 0});
         }},
        {"TheParentTurns",
         [](QueryIndex& f) { f.parentOfSome->localEulerAngles({0, 0, 70}); }},
        {"TheParentMovesFar",
         [](QueryIndex& f) { f.parentOfSome->position({15, -10, 0}); }},
        {"SomeAreDisabled",
         [](QueryIndex& f) {
             for (size_t i = 1; i < f.mine.size(); i += 4) f.mine[i]->enabled(false);
         }},
        {"SomeComeBack",
         [](QueryIndex& f) {
             // Brings back every second one of those just disabled: 1, 9, 17 return while 5, 13,
             // 21 stay off. Colliders enabled again go to the end of the registry, so the expected
             // order changes too.
             for (size_t i = 1; i < f.mine.size(); i += 8) f.mine[i]->enabled(true);
         }},
        {"LayersAndTriggersChange",
         [](QueryIndex& f) {
             for (size_t i = 0; i < f.mine.size(); i += 3) {
                 // The modulo wraps layer 3 round to 0, which keeps the layers within the four
                 // that SomeFilter's mask was chosen for.
                 f.mine[i]->gameObject()->layer = (f.mine[i]->gameObject()->layer + 1) % 4;
                 f.mine[i]->isTrigger = !f.mine[i]->isTrigger;
             }
         }},
        {"OutlinesChange",
         [](QueryIndex& f) {
             for (Collider2D* c : f.mine) {
                 // Only the outer path is replaced. The square hole in path 1 stays and lies
                 // inside the new triangle.
                 if (auto* poly = dynamic_cast<PolygonCollider2D*>(c))
                     poly->SetPath(0, {{-3, -3}, {3, -3}, {0, 4}});
             }
         }},
        {"SomeAreDestroyed",
         [](QueryIndex& f) {
             for (size_t i = 2; i < f.mine.size(); i += 11) {
                 f.game.host().DestroyImmediate(f.mine[i]->gameObject());
                 f.mine[i] = nullptr;
             }
             // Closes the gaps before a later change dereferences an entry. Of the 300 colliders
             // 28 are destroyed, leaving 272 in their old order but at new indices.
             std::erase(f.mine, nullptr);
         }},
        {"AFewMoveFarOut",
         [](QueryIndex& f) {
             // Far beyond the -24 to 24 range of the random points, so mostly the questions asked
             // close to a collider, and the endless rays, can find these.
             f.mine[3]->transform()->position({300, -40, 0});
             f.mine[4]->transform()->position({-2e4f, 5, 0});
             f.mine[5]->transform()->position({0.5f, 900, 0});
         }},
        {"ManyMoveFarOut",
         [](QueryIndex& f) {
             for (size_t i = 0; i < f.mine.size(); i += 2)
                 f.mine[i]->transform()->position({f.Uniform(100, 160), f.Uniform(-30, 30), 0});
         }},
        {"OneGrowsOverEverything",
         [](QueryIndex& f) {
             for (Collider2D* c : f.mine) {
                 if (auto* box = dynamic_cast<BoxCollider2D*>(c)) {
                     box->size = {400, 300};
                     box->transform()->position({50, 0, 0});
                     // Stops after the first box, so a single collider wider than the whole field
                     // sits among small ones.
                     break;
                 }
             }
         }},
        {"ManyAreAdded",
         [](QueryIndex& f) { f.Scatter(150); }},
        {"ManyPileUpInOnePlace",
         [](QueryIndex& f) {
             // Of the 422 colliders now in the list, 85 land in a 2 x 2 square, where one circle
             // may meet more than the buffer's 64.
             for (size_t i = 0; i < f.mine.size(); i += 5)
                 f.mine[i]->transform()->position({f.Uniform(-1, 1), f.Uniform(-1, 1), 0});
         }},
        {"SizesChangeThenAFrame",
         [](QueryIndex& f) {
             for (Collider2D* c : f.mine) {
                 if (auto* box = dynamic_cast<BoxCollider2D*>(c)) box->size *= 2.5f;
                 if (auto* circle = dynamic_cast<CircleCollider2D*>(c)) circle->radius += 1.0f;
             }
             // The one change followed by a frame. The others are queried with no step in between.
             f.game.Step();
         }},
    };
    for (const Change& c : changes) {
        c.apply(*this);
        // A failed ASSERT ends this Compare but not the loop, so the later changes are still
        // applied and compared; the name tells which one failed.
        Compare(60, c.name);
    }
}

// Unit boxes edge to edge on a 10 x 10 lattice (every third a circle touching its
// neighbours), so that the grid's cells line up with their sides: rays along the shared sides,
// through the corners and along the diagonals meet several at the same distance, from outside
// the lattice and from within, each way.
TEST_F(QueryIndex, RaysAlongSidesAndThroughCornersAnswerAsTheScan) {
    for (int i = 0; i < 100; ++i) {
        GameObject* g = game.host().CreateGameObject("L" + std::to_string(i));
        // Column from the remainder, row from the whole division: i = 37 stands at (7, 3). Centres
        // lie on whole numbers, so the sides lie on halves.
        g->transform()->position({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
        if (i % 3 == 0) {
            g->AddComponent<CircleCollider2D>()->radius = 0.5f;
        } else {
            g->AddComponent<BoxCollider2D>();
        }
    }
    const ContactFilter2D all;
    const float endless = std::numeric_limits<float>::infinity();
    // Whole values of k run through centres and halves along shared sides, such as k = 0.5 between
    // rows 0 and 1. Steps of 0.5 are exact in a float, so the sides are met exactly and k = 10 is
    // included.
    for (float k = -1.0f; k <= 10.0f; k += 0.5f) {
        const std::string at = " at " + std::to_string(k);
        struct Ray {
            const char* name;
            Vector2 origin, direction;
        } const rays[] = {
            {"east", {-3, k}, {1, 0}},       {"west", {12, k}, {-1, 0}},
            {"north", {k, -3}, {0, 1}},      {"south", {k, 12}, {0, -1}},
            {"northeast", {-3, k - 3}, {1, 1}}, {"southwest", {12, k + 12}, {-1, -1}},
            {"southeast", {k - 3, 12}, {1, -1}}, {"from within", {4.5f, k}, {1, 2}},
        };
        for (const Ray& r : rays) {
            // From x = -3 a length of 6.5 ends at 3.5, exactly on the side shared by columns 3 and
            // 4, so a hit at the very end of the ray is tested. Length 0 asks about the origin
            // alone.
            for (const float d : {endless, 6.5f, 0.0f}) {
                ASSERT_NO_FATAL_FAILURE(CompareRay(r.origin, r.direction, d, all,
                                                   r.name + at + " for " + std::to_string(d)));
            }
        }
    }
}

TEST_F(QueryIndex, EndlessAndDegenerateRaysAnswerAsTheScan) {
    Scatter(60);
    const ContactFilter2D all;
    struct Ray {
        Vector2 origin;
        Vector2 unit;
        float distance;
    } rays[] = {
        {{-100, 0}, {1, 0}, std::numeric_limits<float>::infinity()},
        {{0, 0}, {0, 1}, 0.0f},
        {{0, 0}, {0, -1}, 1e-5f},
        {{1e6f, 1e6f}, {-0.7071f, -0.7071f}, std::numeric_limits<float>::infinity()},
        {{std::nanf(""), 0}, {1, 0}, 10.0f},
    };
    for (const Ray& r : rays) {
        std::vector<RaycastHit2D> hits;
        // The directions are divided by their length because (-0.7071, -0.7071) is slightly short
        // of 1. Only the colliders and their order are compared in this test, not the distances.
        const auto scan = ScanRay(r.origin, r.unit / glm::length(r.unit), r.distance, all);
        ASSERT_EQ(Physics2D::Raycast(r.origin, r.unit, all, hits, r.distance),
                  static_cast<int>(scan.size()))
            << r.origin.x << ", " << r.origin.y;
        for (size_t k = 0; k < scan.size(); ++k) EXPECT_EQ(hits[k].collider.get(), scan[k].first);
    }
}

// A box (the ray meets it at 4), a circle behind it (at 7) and a box behind that (at 13) on a
// ray along y = 0.5; for the grid's walk, others far off. A change after one query, within the
// same frame and with nothing moved, is seen by the next query at once.
struct LiveChange {
    const char* name;
    void (*apply)(BoxCollider2D& near, CircleCollider2D& circle);
    const char* expected;
    float distance;
    // GoogleTest finds this by its argument type and prints the name of the change for a
    // parameter, rather than its raw bytes.
    friend void PrintTo(const LiveChange& c, std::ostream* os) { *os << c.name; }
};

class ChangesWithinTheFrame : public QueryIndex,
                              public testing::WithParamInterface<std::tuple<LiveChange, int>> {
public:
    // The flag is static and outlives the fixture. TearDown runs even after a failed ASSERT, so a
    // case that turned the flag off cannot make later tests in the same process miss triggers.
    void TearDown() override { Physics2D::queriesHitTriggers = true; }

    template <class T>
    T* Place(const char* name, Vector2 at) {
        // Colliders placed here are not added to mine; the test keeps the pointers it needs.
        GameObject* g = game.host().CreateGameObject(name);
        g->transform()->position({at.x, at.y, 0});
        return g->AddComponent<T>();
    }
};

TEST_P(ChangesWithinTheFrame, ReachTheNextNearestHit) {
    const auto& [change, others] = GetParam();
    auto* near = Place<BoxCollider2D>("Near", {5, 0});
    near->size = {2, 2};
    auto* circle = Place<CircleCollider2D>("Circle", {8, 0.5f});
    circle->radius = 1.0f;
    Place<BoxCollider2D>("Far", {14, 0.5f})->size = {2, 2};
    // With 60 others they stand along y = -40 from x = 0 to 177, well clear of the ray, so the
    // expected hit is the same with or without them.
    for (int i = 0; i < others; ++i) Place<CircleCollider2D>("Other", {3.0f * i, -40});
    // A mask, not a layer number: bit 0 stands for layer 0. A collider moved to layer 5 would need
    // bit 5 and drops out.
    constexpr int kDefaultLayer = 1;
    const Vector2 origin(0, 0.5f), east(1, 0);
    // Besides checking the starting scene, this makes the query answer once before the change.
    // Without it the second query would be the first, and an outdated answer could not show.
    ASSERT_EQ(Physics2D::Raycast(origin, east, 100, kDefaultLayer).collider.get(), near);

    change.apply(*near, *circle);
    const RaycastHit2D hit = Physics2D::Raycast(origin, east, 100, kDefaultLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject()->name, change.expected);
    EXPECT_NEAR(hit.distance, change.distance, 1e-4f);
}

// Distances are from x = 0 to the near face: the near box spans 4 to 6, the circle starts at 8 - 1
// = 7 and the far box at 14 - 1 = 13. Narrowed to width 1, the near box starts at 4.5. Flattened
// to height 0.5, it reaches only y = 0.25 and the ray at 0.5 passes over it.
const LiveChange kLiveChanges[] = {
    {"Nothing", [](BoxCollider2D&, CircleCollider2D&) {}, "Near", 4},
    {"Disabled", [](BoxCollider2D& b, CircleCollider2D&) { b.enabled(false); }, "Circle", 7},
    {"OnAnotherLayer",
     [](BoxCollider2D& b, CircleCollider2D&) { b.gameObject()->layer = 5; }, "Circle", 7},
    {"MadeATrigger",
     [](BoxCollider2D& b, CircleCollider2D&) {
         b.isTrigger = true;
         // Both lines are needed: a trigger is still hit while this flag is true.
         Physics2D::queriesHitTriggers = false;
     },
     "Circle", 7},
    {"Narrowed", [](BoxCollider2D& b, CircleCollider2D&) { b.size = {1, 2}; }, "Near", 4.5f},
    {"Flattened", [](BoxCollider2D& b, CircleCollider2D&) { b.size = {2, 0.5f}; }, "Circle", 7},
    {"CircleShrinks",
     [](BoxCollider2D& b, CircleCollider2D& c) {
         // Lifts the near box to y = 2 to 4, clear of the ray, so the circle's new face at 8 -
         // 0.25 = 7.75 is the first thing met.
         b.offset = {0, 3};
         c.radius = 0.25f;
     },
     "Circle", 7.75f},
    {"CircleMovesAside",
     [](BoxCollider2D& b, CircleCollider2D& c) {
         b.enabled(false);
         // The circle's centre rises to y = 3.5, so its lowest point is at 2.5, above the ray.
         // With the near box disabled as well, the far box is next.
         c.offset = {0, 3};
     },
     "Far", 13},
};

INSTANTIATE_TEST_SUITE_P(
    Rays, ChangesWithinTheFrame,
    testing::Combine(testing::ValuesIn(kLiveChanges), testing::Values(0, 60)),
    [](const testing::TestParamInfo<std::tuple<LiveChange, int>>& info) {
        // GoogleTest accepts only unique names of letters, digits and underscores here, so the
        // names in kLiveChanges must keep to that. The eight changes, each alone and among others,
        // give 16 tests, such as DisabledAmongOthers.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) > 0 ? "AmongOthers" : "Alone");
    });

}  // namespace
}  // namespace engine
