/*
 * Finds walking routes over a 3D mesh by casting rays down onto it and hopping between its
 * vertices. PrepareProbes takes a snapshot of the colliders, and the line tests drop 100 rays
 * along a segment using it. GetPointsArray snaps both ends to the mesh, tries the straight line,
 * then calls FindComplexPath, which adds one vertex per pass until the target is in sight, and
 * finally removes needless corners. The search keeps its working lists in members that are indexed
 * like the sorted vertices, so two searches cannot run at once on one engine. TurnOn supplies the
 * up and down directions that the rays use.
 */
#include "qv/characters/navigation/NavigationEngine_meshCollider.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ColliderRegistry.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/MeshFilter.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavMeshTools.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

using engine::Vector3;

namespace {

constexpr int kProbes = 100;

// The probe indices 0..99, halving the spacing each round: 0, 64, 32, 96, 16, 48, ...
const std::array<int, kProbes>& ProbeOrder() {
    // Built once on first use. The last round has a stride of 1 and picks up each index not yet
    // taken, so the list holds each of the 100 exactly once.
    static const std::array<int, kProbes> order = [] {
        std::array<int, kProbes> out{};
        std::array<bool, kProbes> used{};
        size_t n = 0;
        for (int stride = 64; stride >= 1; stride /= 2) {
            for (int k = 0; k < kProbes; k += stride) {
                if (used[static_cast<size_t>(k)]) continue;
                used[static_cast<size_t>(k)] = true;
                out[n++] = k;
            }
        }
        return out;
    }();
    return order;
}

// Compared against 1e-10 in this file, which treats points closer than 0.00001 as the same place
// and saves a square root.
float SqrDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

// The length of a route of the given length, on through the vertex to the target (summed in
// the same order everywhere, so that equal routes compare equal).
float ThroughVertex(float base, const std::vector<Vector3>& points, const Vector3& vertex,
                    const Vector3& target) {
    // A route of length 5 whose last point is 3 from the vertex, with the target 4 beyond it,
    // gives 5 + 3 + 4 = 12. The last leg is measured in a straight line, whether or not that way
    // is clear.
    float length = base;
    if (!points.empty()) length += glm::length(vertex - points.back());
    return length + glm::length(target - vertex);
}

}  // namespace

NavigationMesh* NavigationEngine_meshCollider::SceneMesh() const {
    const SceneSettings* scene = KickStarter::sceneSettings();
    return scene ? scene->navMesh.get() : nullptr;
}

// ---- Probing ----

NavigationEngine_meshCollider::ProbeSetup NavigationEngine_meshCollider::PrepareProbes() const {
    // The setup holds for as long as no collider on the layer is moved, enabled or disabled, so it
    // is taken afresh for each query or search. If the settings or the mesh are missing it stays
    // not ready, and each probe then misses.
    ProbeSetup setup;
    const SettingsManager* settings = KickStarter::settingsManager();
    const NavigationMesh* mesh = SceneMesh();
    if (!settings || !mesh) return setup;
    setup.ready = true;
    setup.meshObject = mesh->gameObject();
    setup.mask = 1 << setup.meshObject->layer;
    setup.length = settings->navMeshRaycastLength;
    const engine::Collider* only = nullptr;
    int count = 0;
    for (const auto& ref : engine::ColliderRegistry::All()) {
        const engine::Collider* collider = ref.get();
        if (!collider || !collider->isActiveAndEnabled() ||
            !(setup.mask & (1 << collider->gameObject()->layer))) {
            continue;
        }
        only = collider;
        ++count;
    }
    const auto* meshCollider = dynamic_cast<const engine::MeshCollider*>(only);
    // When the mesh's own collider is the only live one on its layer, nothing else can be hit, so
    // probes can test its triangles directly instead of querying the whole scene.
    if (count == 1 && meshCollider && meshCollider->gameObject() == setup.meshObject) {
        setup.only = meshCollider;
        setup.toLocal = meshCollider->transform()->worldToLocalMatrix();
        // The zero in the fourth place keeps the object's position out of the direction. The
        // result is not made unit length: with a mesh scaled by 2 it has length 0.5, so 10 world
        // units along the ray still match 5 local ones.
        setup.localDown = Vector3(setup.toLocal * glm::vec4(down_, 0.0f));
    }
    return setup;
}

