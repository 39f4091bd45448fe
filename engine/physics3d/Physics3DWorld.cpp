/*
 * Mirrors the scene's enabled colliders, rigid bodies and joints into one Bullet world per host,
 * steps it and answers sweeps and overlap tests against it. Sync carries scene changes into
 * Bullet: it drops dead bodies, refreshes body shapes, then the colliders that stand alone.
 * PhysicsStep syncs, copies body settings in, runs the solver, writes the poses back to the
 * transforms and only then raises trigger, contact and joint notices. Bodies and colliders are
 * matched by raw address, while the Refs beside them tell whether the object still lives.
 */
#include "engine/physics3d/Physics3DWorld.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ColliderPair.h"
#include "engine/core/GameObject.h"
#include "engine/core/Host.h"
#include "engine/core/NotifyBehaviours.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TriggerOverlaps.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CapsuleCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/ColliderRegistry.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Joint.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Neither pointer owns. The host owns the world once Get hands it over as a module, and the
// world's destructor takes its entry out again.
struct WorldEntry {
    Host* host;
    Physics3DWorld* world;
};
std::vector<WorldEntry>& Worlds() {
    // Never freed, so that what a host kept in a static destroys at exit still unregisters.
    static auto* worlds = new std::vector<WorldEntry>();
    return *worlds;
}

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 Glm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion Bt(const Quaternion& q) {
    // Bullet takes the quaternion's w last, while the Quaternion constructor used in the opposite
    // conversion takes it first. Swapping the orders would still compile and give wrong rotations.
    return {q.x, q.y, q.z, q.w};
}
Quaternion Glm(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// What a collider's shape depends on; a change rebuilds it.
struct ShapeKey {
    int kind = 0;  // 0 none, 1 box, 2 sphere, 3 capsule, 4 controller, 5 mesh
    // Slots that a kind doesn't use stay 0, so the defaulted comparison of two keys of one kind
    // looks only at real differences.
    std::array<float, 8> values{};
    const Mesh* mesh = nullptr;
    Vector3 scale{1.0f};
    bool trigger = false;
    bool operator==(const ShapeKey&) const = default;
};

// Sums up what the shape was built from, so that a sync can compare keys instead of rebuilding. A
// mesh is known by its address and its counts, not by its vertex positions: moving vertices in
// place leaves the key equal and the built shape as it was.
ShapeKey KeyOf(const Collider& c) {
    ShapeKey key;
    key.trigger = c.isTrigger;
    key.scale = glm::abs(c.transform()->lossyScale());
    if (auto* meshCollider = dynamic_cast<const MeshCollider*>(&c)) {
        const Mesh* mesh = meshCollider->sharedMesh.get();
        // Kind 0 means there is nothing to build, and SyncStandalone drops or skips such a
        // collider. Fewer than three indices can't make a triangle.
        if (!mesh || mesh->triangles.size() < 3) return key;
        key.kind = 5;
        key.mesh = mesh;
        key.scale = c.transform()->lossyScale();  // a mirrored mesh stays mirrored
        key.values = {static_cast<float>(mesh->vertices.size()),
                      static_cast<float>(mesh->triangles.size())};
        return key;
    }
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        key.kind = 1;
        key.values = {box->size.x,   box->size.y,   box->size.z,
                      box->center.x, box->center.y, box->center.z};
    } else if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        key.kind = 2;
        key.values = {sphere->radius, sphere->center.x, sphere->center.y, sphere->center.z};
    } else if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        key.kind = 3;
        key.values = {capsule->radius,   capsule->height,   static_cast<float>(capsule->direction),
                      capsule->center.x, capsule->center.y, capsule->center.z};
    } else if (auto* controller = dynamic_cast<const CharacterController*>(&c)) {
        key.kind = 4;
        key.values = {controller->radius, controller->height, controller->center.x,
                      controller->center.y, controller->center.z};
    }
    return key;
}

// The triangles of a mesh, scaled, for a static shape that only points at them. Triangles
// naming missing vertices are left out.
struct TriangleData {
    btTriangleMesh triangles;
    int count = 0;
    TriangleData(const Mesh& mesh, const Vector3& scale) {
        const int n = static_cast<int>(mesh.vertices.size());
        const auto& tri = mesh.triangles;
        // Counting with i + 2 leaves out one or two indices at the end and can't wrap below zero
        // on a short list: 8 indices give the triangles at 0 and 3, and indices 6 and 7 are passed
        // over.
        for (size_t i = 0; i + 2 < tri.size(); i += 3) {
            const int a = tri[i];
            const int b = tri[i + 1];
            const int c = tri[i + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            triangles.addTriangle(Bt(mesh.vertices[static_cast<size_t>(a)] * scale),
                                  Bt(mesh.vertices[static_cast<size_t>(b)] * scale),
                                  Bt(mesh.vertices[static_cast<size_t>(c)] * scale));
            ++count;
        }
    }
};

// A static triangle mesh that owns its triangle data (its data is built before the shape).
class OwnedTriangleMeshShape : private TriangleData, public btBvhTriangleMeshShape {
public:
    // Bases are constructed in the order listed, so the triangles are filled in before the Bullet
    // shape receives their address. The last argument builds Bullet's tree only when there is a
    // triangle to put in it; MakeMeshShape throws an empty shape away.
    OwnedTriangleMeshShape(const Mesh& mesh, const Vector3& scale)
        : TriangleData(mesh, scale), btBvhTriangleMeshShape(&triangles, true, count > 0) {}
    bool HasTriangles() const { return count > 0; }
};

std::unique_ptr<btCollisionShape> MakeMeshShape(const Mesh& mesh, const Vector3& scale) {
    auto shape = std::make_unique<OwnedTriangleMeshShape>(mesh, scale);
    if (!shape->HasTriangles()) return nullptr;
    return shape;
}

// The shape of a collider in its object's frame (scale baked in), and where its centre sits in
// that frame.
std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, btTransform& local) {
    const Vector3 s = glm::abs(c.transform()->lossyScale());
    local.setIdentity();
    if (auto* meshCollider = dynamic_cast<const MeshCollider*>(&c)) {
        const Mesh* mesh = meshCollider->sharedMesh.get();
        return mesh ? MakeMeshShape(*mesh, c.transform()->lossyScale()) : nullptr;
    }
    if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        local.setOrigin(Bt(box->center * s));
        // Bullet wants half extents. The floor keeps a flat box from having no thickness: size (2,
        // 0, 1) at scale (1, 1, 3) gives halves of (1, 0.0001, 1.5). A negative size counts as its
        // absolute value.
        const Vector3 half = glm::max(glm::abs(box->size) * s * 0.5f, Vector3(1e-4f));
        return std::make_unique<btBoxShape>(Bt(half));
    }
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        local.setOrigin(Bt(sphere->center * s));
        return std::make_unique<btSphereShape>(std::max(sphere->WorldRadius(), 1e-4f));
    }
    const CapsuleGeometry g = [&c] {
        if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c))
            return capsule->WorldCapsule();
        return static_cast<const CharacterController&>(c).WorldCapsule();
    }();
    Vector3 centre(0.0f);
    int axis = 1;
    if (auto* capsule = dynamic_cast<const CapsuleCollider*>(&c)) {
        centre = capsule->center * s;
        // 0, 1 and 2 stand for the X, Y and Z axes, and other values go to the nearest of them. A
        // controller keeps the default, Y.
        axis = std::clamp(capsule->direction, 0, 2);
    } else if (auto* controller = dynamic_cast<const CharacterController*>(&c)) {
        centre = controller->center * s;
    } else {
        return nullptr;
    }
    local.setOrigin(Bt(centre));
    const float radius = std::max(g.radius, 1e-4f);
    // Bullet's capsule height is the distance between the centres of the two end spheres, not the
    // full length. Centres 1 apart with radius 0.5 give a cylinder of 1 and a capsule 2 long from
    // tip to tip.
    const float cylinder = glm::length(g.b - g.a);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    return std::make_unique<btCapsuleShape>(radius, cylinder);
}

