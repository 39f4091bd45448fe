/*
 * Answers questions about a list of nodes and rebuilds that list as a route. GetNextNode holds the
 * rules of the path types, and WillStopAtNextNode asks it whether a path ends. The length methods
 * all come down to GetLengthBetweenNodes. RecalculateToCenter chains the rest: it asks the
 * navigation engine for points, spaces them with SetMaxDistances and stores them with
 * BuildNavPath.
 */
#include "qv/characters/Paths.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "qv/characters/NavigationManager.h"
#include "qv/characters/navigation/NavigationEngine.h"
#include "qv/core/KickStarter.h"
#include "qv/core/QuelGame.h"
#include "qv/scenes/SceneSettings.h"

namespace QV {

using engine::Vector3;

void Paths::Awake() {
    if (nodePause < 0.0f) nodePause = 0.0f;
    const Vector3 own = transform()->position();
    if (nodes.empty()) {
        nodes.push_back(own);
    } else {
        // The first node is overwritten, so a position entered for it by hand has no effect.
        nodes[0] = own;
    }
}

int Paths::GetNextNode(int currentNode, int previousNode, bool playerControlled,
                       QV_PathType lockedPathType) const {
    const int count = static_cast<int>(nodes.size());
    const int last = count - 1;
    // A single node has no successor. This also keeps the random case below from looping forever
    // in search of a different node.
    if (count == 1) return -1;
    // For a player, the path's own type gives just the direction, while lockedPathType decides
    // whether the ends join up.
    if (playerControlled) {
        if (pathType == QV_PathType::ReverseOnly) {
            if (currentNode > 0) return currentNode - 1;
            return lockedPathType == QV_PathType::Loop ? last : -1;
        }
        if (currentNode < last) return currentNode + 1;
        return lockedPathType == QV_PathType::Loop ? 0 : -1;
    }
    switch (pathType) {
        case QV_PathType::Loop:
            return currentNode >= last ? 0 : currentNode + 1;
        case QV_PathType::PingPong:
            // The direction is read from the previous node. With nodes 0 to 3, coming from 2 to 3
            // gives 2, then coming from 3 to 2 gives 1; at node 0 it turns back to 1.
            if (previousNode > currentNode) return currentNode <= 0 ? 1 : currentNode - 1;
            return currentNode >= last ? last - 1 : currentNode + 1;
        case QV_PathType::ForwardOnly:
            return currentNode >= last ? -1 : currentNode + 1;
        case QV_PathType::IsRandom: {
            if (count <= 0) return -1;
            int next = currentNode;
            while (next == currentNode) next = engine::Random::Range(0, count);
            return next;
        }
        case QV_PathType::ReverseOnly:
            return currentNode - 1 < 0 ? -1 : currentNode - 1;
    }
    return -1;
}

bool Paths::WillStopAtNextNode(int currentNode) const {
    // Passing currentNode - 1 as the previous node means walking forwards. On a ForwardOnly path
    // of 4 nodes the answer is true for node 3 and false for node 2, so callers pass the node
    // being walked to.
    return GetNextNode(currentNode, currentNode - 1, false, QV_PathType::ForwardOnly) == -1;
}

int Paths::GetNearestNode(const Vector3& position) const {
    int nearest = 0;
    float best = 0.0f;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Vector3 d = nodes[i] - position;
        const float sqr = glm::dot(d, d);
        // Node 0 sets the first best value, and on a tie the lower index wins. An empty path also
        // gives 0, so callers must check the index.
        if (i == 0 || sqr < best) {
            best = sqr;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

float Paths::GetLengthBetweenNodes(int a, int b) const {
    if (a == b) return 0.0f;
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    // An index outside the list gives 0 instead of a partial length. The order of a and b does not
    // matter, and a loop's closing stretch is not counted.
    if (lo < 0 || hi >= static_cast<int>(nodes.size())) return 0.0f;
    float length = 0.0f;
    for (int i = lo; i < hi; ++i) {
        length += glm::length(nodes[static_cast<size_t>(i + 1)] - nodes[static_cast<size_t>(i)]);
    }
    return length;
}

float Paths::GetLengthToNode(int n) const {
    if (n < 1 || n >= static_cast<int>(nodes.size())) return 0.0f;
    return GetLengthBetweenNodes(0, n);
}

float Paths::GetTotalLength() const {
    if (nodes.size() < 2) return 0.0f;
    return GetLengthToNode(static_cast<int>(nodes.size()) - 1);
}

Vector3 Paths::Destination() const {
    return nodes.empty() ? transform()->position() : nodes.back();
}

void Paths::BuildNavPath(const std::vector<Vector3>& pointData) {
    // With no points the former route and its settings stay untouched. The points must not be this
    // path's own nodes, which are cleared before the points are read.
    if (pointData.empty()) return;
    affectY = false;
    nodePause = 0.0f;
    pathType = QV_PathType::ForwardOnly;
    nodeCommands.clear();
    const Vector3 own = transform()->position();
    nodes.clear();
    nodes.push_back(own);
    for (size_t i = 0; i < pointData.size(); ++i) {
        if (i == 0) {
            const Vector3 d = pointData[0] - own;
            const float distance =
                SceneSettings::IsNative2D() ? std::hypot(d.x, d.y) : glm::length(d);
            // A first point at the path's own position would repeat node 0, so it is skipped. In
            // native 2D the depth difference is left out of that distance.
            if (distance < 0.001f) continue;
        }
        nodes.push_back(pointData[i]);
    }
}

std::vector<Vector3> Paths::SetMaxDistances(const std::vector<Vector3>& pointData,
                                            float maxNodeDistance) {
    // Written as a negated comparison so that a NaN spacing is refused along with zero and
    // negative ones.
    if (!(maxNodeDistance > 0.0f) || pointData.size() < 2) return pointData;
    std::vector<Vector3> spaced;
    spaced.push_back(pointData[0]);
    for (size_t i = 1; i < pointData.size(); ++i) {
        const Vector3 from = pointData[i - 1];
        const Vector3 to = pointData[i];
        const float d = glm::length(to - from);
        // n extra points split the stretch into n + 1 equal parts. A distance of 10 with a spacing
        // of 4 gives n = 2, so the points fall at 1/3 and 2/3 and the parts are about 3.33 long.
        const int n = static_cast<int>(d / maxNodeDistance);
        for (int k = 1; k <= n; ++k) {
            spaced.push_back(from +
                             (to - from) * (static_cast<float>(k) / static_cast<float>(n + 1)));
        }
        spaced.push_back(to);
    }
    return spaced;
}

void Paths::RecalculateToCenter(const Vector3& centrePoint, float maxNodeDistance) {
    Vector3 centre = centrePoint;
    if (SceneSettings::ActInScreenSpace()) centre = QuelGame::GetScreenNavMesh(centre);
    // Without a navigation engine the route is a straight line to the centre.
    std::vector<Vector3> route{centre};
    NavigationManager* manager = KickStarter::navigationManager();
    if (manager && manager->navigationEngine) {
        route = manager->navigationEngine->GetPointsArray(transform()->position(), centre, nullptr);
    }
    BuildNavPath(SetMaxDistances(route, maxNodeDistance));
    // Set after BuildNavPath, which makes the path ForwardOnly.
    pathType = QV_PathType::ReverseOnly;
}

}  // namespace QV
