#pragma once
// The base of the designer event hooks: each binds one framework event to an action-list
// asset. The scene's EventManager registers every hook of the settings while it is enabled.
// Hooks are objects so that authored settings can build each kind by its "type".

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"

namespace QV {

class EventBase : public engine::Object {
public:
    ~EventBase() override;

    // Subscribes the hook to its framework event; Unregister removes it again.
    virtual void Register() = 0;
    virtual void Unregister() = 0;

    // Unique among the settings' hooks; the settings read it to find the next free ID.
    int ID = 0;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(ID);
    }
};

}  // namespace QV