// Position and rotation only. Scale is already in the shapes, as Bullet's transforms are meant to
// be rigid.
btTransform PoseOf(const Transform& t) {
    return btTransform(Bt(t.rotation()), Bt(t.position()));
}

// A collider that stands on its own in the world: a static obstacle, a trigger (queries only)
// or a character controller (moved by its own sweeps).
struct ColliderRecord {
    Ref<Collider> collider;
    // The address serves as the key for lookups and stays the same after the collider is gone,
    // when the Ref is null. Test the Ref before reading through this pointer.
    const Collider* raw = nullptr;
    ShapeKey key;
    btTransform local;
    // Declared before the object that points at it, so that it is destroyed after that object.
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

// One simulated body. The rigid body points at the compound and the compound points at the parts,
// none of them owning what it points at. Members are destroyed in reverse, so the rigid body goes
// first. The Bullet objects are held by pointer, so their addresses survive when the vector of
// records grows or shifts.
struct BodyRecord {
    Ref<Rigidbody> body;
    Rigidbody* raw = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    // Entry i describes child i of the compound, which is how a contact's child index leads back
    // to a collider. It is empty when the body has only the stand-by sphere of BuildBodyShape.
    std::vector<std::pair<const Collider*, ShapeKey>> partKeys;
    std::unique_ptr<btRigidBody> rigid;
    // Where the body was at the start of the step. PhysicsStep works out from it the velocity that
    // reaches a move target.
    Vector3 before{0.0f};
    float appliedMass = -1.0f;
};

// Boxes that only share a face count as meeting: 0 to 1 and 1 to 2 on an axis overlap, since the
// comparisons include equality.
bool BoundsMeet(const Bounds& x, const Bounds& y) {
    const Vector3 xl = x.min(), xh = x.max(), yl = y.min(), yh = y.max();
    return xl.x <= yh.x && yl.x <= xh.x && xl.y <= yh.y && yl.y <= xh.y && xl.z <= yh.z &&
           yl.z <= xh.z;
}

// A body or a character controller moves the collider: static pairs never meet.
bool Moves(const Collider* c) {
    return c->attachedRigidbody() || dynamic_cast<const CharacterController*>(c);
}

struct IgnoredPair {
    Ref<Collider> a;
    Ref<Collider> b;
};

// The record lives from AddJoint to RemoveJoint, to a sync that finds the joint disabled or gone,
// or to its break. The constraint comes and goes within that time: it is null until the needed
// bodies are in the world. With a constraint made, a null b means the joint holds on to the world
// itself.
struct JointRecord {
    Ref<Joint> joint;
    Joint* raw = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
};

using ContactPair = ColliderPair<Collider>;

}  // namespace

