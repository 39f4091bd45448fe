#pragma once
// The directions a sprite character has frames for, and the angle range each one covers.
// Angles run anticlockwise from facing the camera: D 0, DL 45, L 90, UL 135, U 180, UR 225,
// R 270, DR 315. Its save text is eight "1"/"0" characters for D, L, R, U, DL, UL, UR, DR.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflect.h"

namespace QV {

struct SpriteDirection {
    std::string suffix;
    float angle = 0.0f;
    // Where this direction's range ends (anticlockwise).
    float maxAngle = 0.0f;

    SpriteDirection() = default;
    SpriteDirection(std::string _suffix, float _angle)
        : suffix(std::move(_suffix)), angle(_angle) {}

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(suffix);
        QV_FIELD(angle);
        QV_FIELD(maxAngle);
    }
};

class SpriteDirectionData {
public:
    enum class Directions { None = 0, Four = 1, Eight = 2, Custom = 3 };

    Directions directions = Directions::Four;
    bool down = true;
    bool left = true;
    bool right = true;
    bool up = true;
    bool downLeft = false;
    bool upLeft = false;
    bool upRight = false;
    bool downRight = false;
    std::vector<SpriteDirection> spriteDirections;
    bool isUpgraded = false;

    SpriteDirectionData() = default;
    // None without directions, Eight with diagonals, else Four.
    SpriteDirectionData(bool doDirections, bool doDiagonals);
    // A new record with the other one's kind and flags.
    static SpriteDirectionData CopyOf(const SpriteDirectionData& other);

    // Fills the flags from the kind and lists the flagged directions with their ranges.
    void CalcDirections();
    bool HasDirections() const { return !spriteDirections.empty(); }
    // The suffix of the listed direction nearest the angle (degrees) on the circle (a tie goes
    // to the direction the angle lies anticlockwise of); empty without any.
    const std::string& GetDirectionalSuffix(float angle) const;
    // In the order D, L, R, U, DL, UL, UR, DR; the kind follows from which are set.
    void SetDirections(bool _down, bool _left, bool _right, bool _up, bool _downLeft, bool _upLeft,
                       bool _upRight, bool _downRight);
    std::string SaveData() const;
    // Text that is not exactly eight characters is ignored.
    void LoadData(std::string_view text);
    const std::vector<SpriteDirection>& SpriteDirections() const { return spriteDirections; }
    bool IsUpgraded() const { return isUpgraded; }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(directions);
        QV_FIELD(down);
        QV_FIELD(left);
        QV_FIELD(right);
        QV_FIELD(up);
        QV_FIELD(downLeft);
        QV_FIELD(upLeft);
        QV_FIELD(upRight);
        QV_FIELD(downRight);
        QV_FIELD(spriteDirections);
        QV_FIELD(isUpgraded);
    }

private:
    // The flags in the save text's order.
    std::array<bool*, 8> SaveOrder();
};

QV_ENUM_TABLE(SpriteDirectionData::Directions, {SpriteDirectionData::Directions::None, "None"},
              {SpriteDirectionData::Directions::Four, "Four"},
              {SpriteDirectionData::Directions::Eight, "Eight"},
              {SpriteDirectionData::Directions::Custom, "Custom"})

}  // namespace QV