// Mesh means the ray met the navigation object first, Other that something else on the layer
// covers it, and Miss that nothing was hit within reach.
NavigationEngine_meshCollider::Probe NavigationEngine_meshCollider::ProbeAt(
    const ProbeSetup& setup, const Vector3& point) const {
    if (!setup.ready) return Probe::Miss;
    // Starting above the point lets the ray find ground level with it or a little higher. For a
    // unit up direction, the ray reaches down to its length minus 2 below the point.
    const Vector3 origin = point + upDirection * 2.0f;
    if (setup.only) {
        // Alone on its layer, the mesh is hit exactly when some triangle is.
        if (down_ == Vector3(0.0f)) return Probe::Miss;
        const Vector3 local = Vector3(setup.toLocal * glm::vec4(origin, 1.0f));
        return setup.only->AnyHitLocal(local, setup.localDown, setup.length) ? Probe::Mesh
                                                                             : Probe::Miss;
    }
    const auto hit = engine::Physics::Raycast(engine::Ray{origin, down_}, setup.length, setup.mask);
    if (!hit) return Probe::Miss;
    return hit->collider->gameObject() == setup.meshObject ? Probe::Mesh : Probe::Other;
}

// Lifts the lower end to the height of the higher one, so the rays along the line start level.
// With y as up, from at height 1 and to at height 4, d is 3 and from rises to 4; the other way
// round, d is -3 and to rises.
void NavigationEngine_meshCollider::EqualiseHeights(Vector3& from, Vector3& to) const {
    const float d = glm::dot(to - from, upDirection);
    if (d <= 0.0f) {
        to -= d * upDirection;
    } else {
        from += d * upDirection;
    }
}

// Takes a fresh setup for a single test. Code that tests many lines should prepare one setup and
// pass it to the other overload, as FindComplexPath does.
bool NavigationEngine_meshCollider::IsLineClear(Vector3 from, Vector3 to,
                                                bool ignoreOtherColliders) {
    return IsLineClear(PrepareProbes(), from, to, ignoreOtherColliders);
}

bool NavigationEngine_meshCollider::IsLineClear(const ProbeSetup& setup, Vector3 from, Vector3 to,
                                                bool ignoreOtherColliders) const {
    // Both ends were passed by value, so the caller's points keep their heights.
    EqualiseHeights(from, to);
    // Every probe must land, so the order they are tried in changes nothing but how soon a
    // break is found: coarse to fine finds a gap in a few probes.
    for (const int k : ProbeOrder()) {
        // The largest value is 0.99, so the first end is probed and the second is not. Swapping
        // the two ends can therefore change the answer near them.
        const float t = static_cast<float>(k) / kProbes;
        const Probe probe = ProbeAt(setup, from + (to - from) * t);
        if (probe == Probe::Miss) return false;
        // A miss always breaks the line, but another object on the layer does so only when the
        // caller does not ask to ignore it.
        if (probe == Probe::Other && !ignoreOtherColliders) return false;
    }
    return true;
}

// Returns the first place where another object covers the mesh, going from the first end to the
// second. Places with no ground at all are passed over. A zero vector means that none was found.
Vector3 NavigationEngine_meshCollider::GetLineBreak(Vector3 from, Vector3 to) {
    const ProbeSetup setup = PrepareProbes();
    EqualiseHeights(from, to);
    // Probes go in plain order here, because the first break along the line is wanted and not just
    // whether there is one.
    for (int k = 0; k < kProbes; ++k) {
        const Vector3 point = from + (to - from) * (static_cast<float>(k) / kProbes);
        if (ProbeAt(setup, point) == Probe::Other) return point;
    }
    return Vector3(0.0f);
}

