#pragma once
// Position, rotation and scale of a game object relative to its parent. The axes follow the
// usual game-engine convention: +X right, +Y up, +Z forward. The local-to-world matrix is
// kept until the transform or one of its parents changes: a change marks the transform and
// its children stale (stopping at any already stale, whose children are stale too, since a
// child's matrix is only ever made after its parent's).

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void localPosition(const Vector3& p) {
        localPosition_ = p;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(const Quaternion& q) {
        localRotation_ = glm::normalize(q);
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void localScale(const Vector3& s) {
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const;
    void localEulerAngles(const Vector3& degrees);

    Vector3 position() const;
    void position(const Vector3& p);
    Quaternion rotation() const;
    void rotation(const Quaternion& q);
    Vector3 eulerAngles() const;
    void eulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    glm::mat4 localToWorldMatrix() const {
        if (!worldValid_) MakeWorld();
        return world_;
    }
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    // Directions ignore scale; vectors do not.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulerDegrees, bool relativeToSelf = true);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* parent() const;
    // Moves the object under a new parent (or to the root of its scene with null), keeping
    // its world pose when asked.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    int GetSiblingIndex() const;

    // Changes each time this transform's world placement may have changed (it or a parent
    // moved, or it changed parents). Read right after localToWorldMatrix, an unchanged stamp
    // later means an unchanged matrix.
    std::uint64_t worldStamp() const { return worldStamp_; }
    // Counts the stamps handed out: unchanged, no transform has moved.
    static std::uint64_t worldChanges() { return worldChanges_; }

    template <class V>
    void Reflect(V& v) {
        QV_BASE(Component);
    }

private:
    // Marks this transform and its children stale.
    void Changed();
    void MakeWorld() const;

    static inline std::uint64_t worldChanges_ = 0;

    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldValid_ = false;
    std::uint64_t worldStamp_ = ++worldChanges_;
};

}  // namespace engine
