// Circle, point and ray queries over 10 to 10,000 colliders (turned boxes and circles strewn at
// an even density), against Box2D's dynamic tree answering the same questions about the same
// shapes with its own shape tests, in the same iterations. Counters: "ns_per_query" (ours; the
// goal: at most 200 ns at every count), "b2_ns_per_query" and "ours_per_b2" (the goal: at most 2).

#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Vector2;

// Strews random shapes, loads the same ones into engine colliders and a Box2D tree, and puts the
// same 256 questions to both. main registers one round per query kind at four collider counts;
// QueryRound builds both worlds before the timed loop, and AgainstTree then runs the two sides in
// turn in each iteration. The query kind is a template argument, so which call to make is settled
// at compile time. Fixed seeds give repeated runs the same shapes and questions.
constexpr int kQueries = 256;
constexpr float kRadius = 0.5f;
constexpr float kRayLength = 4.0f;

// The radius decides the kind: above zero the shape is a circle and size is not read, otherwise it
// is a box.
struct Shape {
    Vector2 at;
    float angle;   // degrees
    Vector2 size;  // a box's; zero for a circle
    float radius;  // a circle's
};

// One collider per 9 square units, so every count has the same density.
std::vector<Shape> Strew(int count, float& side) {
    // The side grows with the root of the count: 100 shapes get a side of 30 and 10,000 a side of
    // 300. The caller needs it to place the questions in the same square.
    side = std::sqrt(9.0f * static_cast<float>(count));
    std::mt19937 random(7u + static_cast<unsigned>(count));
    const auto uniform = [&](float lo, float hi) {
        // The draw picks one of 100,000 even steps: from 0.5 to 2.5, a remainder of 50,000 gives
        // 1.5.
        return lo + (hi - lo) * static_cast<float>(random() % 100000u) / 100000.0f;
    };
    std::vector<Shape> shapes;
    for (int i = 0; i < count; ++i) {
        // Braced initialisers are evaluated left to right, so x, y and angle take their random
        // numbers in a fixed order.
        Shape s{{uniform(0, side), uniform(0, side)}, uniform(0, 360), {0, 0}, 0};
        if (i % 2 == 0) {
            s.size = {uniform(0.5f, 2.5f), uniform(0.5f, 2.5f)};
        } else {
            s.radius = uniform(0.3f, 1.2f);
        }
        shapes.push_back(s);
    }
    return shapes;
}

// The direction has unit length and only the ray query reads it.
struct Question {
    Vector2 point;
    Vector2 direction;
};

std::vector<Question> Questions(float side) {
    // The seed does not depend on the count, so the questions fall at the same fractions of the
    // side whatever its length.
    std::mt19937 random(99u);
    const auto uniform = [&](float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(random() % 100000u) / 100000.0f;
    };
    std::vector<Question> questions;
    for (int i = 0; i < kQueries; ++i) {
        const float a = uniform(0, 6.2831853f);
        questions.push_back({{uniform(0, side), uniform(0, side)}, {std::cos(a), std::sin(a)}});
    }
    return questions;
}

// Our colliders in a headless host.
class Ours {
public:
    explicit Ours(const std::vector<Shape>& shapes) {
        engine::Log::SetStderr(false);
        for (const Shape& s : shapes) {
            engine::GameObject* g = host_.CreateGameObject("Shape");
            g->transform()->position({s.at.x, s.at.y, 0});
            g->transform()->localEulerAngles({0, 0, s.angle});
            if (s.radius > 0) {
                g->AddComponent<engine::CircleCollider2D>()->radius = s.radius;
            } else {
                g->AddComponent<engine::BoxCollider2D>()->size = s.size;
            }
        }
    }

private:
    // The queries go through static Physics2D calls and never name this object, yet it has to
    // outlive them because the host holds the colliders' scene.
    engine::Host host_;
};

