/*
 * Resolves the child and the parent in AssignValues, then attaches or detaches the child in Run. A
 * child that was not found, or a missing parent, makes Run return without changing anything.
 */
#include "qv/actions/object/ActionParent.h"

#include "engine/core/Host.h"
#include "engine/math/QuaternionMath.h"
#include "engine/scene/SceneManager.h"
#include "qv/characters/Player.h"
#include "qv/core/KickStarter.h"

namespace QV {

void ActionParent::AssignValues(std::vector<ActionParameter>* parameters) {
    runtimeParentTransform = AssignFile<engine::Transform>(
        parameters, parentTransformParameterID, parentTransformID, parentTransform.get());
    if (isPlayer) {
        Player* player = AssignPlayer(playerID, parameters, playerParameterID);
        runtimeObToAffect = player ? player->gameObject() : nullptr;
    } else {
        runtimeObToAffect =
            AssignFile(parameters, obToAffectParameterID, obToAffectID, obToAffect.get());
    }
}

float ActionParent::Run() {
    engine::GameObject* object = runtimeObToAffect.get();
    if (!object) return 0.0f;
    engine::Transform* t = object->transform();
    if (parentAction == ParentAction::SetParent) {
        engine::Transform* parent = runtimeParentTransform.get();
        if (!parent) return 0.0f;
        t->SetParent(parent);
        // Local values are measured from the current parent, so they are set after SetParent; set
        // earlier, they would refer to the old one.
        if (setPosition) t->localPosition(newPosition);
        // newRotation is a direction to face, not a set of angles: (1, 0, 0) turns the child's
        // forward axis along the parent's x axis.
        if (setRotation) t->localRotation(engine::QuaternionMath::LookRotation(newRotation));
        return 0.0f;
    }
    engine::Transform* parent = t->parent();
    if (!parent) return 0.0f;
    engine::Scene* parentScene = parent->gameObject()->scene();
    t->SetParent(nullptr);
    // A child of an object kept across scene loads joins the scene it is used in.
    engine::Host* host = engine::Host::Current();
    // The KickStarter's scene stands for the one in use. Without a host or a KickStarter the
    // object is only detached.
    KickStarter* active = KickStarter::kickStarter();
    if (host && active && parentScene == host->scenes().PersistentScene())
        host->scenes().MoveGameObjectToScene(object, active->gameObject()->scene());
    return 0.0f;
}

}  // namespace QV