// ---- Vertices ----

std::vector<Vector3> NavigationEngine_meshCollider::CreateVertexArray(
    const Vector3& targetPosition) {
    std::vector<Vector3> vertices;
    NavigationMesh* mesh = SceneMesh();
    const auto* collider = mesh ? mesh->GetComponent<engine::MeshCollider>() : nullptr;
    const engine::Mesh* shared = collider ? collider->sharedMesh.get() : nullptr;
    // Without a mesh asset there are no vertices and the list stays empty, which makes a complex
    // search fail in its first pass.
    if (!shared) {
        if (mesh) QVDebug::LogWarning("Active NavMesh has no mesh!", mesh->gameObject());
        return vertices;
    }
    const engine::Transform* at = mesh->transform();
    sortBuffer_.clear();
    for (const Vector3& v : shared->vertices) {
        // Mesh vertices are stored in the object's own space, while distances and probes work in
        // world space.
        const Vector3 world = at->TransformPoint(v);
        sortBuffer_.push_back({world, glm::length(world - targetPosition)});
    }
    // Stable: equal distances keep the mesh's order, so searches repeat exactly.
    std::stable_sort(
        sortBuffer_.begin(), sortBuffer_.end(),
        [](const NavMeshData& a, const NavMeshData& b) { return a.distance < b.distance; });
    vertices.reserve(sortBuffer_.size());
    for (const NavMeshData& d : sortBuffer_) vertices.push_back(d.vertex);
    return vertices;
}

// A point above anything on the layer, even another object, is kept. Otherwise it moves to the
// nearest vertex, which is the first in the list because the list is sorted by distance from this
// point.
Vector3 NavigationEngine_meshCollider::GetNearestToMesh(const Vector3& point) {
    if (ProbeAt(PrepareProbes(), point) != Probe::Miss) return point;
    const std::vector<Vector3> vertices = CreateVertexArray(point);
    return vertices.empty() ? point : vertices.front();
}

bool NavigationEngine_meshCollider::IsVertexImperfect(const Vector3& vertex,
                                                      const std::vector<Vector3>& points) {
    return std::any_of(points.begin(), points.end(),
                       [&vertex](const Vector3& p) { return SqrDistance(p, vertex) < 1e-10f; });
}

// Adds the legs in the same order as ChooseVertex, so both arrive at exactly the same number for
// the same route.
float NavigationEngine_meshCollider::GetPathLength(const std::vector<Vector3>& points,
                                                   const Vector3& vertex, const Vector3& target) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += glm::length(points[i] - points[i - 1]);
    return ThroughVertex(length, points, vertex, target);
}

// ---- Searching ----

bool NavigationEngine_meshCollider::SeesTarget(const ProbeSetup& setup,
                                               const std::vector<Vector3>& vertices, int index,
                                               const Vector3& target, bool ignoreOtherColliders) {
    // Negative means not tested yet. The target stays the same for a whole search, so an answer
    // found in one pass serves all later ones.
    signed char& known = seesTarget_[static_cast<size_t>(index)];
    if (known < 0) {
        known =
            IsLineClear(setup, target, vertices[static_cast<size_t>(index)], ignoreOtherColliders);
    }
    return known != 0;
}

bool NavigationEngine_meshCollider::SeesLast(const ProbeSetup& setup,
                                             const std::vector<Vector3>& vertices, int index,
                                             const Vector3& last, bool ignoreOtherColliders) {
    // Holds only while the last route point stays the same, so ChooseVertex clears these answers
    // at the start of each pass.
    signed char& known = seesLast_[static_cast<size_t>(index)];
    if (known < 0) {
        known =
            IsLineClear(setup, vertices[static_cast<size_t>(index)], last, ignoreOtherColliders);
    }
    return known != 0;
}

