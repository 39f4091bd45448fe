/*
 * Keeps position, rotation and scale relative to the parent and derives the world values from
 * them. The hierarchy itself lives in the game objects, so parent and children are looked up
 * there. Setters given world values convert them to local ones through the parent, then call
 * Changed, which marks the cached matrix stale here and below; MakeWorld rebuilds it from the
 * parent's matrix. Code that writes the local fields directly must call Changed as well.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Vector3 Transform::localEulerAngles() const { return EulerFromQuaternion(localRotation_); }
void Transform::localEulerAngles(const Vector3& d) {
    localRotation_ = QuaternionFromEuler(d);
    Changed();
}

Transform* Transform::parent() const {
    auto* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::MakeWorld() const {
    // Read right to left: scale, then rotate, then move. With scale 2, no rotation and position x
    // = 10, a local x of 1 lands at 12.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                            glm::toMat4(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
    const Transform* p = parent();
    world_ = p ? p->localToWorldMatrix() * local : local;
    worldValid_ = true;
}

void Transform::Changed() {
    // A stale matrix means those below are stale too, since a child's is built from its parent's,
    // so the walk can stop. It also means the stamp moves once per rebuilt matrix, not once per
    // setter call.
    if (!worldValid_) return;
    worldValid_ = false;
    worldStamp_ = ++worldChanges_;
    if (const GameObject* g = gameObject()) {
        for (const auto& child : g->children()) child->transform()->Changed();
    }
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(const Vector3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
    Changed();
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::rotation(const Quaternion& world) {
    const Transform* p = parent();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
    Changed();
}

Vector3 Transform::eulerAngles() const { return EulerFromQuaternion(rotation()); }
void Transform::eulerAngles(const Vector3& d) { rotation(QuaternionFromEuler(d)); }

// Multiplies scales axis by axis up the chain and leaves rotations out, so for a rotated child of
// an unevenly scaled parent it differs from what the matrix does.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // A fourth component of 1 lets the matrix's translation apply; the vector versions below pass
    // 0 to leave it out.
    return Vector3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const {
    return glm::inverse(rotation()) * d;
}

Vector3 Transform::TransformVector(const Vector3& v) const {
    return Vector3(localToWorldMatrix() * glm::vec4(v, 0.0f));
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(v, 0.0f));
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    position(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool relativeToSelf) {
    const Quaternion q = QuaternionFromEuler(eulerDegrees);
    if (relativeToSelf) {
        // On the right, q turns about the object's own axes; on the left, as below, about the
        // world's.
        localRotation(localRotation_ * q);
    } else {
        rotation(q * rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 dir = target - position();
    // A target at this position gives no direction to normalise, so the rotation is kept.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAtLH gives +Z forward, matching this engine's axes.
    rotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    if (!self) return;
    if (newParent == parent()) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle

    // Read before the move, since these go through the parent, which is about to change.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    std::unique_ptr<GameObject> owned;
    if (GameObject* oldParent = self->parent()) {
        owned = oldParent->ReleaseChild(self);
    } else if (Scene* s = self->scene()) {
        owned = s->ReleaseRoot(self);
    }
    if (!owned) return;
    // The matrix was made under the old parent.
    Changed();

    if (newParent) {
        newParent->gameObject()->AdoptChild(std::move(owned));
    } else if (Scene* s = self->scene()) {
        s->AdoptRoot(std::move(owned));
    }

    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1, 1, 1);
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale cannot be
        // divided by, so the world number is stored.
        localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                              parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                              parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
        Changed();
    }
    self->RefreshActiveState();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent()) t = t->parent();
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return gameObject()->children()[static_cast<size_t>(index)]->transform();
}

// Follows names one level at a time: Arm/Hand finds child Arm, then its child Hand. The first
// child with a matching name is taken and later ones of that name are not tried. An empty path
// returns this transform, and a missing name gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (int i = 0; i < current->childCount(); ++i) {
            Transform* c = current->GetChild(i);
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// Starts at this transform, so it is true for itself; SetParent relies on that to refuse making a
// transform its own parent.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == other) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    if (!self) return 0;
    if (GameObject* p = self->parent()) {
        const auto& list = p->children();
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].get() == self) return static_cast<int>(i);
        }
        return 0;
    }
    return self->scene() ? self->scene()->RootIndexOf(self) : 0;
}

}  // namespace engine
