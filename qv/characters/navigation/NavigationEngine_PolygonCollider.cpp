/*
 * Finds routes in 2D scenes whose walkable area is made of polygon colliders, as shortest paths
 * over corners that can see each other. A reset applies the holes, lists each collider's world
 * vertices and, where it can probe, stores the visibility between them. A query first cuts holes
 * for characters if evasion is on, then tries the straight line, and failing that snaps both ends
 * to one collider and runs Dijkstra from point 0 to point 1. Line tests share a probe batch, a
 * list of colliders gathered once by the outermost caller. Vertices and graphs are kept per
 * collider index, and a graph is only valid for the vertex list it was built from.
 */
#include "qv/characters/navigation/NavigationEngine_PolygonCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2DRegistry.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "qv/characters/Char.h"
#include "qv/characters/NavigationMesh.h"
#include "qv/characters/navigation/NavMeshTools.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QVDebug.h"
#include "qv/core/StateHandler.h"
#include "qv/scenes/SceneSettings.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

using engine::Vector2;
using engine::Vector3;

namespace {

// Marks a point that no route has reached. It must lie outside the range of point indices, because
// getShortestPath recognises a broken chain by an index beyond the precedence array.
constexpr int kNoPrecedent = 100000;

NavigationMesh* SceneMesh() {
    SceneSettings* scene = KickStarter::sceneSettings();
    return scene ? scene->navMesh.get() : nullptr;
}

// The unit direction from one point to another, zero for points too close to tell apart.
Vector2 UnitTowards(Vector2 from, Vector2 to, float& length) {
    // The caller gets the measured length even when the points are too close for a direction and
    // the result is the zero vector.
    length = glm::length(to - from);
    return length > 0.00001f ? (to - from) / length : Vector2(0.0f);
}

std::string Point(Vector2 p) {
    return fmt::format("({:.2f}, {:.2f})", p.x, p.y);
}

// A weight of about -1 stands for no edge.
bool IsEdge(float weight) {
    // Real weights are distances and so not negative, which keeps a tolerant comparison with -1
    // from mistaking one for a missing edge.
    return !engine::Mathf::Approximately(weight, -1.0f);
}

// Dijkstra over n points. edge(u, v, du, dv, w) puts the weight of u-v in w and says whether the
// edge exists; du and dv, the distances so far of u and v, let an edge that is costly to find
// leave out one that cannot shorten the route to v.
template <class Edge>
std::optional<std::vector<int>> SpanningTree(int source, int destination, int n, Edge&& edge) {
    if (source < 0 || destination < 0 || source >= n || destination >= n) return std::nullopt;
    std::vector<bool> visited(static_cast<size_t>(n), false);
    std::vector<float> distance(static_cast<size_t>(n), std::numeric_limits<float>::infinity());
    std::vector<int> precedence(static_cast<size_t>(n), kNoPrecedent);
    distance[static_cast<size_t>(source)] = 0.0f;
    // Nothing precedes anything here, yet the caller can still walk the result: a walk that starts
    // at the source ends at once.
    if (source == destination) return precedence;
    int u = source;
    while (true) {
        // Once visited, a point's distance is final. This holds because weights are not negative,
        // so no later detour can undercut it.
        visited[static_cast<size_t>(u)] = true;
        const float du = distance[static_cast<size_t>(u)];
        for (int v = 0; v < n; ++v) {
            if (visited[static_cast<size_t>(v)]) continue;
            float w = 0.0f;
            if (!edge(u, v, du, distance[static_cast<size_t>(v)], w)) continue;
            const float alt = du + w;
            // Strictly less, so of two equally long routes the one found first stays. It also
            // drops any edge that the callback let through without a gain.
            if (alt < distance[static_cast<size_t>(v)]) {
                distance[static_cast<size_t>(v)] = alt;
                precedence[static_cast<size_t>(v)] = u;
            }
        }
        int next = -1;
        for (int v = 0; v < n; ++v) {
            // Points still at infinity have not been reached from the source and cannot be the
            // next step.
            if (visited[static_cast<size_t>(v)] || std::isinf(distance[static_cast<size_t>(v)]))
                continue;
            if (next < 0 || distance[static_cast<size_t>(v)] < distance[static_cast<size_t>(next)])
                next = v;
        }
        // Everything reachable has been visited without meeting the destination, so the two ends
        // are not connected.
        if (next < 0) return std::nullopt;
        // The search can stop before expanding the destination: it is the nearest unvisited point,
        // so its distance is already the shortest.
        if (next == destination) return precedence;
        u = next;
    }
}

}  // namespace

