/*
 * Shifts a pose relative to a transform or by a vector. Reference turns the mode into a transform
 * or null, and Apply uses that transform if there is one, else the vector that fits the mode.
 */
#include "qv/actions/object/RelativePlacement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "qv/actions/object/ActionTeleport.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"
#include "qv/variables/GVar.h"

namespace QV {

const engine::Transform* RelativePlacement::Reference(PositionRelativeTo mode, bool placesPlayer,
                                                      const engine::GameObject* relativeObject) {
    switch (mode) {
        case PositionRelativeTo::RelativeToActiveCamera:
            return KickStarter::CameraMainTransform();
        case PositionRelativeTo::RelativeToPlayer: {
            // The player cannot be placed relative to itself, so null leaves the pose unchanged.
            if (placesPlayer) return nullptr;
            const Player* player = KickStarter::player();
            return player ? player->transform() : nullptr;
        }
        case PositionRelativeTo::RelativeToGameObject:
            return relativeObject ? relativeObject->transform() : nullptr;
        default:
            return nullptr;
    }
}

void RelativePlacement::Apply(PositionRelativeTo mode, const engine::Transform* reference,
                              const engine::Vector3& relativeVector, const GVar* vectorVariable,
                              engine::Vector3& position, engine::Quaternion& rotation) {
    if (reference) {
        const engine::Transform* r = reference;
        // The incoming position is an offset along the reference's axes. With the reference at
        // (10, 0, 0), forward (1, 0, 0) and right (0, 0, -1), an offset of (1, 0, 2) gives (12, 0,
        // -1).
        position = r->position() + r->forward() * position.z + r->right() * position.x +
                   r->up() * position.y;
        // Angles are added axis by axis, not combined as rotations: a yaw of 90 plus 30 gives 120.
        rotation =
            engine::QuaternionFromEuler(r->eulerAngles() + engine::EulerFromQuaternion(rotation));
    } else if (mode == PositionRelativeTo::EnteredValue) {
        position += relativeVector;
    } else if (mode == PositionRelativeTo::VectorVariable && vectorVariable) {
        position += vectorVariable->Vector3Value();
    }
}

}  // namespace QV
