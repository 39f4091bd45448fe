#pragma once
// A game camera whose view leans a little toward the pointer. The lean is part of every
// snapshot the main camera takes of it, so cuts and blends carry it along.

#include <vector>

#include "qv/cameras/_Camera.h"

namespace QV {

class CursorInfluenceCamera : public _Camera {
public:
    // What the lean does during cutscenes or while conversation options show.
    enum class CutsceneBehaviour { Freeze = 0, Allow = 1, Reset = 2 };

    bool followCursor = false;
    engine::Vector2 cursorInfluence{0.3f, 0.1f};
    bool constrainCursorInfluenceX = false;
    engine::Vector2 limitCursorInfluenceX{0.0f, 0.0f};
    bool constrainCursorInfluenceY = false;
    engine::Vector2 limitCursorInfluenceY{0.0f, 0.0f};
    // 1 or more follows at once.
    float followCursorSpeed = 3.0f;
    // Older switch: turned into cutsceneBehaviour Allow when first read.
    bool cursorInfluenceDuringCutscenes = false;
    CutsceneBehaviour cutsceneBehaviour = CutsceneBehaviour::Freeze;
    CutsceneBehaviour conversationBehaviour = CutsceneBehaviour::Freeze;
    engine::Vector2 actualCursorOffset{0.0f, 0.0f};

    void Awake() override;
    void OnDestroy() override;
    engine::Vector2 CreateRotationOffset() override;

    // Every camera of this kind that exists, in the order they were made.
    static const std::vector<CursorInfluenceCamera*>& All();

    template <class V>
    void Reflect(V& v) {
        QV_BASE(_Camera);
        QV_FIELD(followCursor);
        QV_FIELD(cursorInfluence);
        QV_FIELD(constrainCursorInfluenceX);
        QV_FIELD(limitCursorInfluenceX);
        QV_FIELD(constrainCursorInfluenceY);
        QV_FIELD(limitCursorInfluenceY);
        QV_FIELD(followCursorSpeed);
        QV_FIELD(cursorInfluenceDuringCutscenes);
        QV_FIELD(cutsceneBehaviour);
        QV_FIELD(conversationBehaviour);
        QV_FIELD(actualCursorOffset);
    }

protected:
    CursorInfluenceCamera() = default;
};

QV_ENUM_TABLE(CursorInfluenceCamera::CutsceneBehaviour,
              {CursorInfluenceCamera::CutsceneBehaviour::Freeze, "Freeze"},
              {CursorInfluenceCamera::CutsceneBehaviour::Allow, "Allow"},
              {CursorInfluenceCamera::CutsceneBehaviour::Reset, "Reset"})

}  // namespace QV
