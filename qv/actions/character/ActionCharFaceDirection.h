/*
 * Holds the settings for a directional turn together with the values resolved for the current run.
 * AssignValues fills runtimeVector and runtimeCharToMove from the settings and parameters, and Run
 * and Skip then work from those. The vector matters only for SetDirection and SetPosition, while
 * relativeTo matters only for the eight named directions.
 */
#pragma once
// Turns a character toward a direction: one of eight relative to the camera or the character,
// along a vector, or toward a position.

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/math/MathTypes.h"
#include "qv/actionlists/Action.h"

namespace QV {

class Char;

// The numbers carry meaning: an Integer parameter can select a value, and the first eight are cast
// straight to CharDirection. Keep 0 to 7 in step with that enum, and add no value that falls
// through to the cast without a match there.
enum class Direction {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
    UpLeft = 4,
    DownLeft = 5,
    UpRight = 6,
    DownRight = 7,
    SetDirection = 8,
    SetPosition = 9,
};
QV_ENUM_TABLE(Direction, {Direction::Up, "Up"}, {Direction::Down, "Down"},
              {Direction::Left, "Left"}, {Direction::Right, "Right"}, {Direction::UpLeft, "UpLeft"},
              {Direction::DownLeft, "DownLeft"}, {Direction::UpRight, "UpRight"},
              {Direction::DownRight, "DownRight"}, {Direction::SetDirection, "SetDirection"},
              {Direction::SetPosition, "SetPosition"})

enum class RelativeTo { Camera = 0, Character = 1 };
QV_ENUM_TABLE(RelativeTo, {RelativeTo::Camera, "Camera"}, {RelativeTo::Character, "Character"})

class ActionCharFaceDirection : public Action {
public:
    Direction direction = Direction::Up;
    int directionParameterID = -1;
    engine::Vector3 vector{0.0f, 0.0f, 0.0f};
    int vectorParameterID = -1;
    RelativeTo relativeTo = RelativeTo::Camera;
    bool isInstant = false;
    engine::Ref<Char> charToMove;
    int charToMoveID = 0;
    int charToMoveParameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    int playerParameterID = -1;

    // Working values written by AssignValues. Reflect leaves them out, so a visitor sees only the
    // settings.
    engine::Vector3 runtimeVector{0.0f, 0.0f, 0.0f};
    engine::Ref<Char> runtimeCharToMove;

    ActionCategory Category() const override { return ActionCategory::Character; }
    std::string Title() const override { return "Face direction"; }
    std::string Description() const override {
        return "Makes a Character turn, either instantly or over time, to face a direction "
               "relative to the camera – i.e. up, down, left or right.";
    }

    void AssignValues(std::vector<ActionParameter>* parameters) override;
    float Run() override;
    void Skip() override;

    // A new setting has to be listed here by hand, or visitors will not see it.
    template <class V>
    void Reflect(V& v) {
        QV_BASE(Action);
        QV_FIELD(direction);
        QV_FIELD(directionParameterID);
        QV_FIELD(vector);
        QV_FIELD(vectorParameterID);
        QV_FIELD(relativeTo);
        QV_FIELD(isInstant);
        QV_FIELD(charToMove);
        QV_FIELD(charToMoveID);
        QV_FIELD(charToMoveParameterID);
        QV_FIELD(isPlayer);
        QV_FIELD(playerID);
        QV_FIELD(playerParameterID);
    }

private:
    engine::Vector3 LookVector(Char& character) const;
};

}  // namespace QV
