/*
 * Lays a grid of cells over a collider's bounds and marks a cell walkable when its centre lies on
 * the collider. Rebuild fills the node list, and the lookups then turn points or indices into
 * pointers to those nodes, so pointers obtained earlier do not outlive a rebuild. Characters to be
 * avoided are stamped on top as diamonds of flagged cells; stamps add up until ClearCharHoles
 * wipes them, so clear before marking new positions.
 */
#include "qv/characters/navigation/Grid2D.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"

namespace QV {

using engine::Vector2;

Grid2D::Grid2D(engine::Collider2D* collider, float width, float height)
    : cellWidth(width), cellHeight(height), collider_(collider) {
    Rebuild();
}

void Grid2D::Rebuild() {
    nodes_.clear();
    // The sizes are zeroed along with the nodes so that each early return below leaves a
    // consistent, empty grid.
    gridSizeX = 0;
    gridSizeY = 0;
    engine::Collider2D* collider = collider_.get();
    // Written as a negated comparison so that a NaN cell size is turned away along with zero and
    // negative ones.
    if (!collider || !(cellWidth > 0.0f) || !(cellHeight > 0.0f)) return;
    const engine::Bounds bounds = collider->bounds();
    origin_ = {bounds.min().x, bounds.min().y};
    size_ = {bounds.size().x, bounds.size().y};
    // An axis narrower than half a cell still gets one row of cells.
    const float cellsX = size_.x / cellWidth;
    // The limit is checked on the float values, before they are rounded to int, so a huge collider
    // or a tiny cell cannot overflow the conversion or the reserve.
    const float cellsY = size_.y / cellHeight;
    if (!std::isfinite(cellsX) || !std::isfinite(cellsY) ||
        cellsX * cellsY > static_cast<float>(kMaxCells)) {
        engine::Log::Warning(
            fmt::format("Cannot build a grid of {} x {} cells over {}", cellsX, cellsY,
                        collider->gameObject() ? collider->gameObject()->name : ""));
        return;
    }
    // Rounding can leave a strip uncovered: a width of 1.0 with cells of 0.3 gives 3 cells, which
    // span 0.9.
    gridSizeX = std::max(1, engine::Mathf::RoundToInt(cellsX));
    gridSizeY = std::max(1, engine::Mathf::RoundToInt(cellsY));
    nodes_.reserve(static_cast<size_t>(gridSizeX) * static_cast<size_t>(gridSizeY));
    // Nodes are stored column by column with y running fastest; code that computes an index from x
    // and y depends on this order.
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            const Vector2 centre =
                origin_ + Vector2(cellWidth * static_cast<float>(x) + cellWidth / 2.0f,
                                  cellHeight * static_cast<float>(y) + cellHeight / 2.0f);
            nodes_.emplace_back(collider->OverlapPoint(centre), centre, x, y);
        }
    }
}

bool Grid2D::IsPointInside(Vector2 point) const {
    const engine::Collider2D* collider = collider_.get();
    return collider && collider->OverlapPoint(point);
}

Node* Grid2D::GridToNode(int x, int y) {
    // Retries a build that produced nothing earlier; the point lookups below return nullptr
    // instead.
    if (nodes_.empty()) Rebuild();
    return InRange(x, y) ? &At(x, y) : nullptr;
}

