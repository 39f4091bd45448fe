/*
 * Answers a path request in three stages: positions become cells, A* links cells from start to
 * end, and the route is shortened and turned into points. FindRoute leaves costs, parents and
 * closed marks in the grid's own cells, while the heap, the stamp and route_ stay in this object.
 * Searches on one grid therefore must not overlap, and NodesToPoints and PullStrings rely on
 * route_ as the search just filled it.
 */
#include "qv/characters/navigation/Pathfinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qv/characters/navigation/Grid2D.h"
#include "qv/core/KickStarter.h"
#include "qv/settings/SettingsManager.h"

namespace QV {

using engine::Vector3;

// Takes the shorter offset as diagonal steps and the rest as straight ones: offsets 5 and 2 give
// 14 * 2 + 10 * 3 = 58.
int Pathfinding::GetDistance(const Node& a, const Node& b) {
    const int d1 = std::abs(a.GridX - b.GridX);
    const int d2 = std::abs(a.GridY - b.GridY);
    const int lo = std::min(d1, d2);
    return 14 * lo + 10 * (std::max(d1, d2) - lo);
}

std::vector<Vector3> Pathfinding::FindPath(const Vector3& startPosition,
                                           const Vector3& targetPosition, Grid2D& grid) {
    std::vector<Vector3> points;
    FindPath(startPosition, targetPosition, grid, points);
    return points;
}

// Returns true with no points when both positions fall in the same cell, so an empty result alone
// does not mean failure.
bool Pathfinding::FindPath(const Vector3& startPosition, const Vector3& targetPosition,
                           Grid2D& grid, std::vector<Vector3>& points) {
    points.clear();
    Node* startNode = grid.PositionToNode({startPosition.x, startPosition.y});
    Node* endNode = grid.PositionToNode({targetPosition.x, targetPosition.y});
    if (!startNode || !endNode) return false;
    if (!FindRoute(startNode, endNode, grid, route_)) return false;
    NodesToPoints(grid, startNode, points);
    return true;
}

bool Pathfinding::FindRoute(Node* startNode, Node* endNode, Grid2D& grid,
                            std::vector<Node*>& route) {
    route.clear();
    if (!startNode || !endNode) return false;
    // A new stamp marks a new closed set; when it wraps, old marks are wiped.
    if (++stamp_ == 0) {
        for (int x = 0; x < grid.gridSizeX; ++x) {
            for (int y = 0; y < grid.gridSizeY; ++y) grid.At(x, y).closedStamp = 0;
        }
        // 0 stays reserved for cells no search has closed, so the count resumes at 1.
        stamp_ = 1;
    }
    openSet_.Reserve(grid.MaxSize());
    openSet_.Clear();
    startNode->gCost = 0;
    startNode->hCost = GetDistance(*startNode, *endNode);
    startNode->parent = nullptr;
    openSet_.Add(startNode);
    while (openSet_.Count() > 0) {
        Node* current = openSet_.RemoveFirst();
        current->closedStamp = stamp_;
        if (current == endNode) {
            for (Node* n = endNode; n != startNode; n = n->parent) route.push_back(n);
            std::reverse(route.begin(), route.end());
            return true;
        }
        const int count = grid.GetNeighbours(*current, neighbourCache.data());
        for (int i = 0; i < count; ++i) {
            Node* neighbour = neighbourCache[static_cast<size_t>(i)];
            if (!neighbour->IsWalkable()) continue;
            const int newCost = current->gCost + GetDistance(*current, *neighbour);
            const bool closed = neighbour->closedStamp == stamp_;
            if (closed && newCost >= neighbour->gCost) continue;
            const bool open = openSet_.Contains(neighbour);
            // A cell outside the heap may hold a gCost from an earlier search, so it takes the new
            // cost whatever the old one says.
            if (newCost < neighbour->gCost || !open) {
                neighbour->gCost = newCost;
                neighbour->hCost = GetDistance(*neighbour, *endNode);
                neighbour->parent = current;
                if (!open) {
                    openSet_.Add(neighbour);
                } else {
                    openSet_.UpdateItem(neighbour);
                }
            }
        }
    }
    return false;
}

void Pathfinding::NodesToPoints(Grid2D& grid, Node* startNode, std::vector<Vector3>& points) {
    const SettingsManager* settings = KickStarter::settingsManager();
    const float t = settings ? settings->GetDestinationThreshold(0.1f) : 0.1f;
    if (!route_.empty()) {
        const engine::Vector2 d = route_.front()->Position - startNode->Position;
        // Drops a first step whose centre lies within t of the start cell's; both sides are
        // squared to avoid a root.
        if (glm::dot(d, d) <= t * t) route_.erase(route_.begin());
    }
    // The start cell joins the route as the anchor for string pulling; the loop below begins at 1
    // to leave it out again.
    route_.insert(route_.begin(), startNode);
    PullStrings(grid);
    for (size_t i = 1; i < route_.size(); ++i) {
        points.emplace_back(route_[i]->Position.x, route_[i]->Position.y, 0.0f);
    }
}

// Removes the cell after i while i sees the one beyond it, and moves on only when it doesn't. With
// A, B, C, D where A sees C but not D, B goes and A, C, D remain.
void Pathfinding::PullStrings(Grid2D& grid) {
    size_t i = 0;
    while (route_.size() >= 3 && i + 2 < route_.size()) {
        if (PathIsClear(grid, *route_[i], *route_[i + 2])) {
            route_.erase(route_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            ++i;
        }
    }
}

bool Pathfinding::PathIsClear(Grid2D& grid, const Node& from, const Node& to) {
    auto walkable = [&grid](int x, int y) {
        return grid.InRange(x, y) && grid.At(x, y).IsWalkable();
    };
    if (&from == &to || (from.GridX == to.GridX && from.GridY == to.GridY)) {
        return walkable(from.GridX, from.GridY);
    }
    // An equal x would make the slope below divide by zero.
    if (from.GridX == to.GridX) {
        for (int y = std::min(from.GridY, to.GridY); y <= std::max(from.GridY, to.GridY); ++y) {
            if (!walkable(from.GridX, y)) return false;
        }
        return true;
    }
    if (from.GridY == to.GridY) {
        for (int x = std::min(from.GridX, to.GridX); x <= std::max(from.GridX, to.GridX); ++x) {
            if (!walkable(x, from.GridY)) return false;
        }
        return true;
    }
    const Node& a = from.GridX < to.GridX ? from : to;
    const Node& b = from.GridX < to.GridX ? to : from;
    // The segment between the centres, in cell units: cell (x, y) spans x +- 0.5, y +- 0.5.
    const double m =
        static_cast<double>(b.GridY - a.GridY) / static_cast<double>(b.GridX - a.GridX);
    auto yAt = [&](double x) { return a.GridY + m * (x - a.GridX); };
    // From (0, 0) to (2, 1), m is 0.5: column 0 tests row 0, column 1 rows 0 and 1, column 2 row
    // 1.
    for (int x = a.GridX; x <= b.GridX; ++x) {
        const double left = std::max(x - 0.5, static_cast<double>(a.GridX));
        const double right = std::min(x + 0.5, static_cast<double>(b.GridX));
        const double y0 = yAt(left);
        const double y1 = yAt(right);
        // Every row whose span meets the segment's, corners included.
        const int lo = static_cast<int>(std::ceil(std::min(y0, y1) - 0.5));
        // A line from (0, 0) to (1, 1) touches the shared corner at 0.5, so hi is 1 in column 0
        // and all four cells must be walkable.
        const int hi = static_cast<int>(std::floor(std::max(y0, y1) + 0.5));
        for (int y = lo; y <= hi; ++y) {
            if (!walkable(x, y)) return false;
        }
    }
    return true;
}

}  // namespace QV