// The filter is built on the first call that finds a layer name in the settings, and kept from
// then on. Until then the default filter is returned and nothing is stored, so a later call tries
// again.
const engine::ContactFilter2D& NavigationEngine_PolygonCollider::ContactFilter2D() {
    if (contactFilter_) return *contactFilter_;
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!settings || settings->navMeshLayer.empty()) return defaultFilter_;
    engine::ContactFilter2D filter;
    filter.useTriggers = true;
    filter.SetLayerMask(engine::LayerMask::GetMask({settings->navMeshLayer}));
    filter.ClearDepth();
    contactFilter_ = filter;
    return *contactFilter_;
}

// A scope during which overlap and line tests use one gathered list of colliders. Batches may
// nest: only the outermost gathers the list and ends the batch, so a method can open one without
// knowing whether its caller has. Colliders registered while it is open are not seen until the
// next outermost batch.
class NavigationEngine_PolygonCollider::ProbeBatch {
public:
    // Ownership is decided from the flag before the body changes it; an inner batch reads true and
    // leaves both list and flag alone.
    explicit ProbeBatch(NavigationEngine_PolygonCollider& engine)
        : engine_(engine), outer_(!engine.batched_) {
        if (!outer_) return;
        const engine::ContactFilter2D& filter = engine.ContactFilter2D();
        engine.probes_.Clear();
        for (const auto& ref : engine::Collider2DRegistry::All()) {
            if (ref && filter.Allows(*ref)) engine.probes_.Add(ref.get());
        }
        engine.batched_ = true;
    }
    ~ProbeBatch() {
        if (outer_) engine_.batched_ = false;
    }
    // A copy would clear the flag a second time, possibly while another batch is still open.
    ProbeBatch(const ProbeBatch&) = delete;
    ProbeBatch& operator=(const ProbeBatch&) = delete;

private:
    NavigationEngine_PolygonCollider& engine_;
    bool outer_;
};

// In a batch the filter is asked again for each collider: cutting holes makes characters'
// colliders triggers, which a filter may then leave out (it never lets one in).
template <class Test>
int NavigationEngine_PolygonCollider::CountInBatch(Test&& test) {
    // The test runs on the collider itself and not on the shape stored by the probe set, so a path
    // cut during the batch counts at once. LineClear does use the stored boxes and shapes, so it
    // needs a batch opened after the last cut.
    const engine::ContactFilter2D& filter = ContactFilter2D();
    int count = 0;
    for (engine::Collider2D* collider : probes_.colliders()) {
        if (!filter.Allows(*collider) || !test(*collider)) continue;
        // Only the first match is written to the results, while the count covers all of them. With
        // no match the earlier contents stay.
        if (count++ == 0) results[0] = collider;
    }
    return count;
}

// Returns how many allowed colliders the disc meets. Outside a batch the physics system answers;
// inside one, a point that is not finite or a NaN radius meets nothing.
int NavigationEngine_PolygonCollider::Perform2DOverlapCircle(Vector2 point, float radius) {
    if (!batched_) return engine::Physics2D::OverlapCircle(point, radius, ContactFilter2D(), results);
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || std::isnan(radius)) return 0;
    return CountInBatch([&](const engine::Collider2D& c) { return c.OverlapCircle(point, radius); });
}

int NavigationEngine_PolygonCollider::Perform2DOverlapPoint(Vector2 point) {
    if (!batched_) return engine::Physics2D::OverlapPoint(point, ContactFilter2D(), results);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return 0;
    return CountInBatch([&](const engine::Collider2D& c) { return c.OverlapPoint(point); });
}

// Must run before lines are probed, since IsLineClear reads both values. More accuracy means
// smaller discs set closer together: accuracy 1 gives radius 0.02 and step 0.04, so neighbouring
// discs just touch, while 0.5 gives radius 0.06 and step 0.36, leaving gaps between them.
void NavigationEngine_PolygonCollider::CalcSearchRadius(const NavigationMesh* navMesh) {
    if (!navMesh) return;
    searchRadius = 0.1f - 0.08f * navMesh->accuracy;
    // An accuracy above 1.25 would give no disc at all, and probes that never advance.
    if (!(searchRadius >= 0.001f)) searchRadius = 0.001f;
    // The step falls with the square of the radius, so halving the radius makes a line cost about
    // four times as many discs.
    searchStep = 100.0f * searchRadius * searchRadius;
}

