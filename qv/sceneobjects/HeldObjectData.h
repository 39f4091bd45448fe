#pragma once
// The record player input keeps for each object held: it turns the pointer's motion into the
// drag force of each physics step and decides when the hold ends.

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace QV {

class DragBase;

class HeldObjectData {
public:
    engine::Ref<DragBase> dragBase;
    // The last force computed.
    engine::Vector3 dragForce{0.0f};
    bool ignoreDragState = false;
    // -1 for the mouse.
    int touchIndex = -1;
    bool ignoreBuiltInDragInput = false;

    explicit HeldObjectData(DragBase* dragBase);

    DragBase* DragObject() const { return dragBase.get(); }
    // Out of line: headers that keep records see DragBase only declared.
    void DragObject(DragBase* value);
    engine::Vector3 DragForce() const { return dragForce; }
    void DragForce(const engine::Vector3& value) { dragForce = value; }
    bool IgnoreDragState() const { return ignoreDragState; }
    void IgnoreDragState(bool value) { ignoreDragState = value; }
    bool IgnoreBuiltInDragInput() const { return ignoreBuiltInDragInput; }
    void IgnoreBuiltInDragInput(bool value) { ignoreBuiltInDragInput = value; }
    int TouchIndex() const { return touchIndex; }
    void TouchIndex(int value) { touchIndex = value; }

    // Called every frame: lets go when forced, or when the hold can no longer go on.
    void AttemptRelease(bool force);
    // Called each physics step: the drag force from the camera's and the pointer's motion.
    void Drag(const engine::Vector3& deltaCamera, engine::Vector2 deltaInput,
              engine::Vector2 inputPosition);
    // Screen scaling of a drag delta: landscape screens to a 1920 width, others to a 1080
    // height, so a drag feels the same on every screen.
    static engine::Vector2 ScaleToScreen(const engine::Vector2& deltaInput, int width, int height);

private:
    bool CanContinue() const;
};

}  // namespace QV
