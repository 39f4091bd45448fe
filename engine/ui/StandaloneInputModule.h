#pragma once
// The standard pointer-and-keyboard module: each frame the selected object gets its update
// event, then (with navigation on) a move from the "Horizontal" and "Vertical" axes
// (repeating while held), submit and cancel from their buttons, then the touches or the mouse.

#include <string>

#include "engine/ui/PointerInputModule.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10.0f;
    float repeatDelay = 0.5f;

    void Process() override;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(PointerInputModule);
        QV_FIELD(horizontalAxis);
        QV_FIELD(verticalAxis);
        QV_FIELD(submitButton);
        QV_FIELD(cancelButton);
        QV_FIELD(inputActionsPerSecond);
        QV_FIELD(repeatDelay);
    }

protected:
    // Each returns whether the event was used.
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();

private:
    float nextActionTime_ = 0.0f;
    int consecutiveMoves_ = 0;
    Vector2 lastMove_{0, 0};
};

}  // namespace engine