// A line is clear when every disc along it meets exactly one collider: none means it left the
// mesh, two or more that something else overlaps it. A line of no length is clear wherever it
// lies. Inside a caller's batch the one opened here costs nothing, which matters when a whole
// matrix is filled.
bool NavigationEngine_PolygonCollider::IsLineClear(Vector2 from, Vector2 to) {
    const ProbeBatch batch(*this);
    return probes_.LineClear(from, to, searchRadius, searchStep);
}

// Puts the same question as IsLineClear one disc at a time, stopping at the first that fails.
// Outside a batch each disc is a separate physics query.
bool NavigationEngine_PolygonCollider::IsLineClearByDiscs(Vector2 from, Vector2 to) {
    const engine::DiscLine line = engine::DiscLine::Between(from, to, searchRadius, searchStep);
    if (!(line.length > 0.0f)) return true;
    if (!std::isfinite(line.length)) return false;
    const std::int64_t count = line.Count();
    if (count < 0) return false;
    for (std::int64_t k = 0; k < count; ++k) {
        if (Perform2DOverlapCircle(line.Centre(k), searchRadius) != 1) return false;
    }
    return true;
}

// Returns the point unchanged when it already lies on the mesh's layer, else the nearest sampled
// point of the given collider's outline. The test is two short rays, 0.01 long and centred on the
// point, the vertical one cast only if the horizontal one misses.
Vector2 NavigationEngine_PolygonCollider::GetNearestToMesh(
    Vector2 point, const engine::PolygonCollider2D* collider, bool hasMultipleColliders) {
    const NavigationMesh* mesh = SceneMesh();
    // Without a scene mesh there is no layer to narrow the rays to, so they may hit any.
    const int mask = mesh ? 1 << mesh->gameObject()->layer : engine::Physics2D::AllLayers;
    engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(point - Vector2(0.005f, 0.0f), Vector2(1.0f, 0.0f), 0.01f, mask);
    if (!hit) {
        hit = engine::Physics2D::Raycast(point - Vector2(0.0f, 0.005f), Vector2(0.0f, 1.0f), 0.01f,
                                         mask);
    }
    if (hit) {
        const auto* other = dynamic_cast<const engine::PolygonCollider2D*>(hit.collider.get());
        // Being on the mesh is not enough with several polygons: a point on another one is still
        // moved to this collider's outline, since the route is searched on this collider's
        // vertices alone.
        if (hasMultipleColliders && other && other != collider)
            return GetNearestOffMesh(point, collider);
        return point;
    }
    return GetNearestOffMesh(point, collider);
}

// The answer is the closest sample, not the exact foot of the perpendicular. For an edge from (0,
// 0) to (10, 0) and the point (3.4, -1) the samples lie 1 apart, so the result is (3, 0) and not
// (3.4, 0). Without a collider or paths the point comes back as it was.
Vector2 NavigationEngine_PolygonCollider::GetNearestOffMesh(
    Vector2 point, const engine::PolygonCollider2D* collider) {
    if (!collider || collider->pathCount() == 0) return point;
    const engine::LoopGeometry loops = collider->WorldGeometry();
    Vector2 best = point;
    float bestSqr = std::numeric_limits<float>::infinity();
    loops.ForEachEdge([&](int i, int j) {
        const Vector2 a = loops.points[static_cast<size_t>(i)];
        const Vector2 b = loops.points[static_cast<size_t>(j)];
        // Ten samples per edge; the end vertex is the next edge's first sample.
        for (int k = 0; k < 10; ++k) {
            const Vector2 sample = a + (b - a) * (static_cast<float>(k) / 10.0f);
            const Vector2 d = sample - point;
            const float sqr = glm::dot(d, d);
            if (sqr < bestSqr) {
                bestSqr = sqr;
                best = sample;
            }
        }
    });
    return best;
}