// The Bullet world is given the members declared above it, so it must come after them. The records
// declared below it are destroyed before it, which is why the destructor first takes their objects
// out.
struct Physics3DWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<ColliderRecord> colliders;
    std::vector<BodyRecord> bodies;
    // Kept by the pair of colliders, so that a collider turned off and on again is ignored
    // again when its collision object is rebuilt.
    std::unordered_map<ContactPair, IgnoredPair, ColliderPairHash> ignored;
    std::vector<const Collider*> scratch;
    TriggerOverlaps<Collider> triggers;

    // Triggers are tested on their world boxes against the colliders that can meet them (one
    // side moves): enter on the first step they meet, stay while they do, exit on the first
    // step they no longer do.
    void RaiseTriggerNotices() {
        // Works on the registry's list and world boxes, not on Bullet, so the transforms must hold
        // the step's final poses by the time this runs.
        triggers.Step(
            ColliderRegistry::All(), Moves,
            [](const Collider* t, const Collider* o) {
                return BoundsMeet(t->bounds(), o->bounds());
            },
            [](const ContactPair& p, TriggerNotice notice) {
                // The pair may come from an earlier step, and its colliders may have been
                // destroyed or disabled since. The addresses are looked up in the registry before
                // anything reads through them.
                if (!Listed(p.a) || !Listed(p.b)) return;
                Ref<Collider> a(const_cast<Collider*>(p.a)), b(const_cast<Collider*>(p.b));
                auto tell = [&](Collider* to, Collider* other) {
                    NotifyBehaviours(to, [&](Behaviour& l) {
                        if (notice == TriggerNotice::Enter)
                            l.OnTriggerEnter(other);
                        else if (notice == TriggerNotice::Stay)
                            l.OnTriggerStay(other);
                        else
                            l.OnTriggerExit(other);
                    });
                };
                tell(a.get(), b.get());
                // The first side's handlers may have destroyed either collider, so both Refs are
                // tested again before the second side is told.
                if (a && b) tell(b.get(), a.get());
            });
    }
    // The pairs in contact after the latest step. RaiseContacts compares them with the new ones to
    // find what began and what ended.
    std::vector<ContactPair> touching;
    std::vector<ContactPair> touchingNow;
    std::vector<JointRecord> joints;
    std::vector<Ref<Joint>> broken;
    std::unordered_set<const Collider*> liveScratch;
    std::unordered_map<const Collider*, size_t> indexScratch;
    // The frame of the last full sync of the world with the scene.
    int syncedFrame = -1;

    // Everything leaves the world while its memory is still valid: constraints first, as they
    // refer to the bodies, then collision objects and bodies.
    ~Impl() {
        for (auto& j : joints) {
            if (j.constraint) world.removeConstraint(j.constraint.get());
        }
        for (auto& r : colliders) world.removeCollisionObject(r.object.get());
        for (auto& b : bodies) {
            if (b.rigid) world.removeRigidBody(b.rigid.get());
        }
    }

    BodyRecord* FindBody(const Rigidbody* rb) {
        for (auto& b : bodies) {
            if (b.raw == rb) return &b;
        }
        return nullptr;
    }

    // Colliders that are part of a simulated body's shape (not triggers, not controllers, not
    // meshes: a triangle mesh only stands still in the world).
    static bool IsBodyPart(const Collider& c) {
        // Until its body is in the world (body_ set) a collider isn't a part and stands alone. So
        // does a collider on a child of the body's object, since GatherParts takes only those on
        // the body's own object.
        if (c.isTrigger || IsStandaloneKind(c)) return false;
        const Rigidbody* rb = c.attachedRigidbody();
        return rb && rb->body_ && rb->gameObject() == c.gameObject();
    }

    static bool IsStandaloneKind(const Collider& c) {
        return dynamic_cast<const CharacterController*>(&c) ||
               dynamic_cast<const MeshCollider*>(&c);
    }

    // Looks among the standalone records first, then takes the rigid body that the collider
    // belongs to. All parts of a body share that one object, so ignoring a collision with one part
    // ignores it for the whole body.
    btCollisionObject* ObjectOf(const Collider* c) {
        for (auto& r : colliders) {
            if (r.raw == c && r.collider) return r.object.get();
        }
        if (const Rigidbody* rb = c->attachedRigidbody()) {
            if (BodyRecord* b = FindBody(rb)) return b->rigid.get();
        }
        return nullptr;
    }

    // Bullet keeps ignored partners on the collision object, so they are lost when an object is
    // made anew and have to be set again from the map. Pairs with a destroyed side are dropped
    // first. Two parts of one body give the same object twice and are passed over.
    void ApplyIgnored() {
        std::erase_if(ignored,
                      [](const auto& entry) { return !entry.second.a || !entry.second.b; });
        for (auto& [key, p] : ignored) {
            btCollisionObject* a = ObjectOf(p.a.get());
            btCollisionObject* b = ObjectOf(p.b.get());
            if (!a || !b || a == b) continue;
            a->setIgnoreCollisionCheck(b, true);
            b->setIgnoreCollisionCheck(a, true);
        }
    }

    // The object leaves the world before it is freed, and is freed before the shape it points at.
    void RemoveRecord(ColliderRecord& r) {
        if (r.object) world.removeCollisionObject(r.object.get());
        r.object.reset();
        r.shape.reset();
    }

    // Works in two passes. The first removes records whose collider was destroyed, disabled,
    // unregistered, left without a shape or taken into a body. The second goes through the
    // registry, makes the missing or outdated objects and moves the rest to their transforms.
    void SyncStandalone() {
        const auto& all = ColliderRegistry::All();
        bool changed = false;
        // Hashed, so that a sync (one per query) stays linear in the number of colliders.
        liveScratch.clear();
        for (const auto& ref : all) {
            if (const Collider* c = ref.get()) liveScratch.insert(c);
        }
        std::erase_if(colliders, [&](ColliderRecord& r) {
            Collider* c = r.collider.get();
            // A collider that lost its shape (a mesh collider without a mesh) goes too.
            const bool keep = c && c->isActiveAndEnabled() && !IsBodyPart(*c) &&
                              KeyOf(*c).kind != 0 && liveScratch.count(c) > 0;
            if (keep) return false;
            RemoveRecord(r);
            changed = true;
            return true;
        });
        // Built only after the removal above, since erasing shifts the positions of the records
        // that stay.
        indexScratch.clear();
        for (size_t i = 0; i < colliders.size(); ++i) indexScratch.emplace(colliders[i].raw, i);
        for (const auto& ref : all) {
            Collider* c = ref.get();
            if (!c || !c->isActiveAndEnabled() || IsBodyPart(*c)) continue;
            const ShapeKey key = KeyOf(*c);
            if (key.kind == 0) continue;
            ColliderRecord* record = nullptr;
            if (auto found = indexScratch.find(c); found != indexScratch.end()) {
                record = &colliders[found->second];
            } else {
                colliders.push_back(ColliderRecord{Ref<Collider>(c), c, ShapeKey(),
                                                   btTransform::getIdentity(), nullptr, nullptr});
                indexScratch.emplace(c, colliders.size() - 1);
                // Taken after the push, which may move the whole vector and would leave an earlier
                // pointer dangling.
                record = &colliders.back();
            }
            if (record->key != key || !record->object) {
                RemoveRecord(*record);
                record->key = key;
                record->shape = MakeShape(*c, record->local);
                if (!record->shape) continue;
                record->object = std::make_unique<btCollisionObject>();
                record->object->setCollisionShape(record->shape.get());
                int flags = record->object->getCollisionFlags();
                // Bullet still finds the overlap but doesn't push anything apart. The controller
                // and body sweeps read this same flag to pass through triggers.
                if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
                if (key.kind == 4) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
                record->object->setCollisionFlags(flags);
                record->object->setUserPointer(const_cast<Collider*>(record->raw));
                if (const PhysicMaterial* material = c->sharedMaterial.get()) {
                    record->object->setFriction(material->dynamicFriction);
                    record->object->setRestitution(material->bounciness);
                }
                record->object->setWorldTransform(PoseOf(*c->transform()) * record->local);
                world.addCollisionObject(record->object.get());
                changed = true;
            }
            // The layer travels in Bullet's user index, where the filters of SphereCast and
            // CheckCapsule read it without reaching for the collider.
            record->object->setUserIndex(c->layer());
            const btTransform pose = PoseOf(*c->transform()) * record->local;
            // Only an object that really moved has its box updated in the broadphase, so colliders
            // that stay still cost one comparison. Without the update, queries would go on looking
            // for it at its old place.
            if (!(pose == record->object->getWorldTransform())) {
                record->object->setWorldTransform(pose);
                world.updateSingleAabb(record->object.get());
            }
        }
        if (changed) ApplyIgnored();
    }

    // The parts of a body's shape: its object's non-trigger colliders.
    void GatherParts(const Rigidbody& rb, std::vector<const Collider*>& out) {
        out.clear();
        for (const auto& ref : ColliderRegistry::All()) {
            const Collider* c = ref.get();
            // The parts come in registry order, and SyncBodies compares them in that order. A
            // collider that is disabled and enabled again is put at the end of the registry, so a
            // body with several parts may be rebuilt although the set is the same.
            if (c && c->isActiveAndEnabled() && !c->isTrigger && !IsStandaloneKind(*c) &&
                c->gameObject() == rb.gameObject()) {
                out.push_back(c);
            }
        }
    }

    void BuildBodyShape(BodyRecord& b, const std::vector<const Collider*>& parts) {
        b.compound = std::make_unique<btCompoundShape>();
        b.parts.clear();
        b.partKeys.clear();
        for (const Collider* c : parts) {
            btTransform local;
            std::unique_ptr<btCollisionShape> shape = MakeShape(*c, local);
            if (!shape) continue;
            b.compound->addChildShape(local, shape.get());
            b.parts.push_back(std::move(shape));
            // Added together with the child shape and the owned part, so that the three lists keep
            // the same indices. A collider without a shape is left out of all of them.
            b.partKeys.emplace_back(c, KeyOf(*c));
        }
        if (b.parts.empty()) {
            // A body without colliders still needs a shape with some volume to work out its
            // inertia, so it gets a small sphere. That sphere has no entry in partKeys, and its
            // contacts therefore lead to no collider and raise nothing.
            auto sphere = std::make_unique<btSphereShape>(0.05f);
            btTransform identity;
            identity.setIdentity();
            b.compound->addChildShape(identity, sphere.get());
            b.parts.push_back(std::move(sphere));
        }
    }

    void ApplyMass(BodyRecord& b) {
        Rigidbody* rb = b.raw;
        // Keeps the mass as set, not the raised one used below. PhysicsStep compares it with
        // rb->mass, and a mass of 0 would otherwise look changed on every step.
        b.appliedMass = rb->mass;
        // Bullet reads a mass of 0 as a body that forces can't move. That is right for a kinematic
        // body; for the others the floor of 0.0001 keeps a mass of 0 or less from freezing them.
        const float mass = rb->isKinematic ? 0.0f : std::max(rb->mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) b.compound->calculateLocalInertia(mass, inertia);
        b.rigid->setMassProps(mass, inertia);
        b.rigid->updateInertiaTensor();
        int flags = b.rigid->getCollisionFlags();
        if (rb->isKinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        } else {
            flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        b.rigid->setCollisionFlags(flags);
    }

    void CreateRigid(BodyRecord& b) {
        Rigidbody* rb = b.raw;
        GatherParts(*rb, scratch);
        BuildBodyShape(b, scratch);
        // The mass of 1 only fills the constructor's argument; ApplyMass sets the real mass and
        // inertia before the body enters the world.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, b.compound.get());
        b.rigid = std::make_unique<btRigidBody>(info);
        b.rigid->setWorldTransform(PoseOf(*rb->transform()));
        // The body never falls asleep, so a change of gravity, velocity or neighbours acts on it
        // without a call to wake it.
        b.rigid->setActivationState(DISABLE_DEACTIVATION);
        // Keeps Bullet from giving the body the world's own gravity when it is added. PhysicsStep
        // sets gravity for each body instead, depending on useGravity.
        b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // An empty user pointer marks the object as a body. ColliderOf and SphereCast then look
        // for the collider in partKeys.
        b.rigid->setUserPointer(nullptr);
        ApplyMass(b);
        b.rigid->setLinearVelocity(Bt(rb->velocity_));
        b.rigid->setAngularVelocity(Bt(rb->angularVelocity_));
        rb->body_ = b.rigid.get();
        rb->lastPosition_ = rb->transform()->position();
        rb->lastRotation_ = rb->transform()->rotation();
        // Comes last, because Bullet picks the collision group when a body is added, by whether it
        // is static or kinematic at that moment.
        world.addRigidBody(b.rigid.get());
    }

    void SyncBodies() {
        for (auto& b : bodies) {
            Rigidbody* rb = b.raw;
            GatherParts(*rb, scratch);
            bool same =
                scratch.size() == b.partKeys.size() || (scratch.empty() && b.partKeys.empty());
            for (size_t i = 0; same && i < scratch.size(); ++i) {
                same =
                    b.partKeys[i].first == scratch[i] && b.partKeys[i].second == KeyOf(*scratch[i]);
            }
            // The same btRigidBody stays and only its shape is exchanged, so rb->body_ and the
            // addresses held by joints remain valid. It is out of the world during the exchange,
            // because BuildBodyShape frees the old shapes.
            if (!same) {
                world.removeRigidBody(b.rigid.get());
                BuildBodyShape(b, scratch);
                b.rigid->setCollisionShape(b.compound.get());
                ApplyMass(b);
                world.addRigidBody(b.rigid.get());
                ApplyIgnored();
            }
            b.rigid->setUserIndex(rb->gameObject() ? rb->gameObject()->layer : 0);
        }
    }

    // The collider of a collision object: a standalone one's own, or the body's part by the
    // child index of the contact.
    const Collider* ColliderOf(const btCollisionObject* object, int childIndex) {
        if (auto* c = static_cast<const Collider*>(object->getUserPointer())) return c;
        for (auto& b : bodies) {
            if (b.rigid.get() != object) continue;
            if (b.partKeys.empty()) return nullptr;
            // A query that knows no child passes -1 and gets the first part, as does an index
            // outside the list.
            const size_t i = childIndex >= 0 && static_cast<size_t>(childIndex) < b.partKeys.size()
                                 ? static_cast<size_t>(childIndex)
                                 : 0;
            return b.partKeys[i].first;
        }
        return nullptr;
    }

    static Vector3 VelocityOf(const Collider* c) {
        const Rigidbody* rb = c ? c->attachedRigidbody() : nullptr;
        return rb ? rb->velocity() : Vector3(0.0f);
    }

    // Compares addresses and never reads through the one given, so it may be asked about a
    // collider that no longer exists.
    static bool Listed(const Collider* c) {
        const auto& all = ColliderRegistry::All();
        return std::any_of(all.begin(), all.end(),
                           [c](const Ref<Collider>& x) { return x.get() == c; });
    }

    // Contacts that began and ended in this step, per pair of colliders, from the solver's
    // touching manifolds (triggers take part in queries only).
    void RaiseContacts() {
        touchingNow.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int k = 0; k < m->getNumContacts(); ++k) {
                const btManifoldPoint& point = m->getContactPoint(k);
                // Bullet keeps points in a manifold while the surfaces are still slightly apart.
                // Only a distance of 0 or less counts as touching, so a point at 0.01 is passed
                // over.
                if (point.getDistance() > 0.0f) continue;
                const Collider* x = ColliderOf(m->getBody0(), point.m_index0);
                const Collider* y = ColliderOf(m->getBody1(), point.m_index1);
                if (!x || !y || x == y || x->isTrigger || y->isTrigger) continue;
                const ContactPair pair = ContactPair::Of(x, y);
                // Two colliders often touch at several points, and a box resting on a floor can
                // have four. The pair is listed once, so it raises one notice.
                if (std::find(touchingNow.begin(), touchingNow.end(), pair) == touchingNow.end())
                    touchingNow.push_back(pair);
            }
        }
        std::vector<ContactPair> began;
        std::vector<ContactPair> ended;
        for (const ContactPair& p : touchingNow) {
            if (std::find(touching.begin(), touching.end(), p) == touching.end())
                began.push_back(p);
        }
        for (const ContactPair& p : touching) {
            if (std::find(touchingNow.begin(), touchingNow.end(), p) == touchingNow.end())
                ended.push_back(p);
        }
        // The new state is stored before any handler runs, and the notices are read from local
        // lists, so what a handler does can't disturb the loops.
        touching.swap(touchingNow);
        for (const ContactPair& p : began) Raise(p, true);
        for (const ContactPair& p : ended) Raise(p, false);
    }

    void Raise(const ContactPair& p, bool enter) {
        if (!Listed(p.a) || !Listed(p.b)) return;
        Ref<Collider> a(const_cast<Collider*>(p.a)), b(const_cast<Collider*>(p.b));
        const Vector3 va = VelocityOf(a.get()), vb = VelocityOf(b.get());
        // Each side gets the other's velocity less its own. With a moving at (2, 0, 0) and b at
        // rest, a's handlers see (-2, 0, 0) and b's see (2, 0, 0).
        Collision toA{b, a, vb - va};
        Collision toB{a, b, va - vb};
        if (enter) {
            NotifyBehaviours(a.get(), [&](Behaviour& l) { l.OnCollisionEnter(&toA); });
            // Tested again because a's handlers may have destroyed b.
            if (b) NotifyBehaviours(b.get(), [&](Behaviour& l) { l.OnCollisionEnter(&toB); });
        } else {
            NotifyBehaviours(a.get(), [&](Behaviour& l) { l.OnCollisionExit(&toA); });
            if (b) NotifyBehaviours(b.get(), [&](Behaviour& l) { l.OnCollisionExit(&toB); });
        }
    }

    void DropConstraint(JointRecord& j) {
        if (j.constraint) world.removeConstraint(j.constraint.get());
        j.constraint.reset();
        j.a = j.b = nullptr;
    }

    // Constraints go before the bodies they hold.
    void DropJointsOf(const btRigidBody* rigid) {
        for (auto& j : joints) {
            if (j.constraint && (j.a == rigid || j.b == rigid)) DropConstraint(j);
        }
    }

    static btTransform Pose(const btRigidBody* rigid) {
        return rigid ? rigid->getWorldTransform() : btTransform::getIdentity();
    }

    // The constraint of a joint, in the bodies' present relative pose.
    void MakeConstraint(JointRecord& j) {
        // Returns without a constraint when the joint's own body, or the connected one, isn't in
        // the world yet. SyncJoints tries again at each step, so the order in which bodies and
        // joints are enabled doesn't matter.
        Joint* joint = j.raw;
        const Rigidbody* own = joint->gameObject()->GetComponent<Rigidbody>();
        BodyRecord* a = own ? FindBody(own) : nullptr;
        if (!a || !a->rigid) return;
        btRigidBody* rigidB = nullptr;
        if (Rigidbody* other = joint->connectedBody.get()) {
            BodyRecord* b = FindBody(other);
            if (!b || !b->rigid) return;
            rigidB = b->rigid.get();
        }
        btRigidBody& fixedWorld = btTypedConstraint::getFixedBody();
        btRigidBody* bodyB = rigidB ? rigidB : &fixedWorld;
        const btTransform poseA = Pose(a->rigid.get());
        const btTransform poseB = rigidB ? Pose(rigidB) : btTransform::getIdentity();
        // Takes points from A's space to B's. With A at (3, 0, 0) and B at (1, 0, 0), both
        // unrotated, A's origin lies at (2, 0, 0) in B. For a joint to the world it is simply A's
        // pose.
        const btTransform toB = poseB.inverse() * poseA;
        // Bullet's body frames have no scale, so the object's scale is multiplied into the anchor:
        // an anchor of (0, 1, 0) on an object scaled by 2 lies at (0, 2, 0).
        const btVector3 pivot = Bt(joint->anchor * joint->transform()->lossyScale());
        if (dynamic_cast<HingeJoint*>(joint)) {
            // A zero axis can't be normalized and would give NaN, so X is used in its place.
            const btVector3 axis = Bt(glm::length(joint->axis) > 0.0f ? glm::normalize(joint->axis)
                                                                      : Vector3(1, 0, 0));
            j.constraint = std::make_unique<btHingeConstraint>(
                *a->rigid, *bodyB, pivot, toB * pivot, axis, toB.getBasis() * axis);
        } else {
            btTransform frameA = btTransform::getIdentity();
            // Both frames mark the same place in the world at this moment, so the constraint
            // starts satisfied and holds the pose the bodies have now instead of pulling them
            // together.
            j.constraint = std::make_unique<btFixedConstraint>(*a->rigid, *bodyB, frameA, toB);
        }
        j.a = a->rigid.get();
        j.b = rigidB;
        // The second argument turns off collisions between the two joined bodies.
        world.addConstraint(j.constraint.get(), true);
    }

    void SyncJoints(float deltaTime) {
        std::erase_if(joints, [this](JointRecord& j) {
            if (j.joint && j.joint->isActiveAndEnabled()) return false;
            DropConstraint(j);
            return true;
        });
        for (auto& j : joints) {
            if (!j.constraint) MakeConstraint(j);
            if (!j.constraint) continue;
            const float force = j.raw->breakForce;
            // Bullet compares the impulse of a step, not a force, so the limit depends on the step
            // length: a break force of 100 at a step of 0.02 becomes 2. It is set again each step,
            // which also picks up a changed breakForce.
            j.constraint->setBreakingImpulseThreshold(std::isfinite(force) ? force * deltaTime
                                                                           : SIMD_INFINITY);
        }
    }

    // Joints that the step broke: their break is told and the joints go.
    void RaiseBrokenJoints() {
        broken.clear();
        for (auto& j : joints) {
            // Bullet disables a constraint whose impulse went over the threshold, and that is how
            // a break is recognised here.
            if (!j.constraint || j.constraint->isEnabled()) continue;
            DropConstraint(j);
            broken.emplace_back(j.raw);
        }
        std::erase_if(joints, [](const JointRecord& j) { return !j.constraint && !j.joint; });
        for (const Ref<Joint>& joint : broken) {
            if (!joint) continue;
            // Read before the event is raised, as a handler may destroy the joint. Listeners
            // receive the joint's breakForce setting.
            const float force = joint->breakForce;
            // The record goes before the event, so a handler that disables the joint finds nothing
            // left to remove here, and the next step can't make the constraint again.
            std::erase_if(joints, [&joint](const JointRecord& j) { return j.raw == joint.get(); });
            joint->onJointBreak.Raise(force);
            if (joint) {
                if (Host* host = Host::Current()) host->Destroy(joint.get());
            }
        }
    }

    // Dead bodies have to go first, since SyncBodies reads through the raw pointers of those that
    // remain. Their constraints are dropped before them.
    void Sync() {
        syncedFrame = Time::frameCount();
        std::erase_if(bodies, [this](BodyRecord& b) {
            if (b.body) return false;
            DropJointsOf(b.rigid.get());
            world.removeRigidBody(b.rigid.get());
            return true;
        });
        SyncBodies();
        SyncStandalone();
    }
};