// Goes through the vertices by index and keeps the shortest reachable one, except that a vertex in
// sight of the target does not give way to one that is not. Take lengths 10, 8 and 9, all
// reachable, where only the first and third see the target: 0 is kept, 1 is refused, and 2
// replaces 0.
int NavigationEngine_meshCollider::ScanInOrder(const ProbeSetup& setup,
                                               const std::vector<Vector3>& vertices,
                                               const Vector3& last, const Vector3& target,
                                               bool ignoreOtherColliders) {
    int best = -1;
    bool bestSees = false;
    float bestLength = 0.0f;
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
        if (visited_[static_cast<size_t>(i)]) continue;
        // A vertex no shorter than the best cannot replace it, whether or not it sees the
        // target: its clearance tests are left out.
        const float length = lengths_[static_cast<size_t>(i)];
        if (best >= 0 && length >= bestLength) continue;
        if (!SeesLast(setup, vertices, i, last, ignoreOtherColliders)) continue;
        const bool sees = SeesTarget(setup, vertices, i, target, ignoreOtherColliders);
        // Reached only by a vertex shorter than the best, so this is the one case where being
        // shorter is not enough.
        if (!sees && bestSees) continue;
        best = i;
        bestLength = length;
        bestSees = sees;
    }
    return best;
}

// The pass keeps, in vertex order, the vertices it can reach that are shorter than the best so
// far, preferring one that sees the target. When the shortest reachable vertex (the first of
// the equally short) sees the target, or no reachable vertex before it does, that vertex is
// what the scan in order keeps; otherwise the scan in order decides. Either way the answer is
// the same.
int NavigationEngine_meshCollider::ChooseVertex(const ProbeSetup& setup,
                                                const std::vector<Vector3>& vertices,
                                                const std::vector<Vector3>& result,
                                                const Vector3& target, bool ignoreOtherColliders) {
    const Vector3& last = result.back();
    // The length walked so far is the same for each candidate of this pass, so it is summed once.
    float base = 0.0f;
    for (size_t i = 1; i < result.size(); ++i) base += glm::length(result[i] - result[i - 1]);
    byLength_.clear();
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (visited_[i]) continue;
        lengths_[i] = ThroughVertex(base, result, vertices[i], target);
        byLength_.push_back(static_cast<int>(i));
    }
    std::sort(byLength_.begin(), byLength_.end(), [this](int a, int b) {
        const float la = lengths_[static_cast<size_t>(a)];
        const float lb = lengths_[static_cast<size_t>(b)];
        // Equal lengths are ordered by index, because std::sort promises no order for them and the
        // first of the equally short is needed below.
        return la < lb || (la == lb && a < b);
    });
    std::fill(seesLast_.begin(), seesLast_.end(), static_cast<signed char>(-1));
    int shortest = -1;
    // Stops at the first reachable vertex, so the longer ones are not probed at all unless the
    // scan in order needs them.
    for (int i : byLength_) {
        if (SeesLast(setup, vertices, i, last, ignoreOtherColliders)) {
            shortest = i;
            break;
        }
    }
    if (shortest < 0) return -1;
    // With lengths 10, 8 and 9 the shortest is vertex 1. If it sees the target it wins at once. If
    // not, and vertex 0 is reachable and sees the target, the scan in order decides and gives 2;
    // if vertex 0 does not qualify, 1 is the answer.
    if (SeesTarget(setup, vertices, shortest, target, ignoreOtherColliders)) return shortest;
    // Only a reachable vertex that sees the target, before the shortest one, can be kept in
    // its place.
    for (int i = 0; i < shortest; ++i) {
        if (!visited_[static_cast<size_t>(i)] &&
            SeesTarget(setup, vertices, i, target, ignoreOtherColliders) &&
            SeesLast(setup, vertices, i, last, ignoreOtherColliders)) {
            return ScanInOrder(setup, vertices, last, target, ignoreOtherColliders);
        }
    }
    return shortest;
}