// The order is a contract: the start is point 0, the end point 1, and the collider's vertices
// follow from 2. The searches run from 0 to 1, and the cached graphs treat only rows 0 and 1 as
// changing.
std::vector<Vector2> NavigationEngine_PolygonCollider::AddEndsToList(
    const std::vector<Vector2>& vertexData, Vector2 startPosition, Vector2 endPosition) {
    std::vector<Vector2> points;
    points.reserve(vertexData.size() + 2);
    points.push_back(startPosition);
    points.push_back(endPosition);
    points.insert(points.end(), vertexData.begin(), vertexData.end());
    return points;
}

// Builds the symmetric n x n matrix of visible distances, stored row by row, with -1 for a blocked
// line and on the diagonal. With 5 points the pair (1, 3) sits at 1 * 5 + 3 = 8 and again at 3 * 5
// + 1 = 16.
std::vector<float> NavigationEngine_PolygonCollider::pointsToWeight(
    const std::vector<Vector2>& points, bool useCache, int meshIndex) {
    const size_t n = points.size();
    const ProbeBatch batch(*this);
    auto fillRow = [&](std::vector<float>& graph, size_t i) {
        // Starting at the diagonal probes each pair once; the mirrored write fills the other half.
        for (size_t j = i; j < n; ++j) {
            float value = -1.0f;
            if (i != j && IsLineClear(points[i], points[j]))
                value = glm::length(points[i] - points[j]);
            graph[i * n + j] = value;
            graph[j * n + i] = value;
        }
    };
    std::vector<float>* cached = CachedGraph(useCache, meshIndex);
    // A graph of the right size already holds the lines between vertices, so only the rows and
    // columns of the two ends are probed again. An empty graph, or one for another number of
    // points, fails this check and is computed in full.
    if (cached && cached->size() == n * n) {
        for (size_t i = 0; i < std::min<size_t>(2, n); ++i) fillRow(*cached, i);
        return *cached;
    }
    std::vector<float> graph(n * n, -1.0f);
    for (size_t i = 0; i < n; ++i) fillRow(graph, i);
    // A cache the reset could not fill (its collider was not live yet) is filled by the first
    // search that can probe it.
    if (cached && CanProbe(meshIndex)) *cached = graph;
    return graph;
}

// Null means that no graph is to be used or that no slot exists. An existing slot may still be
// empty, so callers compare its size before reading it.
std::vector<float>* NavigationEngine_PolygonCollider::CachedGraph(bool useCache, int meshIndex) {
    if (!useCache || meshIndex < 0 || meshIndex >= static_cast<int>(allCachedGraphs.size()))
        return nullptr;
    return &allCachedGraphs[static_cast<size_t>(meshIndex)];
}

std::optional<std::vector<int>> NavigationEngine_PolygonCollider::buildSpanningTree(
    int source, int destination, const std::vector<float>& weight) {
    // The matrix is square, so its side gives the number of points: 25 weights make 5 points.
    const int n = static_cast<int>(std::sqrt(static_cast<double>(weight.size())));
    return SpanningTree(source, destination, n, [&](int u, int v, float, float, float& w) {
        w = weight[static_cast<size_t>(u) * static_cast<size_t>(n) + static_cast<size_t>(v)];
        return IsEdge(w);
    });
}

// Chooses the cheapest way to search. Without a cache slot, lines are probed as the search needs
// them; with a filled one, only lines touching the start or end are probed. A slot of the wrong
// size takes the full matrix instead, which costs more once but lets pointsToWeight fill the slot
// for later searches.
std::optional<std::vector<int>> NavigationEngine_PolygonCollider::FindPrecedence(
    const std::vector<Vector2>& points, bool useCache, int meshIndex) {
    const std::vector<float>* cached = CachedGraph(useCache, meshIndex);
    if (!cached) return SearchVisibility(points, nullptr);
    if (cached->size() == points.size() * points.size()) return SearchVisibility(points, cached);
    return buildSpanningTree(0, 1, pointsToWeight(points, true, meshIndex));
}

