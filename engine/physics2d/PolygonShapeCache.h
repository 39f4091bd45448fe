#pragma once
// The world-space outlines of a polygon collider, kept until its transform or its paths
// change, with an index of the edges by horizontal band so that point and disc tests touch
// only the edges near the query. Rebuilding reuses its storage, so a collider that stays put
// is queried without allocating.

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/physics2d/DiscLine.h"
#include "engine/physics2d/DiscLineSweep.h"
#include "engine/physics2d/EdgeChunks.h"
#include "engine/physics2d/LoopGeometry.h"

namespace engine {

class Transform;

class PolygonShapeCache {
public:
    // Makes the cache match the transform's placement and the paths (cheap when they have not
    // changed: the transform's world stamp tells whether its matrix may have).
    void Update(const Transform& transform, Vector2 offset,
                const std::vector<std::vector<Vector2>>& paths, unsigned version);
    void Update(const glm::mat4& localToWorld, Vector2 offset,
                const std::vector<std::vector<Vector2>>& paths, unsigned version);

    LoopGeometry geometry() const { return {points_, ends_}; }
    const Bounds& bounds() const { return bounds_; }
    bool Inside(Vector2 point) const;
    // Whether some outline passes within `radius` of the point.
    bool OutlineWithin(Vector2 point, float radius) const;
    // Inside(centre) || (radius >= 0 && OutlineWithin(centre, radius)), the same answer, but
    // a shape asked often gets a grid whose cells far from every edge answer at once.
    bool MeetsDisc(Vector2 centre, float radius) const;
    // MeetsDisc for disc k of the line, and in `through` the last disc up to `last` sure to get
    // the same answer (k itself at least): a run of discs in a square of cells far from every
    // edge is answered at once.
    bool MeetsDiscAlong(const DiscLine& line, std::int64_t k, std::int64_t last,
                        std::int64_t& through) const;
    // Whether MeetsDisc holds for each of the line's `count` discs (at least one, with finite
    // centres, of a radius of at least 0), worked out along the line from the edges near it.
    bool MeetsEveryDisc(const DiscLine& line, std::int64_t count) const;

private:
    // What a cell knows: wholly outside, wholly inside, or near an edge.
    enum Clear : unsigned char { kOutside = 0, kInside = 1, kNearEdges = 2 };
    // Columns x0..x1 and rows y0..y1 of the grid.
    struct CellBox {
        int x0, x1, y0, y1;
    };
    // A line in grid units: where it starts, and discs per cell along each axis (signed).
    struct LineFrame {
        bool valid = false;
        Vector2 from{0.0f};
        Vector2 direction{0.0f};
        float step = 0.0f;
        double origin[2] = {0.0, 0.0};
        double discsPerCell[2] = {0.0, 0.0};
    };

    int BandOf(float y) const;
    void BuildBands();
    bool MeetsDirect(Vector2 centre, float radius) const;
    // Whether the grid answers discs of the radius, building it once they have been asked
    // often enough; `sized`: remade for them when it was made for much wider ones.
    bool GridServes(float radius, bool sized) const;
    // The grid of cells over the bounds: each lists the edges that may come within `reach`
    // of some point in it; a cell without any is wholly inside or wholly outside.
    void BuildGrid(float reach) const;
    template <class F>
    void ForEachCellNear(int edge, float limit, F&& f) const;
    void ClassifyCells() const;
    void MeasureClearance() const;
    // The cell column and row of a point; false outside the grid.
    bool CellXY(Vector2 p, int& x, int& y) const;
    bool MeetsDiscInCell(int x, int y, Vector2 centre, float radius) const;
    // Inside(p) for a point of the near-edge cell (x, y), from the cells of its row alone.
    bool InsideFromRow(int x, int y, Vector2 p) const;
    bool InBox(Vector2 p, const CellBox& box) const;
    // The line's frame, worked out once for its discs.
    const LineFrame& FrameOf(const DiscLine& line) const;
    // The last disc from k (which lies in the box) through `last` that lies in it too.
    std::int64_t LastInBox(const DiscLine& line, std::int64_t k, std::int64_t last,
                           const CellBox& box) const;

    bool valid_ = false;
    glm::mat4 matrix_{1.0f};
    Vector2 offset_{0.0f};
    unsigned version_ = 0;
    const Transform* placedBy_ = nullptr;
    std::uint64_t placedAt_ = 0;

    std::vector<Vector2> points_;
    std::vector<int> ends_;
    std::vector<int> next_;  // the end point of the edge that starts at each point, or -1
    Bounds bounds_;
    float minY_ = 0.0f;
    float bandHeight_ = 1.0f;
    int bandCount_ = 0;
    std::vector<int> bandStart_;  // bandCount_ + 1 entries into bandEdges_
    std::vector<int> bandEdges_;  // edge start points
    std::vector<int> bandFill_;   // scratch for the build
    // Made when a whole line is first asked about.
    mutable EdgeChunks chunks_;
    mutable bool chunksMade_ = false;
    mutable DiscLineSweep sweep_;

    // Built after enough disc tests on one geometry, for the radius of the test that built it.
    mutable int discTests_ = 0;
    mutable float gridReach_ = -1.0f;  // below 0: no grid
    mutable Vector2 gridLo_{0.0f};
    mutable Vector2 cellSize_{0.0f};
    mutable Vector2 cellsPerUnit_{0.0f};
    mutable int gridWidth_ = 0;
    mutable int gridHeight_ = 0;
    mutable std::vector<int> cellStart_;
    mutable std::vector<int> cellEdges_;
    mutable std::vector<unsigned char> cellClear_;   // a Clear per cell
    // Per cell: how many cells off, each way, the nearest cell near an edge is (0 for those).
    // Made when a run along a line first asks for it.
    mutable std::vector<unsigned char> clearance_;
    mutable bool clearanceMade_ = false;
    mutable LineFrame frame_;
    mutable std::vector<int> cellFill_;  // scratch for the build
};

}  // namespace engine
