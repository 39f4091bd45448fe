/*
 * Keeps a Box2D world in step with the engine's rigid bodies and colliders, runs it, and carries
 * the results back to transforms and behaviours. AddBody and RemoveBody tie a rigid body to a
 * b2Body through body_, while fixtures come and go by comparing the collider registry with the
 * records of earlier steps. A step pushes moved transforms in, syncs fixtures, prepares
 * velocities, simulates, writes poses back and finally raises notices. That order matters, since
 * fixtures are placed from the bodies' poses. lastPosition_ and lastAngle_ tell a move made here
 * from one made elsewhere.
 */
#include "engine/physics2d/Physics2DWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ColliderPair.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/NotifyBehaviours.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TriggerOverlaps.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2DRegistry.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

// Ties a host to its world by plain pointers. The host owns the world through AddModule, and the
// world's destructor takes the entry out, so an entry does not outlive its world.
struct WorldEntry {
    Host* host;
    Physics2DWorld* world;
};
std::vector<WorldEntry>& Worlds() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* worlds = new std::vector<WorldEntry>();
    return *worlds;
}

// The turn about z in radians, as Box2D wants it: a z angle of 90 degrees gives about 1.571.
float AngleOf(const Transform& t) {
    return EulerFromQuaternion(t.rotation()).z * Mathf::Deg2Rad;
}

// The shape a collider gives, in the frame of the body it belongs to; compared step by step so
// that a changed collider is rebuilt.
struct ShapeKey {
    // The body the fixtures sit on. It is part of the key, so a collider that passes from the
    // ground to a rigid body, or back, counts as changed.
    b2Body* body = nullptr;
    int kind = 0;  // 0 none, 1 box, 2 circle, 3 polygon
    std::array<float, 8> values{};
    // Set for polygons alone: their outlines are not in the key, so this counter stands in for
    // them.
    unsigned version = 0;
    glm::mat4 matrix{1.0f};
    bool operator==(const ShapeKey&) const = default;
};

struct ColliderRecord {
    // Tells whether the collider still lives; raw keeps the address for the index and the
    // fixtures' user data even after it has gone.
    Ref<Collider2D> collider;
    const Collider2D* raw = nullptr;
    ShapeKey key;
    std::vector<b2Fixture*> fixtures;
    std::uint32_t seen = 0;  // the last sync that found the collider listed
};

using ContactPair = ColliderPair<Collider2D>;

// Compares x and y only, so depth plays no part. Bounds that just touch count as meeting: one
// ending at x = 1 meets one starting at x = 1.
bool BoundsMeet(const Bounds& x, const Bounds& y) {
    const Vector3 xmin = x.min(), xmax = x.max(), ymin = y.min(), ymax = y.max();
    return xmin.x <= ymax.x && ymin.x <= xmax.x && xmin.y <= ymax.y && ymin.y <= xmax.y;
}

struct BodyRecord {
    Ref<Rigidbody2D> body;
    Rigidbody2D* raw = nullptr;
    b2Body* b2 = nullptr;
    // Where the body stood just before the simulation; move targets are measured from it and
    // frozen axes return to it.
    Vector2 before{0.0f};
};

// Turns a world point into the body's frame using the pose Box2D holds at that moment, so the body
// must be in place before its fixtures are built.
b2Vec2 ToBody(b2Body* body, Vector2 world) {
    const b2Vec2 local = body->GetLocalPoint({world.x, world.y});
    return local;
}

}  // namespace

struct Physics2DWorld::Impl {
    // This gravity is a starting value; each step replaces it with Physics2D::gravity before
    // simulating.
    b2World world{b2Vec2(0.0f, -9.81f)};
    b2Body* ground = nullptr;
    std::vector<BodyRecord> bodies;
    std::vector<ColliderRecord> colliders;
    // Where each collider's record is, so that a step finds records without a search.
    std::unordered_map<const Collider2D*, std::size_t> colliderIndex;
    // Number of the current sync. A record stamped with an older number was not in the registry
    // this time and is dropped.
    std::uint32_t syncCount = 0;
    // Pairs in contact at the end of the last step, against which the next step finds the new
    // ones.
    std::vector<ContactPair> touching;
    TriggerOverlaps<Collider2D> triggers;

    Impl() {
        b2BodyDef def;
        def.type = b2_staticBody;
        // The ground sits at the origin without rotation, so its local points equal world points.
        ground = world.CreateBody(&def);
    }