std::optional<std::vector<int>> NavigationEngine_PolygonCollider::SearchVisibility(
    const std::vector<Vector2>& points, const std::vector<float>* cached) {
    const size_t n = points.size();
    const ProbeBatch batch(*this);
    // A line is probed only when its length would shorten the route to its far end: the search
    // takes the same steps as over the whole matrix, but most lines of a room are never asked
    // about. A line is probed from its lower-numbered end, as the matrix is filled.
    auto edge = [&](int u, int v, float du, float dv, float& w) {
        const size_t lo = static_cast<size_t>(std::min(u, v));
        const size_t hi = static_cast<size_t>(std::max(u, v));
        // Both ends are collider vertices, whose visibility the cache holds. Lines from point 0 or
        // 1 belong to this query alone and must be probed.
        if (cached && lo >= 2) {
            w = (*cached)[lo * n + hi];
            return IsEdge(w);
        }
        w = glm::length(points[lo] - points[hi]);
        // The cheap length check has to come first, as it saves the probe. With du = 3, w = 4 and
        // dv = 6 the route would be 7 long, so the line is skipped. A point not yet reached has an
        // infinite dv and its line is probed.
        return du + w < dv && IsLineClear(points[lo], points[hi]);
    };
    return SpanningTree(0, 1, static_cast<int>(n), edge);
}

// Follows the precedents back from the destination, so the path comes out in reverse:
// precedence[1] = 4 and precedence[4] = 0 give 1, 4, 0. The caller turns it round.
std::optional<std::vector<int>> NavigationEngine_PolygonCollider::getShortestPath(
    int source, int destination, const std::vector<int>& precedence) {
    std::vector<int> path;
    path.reserve(16);
    int u = destination;
    path.push_back(u);
    while (u != source) {
        // An unreached point leads to kNoPrecedent, which lies past the end of the array and ends
        // the walk here before it is used as an index.
        if (u < 0 || u >= static_cast<int>(precedence.size())) return std::nullopt;
        u = precedence[static_cast<size_t>(u)];
        // A route longer than the work array allows counts as no route.
        if (static_cast<int>(path.size()) >= MAXNODES) return std::nullopt;
        path.push_back(u);
    }
    return path;
}

// Tries the direct line first and searches the graph only if it is blocked. When the graph gives
// no route, the target itself is returned, so the character still gets a destination.
std::vector<Vector3> NavigationEngine_PolygonCollider::GetPointsArray(const Vector3& startPosition,
                                                                      const Vector3& targetPosition,
                                                                      Char* _char) {
    NavigationMesh* navMesh = SceneMesh();
    if (!KickStarter::sceneSettings() || !navMesh || navMesh->PolygonCollider2Ds().empty()) {
        return NavigationEngine::GetPointsArray(startPosition, targetPosition, _char);
    }
    const auto& polys = navMesh->PolygonCollider2Ds();
    CalcSearchRadius(navMesh);
    // Must come before the first probe, so that the straight line is also stopped by the holes cut
    // for characters.
    AddCharHoles(polys, _char, navMesh);

    const Vector2 start(startPosition.x, startPosition.y);
    const Vector2 target(targetPosition.x, targetPosition.y);
    if (IsLineClear(start, target)) return {targetPosition};

    const bool several = polys.size() > 1;
    int chosen = 0;
    Vector2 snappedStart = start;
    float best = 0.0f;
    for (size_t i = 0; i < polys.size(); ++i) {
        const Vector2 snapped = GetNearestToMesh(start, polys[i], several);
        const Vector2 d = snapped - start;
        const float sqr = glm::dot(d, d);
        // The collider needing the smallest move of the start wins, and a tie goes to the lower
        // index. A start already on a polygon moves by 0 there.
        if (i == 0 || sqr < best) {
            best = sqr;
            chosen = static_cast<int>(i);
            snappedStart = snapped;
        }
    }
    // The target is snapped to the collider chosen for the start, as a route is searched over one
    // collider's vertices.
    const Vector2 snappedTarget =
        GetNearestToMesh(target, polys[static_cast<size_t>(chosen)], several);
    // This collider's vertices have not been listed yet, so there is nothing to search.
    if (chosen >= static_cast<int>(allVertexData.size())) return {targetPosition};

    const std::vector<Vector2> points =
        AddEndsToList(allVertexData[static_cast<size_t>(chosen)], snappedStart, snappedTarget);
    // The cache is used only with evasion off: otherwise holes are cut for each query, and the
    // vertices and the lines between them change with the characters.
    std::optional<std::vector<int>> precedence = FindPrecedence(
        points, navMesh->characterEvasion == CharacterEvasion::None, chosen);
    std::optional<std::vector<int>> route;
    if (precedence) route = getShortestPath(0, 1, *precedence);
    if (!route) {
        QVDebug::LogWarning("Pathfinding error - cannot build spanning tree from " +
                            Point(snappedStart) + " to " + Point(snappedTarget));
        return {targetPosition};
    }

    std::vector<Vector3> output;
    output.reserve(route->size());
    for (auto it = route->rbegin(); it != route->rend(); ++it) {
        const Vector2 p = points[static_cast<size_t>(*it)];
        // Route points take the depth of the start, whereas a direct line or a failed search
        // returns the target with its own.
        output.emplace_back(p.x, p.y, startPosition.z);
    }
    if (output.size() >= 2) {
        const Vector3 first = output.front();
        const Vector3 d = first - startPosition;
        // The route begins at the snapped start, which is not a waypoint to walk to, so it is
        // removed even if snapping moved it away from the true start.
        if (glm::dot(d, d) < 1e-10f || (engine::Mathf::Approximately(first.x, snappedStart.x) &&
                                        engine::Mathf::Approximately(first.y, snappedStart.y))) {
            output.erase(output.begin());
        }
    }
    return output;
}