// The same shapes as Box2D fixtures' shapes in its dynamic tree, with their own tests.
class Reference {
public:
    explicit Reference(const std::vector<Shape>& shapes) {
        for (const Shape& s : shapes) {
            Item item;
            // Box2D takes radians, so a shape's 90 degrees become about 1.571.
            item.xf.Set(b2Vec2(s.at.x, s.at.y), s.angle * 3.14159265f / 180.0f);
            if (s.radius > 0) {
                auto circle = std::make_unique<b2CircleShape>();
                circle->m_radius = s.radius;
                item.shape = std::move(circle);
            } else {
                auto box = std::make_unique<b2PolygonShape>();
                // SetAsBox wants half extents: a box of 2 by 1 is passed as 1 and 0.5.
                box->SetAsBox(s.size.x * 0.5f, s.size.y * 0.5f);
                item.shape = std::move(box);
            }
            b2AABB aabb;
            item.shape->ComputeAABB(&aabb, item.xf, 0);
            items_.push_back(std::move(item));
            // The proxy carries the item's index instead of its address, because the vector moves
            // its items as it grows. The item must be pushed first: the size is then 1 for the
            // first shape, which gives index 0.
            tree_.CreateProxy(aabb, reinterpret_cast<void*>(items_.size() - 1));
        }
        probe_.m_radius = kRadius;
    }

    // The tree only finds proxies whose bounding boxes meet the square around the circle;
    // QueryCallback then runs the exact test and counts. The query, mode and count are members
    // because the callback receives nothing but the proxy, so one Reference answers one question
    // at a time.
    int Circle(Vector2 p) {
        count_ = 0;
        query_ = b2Vec2(p.x, p.y);
        mode_ = Mode::Circle;
        b2AABB box;
        box.lowerBound = query_ - b2Vec2(kRadius, kRadius);
        box.upperBound = query_ + b2Vec2(kRadius, kRadius);
        tree_.Query(this, box);
        return count_;
    }
    int Point(Vector2 p) {
        count_ = 0;
        query_ = b2Vec2(p.x, p.y);
        mode_ = Mode::Point;
        b2AABB box;
        // A box of no extent is enough to find the candidates for a point.
        box.lowerBound = box.upperBound = query_;
        tree_.Query(this, box);
        return count_;
    }
    // Gives the nearest hit as a fraction of the ray's length, and 1 when nothing is hit: a hit 1
    // unit along the 4-unit ray gives 0.25.
    float Ray(Vector2 p, Vector2 d) {
        nearest_ = 1.0f;
        b2RayCastInput input;
        input.p1 = b2Vec2(p.x, p.y);
        input.p2 = b2Vec2(p.x + d.x * kRayLength, p.y + d.y * kRayLength);
        input.maxFraction = 1.0f;
        tree_.RayCast(this, input);
        return nearest_;
    }

    // The tree calls this by name for each candidate. Returning true keeps the query going; false
    // would end it at the first candidate and leave the count short.
    bool QueryCallback(int32 proxy) {
        const Item& item = items_[reinterpret_cast<size_t>(tree_.GetUserData(proxy))];
        // The probe circle sits at its own origin, so the transform built from query_ is what puts
        // it in place.
        const bool meets = mode_ == Mode::Point
                               ? item.shape->TestPoint(item.xf, query_)
                               : b2TestOverlap(item.shape.get(), 0, &probe_, 0, item.xf,
                                               b2Transform(query_, b2Rot(0)));
        count_ += meets ? 1 : 0;
        return true;
    }
    // The returned fraction becomes the ray's new limit. A miss hands back the current limit and
    // leaves the ray as it was, while a hit shortens it so that the tree can pass over boxes
    // farther away.
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        const Item& item = items_[reinterpret_cast<size_t>(tree_.GetUserData(proxy))];
        b2RayCastOutput output;
        if (!item.shape->RayCast(&output, input, item.xf, 0)) return input.maxFraction;
        nearest_ = std::min(nearest_, output.fraction);
        return output.fraction;
    }

