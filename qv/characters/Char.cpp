#include "qv/characters/Char.h"

#include "qv/core/KickStarter.h"
#include "qv/core/StateHandler.h"

namespace QV {

void Char::_Update() {}

void Char::_LateUpdate() {}

void Char::_FixedUpdate() {}

bool Char::IsPlayer() const { return false; }

void Char::OnEnable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Register(this);
}

void Char::OnDisable() {
    if (StateHandler* handler = KickStarter::stateHandler()) handler->Unregister(this);
}

engine::Transform* Char::GetHandTransform(Hand hand) const {
    if (hand == Hand::Left) return leftHandBone.get();
    if (hand == Hand::Right) return rightHandBone.get();
    return nullptr;
}

engine::Quaternion Char::TransformRotation() const { return transform()->rotation(); }

}  // namespace QV