// Puts the colliders back to their own paths and applies the mesh's holes, which are added to the
// first collider only. Without rebuild the vertex lists and graphs keep their earlier contents;
// AddCharHoles uses that form because it lists the vertices itself after cutting.
void NavigationEngine_PolygonCollider::ResetHoles(NavigationMesh* navMesh, bool rebuild) {
    if (!navMesh) return;
    CalcSearchRadius(navMesh);
    const auto& polys = navMesh->PolygonCollider2Ds();
    for (size_t i = 0; i < polys.size(); ++i) {
        NavMeshTools::ApplyHoles(*navMesh, *polys[i], static_cast<int>(i), i == 0);
        if (rebuild) {
            // The vertices come first, because CreateCache reads the list just made.
            RebuildVertexArray(*polys[i], static_cast<int>(i));
            CreateCache(static_cast<int>(i));
        }
    }
}

void NavigationEngine_PolygonCollider::RebuildVertexArray(const engine::PolygonCollider2D& collider,
                                                          int index) {
    if (index < 0) return;
    while (static_cast<int>(allVertexData.size()) <= index) allVertexData.emplace_back();
    std::vector<Vector2>& vertices = allVertexData[static_cast<size_t>(index)];
    const engine::LoopGeometry loops = collider.WorldGeometry();
    // Holes are loops too, so their corners join the outer ones as points a route can turn at.
    vertices.assign(loops.points.begin(), loops.points.end());
}

// The index refers to the scene's current mesh, and a disabled collider counts as one that cannot
// be probed.
bool NavigationEngine_PolygonCollider::CanProbe(int index) {
    NavigationMesh* mesh = SceneMesh();
    if (!mesh || index < 0 || index >= static_cast<int>(mesh->PolygonCollider2Ds().size()))
        return false;
    return mesh->PolygonCollider2Ds()[static_cast<size_t>(index)]->isActiveAndEnabled();
}

void NavigationEngine_PolygonCollider::CreateCache(int index) {
    if (index < 0 || index >= static_cast<int>(allVertexData.size())) return;
    // The two zero points only hold the places of the start and end, so that the size matches a
    // later search: 4 vertices make 6 points and 36 weights. Their rows are not read before being
    // probed again.
    const std::vector<Vector2> points =
        AddEndsToList(allVertexData[static_cast<size_t>(index)], Vector2(0.0f), Vector2(0.0f));
    while (static_cast<int>(allCachedGraphs.size()) <= index) allCachedGraphs.emplace_back();
    // The probes only see enabled colliders: at the scene's start the mesh may not be yet.
    if (CanProbe(index)) {
        // Asks for no cache, so that the matrix is computed afresh and not taken from the graph it
        // is about to replace.
        allCachedGraphs[static_cast<size_t>(index)] = pointsToWeight(points, false, index);
    } else {
        // An empty graph matches no search's size, so the first search that can probe will fill
        // it.
        allCachedGraphs[static_cast<size_t>(index)].clear();
    }
    const NavigationMesh* mesh = SceneMesh();
    if (mesh && mesh->characterEvasion != CharacterEvasion::None) {
        QVDebug::Log(
            "The NavMesh's 'Character evasion' setting should be set to 'None' for best "
            "performance "
            "on mobile devices.");
    }
}