    BodyRecord* FindBody(const Rigidbody2D* rb) {
        for (auto& r : bodies) {
            if (r.raw == rb) return &r;
        }
        return nullptr;
    }

    // The body a collider belongs to: its rigid body's, none for an unsimulated rigid body,
    // else the shared static ground.
    b2Body* OwnerOf(const Collider2D& c) {
        Rigidbody2D* rb = c.attachedRigidbody();
        if (!rb) return ground;
        return rb->body_;
    }

    // Describes what the collider should look like in Box2D now. Kind 0 means no fixtures: a
    // trigger, a rigid body without a b2Body, or a collider type not handled here. A collider that
    // becomes a trigger therefore loses its fixtures at the next sync.
    ShapeKey KeyOf(const Collider2D& c) {
        ShapeKey key;
        if (c.isTrigger) return key;
        key.body = OwnerOf(c);
        if (!key.body) return key;
        if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
            key.kind = 1;
            // For a collider on the ground the matrix is what reveals a move, turn or rescale,
            // which rebuilds the fixtures at the new place.
            key.matrix = c.transform()->localToWorldMatrix();
            key.values = {box->size.x, box->size.y, box->offset.x, box->offset.y};
        } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
            key.kind = 2;
            key.matrix = c.transform()->localToWorldMatrix();
            key.values = {circle->radius, circle->offset.x, circle->offset.y};
        } else if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c)) {
            key.kind = 3;
            key.matrix = c.transform()->localToWorldMatrix();
            key.version = polygon->version();
            key.values = {polygon->offset.x, polygon->offset.y};
        }
        // A collider on a moving body keeps its shape while the body carries it along.
        if (key.body != ground) key.matrix = glm::mat4(1.0f);
        return key;
    }

    // Must run while key still names the body that holds the fixtures, so callers replace the key
    // afterwards. The reset key differs from that of any solid collider with a body, which makes
    // the next sync build it anew.
    void DestroyFixtures(ColliderRecord& r) {
        if (r.key.body) {
            for (b2Fixture* f : r.fixtures) r.key.body->DestroyFixture(f);
        }
        r.fixtures.clear();
        r.key = ShapeKey();
    }

    // Needs r.key.body to be set already. Box2D clones the shape, so the caller's local one may go
    // out of scope.
    void AddFixture(ColliderRecord& r, const b2Shape& shape) {
        b2FixtureDef def;
        def.shape = &shape;
        // Gives Box2D a mass in proportion to area; ApplyMass then rescales the total to the rigid
        // body's own mass.
        def.density = 1.0f;
        def.friction = 0.4f;
        // RaiseCollisionEnters reads this address back to learn which collider a contact belongs
        // to.
        def.userData.pointer = reinterpret_cast<uintptr_t>(r.raw);
        r.fixtures.push_back(r.key.body->CreateFixture(&def));
    }

    // Adds the fixtures for the key just stored in the record. A shape too small to build leaves
    // the record without fixtures, and it is not tried again until its key changes.
    void BuildFixtures(ColliderRecord& r, const Collider2D& c) {
        b2Body* body = r.key.body;
        if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
            const Bounds b = box->bounds();
            // Written as a negated test so that a NaN size is turned away too, along with boxes
            // whose world bounds are no wider or higher than Box2D's slop.
            if (!(b.size().x > b2_linearSlop && b.size().y > b2_linearSlop)) return;
            const Vector2 h = box->size * 0.5f;
            const Vector3 corners[4] = {
                {-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}};
            b2Vec2 points[4];
            for (int i = 0; i < 4; ++i) {
                const Vector3 local = corners[i] + Vector3(box->offset, 0.0f);
                // Going through world space bakes the scale and turn of a child object into the
                // fixture. With size (2, 1) and offset (0.5, 0), the local corners run from x =
                // -0.5 to 1.5 and from y = -0.5 to 0.5.
                const Vector3 w = c.transform()->TransformPoint(local);
                points[i] = ToBody(body, {w.x, w.y});
            }
            b2PolygonShape shape;
            // Set computes the convex hull itself, so a mirrored scale that reverses the corners'
            // order makes no difference.
            shape.Set(points, 4);
            AddFixture(r, shape);
        } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
            const float radius = circle->WorldRadius();
            if (!(radius > 0.0f)) return;
            b2CircleShape shape;
            shape.m_p = ToBody(body, circle->WorldCentre());
            shape.m_radius = radius;
            AddFixture(r, shape);
        } else if (auto* polygon = dynamic_cast<const PolygonCollider2D*>(&c)) {
            // Each outline becomes a chain of its own, so the edges of holes collide as well. The
            // ends are exclusive: ends of 4 and 8 mean points 0 to 3 and points 4 to 7.
            const LoopGeometry loops = polygon->WorldGeometry();
            std::vector<b2Vec2> points;
            int begin = 0;
            for (int end : loops.ends) {
                points.clear();
                for (int i = begin; i < end; ++i) {
                    const b2Vec2 p = ToBody(body, loops.points[static_cast<size_t>(i)]);
                    // Box2D refuses loops with points closer than its slop.
                    if (!points.empty() && b2DistanceSquared(points.back(), p) <=
                                               b2_linearSlop * b2_linearSlop * 4.0f) {
                        continue;
                    }
                    points.push_back(p);
                }
                // The loop closes from the last point to the first, so that gap needs the same
                // minimum: twice the slop, or 0.01 with a slop of 0.005.
                while (points.size() > 1 && b2DistanceSquared(points.back(), points.front()) <=
                                                b2_linearSlop * b2_linearSlop * 4.0f) {
                    points.pop_back();
                }
                if (points.size() >= 3) {
                    b2ChainShape shape;
                    shape.CreateLoop(points.data(), static_cast<int32>(points.size()));
                    AddFixture(r, shape);
                }
                // Moves on even when the outline was skipped, or the next one would take in its
                // points.
                begin = end;
            }
        }
    }

    // The record of a listed collider; a record whose collider has gone does not count, even
    // when a new collider took its address.
    ColliderRecord& RecordOf(Collider2D* c) {
        const auto it = colliderIndex.find(c);
        if (it != colliderIndex.end() && colliders[it->second].collider.get() == c)
            return colliders[it->second];
        // When an address was reused, the index now points at this new record; the old one stays
        // unstamped and goes at the end of the sync.
        colliders.push_back(ColliderRecord{Ref<Collider2D>(c), c, ShapeKey(), {}});
        colliderIndex[c] = colliders.size() - 1;
        return colliders.back();
    }

    void SyncColliders() {
        const std::uint32_t now = ++syncCount;
        for (const auto& ref : Collider2DRegistry::All()) {
            Collider2D* c = ref.get();
            if (!c) continue;
            ColliderRecord& record = RecordOf(c);
            record.seen = now;
            const ShapeKey key = KeyOf(*c);
            // Unchanged colliders stop here and keep their fixtures and contacts. A new trigger
            // stops here as well, because its empty key equals that of a fresh record.
            if (key == record.key) continue;
            DestroyFixtures(record);
            // Stored before building, since BuildFixtures and AddFixture take the body from it.
            record.key = key;
            if (key.kind == 0) continue;
            BuildFixtures(record, *c);
            // New fixtures change the mass Box2D worked out for the body, so it is set again. The
            // ground is static and needs none.
            if (key.body != ground) ApplyMass(key.body);
        }
        DropUnlistedColliders(now);
    }

    // Records whose collider went away or was disabled lose their fixtures. The index is
    // rebuilt only when a record goes, which is rare.
    void DropUnlistedColliders(std::uint32_t now) {
        const auto gone = [now](const ColliderRecord& r) { return r.seen != now || !r.collider; };
        if (std::none_of(colliders.begin(), colliders.end(), gone)) return;
        for (ColliderRecord& r : colliders) {
            // Fixtures must be destroyed before the records are erased, as the records hold the
            // only list of them.
            if (gone(r)) DestroyFixtures(r);
        }
        std::erase_if(colliders, gone);
        colliderIndex.clear();
        for (std::size_t i = 0; i < colliders.size(); ++i) colliderIndex[colliders[i].raw] = i;
    }

    // Lets Box2D derive mass and inertia from the fixtures, then scales both to the rigid body's
    // mass. Fixtures with a total area of 4 give mass 4; for a rigid body of mass 1 the inertia is
    // multiplied by 0.25.
    void ApplyMass(b2Body* b2) {
        for (auto& r : bodies) {
            if (r.b2 != b2 || !r.body) continue;
            b2->ResetMassData();
            b2MassData data;
            b2->GetMassData(&data);
            const float mass = std::max(r.raw->mass, 0.0001f);
            // Chains have no area and add no mass, so a body with nothing else would divide by
            // zero here.
            if (data.mass > 0.0f) data.I *= mass / data.mass;
            data.mass = mass;
            b2->SetMassData(&data);
        }
    }

    // Contacts that began in this step: Box2D's touching contacts, keyed by collider so that
    // a rebuilt fixture does not begin its contact again.
    void RaiseCollisionEnters() {
        std::vector<ContactPair> now;
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            const auto* x =
                reinterpret_cast<const Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
            const auto* y =
                reinterpret_cast<const Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
            if (!x || !y || x == y) continue;
            const ContactPair pair = ContactPair::Of(x, y);
            // Two colliders can share several contacts, for instance when a polygon has more than
            // one outline; the pair is kept once.
            if (std::find(now.begin(), now.end(), pair) == now.end()) now.push_back(pair);
        }
        std::vector<ContactPair> began;
        for (const ContactPair& p : now) {
            if (std::find(touching.begin(), touching.end(), p) == touching.end())
                began.push_back(p);
        }
        // Stored before any behaviour is told, so the list is complete whatever the callbacks do.
        touching = std::move(now);
        for (const ContactPair& p : began) {
            // An earlier callback may have disabled or destroyed one of the two; the stored
            // addresses are checked against the registry before they are used.
            if (!Collider2DRegistry::Listed(p.a) || !Collider2DRegistry::Listed(p.b)) continue;
            Ref<Collider2D> a(const_cast<Collider2D*>(p.a)), b(const_cast<Collider2D*>(p.b));
            const Vector2 va = VelocityOf(a.get()), vb = VelocityOf(b.get());
            // Each side receives the other's velocity relative to its own. If a moves at (3, 0)
            // and b rests, a is told (-3, 0) and b is told (3, 0).
            Collision2D toA{b, a, vb - va};
            Collision2D toB{a, b, va - vb};
            NotifyBehaviours(a.get(), [&](Behaviour& l) { l.OnCollisionEnter2D(&toA); });
            // The references empty themselves when a collider is destroyed, so b is checked again
            // after a's behaviours have run.
            if (b) NotifyBehaviours(b.get(), [&](Behaviour& l) { l.OnCollisionEnter2D(&toB); });
        }
    }

    // A collider without a rigid body counts as standing still.
    static Vector2 VelocityOf(const Collider2D* c) {
        const Rigidbody2D* rb = c ? c->attachedRigidbody() : nullptr;
        return rb ? rb->velocity() : Vector2(0.0f);
    }

    // Triggers are tested on their bounds against every collider with a rigid body on one
    // side, whatever the bodies' types, so kinematic pieces enter static trigger zones too.
    // A pair that meets now and met last step stays; one that met last step only exits.
    void RaiseTriggerNotices() {
        triggers.Step(
            Collider2DRegistry::All(),
            [](const Collider2D* c) { return c->attachedRigidbody() != nullptr; },
            [](const Collider2D* t, const Collider2D* o) {
                return BoundsMeet(t->bounds(), o->bounds());
            },
            [](const ContactPair& p, TriggerNotice notice) {
                // Pairs with a collider no longer in the registry get no notice at all, exits
                // included.
                if (!Collider2DRegistry::Listed(p.a) || !Collider2DRegistry::Listed(p.b)) return;
                Ref<Collider2D> a(const_cast<Collider2D*>(p.a)), b(const_cast<Collider2D*>(p.b));
                auto tell = [&](Collider2D* to, Collider2D* other) {
                    NotifyBehaviours(to, [&](Behaviour& l) {
                        if (notice == TriggerNotice::Enter)
                            l.OnTriggerEnter2D(other);
                        else if (notice == TriggerNotice::Stay)
                            l.OnTriggerStay2D(other);
                        else
                            l.OnTriggerExit2D(other);
                    });
                };
                tell(a.get(), b.get());
                // The first call may have destroyed either collider, and the second needs both:
                // one to tell and one to pass on.
                if (a && b) tell(b.get(), a.get());
            });
    }

    // Bodies whose object was moved by someone else since the last step follow it.
    void FollowTransforms() {
        for (auto& r : bodies) {
            const Transform* t = r.raw->transform();
            const Vector3 p = t->position();
            const float angle = AngleOf(*t);
            // An exact comparison works because the values last written or read here were stored;
            // any difference means the object was moved from outside.
            if (Vector2(p.x, p.y) != r.raw->lastPosition_ || angle != r.raw->lastAngle_) {
                r.b2->SetTransform({p.x, p.y}, angle);
            }
        }
    }

    // Forgets the fixtures of a body that is about to go (Box2D frees them with it).
    void ReleaseBodyColliders(b2Body* b2) {
        // Must run before DestroyBody. Otherwise a later DestroyFixtures would reach for fixtures
        // and a body that Box2D has already freed.
        for (auto& r : colliders) {
            if (r.key.body == b2) {
                r.fixtures.clear();
                r.key = ShapeKey();
            }
        }
    }
};