// Strict lookup: a point off the grid gives nullptr, where PositionToNode would settle for an edge
// cell.
Node* Grid2D::CellContaining(Vector2 point) {
    if (nodes_.empty() || !std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    // Uses floor because a cast rounds toward zero: 0.1 left of the origin with cells of 0.2 is
    // -0.5, which floor makes -1 and rejects, while a cast would accept it as column 0. The range
    // test also precedes the cast, so far-off points cannot overflow int.
    const float fx = std::floor((point.x - origin_.x) / cellWidth);
    const float fy = std::floor((point.y - origin_.y) / cellHeight);
    if (fx < 0.0f || fy < 0.0f || fx >= static_cast<float>(gridSizeX) ||
        fy >= static_cast<float>(gridSizeY)) {
        return nullptr;
    }
    return &At(static_cast<int>(fx), static_cast<int>(fy));
}

Node* Grid2D::PositionToNode(Vector2 point) {
    if (nodes_.empty() || !std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    // Points outside are pulled to the border: on a grid 10 cells wide, column 14 becomes 9. If
    // the cell found is not walkable, the nearest-cell search takes over and may still return
    // nullptr.
    const float fx = std::clamp(std::floor((point.x - origin_.x) / cellWidth), 0.0f,
                                static_cast<float>(gridSizeX - 1));
    const float fy = std::clamp(std::floor((point.y - origin_.y) / cellHeight), 0.0f,
                                static_cast<float>(gridSizeY - 1));
    Node* node = &At(static_cast<int>(fx), static_cast<int>(fy));
    return node->IsWalkable() ? node : GetNearestOnMesh(node);
}

Node* Grid2D::GetNearestOnMesh(Node* node) {
    if (!node) return nullptr;
    if (node->IsWalkable()) return node;
    // Per ring: the four axis cells (up, right, down, left), then the four corners clockwise
    // from the upper right. The first walkable one wins, so the answer does not hang on cell
    // sizes that make several centres equally near.
    static constexpr int kSteps[8][2] = {{0, 1}, {1, 0},  {0, -1},  {-1, 0},
                                         {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    // The longer side is enough rings to reach the border from any cell. Ring 2 probes offsets
    // such as (0, 2) and (2, 2), not the cells between them.
    const int rings = std::max(gridSizeX, gridSizeY);
    for (int i = 1; i <= rings; ++i) {
        for (const auto& step : kSteps) {
            const int x = node->GridX + step[0] * i;
            const int y = node->GridY + step[1] * i;
            if (InRange(x, y) && At(x, y).IsWalkable()) return &At(x, y);
        }
    }
    engine::Log::Warning(fmt::format("Error cannot find nearest node to position ({:.2f}, {:.2f})",
                                     node->Position.x, node->Position.y));
    return nullptr;
}

// The caller's array needs room for eight pointers. A corner cell of a larger grid yields three
// and an edge cell five; blocked cells are included, so walkability is the caller's to check.
int Grid2D::GetNeighbours(const Node& node, Node** neighbours) {
    int count = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            const int x = node.GridX + dx;
            const int y = node.GridY + dy;
            if (InRange(x, y)) neighbours[count++] = &At(x, y);
        }
    }
    return count;
}

void Grid2D::ClearCharHoles() {
    for (Node& n : nodes_) n.evadeCharacter = false;
}

void Grid2D::MarkColumn(int x, int fromY, int toY) {
    if (x < 0 || x >= gridSizeX) return;
    // The ends may come in either order and are both included; a span wholly above or below the
    // grid gives lo > hi and marks nothing.
    const int lo = std::max(0, std::min(fromY, toY));
    const int hi = std::min(gridSizeY - 1, std::max(fromY, toY));
    for (int y = lo; y <= hi; ++y) At(x, y).evadeCharacter = true;
}

void Grid2D::AddCharHole(Vector2 centre, float radius) {
    const Node* c = CellContaining(centre);
    if (!c) return;
    const Node* l = CellContaining(centre - Vector2(radius, 0.0f));
    const Node* r = CellContaining(centre + Vector2(radius, 0.0f));
    // A character whose left or right reach leaves the grid marks nothing; if only the top or
    // bottom does, the centre row marked below remains.
    if (!l || !r) return;
    for (int x = l->GridX; x <= r->GridX; ++x) At(x, c->GridY).evadeCharacter = true;
    const Node* t = CellContaining(centre + Vector2(0.0f, radius));
    const Node* b = CellContaining(centre - Vector2(0.0f, radius));
    if (!t || !b) return;
    MarkColumn(c->GridX, b->GridY, t->GridY);
    // The diamond L-T-R-B, column by column.
    if (c->GridX > l->GridX) {
        // With the centre at (5, 5) and a reach of two cells, L is (3, 5), T (5, 7) and B (5, 3).
        // Column 4 has f = 0.5 and marks rows 4 to 6; column 5 has f = 1 and marks 3 to 7. The
        // check above avoids dividing by zero when L and the centre share a column.
        for (int x = l->GridX; x <= c->GridX; ++x) {
            const float f = engine::Mathf::Clamp01(static_cast<float>(x - l->GridX) /
                                                   static_cast<float>(c->GridX - l->GridX));
            MarkColumn(x,
                       static_cast<int>(static_cast<float>(l->GridY) +
                                        f * static_cast<float>(b->GridY - l->GridY)),
                       static_cast<int>(static_cast<float>(l->GridY) +
                                        f * static_cast<float>(t->GridY - l->GridY)));
        }
    }
    if (r->GridX > c->GridX) {
        // Mirrors the left half, narrowing from B and T toward R: in the same example column 6
        // marks rows 4 to 6 and column 7 only row 5.
        for (int x = c->GridX; x <= r->GridX; ++x) {
            const float f = engine::Mathf::Clamp01(static_cast<float>(x - c->GridX) /
                                                   static_cast<float>(r->GridX - c->GridX));
            MarkColumn(x,
                       static_cast<int>(static_cast<float>(b->GridY) +
                                        f * static_cast<float>(r->GridY - b->GridY)),
                       static_cast<int>(static_cast<float>(t->GridY) +
                                        f * static_cast<float>(r->GridY - t->GridY)));
        }
    }
}

}  // namespace QV