// Cuts a ring-shaped hole into the first collider around each character to be avoided, then lists
// the vertices again. With evasion off it changes nothing.
void NavigationEngine_PolygonCollider::AddCharHoles(
    const std::vector<engine::PolygonCollider2D*>& navPolys, Char* charToExclude,
    NavigationMesh* navMesh) {
    if (!navMesh || navMesh->characterEvasion == CharacterEvasion::None) return;
    // Removes the holes cut for the previous query first; otherwise they would pile up and block
    // places that characters have left.
    ResetHoles(SceneMesh(), false);
    if (navPolys.empty()) return;
    // Each hole cut changes the mesh, which would have the physics index look over every
    // collider again at the next query; the batch's colliders answer instead.
    const ProbeBatch batch(*this);
    engine::PolygonCollider2D* first = navPolys.front();
    if (first->transform()->lossyScale() != Vector3(1.0f)) {
        QVDebug::LogWarning("Cannot create evasion Polygons inside NavMesh '" +
                                navMesh->gameObject()->name + "' because it has a non-unit scale.",
                            navMesh->gameObject());
        return;
    }
    StateHandler* handler = KickStarter::stateHandler();
    const SettingsManager* settings = KickStarter::settingsManager();
    // Each table goes round the circle in order, because the kept points become a path whose
    // neighbours are joined. Shuffled entries would make the outline cross itself.
    static constexpr Vector2 kFour[] = {dir_n, dir_e, dir_s, dir_w};
    static constexpr Vector2 kEight[] = {dir_n, dir_ne, dir_e, dir_se,
                                         dir_s, dir_sw, dir_w, dir_nw};
    static constexpr Vector2 kSixteen[] = {dir_n,  dir_nne, dir_ne, dir_nee, dir_e,  dir_see,
                                           dir_se, dir_sse, dir_s,  dir_ssw, dir_sw, dir_sww,
                                           dir_w,  dir_nww, dir_nw, dir_nnw};
    std::span<const Vector2> ring = kFour;
    if (navMesh->characterEvasionPoints == CharacterEvasionPoints::Eight) ring = kEight;
    if (navMesh->characterEvasionPoints == CharacterEvasionPoints::Sixteen) ring = kSixteen;
    std::vector<Vector2> kept;
    for (Char* character : handler ? handler->Characters() : std::vector<Char*>{}) {
        const Vector3 position = character->transform()->position();
        const Vector2 p(position.x, position.y);
        if (!first->OverlapPoint(p)) continue;
        auto* circle = character->GetComponent<engine::CircleCollider2D>();
        if (!circle) continue;
        // Moving characters are avoided only under AllCharacters; the other settings cut holes for
        // idle ones alone.
        if (character->charState != CharState::Idle &&
            navMesh->characterEvasion != CharacterEvasion::AllCharacters) {
            continue;
        }
        // The character being routed gets no hole, as it would otherwise enclose its own start.
        if (character == charToExclude || Perform2DOverlapPoint(p) == 0) continue;
        if (!(character->IsPlayer() && settings &&
              settings->movementMethod == MovementMethod::Direct)) {
            circle->isTrigger = true;
        }
        const Vector3 c3 = character->transform()->TransformPoint(Vector3(circle->offset, 0.0f));
        const Vector2 centre(c3.x, c3.y);
        // Only the local x scale counts: a radius of 0.5 at scale 2 cuts a ring of radius 1. The
        // vertical scale below may then flatten it, so that with 0.5 a direction of (0, 1) reaches
        // only 0.5 above the centre.
        const float radius = circle->radius * character->transform()->localScale().x;
        kept.clear();
        for (const Vector2& dir : ring) {
            Vector2 point(centre.x + radius * dir.x,
                          centre.y + navMesh->characterEvasionYScale * radius * dir.y);
            // A ring point beyond the mesh is drawn in towards the centre until it meets a
            // collider again, and left out if it does not.
            if (Perform2DOverlapPoint(point) == 0) {
                point = GetLineIntersect(point, centre);
                if (point == Vector2(0.0f)) continue;
            }
            kept.push_back(NavMeshTools::ToPathSpace(*first, Vector3(point, 0.0f)));
        }
        // A ring of fewer than two points cuts nothing, so it adds no path.
        if (kept.size() >= 2) first->SetPath(first->pathCount(), kept);
    }
    // The search reads the stored vertices, so the new corners must be listed before a route can
    // go round the holes.
    RebuildVertexArray(*first, 0);
}

