/*
 * Keeps eight direction flags, a kind that sums them up and a list of the flagged directions in
 * step, and picks the listed direction nearest to an angle. Changes run one way: the kind and
 * flags are set first, then CalcDirections rebuilds the list that GetDirectionalSuffix searches.
 * Code that writes the flags directly has to call CalcDirections afterwards, or lookups go on
 * using the old list.
 */
#include "qv/characters/SpriteDirectionData.h"

#include <cmath>

namespace QV {

namespace {

// CalcDirections pairs these rows with its flags by index and takes neighbouring rows as
// neighbouring angles, so they must stay in increasing angle.
struct FixedDirection {
    const char* suffix;
    float angle;
};
// Anticlockwise from facing the camera.
constexpr FixedDirection kFixed[] = {{"D", 0.0f},   {"DL", 45.0f},  {"L", 90.0f},  {"UL", 135.0f},
                                     {"U", 180.0f}, {"UR", 225.0f}, {"R", 270.0f}, {"DR", 315.0f}};

}  // namespace

SpriteDirectionData::SpriteDirectionData(bool doDirections, bool doDiagonals) {
    directions = !doDirections ? Directions::None
                 : doDiagonals ? Directions::Eight
                               : Directions::Four;
    isUpgraded = true;
    CalcDirections();
}

// The flags are copied before CalcDirections runs because the Custom kind takes them as they are.
// The list is rebuilt from them, not copied.
SpriteDirectionData SpriteDirectionData::CopyOf(const SpriteDirectionData& other) {
    SpriteDirectionData copy;
    copy.directions = other.directions;
    copy.down = other.down;
    copy.left = other.left;
    copy.right = other.right;
    copy.up = other.up;
    copy.downLeft = other.downLeft;
    copy.upLeft = other.upLeft;
    copy.upRight = other.upRight;
    copy.downRight = other.downRight;
    copy.isUpgraded = true;
    copy.CalcDirections();
    return copy;
}

std::array<bool*, 8> SpriteDirectionData::SaveOrder() {
    return {&down, &left, &right, &up, &downLeft, &upLeft, &upRight, &downRight};
}

// Four, Eight and None overwrite the flags, while Custom keeps whatever is set.
void SpriteDirectionData::CalcDirections() {
    switch (directions) {
        case Directions::Eight:
            for (bool* flag : SaveOrder()) *flag = true;
            break;
        case Directions::Four:
            down = left = right = up = true;
            downLeft = upLeft = upRight = downRight = false;
            break;
        case Directions::None:
            for (bool* flag : SaveOrder()) *flag = false;
            spriteDirections.clear();
            return;
        case Directions::Custom:
            break;
    }
    // The flags in the anticlockwise order of kFixed.
    const bool flags[] = {down, downLeft, left, upLeft, up, upRight, right, downRight};
    spriteDirections.clear();
    for (size_t i = 0; i < 8; ++i) {
        if (flags[i]) spriteDirections.emplace_back(kFixed[i].suffix, kFixed[i].angle);
    }
    // A lone direction has no neighbour to share a boundary with, so its maxAngle stays 0.
    if (spriteDirections.size() < 2) return;
    // Each range ends halfway to the next direction, and the last one wraps to the first a full
    // turn on. For D, L, U and R the ends are 45, 135, 225 and (270 + 360) / 2 = 315. With just U
    // and R, the last midpoint is (270 + 540) / 2 = 405, which wraps to 45.
    for (size_t i = 0; i < spriteDirections.size(); ++i) {
        const bool last = i + 1 == spriteDirections.size();
        const float next =
            last ? spriteDirections[0].angle + 360.0f : spriteDirections[i + 1].angle;
        float mid = (spriteDirections[i].angle + next) / 2.0f;
        if (mid > 360.0f) mid -= 360.0f;
        spriteDirections[i].maxAngle = mid;
    }
}

// The result refers to a string inside the list, so it must not be held across a call that
// rebuilds the list.
const std::string& SpriteDirectionData::GetDirectionalSuffix(float angle) const {
    static const std::string kNone;
    if (spriteDirections.empty()) return kNone;
    if (spriteDirections.size() == 1 || !std::isfinite(angle)) return spriteDirections[0].suffix;
    // Each direction owns the angles nearer to it than to any other, wherever the list wraps
    // past 360; on a boundary the angle belongs to the direction it lies anticlockwise of.
    size_t best = 0;
    float bestDistance = 1000.0f;
    bool bestAhead = false;
    for (size_t i = 0; i < spriteDirections.size(); ++i) {
        // std::fmod keeps the sign of its first argument, so a negative remainder is moved up a
        // turn: angle -30 against L at 90 gives -120, then 240, which is 120 away the other way
        // round.
        float ahead = std::fmod(angle - spriteDirections[i].angle, 360.0f);
        if (ahead < 0.0f) ahead += 360.0f;
        const bool isAhead = ahead <= 180.0f;
        const float distance = isAhead ? ahead : 360.0f - ahead;
        // With D, L, U and R, an angle of 45 is equally far from D and L and goes to D; 315 is
        // equally far from D and R and goes to R, although D was found first.
        if (distance < bestDistance || (distance == bestDistance && isAhead && !bestAhead)) {
            best = i;
            bestDistance = distance;
            bestAhead = isAhead;
        }
    }
    return spriteDirections[best].suffix;
}

void SpriteDirectionData::SetDirections(bool _down, bool _left, bool _right, bool _up,
                                        bool _downLeft, bool _upLeft, bool _upRight,
                                        bool _downRight) {
    down = _down;
    left = _left;
    right = _right;
    up = _up;
    downLeft = _downLeft;
    upLeft = _upLeft;
    upRight = _upRight;
    downRight = _downRight;
    // Four and Eight need an exact match. All four straight directions plus a single diagonal, or
    // down and up alone, count as Custom.
    const bool straight = down && left && right && up;
    const bool anyStraight = down || left || right || up;
    const bool diagonals = downLeft && upLeft && upRight && downRight;
    const bool anyDiagonal = downLeft || upLeft || upRight || downRight;
    if (straight && diagonals) {
        directions = Directions::Eight;
    } else if (straight && !anyDiagonal) {
        directions = Directions::Four;
    } else if (!anyStraight && !anyDiagonal) {
        directions = Directions::None;
    } else {
        directions = Directions::Custom;
    }
    CalcDirections();
}

// The Four kind gives 11110000. LoadData reads the same positions, so both must change together.
std::string SpriteDirectionData::SaveData() const {
    const bool flags[] = {down, left, right, up, downLeft, upLeft, upRight, downRight};
    std::string text(8, '0');
    for (size_t i = 0; i < 8; ++i) {
        if (flags[i]) text[i] = '1';
    }
    return text;
}

// A character other than 1 counts as off. The kind is not in the text; SetDirections works it out
// again.
void SpriteDirectionData::LoadData(std::string_view text) {
    if (text.size() != 8) return;
    isUpgraded = true;
    SetDirections(text[0] == '1', text[1] == '1', text[2] == '1', text[3] == '1', text[4] == '1',
                  text[5] == '1', text[6] == '1', text[7] == '1');
}

}  // namespace QV