namespace {

// Sweeps a controller's capsule: skips itself, triggers and ignored pairs.
struct ControllerSweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    ControllerSweep(const btCollisionObject* me, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(me) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == self) return false;
        if (other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        // The ignore list belongs to each object, so both sides are asked. self is null when the
        // controller has no object in the world, and then there is nothing to compare.
        if (self && (!self->checkCollideWith(other) || !other->checkCollideWith(self)))
            return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
};

// Records whether anything touches the probe. Objects are filtered by layer first: a mask of ~(1
// << 2) refuses layer 2 and lets layer 3 through, and an index outside 0 to 31 is refused before
// the shift.
struct CapsuleContact : btCollisionWorld::ContactResultCallback {
    int layerMask;
    bool hitTriggers;
    bool hit = false;
    CapsuleContact(int mask, bool triggers) : layerMask(mask), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!hitTriggers &&
            (other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) {
            return false;
        }
        const int layer = other->getUserIndex();
        if (layer < 0 || layer >= 32 || (layerMask & (1 << layer)) == 0) return false;
        return ContactResultCallback::needsCollision(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points that are close but still apart, so only a distance of 0 or
        // less counts.
        if (cp.getDistance() <= 0.0f) hit = true;
        return 0;
    }
};

}  // namespace

Physics3DWorld::Physics3DWorld() : impl_(std::make_unique<Impl>()) {}

