#pragma once
// The layout rectangle of a canvas object, beside its Transform. Its size follows the parent
// rectangle through the anchors (plus sizeDelta); its pivot sits at anchoredPosition from the
// anchors' reference point. The Transform's local position is kept in step both ways: moving
// the Transform directly moves anchoredPosition, so code that places UI by local or world
// position works as it would on any object. Rectangles answer for inactive objects too.

#include <array>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

namespace engine {

class Camera;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 pivot{0.5f, 0.5f};

    // The pivot's offset from the anchors' reference point; kept in step with the Transform.
    Vector2 anchoredPosition() const;
    void anchoredPosition(const Vector2& value);

    // The rectangle transform of the parent object, if it has one.
    RectTransform* parentRect() const;
    // Local rectangle around the pivot: (-pivot * size, size).
    Rect rect() const;
    Vector2 size() const;
    Vector2 offsetMin() const;
    void offsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void offsetMax(const Vector2& value);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Positions through the Transform (z is the Transform's own).
    Vector3 localPosition() const;
    void localPosition(const Vector3& value);
    Vector3 position() const;
    void position(const Vector3& value);

    // Corners of the rectangle: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world corners as screen pixels (origin bottom left) through a camera; null means
    // the world is the screen (overlay canvases).
    std::array<Vector2, 4> GetScreenCorners(const Camera* camera) const;
    // Whether a screen point lies inside the (possibly turned) rectangle.
    bool ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const;
    // A screen point in this rectangle's local plane; false when the camera looks along it.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, const Camera* camera,
                                 Vector2& local) const;

    // Brings the Transform of this object and of its ancestors in step with their rectangles.
    void Sync() const;

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Component);
        QV_FIELD(anchorMin);
        QV_FIELD(anchorMax);
        v("anchoredPosition", anchoredPosition_);
        QV_FIELD(sizeDelta);
        QV_FIELD(pivot);
    }

private:
    Vector2 AnchorReference() const;
    void SyncSelf() const;

    Vector2 anchoredPosition_{0, 0};
    mutable bool synced_ = false;
    mutable Vector2 written_{0, 0};
};

}  // namespace engine