Physics2DWorld::Physics2DWorld() : impl_(std::make_unique<Impl>()) {}

Physics2DWorld::~Physics2DWorld() {
    for (auto& r : impl_->bodies) {
        // The b2World frees its bodies when impl_ goes, so rigid bodies that outlive it must not
        // keep the pointer.
        if (Rigidbody2D* rb = r.body.get()) rb->body_ = nullptr;
    }
    std::erase_if(Worlds(), [this](const WorldEntry& e) { return e.world == this; });
}

// Returns null without a current host, or when the host has no world and create is false.
Physics2DWorld* Physics2DWorld::Get(bool create) {
    Host* host = Host::Current();
    if (!host) return nullptr;
    for (const WorldEntry& e : Worlds()) {
        if (e.host == host) return e.world;
    }
    if (!create) return nullptr;
    auto world = std::make_unique<Physics2DWorld>();
    Physics2DWorld* raw = world.get();
    Worlds().push_back({host, raw});
    host->AddModule(std::move(world));
    return raw;
}

void Physics2DWorld::AddBody(Rigidbody2D* rb) {
    // Adding a body twice does nothing, so there is one b2Body for each rigid body.
    if (!rb || impl_->FindBody(rb)) return;
    const Transform* t = rb->transform();
    const Vector3 p = t->position();
    b2BodyDef def;
    def.type = rb->bodyType == RigidbodyType2D::Static      ? b2_staticBody
               : rb->bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                            : b2_dynamicBody;
    def.position.Set(p.x, p.y);
    def.angle = AngleOf(*t);
    // Starts from the stored velocity, which RemoveBody saves, so a body that is removed and added
    // again carries on moving.
    def.linearVelocity.Set(rb->velocity_.x, rb->velocity_.y);
    // Without sleep, a resting body still answers to changed gravity, which does not wake bodies
    // in Box2D.
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(rb);
    b2Body* body = impl_->world.CreateBody(&def);
    rb->body_ = body;
    rb->lastPosition_ = {p.x, p.y};
    rb->lastAngle_ = def.angle;
    impl_->bodies.push_back(BodyRecord{Ref<Rigidbody2D>(rb), rb, body, {p.x, p.y}});
    // The colliders of the object move to the new body at the next step.
    for (auto& r : impl_->colliders) {
        if (r.collider && r.collider->attachedRigidbody() == rb) impl_->DestroyFixtures(r);
    }
}