Physics3DWorld::~Physics3DWorld() {
    // Bodies may outlive the world, so their pointers into it are cleared before impl_ frees the
    // Bullet objects.
    for (auto& b : impl_->bodies) {
        if (Rigidbody* rb = b.body.get()) rb->body_ = nullptr;
    }
    std::erase_if(Worlds(), [this](const WorldEntry& e) { return e.world == this; });
}

// Finds the world of the current host, and makes one on demand if create is set. Callers have to
// expect null, both without a current host and when no world exists and none may be made.
Physics3DWorld* Physics3DWorld::Get(bool create) {
    Host* host = Host::Current();
    if (!host) return nullptr;
    for (const WorldEntry& e : Worlds()) {
        if (e.host == host) return e.world;
    }
    if (!create) return nullptr;
    auto world = std::make_unique<Physics3DWorld>();
    Physics3DWorld* raw = world.get();
    Worlds().push_back({host, raw});
    host->AddModule(std::move(world));
    return raw;
}

void Physics3DWorld::AddBody(Rigidbody* rb) {
    // A body already in the world is left as it is, so adding it twice is harmless.
    if (!rb || impl_->FindBody(rb)) return;
    impl_->bodies.push_back(BodyRecord{});
    BodyRecord& b = impl_->bodies.back();
    b.body = rb;
    b.raw = rb;
    impl_->CreateRigid(b);
    // Its colliders stop standing alone and become the body's shape.
    impl_->SyncStandalone();
    impl_->ApplyIgnored();
}

