#pragma once
// A designer's event: a list of (object, method name) calls made through the objects'
// message tables when it is raised. An empty list does nothing.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

namespace engine {

struct MessageCall {
    Ref<GameObject> target;
    std::string method;

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(target);
        QV_FIELD(method);
    }
};

class MessageEvent {
public:
    std::vector<MessageCall> calls;

    void Invoke() const {
        // A copy: a call may change the list.
        const std::vector<MessageCall> now = calls;
        for (const MessageCall& call : now) {
            if (call.target)
                call.target->SendMessage(call.method, {}, SendMessageOptions::DontRequireReceiver);
        }
    }

    template <class V>
    void Reflect(V& v) {
        QV_FIELD(calls);
    }
};

}  // namespace engine