void Physics2DWorld::RemoveBody(Rigidbody2D* rb) {
    auto& bodies = impl_->bodies;
    auto it = std::find_if(bodies.begin(), bodies.end(),
                           [rb](const BodyRecord& r) { return r.raw == rb; });
    if (it == bodies.end()) return;
    // Taken while the b2Body still exists, as the velocity goes with it.
    rb->velocity_ = rb->velocity();
    impl_->ReleaseBodyColliders(it->b2);
    impl_->world.DestroyBody(it->b2);
    rb->body_ = nullptr;
    bodies.erase(it);
}

// Keeps the body's angle and the object's z.
void Physics2DWorld::PlaceBody(Rigidbody2D* rb, Vector2 position) {
    BodyRecord* r = impl_->FindBody(rb);
    if (!r) return;
    r->b2->SetTransform({position.x, position.y}, r->b2->GetAngle());
    Transform* t = rb->transform();
    const Vector3 p = t->position();
    t->position({position.x, position.y, p.z});
    // Recorded so that FollowTransforms does not take this for a move from outside.
    rb->lastPosition_ = position;
}

void Physics2DWorld::PhysicsStep(float deltaTime) {
    // Also turns away NaN, and keeps the division by deltaTime below valid.
    if (!(deltaTime > 0.0f)) return;
    // Bodies whose component went away without being disabled.
    for (auto& r : impl_->bodies) {
        // The raw pointer is stale here, so only the b2Body is touched; the null marks the record
        // for erasing below. After that, the loops can use raw freely.
        if (!r.body) {
            impl_->ReleaseBodyColliders(r.b2);
            impl_->world.DestroyBody(r.b2);
            r.b2 = nullptr;
        }
    }
    std::erase_if(impl_->bodies, [](const BodyRecord& r) { return r.b2 == nullptr; });
    // Bodies take their objects' places before fixtures are built, so that a collider on a
    // child of an object placed since its body was made is put where it is drawn.
    impl_->FollowTransforms();
    impl_->SyncColliders();

    for (auto& r : impl_->bodies) {
        Rigidbody2D* rb = r.raw;
        b2Body* b2 = r.b2;
        const b2BodyType type = rb->bodyType == RigidbodyType2D::Static      ? b2_staticBody
                                : rb->bodyType == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                             : b2_dynamicBody;
        if (b2->GetType() != type) {
            b2->SetType(type);
            // Changing the type makes Box2D recompute the mass from the fixtures, so the rigid
            // body's own is put back.
            impl_->ApplyMass(b2);
        }
        b2->SetGravityScale(rb->gravityScale);
        b2->SetLinearDamping(rb->drag);
        b2->SetAngularDamping(rb->angularDrag);
        b2->SetFixedRotation(rb->HasConstraint(RigidbodyConstraints2D::FreezeRotation));
        const b2Vec2 now = b2->GetPosition();
        r.before = {now.x, now.y};
        if (rb->hasMoveTarget_) {
            // The speed that covers the distance in exactly one step: 0.1 units in 0.02 s gives 5
            // units per second.
            const Vector2 v = (rb->moveTarget_ - r.before) / deltaTime;
            b2->SetLinearVelocity({v.x, v.y});
        }
        if (rb->HasConstraint(RigidbodyConstraints2D::FreezePositionX) ||
            rb->HasConstraint(RigidbodyConstraints2D::FreezePositionY)) {
            // Stops motion along a frozen axis before the solver sees it. Gravity and contacts can
            // still push during the step, so position and velocity are corrected again afterwards.
            b2Vec2 v = b2->GetLinearVelocity();
            if (rb->HasConstraint(RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
            if (rb->HasConstraint(RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
            b2->SetLinearVelocity(v);
        }
    }

    impl_->world.SetGravity({Physics2D::gravity.x, Physics2D::gravity.y});
    // Eight velocity and three position iterations per step.
    impl_->world.Step(deltaTime, 8, 3);

    for (auto& r : impl_->bodies) {
        Rigidbody2D* rb = r.raw;
        b2Body* b2 = r.b2;
        b2Vec2 pos = b2->GetPosition();
        b2Vec2 vel = b2->GetLinearVelocity();
        if (rb->HasConstraint(RigidbodyConstraints2D::FreezePositionX)) {
            pos.x = r.before.x;
            vel.x = 0.0f;
        }
        if (rb->HasConstraint(RigidbodyConstraints2D::FreezePositionY)) {
            pos.y = r.before.y;
            vel.y = 0.0f;
        }
        if (rb->hasMoveTarget_) {
            // A target lasts for one step. A kinematic body lands on it exactly, free of rounding,
            // while a dynamic one stays where contacts let it get; the velocity that drove it
            // there is dropped.
            rb->hasMoveTarget_ = false;
            if (rb->bodyType == RigidbodyType2D::Kinematic) {
                pos = {rb->moveTarget_.x, rb->moveTarget_.y};
            }
            vel.SetZero();
        }
        b2->SetTransform(pos, b2->GetAngle());
        b2->SetLinearVelocity(vel);
        Transform* t = rb->transform();
        const Vector3 p = t->position();
        t->position({pos.x, pos.y, p.z});
        // Rotation is written only when the body's angle differs from the stored one, and the
        // object's x and y angles are kept.
        if (!rb->HasConstraint(RigidbodyConstraints2D::FreezeRotation) &&
            b2->GetAngle() != rb->lastAngle_) {
            const Vector3 e = EulerFromQuaternion(t->rotation());
            t->rotation(QuaternionFromEuler({e.x, e.y, b2->GetAngle() * Mathf::Rad2Deg}));
        }
        rb->lastPosition_ = {pos.x, pos.y};
        // Read back from the transform, not taken from Box2D, because the trip through degrees and
        // a quaternion can alter the value; FollowTransforms would otherwise see a move.
        rb->lastAngle_ = AngleOf(*t);
    }
    // Notices come last, outside the loops over bodies, because behaviours may add or remove
    // bodies and colliders.
    impl_->RaiseCollisionEnters();
    impl_->RaiseTriggerNotices();
}

}  // namespace engine