void Physics3DWorld::RemoveBody(Rigidbody* rb) {
    auto& bodies = impl_->bodies;
    auto it = std::find_if(bodies.begin(), bodies.end(),
                           [rb](const BodyRecord& b) { return b.raw == rb; });
    if (it == bodies.end()) return;
    // Stored in the fields that CreateRigid reads, so a body that is added again goes on with the
    // velocity it had.
    rb->velocity_ = rb->velocity();
    rb->angularVelocity_ = rb->angularVelocity();
    // The joint records stay, without a constraint, and SyncJoints makes it anew if the body
    // returns.
    impl_->DropJointsOf(it->rigid.get());
    impl_->world.removeRigidBody(it->rigid.get());
    rb->body_ = nullptr;
    bodies.erase(it);
}

void Physics3DWorld::PlaceBody(Rigidbody* rb, const Vector3& position, const Quaternion& rotation) {
    BodyRecord* b = impl_->FindBody(rb);
    if (!b) return;
    b->rigid->setWorldTransform(btTransform(Bt(rotation), Bt(position)));
    impl_->world.updateSingleAabb(b->rigid.get());
    rb->transform()->position(position);
    rb->transform()->rotation(rotation);
    // Read back from the transform, so that the next step sees no difference and doesn't take this
    // move for one made from outside.
    rb->lastPosition_ = rb->transform()->position();
    rb->lastRotation_ = rb->transform()->rotation();
}

// Moves a copy of the capsule along the motion and slides it along what it meets. The result is
// the offset covered; the controller's transform and object are left alone, and flags gathers the
// sides touched over all rounds.
Vector3 Physics3DWorld::SweepController(CharacterController& controller, const Vector3& motion,
                                        int& flags) {
    flags = 0;
    impl_->Sync();
    const float distanceWanted = glm::length(motion);
    // Written as a negated comparison so that NaN is refused too. The world has been synced even
    // when the move is too short to be made.
    if (!(distanceWanted >= controller.minMoveDistance) || !std::isfinite(distanceWanted)) {
        return Vector3(0.0f);
    }
    const btCollisionObject* self = impl_->ObjectOf(&controller);
    const CapsuleGeometry capsule = controller.WorldCapsule();
    btCapsuleShape shape(std::max(capsule.radius, 1e-4f), glm::length(capsule.b - capsule.a));
    const Quaternion rotation = controller.transform()->rotation();
    // The capsule rests this far from what it touches, so that it never starts a sweep inside.
    const float gap = std::clamp(controller.skinWidth * 0.5f, 0.001f, 0.05f);
    Vector3 centre = (capsule.a + capsule.b) * 0.5f;
    const Vector3 start = centre;
    Vector3 remaining = motion;
    const Vector3 up = controller.transform()->up();
    for (int iteration = 0; iteration < 4; ++iteration) {
        const float length = glm::length(remaining);
        if (length < 1e-6f) break;
        const Vector3 direction = remaining / length;
        // The sweep goes further than the move by the gap, to notice a surface that the capsule
        // would otherwise end up too close to.
        const Vector3 target = centre + direction * (length + gap);
        ControllerSweep sweep(self, Bt(centre), Bt(target));
        impl_->world.convexSweepTest(&shape, btTransform(Bt(rotation), Bt(centre)),
                                     btTransform(Bt(rotation), Bt(target)), sweep, 0.0f);
        if (!sweep.hasHit()) {
            centre += remaining;
            break;
        }
        const float hitDistance = sweep.m_closestHitFraction * (length + gap);
        // Stops short of the surface by the gap, and never goes backwards. With length 1, gap 0.04
        // and a hit at fraction 0.5, the hit lies at 0.52 and the capsule travels 0.48.
        const float travel = std::clamp(hitDistance - gap, 0.0f, length);
        centre += direction * travel;
        // The normal, turned to face the capsule whatever the library's convention.
        Vector3 normal = glm::normalize(Glm(sweep.m_hitNormalWorld));
        const Vector3 hitPoint = Glm(sweep.m_hitPointWorld);
        const Vector3 segmentA = capsule.a + (centre - start);
        const Vector3 segmentB = capsule.b + (centre - start);
        CapsuleGeometry moved{segmentA, segmentB, capsule.radius};
        if (glm::dot(normal, moved.NearestOnSegment(hitPoint) - hitPoint) < 0.0f) normal = -normal;
        const float lower = glm::dot(segmentA, up);
        const float upper = glm::dot(segmentB, up);
        const float h = glm::dot(hitPoint, up);
        // The height of the hit along the controller's up axis is compared with the two sphere
        // centres. With centres at 0.5 and 1.5, a hit at 0.2 is below, at 1.0 at the side and at
        // 1.7 above.
        if (h <= std::min(lower, upper) + 1e-4f) {
            flags |= static_cast<int>(CollisionFlags::Below);
        } else if (h >= std::max(lower, upper) - 1e-4f) {
            flags |= static_cast<int>(CollisionFlags::Above);
        } else {
            flags |= static_cast<int>(CollisionFlags::Sides);
        }
        remaining -= direction * travel;
        // Removes the part of the remaining motion that goes into the surface, and the next round
        // slides along it. A rest of (1, -1, 0) on a floor with normal (0, 1, 0) becomes (1, 0,
        // 0). What is left after the fourth round is dropped.
        remaining -= normal * glm::dot(remaining, normal);
    }
    return centre - start;
}

