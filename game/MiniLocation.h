#pragma once
// One fixed view of a room explored as a grid of views. Each view has its own game camera and
// may lead up, down, left or right to a neighbour; the arrows of the "MoveDirection" menu show
// exactly the ways that are open from the view the player is in.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace QV {
class _Camera;
class ActionList;
}  // namespace QV

namespace Game {

enum class CameraTransitionType { CrossfadeCamera = 0, SwitchCamera = 1 };
QV_ENUM_TABLE(CameraTransitionType, {CameraTransitionType::CrossfadeCamera, "CrossfadeCamera"},
              {CameraTransitionType::SwitchCamera, "SwitchCamera"})

class MiniLocation : public engine::Behaviour {
public:
    static constexpr std::string_view kMenuName = "MoveDirection";

    // One way out of a view: whether it is open, where it leads, and the arrow standing for it.
    class Direction {
    public:
        bool isEnabled = false;
        engine::Ref<MiniLocation> miniLocation;
        std::string elementName;

        Direction() = default;
        explicit Direction(std::string name) : elementName(std::move(name)) {}

        template <class V>
        void Reflect(V& v) {
            QV_FIELD(isEnabled);
            QV_FIELD(miniLocation);
            QV_FIELD(elementName);
        }
    };

    Direction up{"up"};
    Direction down{"down"};
    Direction left{"left"};
    Direction right{"right"};
    engine::Ref<QV::_Camera> camera;
    engine::Ref<QV::ActionList> actionListOnEnter;
    CameraTransitionType cameraTransitionType = CameraTransitionType::CrossfadeCamera;
    float cameraTransitionTime = 0.25f;

    // The view the player is in; it outlives scene changes.
    static engine::Ref<MiniLocation> activeMiniLocation;

    void Enter();
    void GoUp() { Go(up); }
    void GoDown() { Go(down); }
    void GoLeft() { Go(left); }
    void GoRight() { Go(right); }
    void EnableUp() { SetDirectionState(up, true); }
    void DisableUp() { SetDirectionState(up, false); }
    void EnableDown() { SetDirectionState(down, true); }
    void DisableDown() { SetDirectionState(down, false); }
    void EnableLeft() { SetDirectionState(left, true); }
    void DisableLeft() { SetDirectionState(left, false); }
    void EnableRight() { SetDirectionState(right, true); }
    void DisableRight() { SetDirectionState(right, false); }
    void SetDirectionState(Direction& direction, bool state);

    // The first way, in the order up, down, left, right, whose arrow has that name.
    Direction* DirectionNamed(const std::string& elementName);
    void Go(Direction& direction);

    QV_MESSAGES(MiniLocation, QV_MESSAGE(MiniLocation, Enter), QV_MESSAGE(MiniLocation, GoUp),
                QV_MESSAGE(MiniLocation, GoDown), QV_MESSAGE(MiniLocation, GoLeft),
                QV_MESSAGE(MiniLocation, GoRight), QV_MESSAGE(MiniLocation, EnableUp),
                QV_MESSAGE(MiniLocation, DisableUp), QV_MESSAGE(MiniLocation, EnableDown),
                QV_MESSAGE(MiniLocation, DisableDown), QV_MESSAGE(MiniLocation, EnableLeft),
                QV_MESSAGE(MiniLocation, DisableLeft), QV_MESSAGE(MiniLocation, EnableRight),
                QV_MESSAGE(MiniLocation, DisableRight))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(up);
        QV_FIELD(down);
        QV_FIELD(left);
        QV_FIELD(right);
        QV_FIELD(camera);
        QV_FIELD(actionListOnEnter);
        QV_FIELD(cameraTransitionType);
        QV_FIELD(cameraTransitionTime);
    }

private:
    void MoveCamera();
    void UpdateMenu();
};

}  // namespace Game