// Walks discs from one point towards the other and returns the centre of the second that meets a
// collider, or the zero vector for none. The radius is 2% of the length and the discs lie a
// diameter apart, so at most about 25 are tested. Over a length of 10 they are 0.4 apart: if the
// first to touch is at 2.0 and the next disc touches too, the result is 2.4 along.
Vector2 NavigationEngine_PolygonCollider::GetLineIntersect(Vector2 from, Vector2 to) {
    float length = 0.0f;
    const Vector2 direction = UnitTowards(from, to, length);
    const float radius = 0.02f * length;
    if (!(radius > 0.0f) || !std::isfinite(length)) return Vector2(0.0f);
    int touching = 0;
    for (int k = 0;; ++k) {
        const float t = static_cast<float>(k) * 2.0f * radius;
        if (!(t < length)) break;
        const Vector2 probe = from + direction * t;
        if (Perform2DOverlapCircle(probe, radius) > 0 && ++touching == 2) return probe;
    }
    return Vector2(0.0f);
}

Vector3 NavigationEngine_PolygonCollider::GetPointNear(const Vector3& point, float minDistance,
                                                       float maxDistance) {
    const Vector2 origin(point.x, point.y);
    const Vector2 random = engine::Random::insideUnitCircle();
    const float length = glm::length(random);
    // Normalising leaves the distance to the range alone. A random point too near the centre gives
    // no direction, so the candidate is the origin itself.
    const Vector2 direction = length > 0.00001f ? random / length : Vector2(0.0f);
    const float distance = engine::Random::Range(minDistance, maxDistance);
    const Vector2 candidate = origin + direction * distance;
    if (IsLineClear(origin, candidate)) return Vector3(candidate, 0.0f);
    // The walk starts at the candidate and comes back, so it finds the mesh at the far end of the
    // line before any nearer the origin.
    const Vector2 meet = GetLineIntersect(candidate, origin);
    if (meet != Vector2(0.0f)) return Vector3(meet, 0.0f);
    return point;
}

void NavigationEngine_PolygonCollider::OnReset(NavigationMesh* navMesh) {
    is2D = true;
    // Runs ahead of the null check below because ResetHoles itself returns at once without a mesh.
    ResetHoles(navMesh, true);
    const SettingsManager* settings = KickStarter::settingsManager();
    if (!navMesh) {
        if (settings && settings->movementMethod == MovementMethod::PointAndClick) {
            QVDebug::LogWarning(
                "Could not initialise NavMesh - was one set as the Default in the Scene Manager?");
        }
        return;
    }
    const auto& polys = navMesh->PolygonCollider2Ds();
    // The remaining checks concern only character evasion, which works on the first collider.
    if (navMesh->characterEvasion == CharacterEvasion::None || polys.empty()) return;
    const std::string& name = navMesh->gameObject()->name;
    if (polys.size() > 1) {
        QVDebug::LogWarning(
            "Character evasion cannot work with several PolygonCollider2Ds on NavMesh '" + name +
                "' - only the first on the active NavMesh will be affected.",
            navMesh->gameObject());
    }
    for (const engine::PolygonCollider2D* poly : polys) {
        if (!poly->isTrigger) {
            QVDebug::LogWarning("The PolygonCollider2D on " + name + " is not a Trigger.",
                                navMesh->gameObject());
        }
        if (poly->offset != Vector2(0.0f)) {
            QVDebug::LogWarning(
                "The PolygonCollider2D on " + name +
                    " has a non-zero Offset - this can cause pathfinding errors. Clear "
                    "the Offset and move the GameObject instead.",
                navMesh->gameObject());
        }
    }
}

void NavigationEngine_PolygonCollider::TurnOn(NavigationMesh* navMesh) {
    // The result can be dropped here, as the helper reports a missing layer or collider itself.
    NavMeshTools::PutOnNavigationLayer(navMesh);
}

}  // namespace QV