// Brings the controller's object to its transform at once, so queries that don't sync find it at
// the new place.
void Physics3DWorld::PlaceController(CharacterController& controller) {
    for (auto& r : impl_->colliders) {
        if (r.raw != &controller || !r.object) continue;
        r.object->setWorldTransform(PoseOf(*controller.transform()) * r.local);
        impl_->world.updateSingleAabb(r.object.get());
    }
}

bool Physics3DWorld::CheckCapsule(const Vector3& start, const Vector3& end, float radius,
                                  int layerMask, bool hitTriggers) {
    impl_->Sync();
    const Vector3 axis = end - start;
    const float length = glm::length(axis);
    btCapsuleShape shape(std::max(radius, 1e-4f), length);
    btQuaternion turn = btQuaternion::getIdentity();
    if (length > 1e-6f) {
        const btVector3 from(0, 1, 0);
        const btVector3 to = Bt(axis / length);
        const btVector3 cross = from.cross(to);
        const float dot = from.dot(to);
        // Bullet's capsule stands along Y, so it is turned onto the segment about their cross
        // product. A segment along X gives an angle of 90 degrees about -Z. The cross product
        // vanishes when the directions are parallel: the same way needs no turn, the opposite way
        // takes half a turn about X.
        if (cross.length2() > 1e-12f) {
            turn = btQuaternion(cross.normalized(), std::acos(std::clamp(dot, -1.0f, 1.0f)));
        } else if (dot < 0.0f) {
            turn = btQuaternion(btVector3(1, 0, 0), SIMD_PI);
        }
    }
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(turn, Bt((start + end) * 0.5f)));
    CapsuleContact contact(layerMask, hitTriggers);
    impl_->world.contactTest(&probe, contact);
    return contact.hit;
}

namespace {

// The nearest thing a swept sphere meets, on the query's layers (triggers too, as the ray
// casts see them).
struct SphereSweep : btCollisionWorld::ClosestConvexResultCallback {
    int layerMask;
    SphereSweep(const btVector3& from, const btVector3& to, int mask)
        : ClosestConvexResultCallback(from, to), layerMask(mask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int layer = other->getUserIndex();
        if (layer < 0 || layer >= 32 || (layerMask & (1 << layer)) == 0) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
};

}  // namespace

std::optional<RaycastHit> Physics3DWorld::SphereCast(const Vector3& origin, float radius,
                                                     const Vector3& direction, float maxDistance,
                                                     int layerMask) {
    // As the engine's casts do between physics steps, a sweep sees the world as it was last
    // synced: at most one full sync a frame, shared with the physics step.
    if (impl_->syncedFrame != Time::frameCount()) impl_->Sync();
    const Vector3 target = origin + direction * maxDistance;
    btSphereShape shape(std::max(radius, 1e-4f));
    SphereSweep sweep(Bt(origin), Bt(target), layerMask);
    impl_->world.convexSweepTest(&shape, btTransform(btQuaternion::getIdentity(), Bt(origin)),
                                 btTransform(btQuaternion::getIdentity(), Bt(target)), sweep, 0.0f);
    if (!sweep.hasHit()) return std::nullopt;
    RaycastHit hit;
    // The fraction is a share of the path from origin to target, so this is a true distance only
    // for a direction of unit length. A fraction of 0.25 over 8 gives 2.
    hit.distance = sweep.m_closestHitFraction * maxDistance;
    hit.point = Glm(sweep.m_hitPointWorld);
    const btCollisionObject* object = sweep.m_hitCollisionObject;
    hit.collider = object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
    // A body's object has no user pointer, so the hit is credited to the body's first part.
    if (!hit.collider) {
        for (const BodyRecord& b : impl_->bodies) {
            if (b.rigid.get() == object && !b.partKeys.empty())
                hit.collider = const_cast<Collider*>(b.partKeys.front().first);
        }
    }
    return hit;
}

void Physics3DWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    const ContactPair key = ContactPair::Of(a, b);
    if (ignore) {
        impl_->ignored[key] = IgnoredPair{Ref<Collider>(a), Ref<Collider>(b)};
        // Makes sure both colliders have an object before the flags are set below. Ending an
        // ignore needs no sync, as it only changes objects that already exist.
        impl_->Sync();
    } else {
        impl_->ignored.erase(key);
    }
    btCollisionObject* oa = impl_->ObjectOf(a);
    btCollisionObject* ob = impl_->ObjectOf(b);
    if (oa && ob && oa != ob) {
        oa->setIgnoreCollisionCheck(ob, ignore);
        ob->setIgnoreCollisionCheck(oa, ignore);
    }
}

void Physics3DWorld::AddJoint(Joint* joint) {
    if (!joint) return;
    for (const auto& j : impl_->joints) {
        // One record per joint. The constraint isn't made here but in the next step's SyncJoints,
        // when the bodies have been synced.
        if (j.raw == joint) return;
    }
    JointRecord record;
    record.joint = joint;
    record.raw = joint;
    impl_->joints.push_back(std::move(record));
}

void Physics3DWorld::RemoveJoint(Joint* joint) {
    std::erase_if(impl_->joints, [this, joint](JointRecord& j) {
        if (j.raw != joint) return false;
        impl_->DropConstraint(j);
        return true;
    });
}

namespace {

// Sweeps one part of a body: skips the body itself, triggers and ignored pairs.
struct BodySweep : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    BodySweep(const btCollisionObject* me, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(me) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == self) return false;
        if (other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) return false;
        if (!self->checkCollideWith(other) || !other->checkCollideWith(self)) return false;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
};

}  // namespace

