/*
 * Pairs a reflected list of objects with one message that destroys them.
 */
#pragma once
// Destroys a list of objects on request.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game {

class ObjectDestroyer : public engine::Behaviour {
public:
    // Entries may be empty. DestroyObjects does not clear the list, so a second call walks the
    // same entries.
    std::vector<engine::Ref<engine::GameObject>> objectsToDestroy;

    void DestroyObjects();

    QV_MESSAGES(ObjectDestroyer, QV_MESSAGE(ObjectDestroyer, DestroyObjects))

    template <class V>
    void Reflect(V& v) {
        QV_BASE(engine::Behaviour);
        QV_FIELD(objectsToDestroy);
    }
};

}  // namespace Game
