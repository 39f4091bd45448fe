#pragma once
// Whether every disc of a line meets a polygon (its centre inside, or an outline within the
// radius), worked out along the line rather than disc by disc: the stretches of the line
// within the radius of some edge come from the edges near the line; discs well inside such a
// stretch meet; between stretches the line is far from every edge, so all the discs of such a
// gap are inside or all are outside, and one of them tells. Only discs too close to a stretch's
// end to be sure of get the exact test. The answer is the one the exact test gives disc by
// disc: the margin kept on each side is far above the rounding of the centres and of the test.

#include <cstdint>
#include <vector>

#include "engine/physics2d/DiscLine.h"

namespace engine {

class EdgeChunks;
class PolygonShapeCache;

class DiscLineSweep {
public:
    // The line has `count` discs (at least one), all with finite centres, radius >= 0.
    bool EveryDiscMeets(const PolygonShapeCache& shape, const EdgeChunks& chunks,
                        const DiscLine& line, std::int64_t count, double margin);

private:
    struct Range {
        std::int64_t first = 0;
        std::int64_t last = -1;
    };
    // Where the line comes within radius + margin of an edge (in the line's own measure), and
    // the discs within radius - margin of it.
    struct Stretch {
        double t0 = 0.0;
        double t1 = 0.0;
        Range sure;
    };

    void Gather(const EdgeChunks& chunks, const DiscLine& line, std::int64_t count, double margin);
    // Whether each of discs first..last meets, those in a sure range without a test.
    bool Covered(std::int64_t first, std::int64_t last);
    bool Meets(std::int64_t k) const;
    // Asks first for the disc nearest each nearby chunk's middle: a line through a hole fails
    // there, before any stretch is worked out.
    bool ProbeMiddles(const EdgeChunks& chunks, std::int64_t count) const;

    const PolygonShapeCache* shape_ = nullptr;
    DiscLine line_;
    std::vector<int> chunks_;
    std::vector<Stretch> stretches_;
    std::vector<Range> sure_;
};

}  // namespace engine