// Sweeps each part of the body along the direction, with its rotation kept, and reports the
// nearest hit. point is written only on a hit. hit can be null although the result is true, when
// the body that was met has no colliders of its own.
bool Physics3DWorld::SweepBody(Rigidbody* body, const Vector3& direction, float maxDistance,
                               Vector3& point, Collider*& hit) {
    hit = nullptr;
    impl_->Sync();
    BodyRecord* b = impl_->FindBody(body);
    const float length = glm::length(direction);
    if (!b || !b->rigid || !(length > 0.0f) || !(maxDistance > 0.0f)) return false;
    const Vector3 motion = direction / length * maxDistance;
    const btTransform pose = b->rigid->getWorldTransform();
    // Fractions run from 0 to 1, so 2 means that nothing has been hit yet.
    float best = 2.0f;
    for (int i = 0; i < b->compound->getNumChildShapes(); ++i) {
        const auto* convex = dynamic_cast<const btConvexShape*>(b->compound->getChildShape(i));
        if (!convex) continue;
        const btTransform from = pose * b->compound->getChildTransform(i);
        btTransform to = from;
        to.setOrigin(from.getOrigin() + Bt(motion));
        BodySweep sweep(b->rigid.get(), from.getOrigin(), to.getOrigin());
        impl_->world.convexSweepTest(convex, from, to, sweep, 0.0f);
        if (!sweep.hasHit() || sweep.m_closestHitFraction >= best) continue;
        best = sweep.m_closestHitFraction;
        point = Glm(sweep.m_hitPointWorld);
        hit = const_cast<Collider*>(impl_->ColliderOf(sweep.m_hitCollisionObject, -1));
    }
    return best <= 1.0f;
}

void Physics3DWorld::PhysicsStep(float deltaTime) {
    if (!(deltaTime > 0.0f)) return;
    impl_->Sync();
    impl_->SyncJoints(deltaTime);
    const btVector3 gravity = Bt(Physics::gravity);
    for (auto& b : impl_->bodies) {
        Rigidbody* rb = b.raw;
        btRigidBody* rigid = b.rigid.get();
        const Transform* t = rb->transform();
        // A transform that differs from what the last step wrote was moved by other code, and the
        // body jumps there. Otherwise the body keeps its own pose.
        if (t->position() != rb->lastPosition_ || t->rotation() != rb->lastRotation_) {
            rigid->setWorldTransform(PoseOf(*t));
            impl_->world.updateSingleAabb(rigid);
        }
        // A changed mass or kinematic switch takes effect from this step.
        if (rb->mass != b.appliedMass ||
            rb->isKinematic !=
                ((rigid->getCollisionFlags() & btCollisionObject::CF_KINEMATIC_OBJECT) != 0)) {
            // The body is taken out and added again because Bullet sorts static and kinematic
            // bodies from moving ones when they are added. Changing the flag alone would leave it
            // in the old group.
            impl_->world.removeRigidBody(rigid);
            impl_->ApplyMass(b);
            impl_->world.addRigidBody(rigid);
        }
        // Set after any change of mass, because Bullet stores gravity as a force worked out from
        // the mass the body has now.
        rigid->setGravity(rb->useGravity && !rb->isKinematic ? gravity : btVector3(0, 0, 0));
        rigid->setLinearFactor(
            btVector3(rb->HasConstraint(RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                      rb->HasConstraint(RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                      rb->HasConstraint(RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f));
        rigid->setAngularFactor(
            btVector3(rb->HasConstraint(RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                      rb->HasConstraint(RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                      rb->HasConstraint(RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f));
        b.before = Glm(rigid->getWorldTransform().getOrigin());
        if (rb->isKinematic) {
            btTransform pose = rigid->getWorldTransform();
            if (rb->hasMoveTarget_) pose.setOrigin(Bt(rb->moveTarget_));
            if (rb->hasRotationTarget_) pose.setRotation(Bt(rb->rotationTarget_));
            rigid->setWorldTransform(pose);
        } else {
            // A moving body gets just the velocity that reaches the target within this step, so it
            // still collides on the way: 0.1 units in a step of 0.02 needs a velocity of 5. It is
            // set back to zero after the step.
            if (rb->hasMoveTarget_)
                rigid->setLinearVelocity(Bt((rb->moveTarget_ - b.before) / deltaTime));
            if (rb->hasRotationTarget_) {
                btTransform pose = rigid->getWorldTransform();
                pose.setRotation(Bt(rb->rotationTarget_));
                rigid->setWorldTransform(pose);
            }
        }
    }

    // With 0 substeps Bullet advances by exactly deltaTime in one step, without dividing or saving
    // up time itself.
    impl_->world.stepSimulation(deltaTime, 0);

    // Drag is the host's, not the solver's (whose damping stays 0): after the step's forces,
    // each step keeps v·1/(1+drag·dt) of the velocity, and the same for the turn with the
    // angular drag, which is then held to the body's maximum angular velocity.
    for (auto& b : impl_->bodies) {
        Rigidbody* rb = b.raw;
        btRigidBody* rigid = b.rigid.get();
        if (rb->isKinematic) continue;
        if (rb->drag > 0.0f)
            rigid->setLinearVelocity(rigid->getLinearVelocity() / (1.0f + rb->drag * deltaTime));
        btVector3 spin = rigid->getAngularVelocity();
        if (rb->angularDrag > 0.0f) spin /= (1.0f + rb->angularDrag * deltaTime);
        const float limit = std::max(rb->maxAngularVelocity, 0.0f);
        // Keeps the axis and shortens the spin to the limit: a spin of 14 with a limit of 7 is
        // halved. A spin of zero never gets here, so its length is never a divisor of zero.
        if (spin.length2() > limit * limit) spin *= limit / spin.length();
        rigid->setAngularVelocity(spin);
    }

    for (auto& b : impl_->bodies) {
        Rigidbody* rb = b.raw;
        btRigidBody* rigid = b.rigid.get();
        if (rb->hasMoveTarget_ && !rb->isKinematic) rigid->setLinearVelocity(btVector3(0, 0, 0));
        rb->hasMoveTarget_ = false;
        rb->hasRotationTarget_ = false;
        const btTransform& pose = rigid->getWorldTransform();
        Transform* t = rb->transform();
        t->position(Glm(pose.getOrigin()));
        t->rotation(glm::normalize(Glm(pose.getRotation())));
        // Read back from the transform rather than copied from Bullet, as the way through a parent
        // may round the values and the next step compares them exactly.
        rb->lastPosition_ = t->position();
        rb->lastRotation_ = t->rotation();
    }
    // Notices come after the transforms of all bodies are written, so handlers see the finished
    // step, and no loop over the bodies is running if they add or remove some.
    impl_->RaiseTriggerNotices();
    impl_->RaiseContacts();
    impl_->RaiseBrokenJoints();
}

}  // namespace engine