private:
    enum class Mode { Circle, Point };
    struct Item {
        std::unique_ptr<b2Shape> shape;
        b2Transform xf;
    };
    b2DynamicTree tree_;
    std::vector<Item> items_;
    b2CircleShape probe_;
    b2Vec2 query_;
    Mode mode_ = Mode::Circle;
    int count_ = 0;
    float nearest_ = 1.0f;
};

// Ours and the reference over the same questions in each iteration; the time reported is ours.
template <class OursF, class RefF>
void AgainstTree(benchmark::State& state, OursF ours, RefF reference) {
    double oursNs = 0, refNs = 0;
    for (auto _ : state) {
        // The middle clock reading ends our part and starts the reference's, so no time between
        // the two goes uncounted.
        const auto t0 = Clock::now();
        ours();
        const auto t1 = Clock::now();
        reference();
        const auto t2 = Clock::now();
        oursNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        refNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        // Only our share is reported as the iteration's time, which takes effect because main
        // registers the rounds with UseManualTime.
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    // One iteration asks all the questions, so 10 iterations make 2560 queries to divide by.
    const double n = static_cast<double>(state.iterations()) * kQueries;
    state.counters["ns_per_query"] = oursNs / n;
    state.counters["b2_ns_per_query"] = refNs / n;
    // A ratio of the summed times, not a mean of ratios, so one odd iteration weighs only by its
    // length.
    state.counters["ours_per_b2"] = oursNs / refNs;
}

enum class Query { Circle, Point, Ray };

// Ours and Box2D's answer to one question of the kind.
template <Query Q>
void AskOurs(const Question& q, const engine::ContactFilter2D& filter,
             std::array<engine::Collider2D*, 16>& buffer) {
    if constexpr (Q == Query::Circle) {
        benchmark::DoNotOptimize(
            engine::Physics2D::OverlapCircle(q.point, kRadius, filter, buffer));
    } else if constexpr (Q == Query::Point) {
        benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint(q.point, filter, buffer));
    } else {
        benchmark::DoNotOptimize(engine::Physics2D::Raycast(q.point, q.direction, kRayLength,
                                                            engine::Physics2D::AllLayers));
    }
}

template <Query Q>
void AskReference(Reference& reference, const Question& q) {
    if constexpr (Q == Query::Circle) {
        benchmark::DoNotOptimize(reference.Circle(q.point));
    } else if constexpr (Q == Query::Point) {
        benchmark::DoNotOptimize(reference.Point(q.point));
    } else {
        benchmark::DoNotOptimize(reference.Ray(q.point, q.direction));
    }
}

template <Query Q>
void QueryRound(benchmark::State& state) {
    float side = 0;
    // Strew fills in side, so it has to run before Questions reads it.
    const auto shapes = Strew(static_cast<int>(state.range(0)), side);
    Ours ours(shapes);
    Reference reference(shapes);
    const auto questions = Questions(side);
    const engine::ContactFilter2D filter;
    // Made once per round and reused by the queries, so the benchmark itself creates no result
    // storage in the timed part.
    std::array<engine::Collider2D*, 16> buffer{};
    AgainstTree(
        state,
        [&] {
            for (const Question& q : questions) AskOurs<Q>(q, filter, buffer);
        },
        [&] {
            for (const Question& q : questions) AskReference<Q>(reference, q);
        });
}

const struct {
    const char* name;
    void (*round)(benchmark::State&);
} kRounds[] = {
    {"BM_OverlapCircle", &QueryRound<Query::Circle>},
    {"BM_OverlapPoint", &QueryRound<Query::Point>},
    {"BM_Raycast", &QueryRound<Query::Ray>},
};

}  // namespace

int main(int argc, char** argv) {
    for (const auto& r : kRounds) {
        benchmark::RegisterBenchmark(r.name, r.round)
            ->Arg(10)
            ->Arg(100)
            ->Arg(1000)
            ->Arg(10000)
            ->UseManualTime();
    }
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from the arguments; anything left over ends the
    // program before a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