// Grows a route from the start by one vertex per pass until the newest one sees the target. The
// target itself is not added. On failure pathFailed is set and the part found so far is returned,
// so callers must check the flag before they trust the route.
std::vector<Vector3> NavigationEngine_meshCollider::FindComplexPath(const Vector3& startPosition,
                                                                    const Vector3& targetPosition,
                                                                    bool ignoreOtherColliders) {
    pathFailed = false;
    std::vector<Vector3> result{startPosition};
    // The vertices are sorted once for the whole search, by distance from the target moved onto
    // the mesh, and the lists below use the same indices.
    const std::vector<Vector3> vertices = CreateVertexArray(GetNearestToMesh(targetPosition));
    const ProbeSetup setup = PrepareProbes();
    const size_t count = vertices.size();
    // Results from an earlier search belong to other vertices or another target, so all four lists
    // start again at the new size.
    seesTarget_.assign(count, -1);
    seesLast_.assign(count, -1);
    visited_.assign(count, 0);
    lengths_.assign(count, 0.0f);
    for (size_t pass = 1;; ++pass) {
        const int best =
            ChooseVertex(setup, vertices, result, targetPosition, ignoreOtherColliders);
        // A pass that finds nothing leaves everything as it was: every later one would too.
        if (best < 0) {
            pathFailed = true;
            return result;
        }
        const Vector3 chosen = vertices[static_cast<size_t>(best)];
        result.push_back(chosen);
        if (SeesTarget(setup, vertices, best, targetPosition, ignoreOtherColliders)) return result;
        // Vertices at the same place count as visited with it.
        for (size_t i = 0; i < count; ++i) {
            // The chosen vertex is at distance zero from itself, so it is marked too and cannot be
            // picked twice.
            if (SqrDistance(vertices[i], chosen) < 1e-10f) visited_[i] = 1;
        }
        if (pass > count) {
            pathFailed = true;
            return result;
        }
    }
}

// Returns the points to walk to, ending at the target or at the place where another object cuts
// the way off. Without a scene, a mesh or a collider on it, the answer is the bare target.
std::vector<Vector3> NavigationEngine_meshCollider::GetPointsArray(const Vector3& startPosition,
                                                                   const Vector3& targetPosition,
                                                                   Char*) {
    NavigationMesh* mesh = SceneMesh();
    if (!KickStarter::sceneSettings() || !mesh || !mesh->GetComponent<engine::Collider>()) {
        return {targetPosition};
    }
    const Vector3 start = GetNearestToMesh(startPosition);
    const Vector3 target = GetNearestToMesh(targetPosition);
    std::vector<Vector3> route{start};
    Vector3 end = target;
    if (!IsLineClear(target, start, false)) {
        route = FindComplexPath(start, target, false);
        if (pathFailed) {
            // The search starts its look for an obstacle at the last point it reached. If an
            // object covers the mesh on the way to the target, the route ends at that object
            // instead.
            const Vector3 lineBreak = GetLineBreak(route.back(), target);
            if (lineBreak != Vector3(0.0f)) {
                end = lineBreak;
                // Other objects are ignored from here on, because the new end lies on one of them
                // and would otherwise block each line to it.
                if (IsLineClear(lineBreak, start, true)) {
                    route.assign(1, start);
                } else {
                    route = FindComplexPath(start, lineBreak, true);
                    // As a last resort the route goes straight from the start to the break. When
                    // no break was found, the partial route is kept and the target is added after
                    // it.
                    if (pathFailed) route.assign(1, start);
                }
            }
        }
    }
    // Shortening: wherever two points see each other, the ones between go; then look again.
    if (route.size() >= 3) {
        for (size_t i = 0; i < route.size(); ++i) {
            // Neighbours are skipped, since there is nothing between them to remove. In a route A,
            // B, C, D where A sees C, B goes and the search begins again with A, C, D.
            for (size_t j = i + 2; j < route.size(); ++j) {
                if (!IsLineClear(route[i], route[j], false)) continue;
                route.erase(route.begin() + static_cast<std::ptrdiff_t>(i + 1),
                            route.begin() + static_cast<std::ptrdiff_t>(j));
                // The loop's increment wraps this back to 0. Each restart follows the removal of
                // at least one point, so the restarts come to an end.
                i = static_cast<size_t>(-1);
                break;
            }
        }
    }
    // The end is added after the shortening, so the last corner before it is kept.
    route.push_back(end);
    // A start that did not have to be moved onto the mesh is where the character already stands,
    // so it is dropped. If it was moved, it stays as the first point to walk to.
    if (SqrDistance(route.front(), startPosition) < 1e-10f) route.erase(route.begin());
    // Here the end fell on the start, for instance when both were moved to the same vertex. The
    // target as it was asked for is returned instead of a walk to nowhere.
    if (route.size() == 1 && SqrDistance(route.front(), start) < 1e-10f) {
        route.front() = targetPosition;
    }
    return route;
}

