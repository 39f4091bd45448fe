#pragma once
// A regular grid of square-ish cells laid over one 2D collider: a cell is walkable when the
// collider contains its centre. Cells are kept x-major (all y for x = 0, then x = 1 ...), and
// live as long as the grid; searches only change their search fields.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"
#include "qv/characters/navigation/Node.h"

namespace engine {
class Collider2D;
}

namespace QV {

class Grid2D {
public:
    Grid2D(engine::Collider2D* collider, float cellWidth, float cellHeight);

    float cellWidth = 0.1f;
    float cellHeight = 0.1f;
    int gridSizeX = 0;
    int gridSizeY = 0;

    engine::Collider2D* Collider() const { return collider_.get(); }
    int MaxSize() const { return gridSizeX * gridSizeY; }

    void Rebuild();
    bool IsPointInside(engine::Vector2 point) const;
    Node* GridToNode(int x, int y);
    // The cell that contains the point (clamped onto the grid), or the nearest walkable cell
    // when that one cannot be walked; none when no cell can be walked.
    Node* PositionToNode(engine::Vector2 point);
    // The cell that contains the point, or none outside the grid.
    Node* CellContaining(engine::Vector2 point);
    // The node itself when walkable, else the first walkable cell met on rings of growing
    // size around it, eight cells a ring (the axes, then the corners); none when none is met.
    Node* GetNearestOnMesh(Node* node);
    // Writes the in-range neighbours (dx outer, dy inner) and returns how many.
    int GetNeighbours(const Node& node, Node** neighbours);
    void ClearCharHoles();
    void AddCharHole(engine::Vector2 centre, float radius);

    bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < gridSizeX && y < gridSizeY; }
    Node& At(int x, int y) { return nodes_[static_cast<size_t>(x * gridSizeY + y)]; }
    const Node& At(int x, int y) const { return nodes_[static_cast<size_t>(x * gridSizeY + y)]; }

    // Grids larger than this many cells are refused (a cell width far too small for the area).
    static constexpr int kMaxCells = 1 << 22;

private:
    void MarkColumn(int x, int fromY, int toY);

    engine::Ref<engine::Collider2D> collider_;
    engine::Vector2 origin_{0.0f};  // the bottom-left corner of the collider's bounds
    engine::Vector2 size_{0.0f};
    std::vector<Node> nodes_;
};

}  // namespace QV
