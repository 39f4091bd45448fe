#pragma once
// The authored data of one timeline clip; made by name through the type registry. Each
// play builds a fresh behaviour from it.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/timeline/PlayableBehaviour.h"
#include "engine/timeline/PlayableGraph.h"

namespace engine {

class GameObject;

class PlayableAsset : public Object {
public:
    // Null for a clip that only carries data for its track's mixer.
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableGraph& graph,
                                                              GameObject* owner) {
        (void)graph;
        (void)owner;
        return nullptr;
    }

    template <class V>
    void Reflect(V&) {}
};

}  // namespace engine