Vector3 NavigationEngine_meshCollider::GetPointNear(const Vector3& point, float minDistance,
                                                    float maxDistance) {
    const engine::Vector2 circle = engine::Random::insideUnitCircle();
    const float length = glm::length(circle);
    const engine::Vector2 unit = length > 0.00001f ? circle / length : engine::Vector2(0.0f);
    // The cross product turns the flat random direction so that it lies at right angles to up.
    // With y as up, (1, 0, 0) becomes (0, 0, 1).
    const Vector3 direction = glm::cross(Vector3(unit.x, 0.0f, unit.y), upDirection);
    const Vector3 candidate = point + direction * engine::Random::Range(minDistance, maxDistance);
    if (IsLineClear(point, candidate, false)) return candidate;
    // Searches from the far spot back towards the point, and gives the point itself when no other
    // object covers the mesh on the way.
    const Vector3 lineBreak = GetLineBreak(candidate, point);
    return lineBreak == Vector3(0.0f) ? point : lineBreak;
}

// ---- The mesh ----

void NavigationEngine_meshCollider::OnReset(NavigationMesh* navMesh) {
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!navMesh && settings && settings->movementMethod == MovementMethod::PointAndClick) {
        QVDebug::LogWarning(
            "Could not initialise NavMesh - was one set as the Default in the Settings Manager?");
    }
}

void NavigationEngine_meshCollider::TurnOn(NavigationMesh* navMesh) {
    if (!navMesh || !KickStarter::settingsManager()) return;
    // Both directions are copied, so a later change on the mesh takes effect only after another
    // call. An up direction of almost no length leaves down at zero.
    upDirection = navMesh->upDirection;
    const float length = glm::length(upDirection);
    down_ = length > 0.00001f ? -upDirection / length : Vector3(0.0f);
    NavMeshTools::PutObjectOnNavigationLayer(navMesh);
    const SceneSettings* scene = KickStarter::sceneSettings();
    if (scene && scene->navigationMethod == QV_NavigationMethod::meshCollider &&
        !navMesh->GetComponent<engine::Collider>()) {
        QVDebug::LogWarning("A Collider component must be attached to " +
                                navMesh->gameObject()->name +
                                " for pathfinding to work - please attach one.",
                            navMesh->gameObject());
    }
}

void NavigationEngine_meshCollider::ResetHoles(NavigationMesh* navMesh) {
    auto* collider = navMesh ? navMesh->GetComponent<engine::MeshCollider>() : nullptr;
    // A collider that already has a mesh is left alone. This step only fills a gap, because
    // CreateVertexArray reads its vertices from the collider's mesh and finds none without it.
    if (!collider || collider->sharedMesh) return;
    const auto* filter = navMesh->GetComponent<engine::MeshFilter>();
    if (filter && filter->mesh()) {
        collider->sharedMesh = filter->mesh();
        QVDebug::LogWarning(navMesh->gameObject()->name +
                                " has no Mesh Collider mesh, so it uses its Mesh Filter's mesh "
                                "for now.",
                            navMesh->gameObject());
    } else {
        QVDebug::LogWarning(navMesh->gameObject()->name + " has no Mesh Collider mesh.",
                            navMesh->gameObject());
    }
}

}  // namespace QV
